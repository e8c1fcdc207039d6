// The stepped slider of the inspectors: where a dragged value lands, how a stored value is shown
// (without writing it), and that keys and drags report the stepped value.

#include "ui/controls/StepSlider.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace borealith::ui {
namespace {

TEST(StepSlider, WritesSnapToTheStepWithHalvesAwayFromZero)
{
    struct Case {
        double dragged, step, written;
    };
    const Case cases[] = {{12.4, 5, 10},    {12.5, 5, 15},  {-12.5, 5, -15},
                          {0.74, 0.5, 0.5}, {0.75, 0.5, 1}, {12.34, 0, 12.34}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(snappedToStep(c.dragged, c.step), c.written) << c.dragged;
}

TEST(StepSlider, ShowsAStoredValueAtTheNearestStepWithoutReportingIt)
{
    struct Case {
        double lower, upper, step, shown;
        int position;
        double reads;
    };
    const Case cases[] = {
        {1, 4, 0.01, 2.5, 150, 2.5},
        {1, 4, 0.01, 9, 300, 4}, // beyond the range: at the end of the track
        {-1, 1, 0.01, -3, 0, -1},
        {200, 900, 100, 449, 2, 400},
        {0, 1, 0, 0.1234, 123, 0.123}, // no step: a thousand positions
        {0, 10, 1, std::nan(""), 0, 0},
    };
    for (const Case& c : cases) {
        StepSlider slider(c.lower, c.upper, c.step);
        int reports = 0;
        slider.onChange = [&](double) { ++reports; };
        slider.showValue(c.shown);
        EXPECT_EQ(slider.value(), c.position) << c.shown;
        EXPECT_DOUBLE_EQ(slider.steppedValue(), c.reads) << c.shown;
        EXPECT_EQ(reports, 0);
    }
}

TEST(StepSlider, TheUsersMoveReportsTheSteppedValueCleanOfRoundingNoise)
{
    StepSlider slider(0.05, 0.95, 0.01);
    std::vector<double> reported;
    slider.onChange = [&](double v) { reported.push_back(v); };
    slider.showValue(0.05);
    for (int i = 0; i < 3; ++i) QTest::keyClick(&slider, Qt::Key_Right);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported.back(), 0.08) << "exactly, not 0.08000000000000002";
    QTest::keyClick(&slider, Qt::Key_PageUp);
    EXPECT_EQ(reported.back(), 0.17) << "a page is a tenth of the track";
}

TEST(StepSlider, AShownValueLeavesTheHandleAloneWhileTheUserDragsIt)
{
    StepSlider slider(0, 100, 1);
    slider.showValue(20);
    slider.setSliderDown(true);
    slider.showValue(80);
    EXPECT_EQ(slider.value(), 20);
    slider.setSliderDown(false);
    slider.showValue(80);
    EXPECT_EQ(slider.value(), 80);
}

// A reader reads the number the row shows, in the row's range, and a number it sets is the number
// written (a font size of 28 … 180 shown as 120 is 120, not the handle's 92nd step).
TEST(StepSlider, AssistiveTechnologiesReadAndSetTheNumberNotTheStep)
{
    struct Case {
        double lower, upper, step, shown;
        double scale; // what the row multiplies the value by
        double read;  // what the reader hears
        double set, written;
    };
    const Case cases[] = {
        {28, 180, 1, 120, 1, 120, 50, 50},
        {0.5, 2, 0.05, 1, 1, 1, 1.23, 1.25},
        {-10, 10, 0, 2.5, 1, 2.5, 300, 10}, // free steps; a number past the end writes the end
        {0, 100, 1, 400, 1, 100, 100, 100}, // a stored value out of range reads at the end
        {0.72, 1, 0.01, 0.93, 100, 93, 80, 0.8}, // a quality shown as a percentage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        StepSlider slider(c.lower, c.upper, c.step);
        slider.setShownScale(c.scale);
        std::vector<double> written;
        slider.onChange = [&](double v) { written.push_back(v); };
        slider.showValue(c.shown);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&slider);
        ASSERT_NE(read, nullptr);
        QAccessibleValueInterface* value = read->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(read->role(), QAccessible::Slider);
        EXPECT_NEAR(value->currentValue().toDouble(), c.read, 1e-9);
        EXPECT_NEAR(value->minimumValue().toDouble(), c.lower * c.scale, 1e-9);
        EXPECT_NEAR(value->maximumValue().toDouble(), c.upper * c.scale, 1e-9);
        value->setCurrentValue(c.set);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_NEAR(written[0], c.written, 1e-9);
        EXPECT_NEAR(value->currentValue().toDouble(), c.written * c.scale, 1e-9);
    }
}

} // namespace
} // namespace borealith::ui
