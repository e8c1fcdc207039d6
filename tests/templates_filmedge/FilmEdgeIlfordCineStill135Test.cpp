/*
 * Checks where the marks of two film makes land along a 35 mm strip. Both tests build the marks
 * for frame 1 and read them back by index, so the order in which a builder appends marks is fixed
 * here along with the positions. A builder that inserts or swaps a mark shifts the later indexes
 * and breaks the checks that follow.
 */
#include "templates/filmedge/FilmEdgeBuilders.h"

#include "BuilderFixture.h"

#include <gtest/gtest.h>

using namespace borealith::templates;
using namespace borealith::templates::testing;

TEST(FilmEdgeIlford, FrameOneSlotsTurnedHalfATurn)
{
    const Built b = build(appendIlfordMarks, FilmEdgeFilm::ilfordHP5Plus, 1, QStringLiteral("ILFORD HP5 PLUS"));
    // Slots lie 19 apart, and the frame's own whole slot sits 3.675 past the argument: -2.8 +
    // 3.675 = 0.875, the third entry below.
    const auto slots = b.print.edgeNumberSlots(-2.8000000000000007);
    const double xs[] = {-37.125, -18.125, 0.875, 19.875, 38.875, 57.875, 76.875, 95.875};
    ASSERT_EQ(slots.size(), std::size(xs));
    size_t i = 0;
    for (size_t s = 0; s < slots.size(); ++s) {
        SCOPED_TRACE(xs[s]);
        EXPECT_NEAR(slots[s].x, xs[s], 1e-9);
        // Marks are consumed in append order: code and number for a whole slot, with the edge text
        // as a third for a half slot.
        const QRectF code = box(b, i++);
        EXPECT_NEAR(code.left(), xs[s] + 19 - 13.06, 1e-9);
        EXPECT_NEAR(code.right(), xs[s] + 19, 1e-9);
        EXPECT_NEAR(code.top(), -0.1, 1e-9);
        EXPECT_NEAR(code.bottom(), 2.17, 1e-9);
        const QRectF number = box(b, i++);
        EXPECT_NEAR(number.right(), xs[s] + (slots[s].isHalf ? 4.1 : 4.4), 0.3);
        EXPECT_GT(number.top(), 0.3);
        if (slots[s].isHalf) {
            const QRectF text = box(b, i++);
            EXPECT_NEAR(text.right(), xs[s] + 10.3, 0.25);
            EXPECT_NEAR(text.bottom(), 34.65, 0.05);
        }
    }
    EXPECT_EQ(i, b.context.marks.size());
    // Each slot draws from a generator of its own: a whole and a half slot of one number share
    // their first density, and the edge text changes only the edge text's marks.
    EXPECT_EQ(b.context.marks[0].density, b.context.marks[2].density);
    const Built other = build(appendIlfordMarks, FilmEdgeFilm::ilfordHP5Plus, 1, QStringLiteral("HP5"));
    ASSERT_EQ(other.context.marks.size(), b.context.marks.size());
    for (size_t k = 0; k < b.context.marks.size(); ++k)
        EXPECT_EQ(other.context.marks[k].density, b.context.marks[k].density);
}

TEST(FilmEdgeCineStill, StepsOfFrameOneAndHalfFrame)
{
    const Built b = build(appendCineStillMarks, FilmEdgeFilm::cineStill800T, 1, QStringLiteral("CINESTILL 800T"));
    const double xs[] = {-32.325, 5.675, 43.675, 81.675};
    // Four marks make one step and steps repeat every 38, so mark step * 4 + 2 is the arrow of
    // that step.
    ASSERT_EQ(b.context.marks.size(), 4u * std::size(xs));
    for (size_t step = 0; step < std::size(xs); ++step) {
        SCOPED_TRACE(step);
        const double x = xs[step];
        expectTextStartsNear(box(b, step * 4), x);
        EXPECT_NEAR(box(b, step * 4 + 1).left(), x - 6.21 - 0.02 * 1.38 / 7, 1e-9); // "C" fills its first column
        const QRectF arrow = box(b, step * 4 + 2);
        EXPECT_NEAR(arrow.left(), x + 18.59, 1e-9);
        EXPECT_NEAR(arrow.right(), x + 18.59 + 1.51, 1e-9);
        expectTextStartsNear(box(b, step * 4 + 3), x + 20.34);
    }
    EXPECT_NEAR(pixelTextWidth(QStringLiteral("CINESTILL 800T"), false, 1.38, 1.16), 18.5, 0.1);

    const Built half = build(appendCineStillMarks, FilmEdgeFilm::cineStill800T, 1, QString(), FilmEdgeFormat::f135Half);
    std::vector<double> arrows;
    for (const auto& mark : half.context.marks) {
        const QRectF r = mark.path.boundingRect();
        // With no edge text the marks per step may differ, so arrows are found by their width of
        // 1.51; taking off 18.59 gives back the step's start.
        if (std::abs(r.width() - 1.51) < 1e-9) arrows.push_back(r.left() - 18.59);
    }
    // Guards the size() - 2 below, which would wrap around for fewer than two arrows.
    ASSERT_GE(arrows.size(), 2u);
    EXPECT_NEAR(arrows[arrows.size() - 2], 34.55 - 38, 1e-9);
    EXPECT_NEAR(arrows.back(), 34.55, 1e-9);
}
