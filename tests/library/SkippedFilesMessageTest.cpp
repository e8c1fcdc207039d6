/*
 * Checks the text shown for files and folders that a scan left out. Each case passes its counts
 * and a lookup bound to one language to skippedFilesMessage and compares the whole text, so
 * wording, number agreement and line order are all fixed here. Two last checks cover lookups that
 * offer no translation.
 */
#include "library/store/SkippedFilesMessage.h"

#include "l10n/AppL10n.h"

#include <gtest/gtest.h>

using borealith::l10n::AppLanguage;
using borealith::library::FolderScanSkips;
using borealith::library::skippedFilesMessage;

// Each reason's count in the singular where the language calls it one: the alert once read
// "1 photo files are larger than 4 GB".
TEST(SkippedFilesMessage, CountsReadInTheSingularForOne)
{
    // The counts stand in this order: files with invalid names, files too large, folders nested
    // too deep, folders that could not be read. A case with three values leaves the fourth at its
    // default. Reasons with a zero count add no line, and the others are joined by a line break in
    // that same order, so {1, 0, 1} gives two lines.
    struct Case {
        FolderScanSkips skipped;
        AppLanguage language;
        QString told;
    } const cases[] = {
        {{0, 1, 0}, AppLanguage::english,
         "1 photo file is larger than 4 GB, too large to read, and was not added to the library."},
        {{0, 2, 0}, AppLanguage::english,
         "2 photo files are larger than 4 GB, too large to read, and were not added to the library."},
        {{1, 0, 1}, AppLanguage::english,
         "1 photo file has a name that is not valid UTF-8 text and was not added to the library. Rename it to add "
         "it.\n1 folder is nested more than 64 levels deep; the photos inside it were not added to the library."},
        {{3, 0, 2}, AppLanguage::english,
         "3 photo files have names that are not valid UTF-8 text and were not added to the library. Rename them to "
         "add them.\n2 folders are nested more than 64 levels deep; the photos inside them were not added to the "
         "library."},
        {{0, 0, 0, 1}, AppLanguage::english,
         "1 folder could not be read; the photos inside it were not added to the library. Check that folder's "
         "permissions."},
        {{0, 1, 0, 2}, AppLanguage::english,
         "1 photo file is larger than 4 GB, too large to read, and was not added to the library.\n2 folders could "
         "not be read; the photos inside them were not added to the library. Check those folders' permissions."},
        {{0, 1, 0}, AppLanguage::simplifiedChinese, "有 1 个照片文件大于 4 GB，无法读取，未能加入图库。"},
        {{0, 2, 1}, AppLanguage::simplifiedChinese,
         "有 2 个照片文件大于 4 GB，无法读取，未能加入图库。\n有 1 个目录嵌套超过 64 层，其中的照片未能加入图库。"},
    };
    for (const Case& c : cases) {
        // Holds c by reference, which is enough because the lookup is used only within this pass
        // of the loop.
        const auto localize = [&c](const QString& key) { return borealith::l10n::AppL10n::string(key, c.language); };
        EXPECT_EQ(skippedFilesMessage(c.skipped, localize), c.told);
    }
    // A lookup that knows no singular, or none at all, gives the plain text.
    EXPECT_EQ(skippedFilesMessage({0, 1, 0}, [](const QString& key) { return key; }),
              "有 1 个照片文件大于 4 GB，无法读取，未能加入图库。");
    EXPECT_EQ(skippedFilesMessage({0, 1, 0}, {}), "有 1 个照片文件大于 4 GB，无法读取，未能加入图库。");
}
