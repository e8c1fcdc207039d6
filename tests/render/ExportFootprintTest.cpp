#include "render/ExportFootprint.h"

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using Part = ExportFootprint::Part;

// The peak is the moment the parts held the most together, with what each held then.
TEST(ExportFootprint, ThePeakIsTheLargestTotalWithItsParts)
{
    ExportFootprint footprint;
    footprint.hold(Part::source, 100);
    footprint.hold(Part::canvas, 10);
    footprint.release(Part::source, 100); // the photo goes once painted
    footprint.hold(Part::encoder, 50);
    footprint.hold(Part::canvas, 30);
    EXPECT_EQ(footprint.current(), 90);
    const ExportFootprint::Bytes peak = footprint.peak();
    EXPECT_EQ(peak.total, 110);
    EXPECT_EQ(peak.part(Part::source), 100);
    EXPECT_EQ(peak.part(Part::canvas), 10);
    EXPECT_EQ(peak.part(Part::encoder), 0);
}

TEST(ExportFootprint, HeldBytesGoBackOnceWhereverTheyAreMoved)
{
    auto footprint = std::make_shared<ExportFootprint>();
    {
        ExportFootprint::Held held(footprint, Part::source, 64);
        ExportFootprint::Held moved(std::move(held));
        ExportFootprint::Held assigned;
        assigned = std::move(moved);
        EXPECT_EQ(footprint->current(), 64);
        held.reset();
        moved.reset();
        EXPECT_EQ(footprint->current(), 64);
    }
    EXPECT_EQ(footprint->current(), 0);
    EXPECT_EQ(footprint->peak().total, 64);
    // Without a footprint nothing is counted anywhere.
    ExportFootprint::Held nowhere({}, Part::canvas, 10);
}

} // namespace
} // namespace borealith::render
