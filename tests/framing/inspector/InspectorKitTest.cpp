// The inspector's own pieces: number texts, the slider row, the flow layout, colour codes, keyed
// rebuilds and template tokens.

#include "framing/inspector/Chips.h"
#include "framing/inspector/ColorControls.h"
#include "framing/inspector/ExportSection.h"
#include "framing/inspector/FlowLayout.h"
#include "framing/inspector/InspectorStyle.h"
#include "framing/inspector/GrowingTextField.h"
#include "framing/inspector/KeyedColumn.h"
#include "framing/inspector/RowWidgets.h"
#include "framing/inspector/SliderRow.h"
#include "framing/inspector/TemplateToken.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QLocale>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

#include "support/BusyGlobalPool.h"
#include "support/PaintedTexts.h"


namespace borealith::framing::inspector {
namespace {

TEST(InspectorKit, NumberTextsShowUpToTheirFractionDigits)
{
    const QLocale c(QLocale::C);
    EXPECT_EQ(formatNumber(2.5, 1, c), "2.5");
    EXPECT_EQ(formatNumber(2, 1, c), "2");
    EXPECT_EQ(formatNumber(1.234, 2, c), "1.23");
    EXPECT_EQ(formatNumber(4, 2, c), "4");
    EXPECT_EQ(formatNumber(-0.01, 1, c), "0");
    EXPECT_EQ(formatNumber(2.5, 1, QLocale(QLocale::German)), "2,5");
}

TEST(InspectorKit, SliderRowShowsAStoredValueWithoutWritingIt)
{
    int writes = 0;
    double stored = 250; // outside the range
    SliderRow row({QStringLiteral("字号"), 24, 200, 1, 0, QString(), QStringLiteral("size")});
    row.apply({QStringLiteral("字号"), 24, 200, 1, 0, QString(), QStringLiteral("size")},
              {[&] { return stored; }, [&](double v) { ++writes, stored = v; }});
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(row.numberField()->field()->text(), "250");
    EXPECT_EQ(row.slider()->value(), row.slider()->maximum());
    row.slider()->setValue(10); // the user drags to 24 + 10
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(stored, 34);
    EXPECT_EQ(row.slider()->accessibleName(), "字号");
    EXPECT_EQ(row.slider()->objectName(), "size");
}

TEST(InspectorKit, NumberFieldHoldsTypedNumbersToTheRangeWithoutSnapping)
{
    double stored = 10;
    NumberField field(0, 100, 0, QStringLiteral("%"), 40);
    field.setBinding({[&] { return stored; }, [&](double v) { stored = v; }});
    struct Case {
        const char* typed;
        double stored;
    };
    for (const Case& c : {Case{"250", 100}, Case{"-3", 0}, Case{"12.7", 12.7}, Case{"abc", 12.7}}) {
        field.field()->setText(QString::fromLatin1(c.typed));
        field.field()->setModified(true);
        Q_EMIT field.field()->editingFinished();
        EXPECT_DOUBLE_EQ(stored, c.stored) << c.typed;
    }
    // A field with a suffix is as wide as one without.
    EXPECT_EQ(field.field()->width() + 10, 40);
}

TEST(InspectorKit, FlowLayoutWrapsRowsAndLetsAWideItemOverflow)
{
    const std::vector<QSize> sizes{{50, 20}, {60, 22}, {70, 20}};
    const FlowArrangement wrapped = arrangeFlow(sizes, 120, 4);
    EXPECT_EQ(wrapped.positions, (std::vector<QPoint>{{0, 0}, {54, 0}, {0, 26}}));
    EXPECT_EQ(wrapped.contentSize.height(), 22 + 4 + 20);
    const FlowArrangement free = arrangeFlow(sizes, -1, 4);
    EXPECT_EQ(free.positions, (std::vector<QPoint>{{0, 0}, {54, 0}, {118, 0}}));
    EXPECT_EQ(free.contentSize, QSize(188, 22));
    const FlowArrangement wide = arrangeFlow({{200, 10}, {10, 10}}, 120, 4);
    EXPECT_EQ(wide.positions, (std::vector<QPoint>{{0, 0}, {0, 14}}));
    EXPECT_EQ(arrangeFlow({}, 120, 4).contentSize, QSize(0, 0));
}

TEST(InspectorKit, StoredColourCodesReadAsTheSwatchesShowThem)
{
    struct Case {
        const char* code;
        QRgb rgb;
    };
    const Case cases[] = {{"#FFFFFF", 0xFFFFFF}, {"ffffff", 0xFFFFFF},    {"#1A2B3C", 0x1A2B3C},
                          {"#fff", 0x000FFF},    {"#FF0000FF", 0x0000FF}, {"", 0},
                          {"#GGGGGG", 0},        {" #FFFFFF", 0},         {"-1", 0xFFFFFF},
                          {"#F6F4ED#", 0xF6F4ED}};
    for (const Case& c : cases)
        EXPECT_EQ(colorFromStoredHex(QString::fromLatin1(c.code)).rgb() & 0xFFFFFF, c.rgb) << c.code;
}

TEST(InspectorKit, PickedColoursAreStoredAsSixUpperCaseDigitsEvenBeyondSrgb)
{
    EXPECT_EQ(hexFromColor(QColor(255, 0, 0)), "#FF0000");
    EXPECT_EQ(hexFromColor(QColor::fromRgbF(0.5f, 0.5f, 0.5f)), "#808080");
    // A wide-gamut pick has components outside 0…1: they are limited, never three digits.
    const QColor beyond = QColor::fromRgbF(1.2f, -0.1f, 0.5f);
    EXPECT_EQ(hexFromColor(beyond), "#FF0080");
}

TEST(InspectorKit, KeyedColumnKeepsTheWidgetsOfKeysThatStay)
{
    KeyedColumn column(0);
    const auto spec = [](const QString& key) {
        return ViewSpec{key,
                        [key] {
                            auto* w = new QLineEdit;
                            w->setObjectName(key);
                            return w;
                        },
                        {}};
    };
    column.reconcile({spec("a"), spec("b"), spec("c")});
    QWidget* b = column.child("b");
    column.reconcile({spec("b"), spec("d")});
    EXPECT_EQ(column.child("b"), b);
    EXPECT_EQ(column.keys(), QStringList({"b", "d"}));
    EXPECT_EQ(column.child("a"), nullptr);
}

// A row that counts how often it is restacked (raised), which repaints a shown row.
class RestackedRow : public QWidget {
public:
    int restacks = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange) ++restacks;
        return QWidget::event(event);
    }
};

// Rows made below those shown, or moved above them, leave the rows that stay in place where they
// stand in the stacking, and every row follows its place on screen in the object tree (which is
// the accessibility order).
TEST(InspectorKit, AKeyedColumnRestacksOnlyTheRowsOutOfPlace)
{
    QWidget window;
    auto* column = new KeyedColumn(0, &window);
    const auto specs = [](QStringList keys) {
        std::vector<ViewSpec> list;
        for (const QString& key : keys) list.push_back({key, [] { return new RestackedRow; }, {}});
        return list;
    };
    const auto restacks = [column](const QString& key) {
        return static_cast<RestackedRow*>(column->child(key))->restacks;
    };
    const auto treeOrder = [column] {
        QStringList keys;
        for (const QObject* object : column->QObject::children())
            for (const auto& [key, widget] : column->children())
                if (widget == object) keys.append(key);
        return keys;
    };
    column->reconcile(specs({"a", "b", "c"}));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int a = restacks("a"), b = restacks("b"), c = restacks("c");

    column->reconcile(specs({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(restacks("a"), a);
    EXPECT_EQ(restacks("b"), b);
    EXPECT_EQ(restacks("c"), c);
    EXPECT_EQ(treeOrder(), QStringList({"a", "b", "c", "d", "e"}));

    // "e" moves up to the second place: "a" stays, the rows from there on follow.
    column->reconcile(specs({"a", "e", "b", "c", "d"}));
    EXPECT_EQ(restacks("a"), a);
    EXPECT_GT(restacks("b"), b);
    EXPECT_EQ(treeOrder(), QStringList({"a", "e", "b", "c", "d"}));
}

TEST(InspectorKit, ATemplateLineGrowsToThreeLinesAndTakesNoLineBreak)
{
    QString stored;
    int writes = 0;
    GrowingTextField field;
    field.resize(120, field.height());
    field.setBinding({[&] { return stored; }, [&](QString v) { ++writes, stored = std::move(v); }});
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const int oneLine = field.height();
    EXPECT_EQ(field.shownLines(), 1);

    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("ab"));
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Enter);
    QTest::keyClicks(&field, QStringLiteral("c"));
    EXPECT_EQ(stored, "abc");
    QApplication::clipboard()->setText(QStringLiteral("d\ne\r\nf"));
    field.paste();
    EXPECT_EQ(stored, "abcdef");

    // A long line wraps: the field grows, and stops at three lines.
    stored = QStringLiteral("{MAKER} {BODY} {LENS} {MM} {F} {SEC} {ISO} {TAKEN_AT}").repeated(4);
    field.setBinding({[&] { return stored; }, [&](QString v) { ++writes, stored = std::move(v); }});
    QApplication::processEvents();
    EXPECT_EQ(field.shownLines(), GrowingTextField::kMaximumLines);
    EXPECT_GT(field.height(), 2 * oneLine);

    // The model echoing what was typed leaves the cursor where it is.
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(5);
    field.setTextCursor(cursor);
    const int before = writes;
    field.setBinding({[&] { return stored; }, [&](QString v) { ++writes, stored = std::move(v); }});
    EXPECT_EQ(field.textCursor().position(), 5);
    EXPECT_EQ(writes, before); // showing a value never writes it
}

// A field tall enough for its lines shows them all and has nothing of its own to scroll: the
// wheel passing over a two-line field scrolled its first line out of sight.
TEST(InspectorKit, ATemplateLineShowsEveryLineItIsTallEnoughFor)
{
    GrowingTextField field;
    field.resize(120, field.height());
    QString stored;
    field.setBinding({[&] { return stored; }, [&](QString v) { stored = std::move(v); }});
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    for (int words = 1; words <= 12; ++words) {
        stored = QStringLiteral("{MAKER} ").repeated(words).trimmed();
        field.setBinding({[&] { return stored; }, [&](QString v) { stored = std::move(v); }});
        QApplication::processEvents();
        const int lines = field.document()->documentLayout()->documentSize().height() > 0
            ? field.document()->firstBlock().layout()->lineCount()
            : 1;
        SCOPED_TRACE(std::to_string(lines) + " lines");
        if (lines <= GrowingTextField::kMaximumLines) {
            EXPECT_EQ(field.verticalScrollBar()->maximum(), 0);
        } else {
            EXPECT_GT(field.verticalScrollBar()->maximum(), 0) << "a longer text scrolls within the field";
        }
    }
}

// An empty line's placeholder wraps inside the field instead of running past its foot: "Leave
// empty for the camera's maker" lost its last word.
TEST(InspectorKit, AnEmptyTemplateLineIsAsTallAsItsPlaceholder)
{
    GrowingTextField field;
    field.resize(180, field.height());
    QString stored;
    field.setBinding({[&] { return stored; }, [&](QString v) { stored = std::move(v); }});
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const int oneLine = field.height();
    field.setPlaceholder(QStringLiteral("Leave empty for the camera's maker, or write another brand"));
    QApplication::processEvents();
    EXPECT_GE(field.shownLines(), 2);
    EXPECT_GT(field.height(), oneLine);
    for (const borealith::testing::PaintedText& text : borealith::testing::paintedTexts(&field))
        EXPECT_FALSE(text.isClipped()) << text.describe();

    // Typed text decides the height again.
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("Leica"));
    EXPECT_EQ(field.shownLines(), 1);
    EXPECT_EQ(field.height(), oneLine);
}

// A labelled row stands its control beside the title where both fit, under it at the trailing
// edge where they do not, and never asks for more than its wider part: a long title beside the
// colour field made the inspector's column wider than its pane.
TEST(InspectorKit, ALabeledRowPutsAControlTooWideForItsTitleUnderIt)
{
    struct Case {
        const char* title;
        int controlWidth;
        bool grows;
        bool beside;
    };
    constexpr int kRow = 250;
    const std::vector<Case> cases{
        {"Paper", 150, false, true},
        {"Exposure Line Colour", 190, false, false},
        {"Logo Brand", 80, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto* control = new QWidget;
        control->setMinimumSize(c.controlWidth, 22);
        control->setSizePolicy(c.grows ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        LabeledRow row(QString::fromLatin1(c.title), control);
        EXPECT_LE(row.minimumSizeHint().width(), kRow);
        row.resize(kRow, row.heightForWidth(kRow));
        row.show();
        QApplication::processEvents();
        EXPECT_EQ(row.isBeside(), c.beside);
        EXPECT_EQ(control->geometry().right(), kRow - 1) << "the control ends at the trailing edge";
        const QLabel* title = row.findChild<QLabel*>();
        ASSERT_NE(title, nullptr);
        EXPECT_GE(title->width(), title->sizeHint().width()) << "the title is never squeezed";
        if (c.beside) {
            EXPECT_GE(control->x(), title->geometry().right() + 8);
            EXPECT_EQ(row.height(), std::max(title->height(), control->height()));
        } else {
            EXPECT_GE(control->y(), title->geometry().bottom());
            EXPECT_GT(row.heightForWidth(kRow), title->height() + control->height());
        }
        if (c.grows) {
            EXPECT_EQ(control->x(), title->geometry().right() + 9) << "a growing control takes the rest of the row";
        }
    }
}

// A colour's code keeps what is typed, but only a code that names a colour is stored: "zzz" once
// stored drew the frame black. A code that names none says so, to the eye and to a screen reader,
// until a colour is typed or chosen.
TEST(InspectorKit, AColourCodeKeepsWhatIsTypedAndStoresOnlyAColour)
{
    QString stored = QStringLiteral("#A93B2C");
    const ui::Binding<QString> binding{[&] { return stored; }, [&](QString v) { stored = std::move(v); }};
    const QString note = QStringLiteral("not a colour");
    ColorCodeField field;
    style::applyFieldChrome(&field, 2);
    field.setBinding(binding, note);
    field.show();
    EXPECT_FALSE(field.isInvalid());
    const QString calm = field.styleSheet();

    const auto type = [&](const QString& text) {
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
        field.setBinding(binding, note); // the row refreshed, as every edit refreshes it
    };
    type(QStringLiteral("zzz"));
    EXPECT_EQ(field.text(), QStringLiteral("zzz"));
    EXPECT_EQ(stored, QStringLiteral("#A93B2C")) << "the frame keeps the last colour";
    EXPECT_TRUE(field.isInvalid());
    EXPECT_EQ(field.accessibleDescription(), note);
    EXPECT_NE(field.styleSheet(), calm);

    type(QStringLiteral("#00ff00"));
    EXPECT_EQ(stored, QStringLiteral("#00ff00")) << "stored as typed";
    EXPECT_FALSE(field.isInvalid());
    EXPECT_TRUE(field.accessibleDescription().isEmpty());
    EXPECT_EQ(field.styleSheet(), calm);

    // Chosen elsewhere while the field holds a code that names nothing: the chosen colour shows.
    type(QStringLiteral("#12"));
    stored = QStringLiteral("#FFFFFF");
    field.setBinding(binding, note);
    EXPECT_EQ(field.text(), QStringLiteral("#FFFFFF"));
    EXPECT_FALSE(field.isInvalid());

    // A stored code that names no colour (an old recipe) shows as it is, marked.
    stored = QStringLiteral("nope");
    field.setBinding(binding, note);
    EXPECT_EQ(field.text(), QStringLiteral("nope"));
    EXPECT_TRUE(field.isInvalid());
}

TEST(InspectorKit, TokensAppendToTheTrimmedLine)
{
    EXPECT_EQ(appending(TemplateToken::maker, ""), "{MAKER}");
    EXPECT_EQ(appending(TemplateToken::maker, "   "), "{MAKER}");
    EXPECT_EQ(appending(TemplateToken::iso, " \t{F}  "), "{F} {ISO}");
    EXPECT_EQ(appending(TemplateToken::focal, "{LENS}"), "{LENS} {MM}");
    EXPECT_EQ(appending(TemplateToken::focal, appending(TemplateToken::focal, "")), "{MM} {MM}");
    EXPECT_EQ(templateTokenFromRawValue("MAKER"), TemplateToken::maker);
    for (const char* text : {"maker", "{MAKER}", ""}) EXPECT_FALSE(templateTokenFromRawValue(text)) << text;
    QStringList placeholders;
    for (TemplateToken token : kAllTemplateTokens) placeholders.append(placeholder(token));
    EXPECT_EQ(placeholders.join(' '), "{MAKER} {BODY} {LENS} {MM} {F} {SEC} {ISO} {TAKEN_AT}");
}

// The chips and the export menu paint on the window's thread alone: none of their antialiased
// capsules is handed to Qt's thread pool to wait for.
TEST(InspectorKit, ChipsAndTheExportMenuPaintWithoutThePool)
{
    ChipToggle toggle(QStringLiteral("Camera"), QStringLiteral("chip-camera"));
    toggle.setChecked(true);
    ChipButton button(QStringLiteral("Lens"), QStringLiteral("Adds the lens"));
    ExportSection section;
    section.resize(292, section.sizeHint().height());
    for (QWidget* control : std::initializer_list<QWidget*>{&toggle, &button, section.menuButton()}) {
        if (control->isWindow()) control->resize(control->sizeHint());
        for (const double ratio : {1.0, 2.0})
            EXPECT_FALSE(borealith::testing::renderWaitsForThePool(*control, ratio))
                << control->metaObject()->className() << " at " << ratio;
    }
}

} // namespace
} // namespace borealith::framing::inspector
