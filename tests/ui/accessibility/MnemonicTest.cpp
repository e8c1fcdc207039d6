// Menu titles with their access keys, in both languages.

#include "ui/accessibility/Mnemonic.h"

#include <gtest/gtest.h>

namespace borealith::ui {
namespace {

TEST(Mnemonic, MarksTheLetterWhereTheTitleHasItElseAddsItInBrackets)
{
    struct Case {
        const char* title;
        char letter;
        const char* expected;
    };
    const Case cases[] = {
        {"File", 'F', "&File"},
        {"View", 'V', "&View"},
        {"Thumbnail Size", 'T', "&Thumbnail Size"},
        {"Sort Photos", 'P', "Sort &Photos"},
        {"help", 'H', "&help"},
        {"文件", 'F', "文件(&F)"},
        {"缩略图大小", 'T', "缩略图大小(&T)"},
        {"Copy & Paste", 'A', "Copy && P&aste"}, // past the title's own ampersand
        {"&&", 'F', "&&&&(&F)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withMnemonic(QString::fromUtf8(c.title), c.letter), QString::fromUtf8(c.expected)) << c.title;
}

} // namespace
} // namespace borealith::ui
