// The stepped slider of the inspectors: where a dragged value lands, how a stored value is shown
// (without writing it), and that keys and drags report the stepped value.

#include "ui/StepSlider.h"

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

} // namespace
} // namespace borealith::ui
