/*
 * Feeds update phases to the sidebar's indicator and checks what it shows: glyph, stroke, spinning
 * state and the text shared by the tooltip and the accessible name. Phases with nothing for the
 * user to act on or follow hide it. Mouse clicks and accessible presses must both end in the
 * onClick callback. Those tests show the widget first, and the accessible press completes only
 * while the event loop runs.
 */
#include "updates/UpdateIndicator.h"

#include "platform/defaults/UserDefaults.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

using namespace borealith::updates;
using Glyph = UpdateIndicator::Glyph;

namespace {

// The indicator's texts in Simplified Chinese, the language of the keys themselves.
class UpdateIndicatorTest : public ::testing::Test {
protected:
    static constexpr auto zh = borealith::l10n::AppLanguage::simplifiedChinese;
};

} // namespace

TEST_F(UpdateIndicatorTest, ShowsEachPhaseWithItsGlyphAndText)
{
    struct Case {
        UpdatePhase phase;
        Glyph glyph;
        double strokeEnd; // ring and spinner only
        QString text;
    };
    // The spinner's arc is fixed at 0.28. The ring is kept between 0.02 and 1.0, so 0.0 still
    // draws a sliver and 1.5 a full circle. The text follows the raw fraction instead: 1.5 reads
    // 150%, and 0.005 is half a percent, rounded up to 1%.
    const std::vector<Case> cases = {
        {UpdatePhase::available("3.1"), Glyph::arrow, 0, "有新版本 3.1，点击更新"},
        {UpdatePhase::downloading("3.1", std::nullopt), Glyph::spinner, 0.28, "正在下载 3.1…"},
        {UpdatePhase::downloading("3.1", 0.456), Glyph::ring, 0.456, "正在下载 3.1… 46%"},
        {UpdatePhase::downloading("3.1", 0.0), Glyph::ring, 0.02, "正在下载 3.1… 0%"},
        {UpdatePhase::downloading("3.1", 1.0), Glyph::ring, 1.0, "正在下载 3.1… 100%"},
        {UpdatePhase::downloading("3.1", 1.5), Glyph::ring, 1.0, "正在下载 3.1… 150%"},
        {UpdatePhase::downloading("3.1", 0.005), Glyph::ring, 0.02, "正在下载 3.1… 1%"},
        {UpdatePhase::readyToInstall("3.1"), Glyph::check, 0, "3.1 已下载，点击安装"},
        {UpdatePhase::installing("3.1"), Glyph::spinner, 0.28, "正在安装 3.1…"},
    };
    for (const Case& c : cases) {
        UpdateIndicator indicator;
        indicator.apply(c.phase, zh);
        EXPECT_FALSE(indicator.isHidden()) << c.text.toStdString();
        EXPECT_EQ(indicator.glyph(), c.glyph) << c.text.toStdString();
        // Arrow and check have no meaningful stroke; the 0 in their rows is filler and is not
        // compared.
        if (c.glyph == Glyph::ring || c.glyph == Glyph::spinner) {
            EXPECT_DOUBLE_EQ(indicator.strokeEnd(), c.strokeEnd) << c.text.toStdString();
        }
        EXPECT_EQ(indicator.toolTip(), c.text);
        EXPECT_EQ(indicator.accessibleName(), c.text);
        EXPECT_EQ(indicator.isSpinning(), c.glyph == Glyph::spinner) << c.text.toStdString();
        EXPECT_EQ(indicator.sizeHint(), QSize(28, 28));
    }
}

TEST_F(UpdateIndicatorTest, HidesWhileNothingIsPendingAndComesBackWithTheNewText)
{
    UpdateIndicator indicator;
    EXPECT_TRUE(indicator.isHidden()) << "hidden at creation";
    EXPECT_EQ(indicator.objectName(), "sidebar-update");
    indicator.apply(UpdatePhase::available("2.0"), zh);
    EXPECT_FALSE(indicator.isHidden());
    indicator.apply(UpdatePhase::idle(), zh);
    EXPECT_TRUE(indicator.isHidden());
    // Checking hides the indicator just as idle does, so a running check is not visible here.
    indicator.apply(UpdatePhase::checking(), zh);
    EXPECT_TRUE(indicator.isHidden());
    indicator.apply(UpdatePhase::available("2.1"), zh);
    EXPECT_FALSE(indicator.isHidden());
    EXPECT_EQ(indicator.glyph(), Glyph::arrow);
    EXPECT_EQ(indicator.toolTip(), "有新版本 2.1，点击更新");
}

TEST_F(UpdateIndicatorTest, TheSpinnerTurnsOnceAndStopsForAFraction)
{
    UpdateIndicator indicator;
    indicator.apply(UpdatePhase::downloading("3.1", std::nullopt), zh);
    // Passing from one spinning phase to another must keep the spinner going; only a known
    // fraction or a still glyph stops it.
    indicator.apply(UpdatePhase::installing("3.1"), zh);
    EXPECT_TRUE(indicator.isSpinning());
    indicator.apply(UpdatePhase::downloading("3.1", 0.3), zh);
    EXPECT_FALSE(indicator.isSpinning());
    indicator.apply(UpdatePhase::downloading("3.1", std::nullopt), zh);
    indicator.apply(UpdatePhase::readyToInstall("3.1"), zh);
    EXPECT_FALSE(indicator.isSpinning());
}

TEST_F(UpdateIndicatorTest, AClickRunsTheActionOnlyWhenReleasedInside)
{
    UpdateIndicator indicator;
    int clicks = 0;
    indicator.onClick = [&] { ++clicks; };
    indicator.apply(UpdatePhase::available("2.0"), zh);
    indicator.show();
    QTest::mouseClick(&indicator, Qt::LeftButton, {}, QPoint(14, 14));
    EXPECT_EQ(clicks, 1);
    // The press lands in the middle of the 28 by 28 button, but x = 60 on release is well past its
    // right edge, so the count stays at 1.
    QTest::mousePress(&indicator, Qt::LeftButton, {}, QPoint(14, 14));
    QTest::mouseRelease(&indicator, Qt::LeftButton, {}, QPoint(60, 14));
    EXPECT_EQ(clicks, 1) << "released outside";
}

TEST_F(UpdateIndicatorTest, TheAccessiblePressRunsTheActionAndIsHandledWithoutOne)
{
    UpdateIndicator indicator;
    indicator.apply(UpdatePhase::readyToInstall("2.0"), zh);
    indicator.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&indicator);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // No onClick is set for this first press, so the button's own clicked signal is the only
    // evidence that it went through, and the empty callback must not be called.
    QSignalSpy pressed(&indicator, &QAbstractButton::clicked);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(pressed.wait(2000)); // the press clicks after a short animation
    int clicks = 0;
    indicator.onClick = [&] { ++clicks; };
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Pumps events until the delayed click arrives, for at most two seconds. Reading the count
    // straight after doAction could still find 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 2000));
}

TEST(UpdateIndicatorPercent, RoundsHalvesAwayFromZeroAndShowsNothingForNonNumbers)
{
    // 0.125 is exact in binary, so 12.5 is a true tie: it gives 13, where rounding to even would
    // give 12. NaN yields an empty suffix, leaving the text without a percentage.
    EXPECT_EQ(UpdateIndicator::percentSuffix(0.456), " 46%");
    EXPECT_EQ(UpdateIndicator::percentSuffix(0.125), " 13%");
    EXPECT_EQ(UpdateIndicator::percentSuffix(0.0), " 0%");
    EXPECT_EQ(UpdateIndicator::percentSuffix(std::nan("")), "");
}
