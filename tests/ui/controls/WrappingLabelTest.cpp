#include "ui/controls/WrappingLabel.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using borealith::ui::WrappingLabel;

namespace {

const QString kText = QStringLiteral("A frame around every photo of the folder, written beside the originals "
                                     "and never over them.");

} // namespace

// A wrapping label answers exactly as a plain wrapped label would, at every width, after each
// change of whatever decides its height, including when the answer for a width was kept from
// before the change.
TEST(WrappingLabel, HeightForWidthFollowsEveryInput)
{
    struct Row {
        const char* change;
        std::function<void(QLabel&)> apply;
    };
    const std::vector<Row> rows{
        {"nothing", [](QLabel&) {}},
        {"text", [](QLabel& l) { l.setText(kText + QStringLiteral(" Longer now, so it takes another line.")); }},
        {"font",
         [](QLabel& l) {
             QFont font = l.font();
             font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 26);
             l.setFont(font);
         }},
        {"margin", [](QLabel& l) { l.setMargin(9); }},
        {"indent", [](QLabel& l) { l.setIndent(40); }},
        {"contents margins", [](QLabel& l) { l.setContentsMargins(30, 7, 30, 11); }},
        {"plain text", [](QLabel& l) { l.setTextFormat(Qt::PlainText); }},
        {"no wrapping", [](QLabel& l) { l.setWordWrap(false); }},
    };
    const int widths[] = {80, 240, 960};
    WrappingLabel label(kText);
    QLabel plain(kText);
    plain.setWordWrap(true);
    for (const Row& row : rows) {
        for (int width : widths) label.heightForWidth(width); // kept from before the change
        row.apply(label);
        row.apply(plain);
        for (int width : widths)
            EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width)) << row.change << " at " << width;
    }
}
