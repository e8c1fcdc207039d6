// The inspector's own pieces: the flow layout, colour codes, keyed rebuilds and template tokens
// (the kit's inspector controls are tested in tests/ui/InspectorControlsTest.cpp).

#include "framing/inspector/Chips.h"
#include "framing/inspector/ColorControls.h"
#include "framing/inspector/ExportSection.h"
#include "framing/inspector/FlowLayout.h"
#include "ui/look/InspectorStyle.h"
#include "ui/controls/GrowingTextField.h"
#include "framing/inspector/KeyedColumn.h"
#include "ui/controls/InspectorRows.h"
#include "ui/controls/SliderRow.h"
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

// A colour's code keeps what is typed, but only a code that names a colour is stored: "zzz" once
// stored drew the frame black. A code that names none says so, to the eye and to a screen reader,
// until a colour is typed or chosen.
TEST(InspectorKit, AColourCodeKeepsWhatIsTypedAndStoresOnlyAColour)
{
    QString stored = QStringLiteral("#A93B2C");
    const ui::Binding<QString> binding{[&] { return stored; }, [&](QString v) { stored = std::move(v); }};
    const QString note = QStringLiteral("not a colour");
    ColorCodeField field;
    ui::InspectorStyle::applyFieldChrome(&field, 2);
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
