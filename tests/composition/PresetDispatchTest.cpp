/*
 * Checks the sums behind the cinema frame and the table that maps a preset to its builder. The
 * size cases run through one loop and name themselves on failure; the table test looks at a fresh
 * table, adds one builder and goes through the presets again.
 */
#include "composition/TemplateBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using borealith::composition::cinemaBands;
using borealith::composition::TemplateBuilders;
using borealith::framemodel::FramePreset;

namespace {

struct CinemaCase {
    double W, H;
    double band, bar;
};

TEST(CinemaBandsTest, BandAndBarsForOfferedSizes)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The band is W / 2.35 and each bar half of what is left: 4096 / 2.35 = 1742.98 and (2000 -
    // 1742.98) / 2 = 128.51. A width that is not finite gives band 0, so the bars share the full
    // height; a height of nan gives bars of 0.
    const CinemaCase cases[] = {
        {4096, 2000, 1742.98, 128.51}, {2350, 1000, 1000, 0}, {4096, 1000, 1742.98, 0}, // wider than the band allows: no negative bars
        {nan, 2000, 0, 1000},          {inf, 2000, 0, 1000},  {4096, nan, 1742.98, 0},  {0, 0, 0, 0},
    };
    for (const CinemaCase& c : cases) {
        const auto bands = cinemaBands(c.W, c.H);
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
        EXPECT_NEAR(bands.photoBandHeight, c.band, 0.005);
        EXPECT_NEAR(bands.barHeight, c.bar, 0.005);
    }
}

// Until the families register, only the info lines the composition draws itself have builders;
// a builder set for one preset reaches that preset alone.
TEST(TemplateBuildersTest, ATableHoldsTheInfoLinesAndWhatIsSetByPreset)
{
    TemplateBuilders table;
    for (FramePreset preset : borealith::framemodel::kAllFramePresets) {
        const bool infoLine = preset == FramePreset::single || preset == FramePreset::double_;
        EXPECT_EQ(table.builder(preset) != nullptr, infoLine) << int(preset);
    }
    // Only the builder's presence is tested; the lambda is not called here.
    table.set(FramePreset::blurBackdrop, [](const auto&) { return borealith::view::Node(); });
    for (FramePreset preset : borealith::framemodel::kAllFramePresets) {
        const bool registered =
            preset == FramePreset::single || preset == FramePreset::double_ || preset == FramePreset::blurBackdrop;
        EXPECT_EQ(table.builder(preset) != nullptr, registered) << int(preset);
    }
}

} // namespace
