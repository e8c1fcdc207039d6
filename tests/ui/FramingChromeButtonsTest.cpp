/*
 * Checks the state-dependent look, natural size, tooltips and press handling of the action button,
 * the bar text button and the backdrop swatch. Colours and sizes are read through the controls'
 * own accessors, so nothing is painted and compared. Where hover or inherited colours matter, the
 * controls are children of a window whose palette selects the light or dark variant. The hold
 * tests send mouse events to a shown window and record what the callbacks report.
 */
#include "ui/controls/ActionButton.h"
#include "ui/look/Appearance.h"
#include "ui/controls/BackdropSwatch.h"
#include "ui/controls/BarTextButton.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"

#include "platform/defaults/UserDefaults.h"

#include "ui/UiEvents.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QTest>

#include <cmath>

using namespace borealith;
using namespace borealith::ui;
using borealith::testing::hover;

TEST(ActionButton, FillAlphaFollowsPressedAndDisabledStates)
{
    const double ink = Colors::selectionStroke.light.alphaF();
    struct Case {
        bool enabled;
        bool pressed;
        double alphaFactor;
    };
    // The factors multiply: pressed gives 0.75, disabled 0.4, and both together 0.75 * 0.4 = 0.3
    // of the fill's own alpha.
    const Case cases[] = {{true, false, 1.0}, {true, true, 0.75}, {false, false, 0.4}, {false, true, 0.3}};
    for (const Case& c : cases) {
        ActionButton button(QStringLiteral("添加边框"), QStringLiteral("batch"));
        button.setPalette(paletteFor(Appearance::light));
        button.setEnabled(c.enabled);
        button.setDown(c.pressed);
        EXPECT_NEAR(button.fillColor().alphaF(), ink * c.alphaFactor, 0.01) << c.enabled << c.pressed;
        // The title's alpha depends on the enabled state alone; pressing leaves it unchanged.
        EXPECT_NEAR(button.titleColor().alphaF(), c.enabled ? 1.0 : 0.5, 0.01);
    }
}

TEST(ActionButton, HoverDeepensOnlyThePlainLook)
{
    QWidget window;
    // Qt passes the palette on to child widgets, so both buttons pick dark colours without being
    // given a palette themselves.
    window.setPalette(paletteFor(Appearance::dark));
    // A new button is prominent, so only the plain one needs a call to set its look.
    auto* prominent = new ActionButton(QStringLiteral("导出"), QStringLiteral("a"), &window);
    auto* plain = new ActionButton(QStringLiteral("完成"), QStringLiteral("b"), &window);
    plain->setProminent(false);
    const QColor prominentAtRest = prominent->fillColor();
    EXPECT_EQ(plain->fillColor(), Colors::controlFill.dark);
    hover(*prominent, true);
    hover(*plain, true);
    EXPECT_EQ(prominent->fillColor(), prominentAtRest);
    EXPECT_EQ(plain->fillColor(), Colors::controlHoverFill.dark);
}

TEST(ActionButton, NaturalWidthIsTheSemiboldTitlePlus28)
{
    ActionButton button(QString(), QStringLiteral("x"));
    // Without a title only the padding of 28 is left, which is also the height.
    EXPECT_EQ(button.sizeHint(), QSize(28, 28));
    button.setTitle(QStringLiteral("Contact sheet"));
    const double semibold = QFontMetricsF(Fonts::system(13, QFont::DemiBold)).horizontalAdvance("Contact sheet");
    // The advance is rounded up before the padding is added: a title measuring 86.2 would give 87
    // + 28 = 115.
    EXPECT_EQ(button.sizeHint().width(), int(std::ceil(semibold)) + 28);
    button.setProminent(false); // the plain look keeps the same natural width
    EXPECT_EQ(button.sizeHint().width(), int(std::ceil(semibold)) + 28);
    // The accessible name may be left empty, in which case the button's text has to serve as the
    // name.
    EXPECT_EQ(button.accessibleName().isEmpty() ? button.text() : button.accessibleName(), "Contact sheet");
}

// Full-width brackets after a Chinese title, plain ones after a Latin one or a number.
TEST(BarTextButton, TooltipCarriesTheShortcutInTheBracketsOfItsTitle)
{
    const std::pair<const char*, const char*> cases[] = {
        {"对比原图", "对比原图（\\）"}, {"Compare", "Compare (\\)"}, {"200%", "200% (\\)"}};
    for (const auto& [title, tooltip] : cases) {
        BarTextButton button(QString::fromUtf8(title), QStringLiteral("\\"), QStringLiteral("canvas-compare"));
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(tooltip)) << title;
        // A new title keeps the shortcut but chooses the brackets again: "Compare (\)" turns into
        // the full-width form.
        button.setTitle(QStringLiteral("适合"));
        EXPECT_EQ(button.toolTip(), QStringLiteral("适合（\\）"));
    }
    BarTextButton withHint(QStringLiteral("200%"), QStringLiteral("Z"), QStringLiteral("canvas-zoom"));
    BarTextButton plain(QStringLiteral("适合"), std::nullopt, QStringLiteral("canvas-fit"));
    // Without a shortcut the tooltip is the bare title, with no empty brackets.
    EXPECT_EQ(plain.toolTip(), QStringLiteral("适合"));
    // The hint drawn beside the title stays out of the accessible name, although it does count in
    // the label's width below.
    EXPECT_EQ(withHint.accessibleName(), QStringLiteral("200%"));
    BarTextButton sameTitle(QStringLiteral("200%"), std::nullopt, QStringLiteral("other"));
    EXPECT_GT(withHint.labelWidth(), sameTitle.labelWidth() + 10); // two spaces and the hint follow
    // The natural width is the label rounded up plus 22, so it includes the hint.
    EXPECT_EQ(withHint.sizeHint().width(), int(std::ceil(withHint.labelWidth())) + 22);
    EXPECT_EQ(withHint.sizeHint().height(), 26);
}

TEST(BarTextButton, BackgroundOnlyWhenHoveredPressedOrActive)
{
    QWidget window;
    window.setPalette(paletteFor(Appearance::light));
    auto* button = new BarTextButton(QStringLiteral("适合"), std::nullopt, QStringLiteral("fit"), &window);
    // At rest the fill is fully transparent and the window shows through.
    EXPECT_EQ(button->backgroundFill().alpha(), 0);
    hover(*button, true);
    EXPECT_EQ(button->backgroundFill(), Colors::controlFill.light);
    // Hover is taken away before the press, so the fill checked next can come from the pressed
    // state alone.
    hover(*button, false);
    button->setDown(true);
    EXPECT_EQ(button->backgroundFill(), Colors::controlFill.light);
    button->setDown(false);
    button->setActive(true);
    // The active state uses the stronger hover fill, while hovering and pressing share the lighter
    // one.
    EXPECT_EQ(button->backgroundFill(), Colors::controlHoverFill.light);
}

TEST(BarTextButton, AHoldReportsPressAndReleaseAndNeverClicks)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new BarTextButton(QStringLiteral("对比"), QStringLiteral("\\"), QStringLiteral("compare"), &window);
    button->move(10, 10);
    std::vector<bool> holds;
    int clicks = 0;
    // With a hold callback set, a press reports true and its release false. The active state must
    // already match when the callback runs, which is why it is checked inside.
    button->setOnHold([&](bool pressed) {
        holds.push_back(pressed);
        EXPECT_EQ(button->isActive(), pressed);
    });
    // The click callback is set as well, to show that a press and release used as a hold never
    // reaches it.
    button->setOnClick([&] { ++clicks; });
    window.show();

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(holds, std::vector<bool>{true});
    // Released far outside the button: the hold still ends.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 80));
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(holds, (std::vector<bool>{true, false}));
    EXPECT_FALSE(button->isActive());
    EXPECT_EQ(clicks, 0);
}

TEST(BarTextButton, AHoldEndsWhenTheButtonIsHidden)
{
    QWidget window;
    auto* button = new BarTextButton(QStringLiteral("对比"), std::nullopt, QStringLiteral("compare"), &window);
    std::vector<bool> holds;
    button->setOnHold([&](bool pressed) { holds.push_back(pressed); });
    // Qt sends a hide event only to a widget that was shown, so the window must be visible before
    // it can be hidden.
    window.show();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    // No release is ever sent: hiding the parent window alone has to report the end of the hold,
    // exactly once, and clear the holding state.
    window.hide();
    EXPECT_EQ(holds, (std::vector<bool>{true, false}));
    EXPECT_FALSE(button->isHolding());
}

// Until a language is set the swatch names itself in Chinese. Setting one replaces the tooltip and
// the accessible name together; the object name is a fixed English identifier.
TEST(BackdropSwatch, NamesItselfInTheLanguageItIsGiven)
{
    BackdropSwatch gray(Backdrop::gray);
    EXPECT_EQ(gray.objectName(), QStringLiteral("canvas-backdrop-gray"));
    EXPECT_EQ(gray.toolTip(), QStringLiteral("中灰底"));
    EXPECT_EQ(gray.accessibleName(), QStringLiteral("中灰底"));
    gray.setLanguage(l10n::AppLanguage::english);
    EXPECT_EQ(gray.toolTip(), QStringLiteral("Mid grey"));
    EXPECT_EQ(gray.accessibleName(), QStringLiteral("Mid grey"));
}
