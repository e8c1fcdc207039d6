// A label that keeps its laid-out text paints the very pixels a QLabel paints, and lays its text
// out again exactly when something that decides the layout changed.

#include "ui/controls/KeptTextLabel.h"

#include "ui/look/Fonts.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>

namespace borealith::ui {
namespace {

// Too long for one line at the 180 px a pair starts with, so the same string serves the wrapped
// rows and, with word wrap left off, the row whose line runs past the edge.
const QString kLong = QStringLiteral("Click to add a variable to the end of the line being edited, or type it yourself.");

QImage pixelsOf(QLabel& label)
{
    // grab() renders at once, without the host being shown. Both images go to one format because
    // QImage's == also compares formats, so equal colours stored differently would count as a
    // difference.
    return label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Both labels as one row of the table makes them, side by side on the same background.
struct Pair {
    // Must stay declared before the labels: members are initialised in this order and both labels
    // take the host as parent, which also deletes them.
    QWidget host;
    QLabel* plain = new QLabel(&host);
    KeptTextLabel* kept = new KeptTextLabel(&host);

    Pair()
    {
        host.setAutoFillBackground(true);
        // The casts give the braced list a single element type; without them the two pointer types
        // leave it undeducible. No layout manages the labels, so they get their common size here.
        for (QLabel* label : {static_cast<QLabel*>(plain), static_cast<QLabel*>(kept)}) label->resize(180, 60);
    }
    // The change sees only a QLabel&, so setters that are not virtual, such as setText, run
    // QLabel's own version on both labels. A function of the same name in KeptTextLabel would not
    // be reached from here.
    void apply(const std::function<void(QLabel&)>& change)
    {
        change(*plain);
        change(*kept);
    }
    // Grabbing paints the kept label once per call, which is what the layout-counting test relies
    // on to bring it up to date after a change.
    void expectSamePixels(const std::string& what)
    {
        EXPECT_EQ(pixelsOf(*kept), pixelsOf(*plain)) << what;
    }
};

TEST(KeptTextLabel, PaintsTheSamePixelsAsALabel)
{
    struct Row {
        const char* what;
        std::function<void(QLabel&)> setUp;
    };
    // A row holds everything that differs from a default 180 x 60 label. "cut off" leaves wrapping
    // off so the line overruns the width, while "wrapped and cut below" shrinks to 90 x 30 so
    // lines overrun the height.
    const std::vector<Row> rows{
        {"short", [](QLabel& l) { l.setText(QStringLiteral("Date Format")); }},
        {"wrapped", [](QLabel& l) { l.setText(kLong); l.setWordWrap(true); }},
        {"cut off", [](QLabel& l) { l.setText(kLong); }},
        {"wrapped and cut below", [](QLabel& l) { l.setText(kLong); l.setWordWrap(true); l.resize(90, 30); }},
        {"line breaks", [](QLabel& l) { l.setText(QStringLiteral("First line\nSecond line\r\nThird")); }},
        {"centred", [](QLabel& l) { l.setText(QStringLiteral("Info Bar")); l.setAlignment(Qt::AlignCenter); }},
        {"right and bottom",
         [](QLabel& l) { l.setText(QStringLiteral("2235 × 3840 px")); l.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
        {"top, wrapped, centred",
         [](QLabel& l) { l.setText(kLong); l.setWordWrap(true); l.setAlignment(Qt::AlignHCenter | Qt::AlignTop); }},
        {"justified", [](QLabel& l) { l.setText(kLong); l.setWordWrap(true); l.setAlignment(Qt::AlignJustify); }},
        {"chinese", [](QLabel& l) { l.setText(QStringLiteral("点一下，把变量加到正在编辑的那一行末尾：")); l.setWordWrap(true); }},
        {"inspector font",
         [](QLabel& l) { l.setText(QStringLiteral("Show Whole Photo, No Crop")); l.setFont(Fonts::system(12)); }},
        {"monospaced", [](QLabel& l) { l.setText(QStringLiteral("{ISO} · {MM}")); l.setFont(Fonts::monospaced(10.5)); }},
        {"margins", [](QLabel& l) { l.setText(kLong); l.setWordWrap(true); l.setMargin(5); l.setContentsMargins(7, 3, 2, 9); }},
        {"indent", [](QLabel& l) { l.setText(QStringLiteral("Ratio")); l.setIndent(12); }},
        {"frame", [](QLabel& l) { l.setText(QStringLiteral("Framed")); l.setFrameShape(QFrame::Box); }},
        {"tinted",
         [](QLabel& l) {
             l.setText(QStringLiteral("Advanced"));
             QPalette palette = l.palette();
             // Alpha 160 of 255 is about 63 % opaque, so glyphs drawn twice or over another
             // background would give different pixels.
             palette.setColor(QPalette::WindowText, QColor(120, 30, 200, 160));
             l.setPalette(palette);
         }},
        // Painted as a label does, by the label itself.
        {"rich text", [](QLabel& l) { l.setText(QStringLiteral("<b>Bold</b> and plain")); }},
        {"disabled", [](QLabel& l) { l.setText(QStringLiteral("Disabled")); l.setEnabled(false); }},
        {"tab", [](QLabel& l) { l.setText(QStringLiteral("Tab\there")); }},
        {"underlined",
         [](QLabel& l) {
             QFont font = l.font();
             font.setUnderline(true);
             l.setFont(font);
             l.setText(QStringLiteral("Underlined"));
         }},
    };
    for (const Row& row : rows) {
        // A fresh pair for each row keeps one row's font, margin or alignment from leaking into
        // the next.
        Pair pair;
        pair.apply(row.setUp);
        pair.expectSamePixels(row.what);
    }
}

// Whatever decides the lines makes them again, and the pixels stay a label's; a change of colour
// or a second paint uses the lines kept.
TEST(KeptTextLabel, LaysOutAgainExactlyWhenTheLayoutChanges)
{
    struct Row {
        const char* change;
        std::function<void(QLabel&)> apply;
        // True when the change must cost exactly one new layout, false when it must cost none.
        bool laysOut;
    };
    // These rows run in order on one pair and add up. "width" goes from 180 to 120 and keeps the
    // height of 60, then "height" goes from 60 to 120 and keeps the width of 120; "no wrapping" is
    // a change only because wrapping was on until then.
    const std::vector<Row> rows{
        {"nothing", [](QLabel&) {}, false},
        {"colour",
         [](QLabel& l) {
             QPalette palette = l.palette();
             palette.setColor(QPalette::WindowText, Qt::darkRed);
             l.setPalette(palette);
         },
         false},
        {"text", [](QLabel& l) { l.setText(kLong + QStringLiteral(" And more.")); }, true},
        {"font", [](QLabel& l) { l.setFont(Fonts::system(15, QFont::DemiBold)); }, true},
        {"width", [](QLabel& l) { l.resize(120, l.height()); }, true},
        {"height", [](QLabel& l) { l.resize(l.width(), 120); }, true},
        {"alignment", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignTop); }, true},
        {"no wrapping", [](QLabel& l) { l.setWordWrap(false); }, true},
        {"margin", [](QLabel& l) { l.setMargin(6); }, true},
    };
    Pair pair;
    pair.apply([](QLabel& l) {
        l.setText(kLong);
        l.setWordWrap(true);
    });
    // Paints once before the loop, so the first layout is already counted and the "nothing" row
    // can expect a difference of 0.
    pair.expectSamePixels("first");
    for (const Row& row : rows) {
        const int before = pair.kept->layoutCount();
        pair.apply(row.apply);
        pair.expectSamePixels(row.change);
        // The second paint follows no change, so it must find the lines already kept; a label that
        // laid out on each paint would end with a difference of 2.
        pair.expectSamePixels(std::string(row.change) + ", painted again");
        EXPECT_EQ(pair.kept->layoutCount() - before, row.laysOut ? 1 : 0) << row.change;
    }
}

} // namespace
} // namespace borealith::ui
