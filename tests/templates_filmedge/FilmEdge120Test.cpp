/*
 * Checks where the builders for 120 film put their marks on a 6×7 strip, in millimetres. Each test
 * runs one builder through build() and then picks marks by index, so it pins the order of
 * appending as well as the geometry: a mark added in the middle of a builder shifts the indices
 * after it. The frame tests assert the number of marks first, so a wrong count stops the test
 * there instead of letting box() throw on a missing index.
 */
#include "templates/filmedge/FilmEdgeBuilders.h"
#include "templates/filmedge/FilmEdgeLettering.h"

#include "BuilderFixture.h"

#include <gtest/gtest.h>

using namespace borealith::templates;
using namespace borealith::templates::testing;

TEST(FilmEdgeGeneral120, SixBySevenFrameOne)
{
    const Built b = build(appendGeneral120Marks, FilmEdgeFilm::kodakPortra400, 1, QStringLiteral("KODAK PORTRA 400"),
                          FilmEdgeFormat::f67);
    // Five places of three marks (number, first word, rest), then six triangles, two of them with
    // a number: 15 + 6 + 2 = 23.
    ASSERT_EQ(b.context.marks.size(), 5u * 3u + 6u + 2u);
    const double numbers[] = {-82.00665, -32.50665, 16.99335, 66.49335, 115.99335};
    for (size_t i = 0; i < 5; ++i) {
        expectTextStartsNear(box(b, i * 3), numbers[i]);
        // The first word and the rest sit after the number, within the 49.5 mm place.
        EXPECT_GT(box(b, i * 3 + 1).left(), box(b, i * 3).right());
        EXPECT_GT(box(b, i * 3 + 2).left(), box(b, i * 3 + 1).right() + 2);
        EXPECT_LT(box(b, i * 3 + 2).right(), numbers[i] + 49.5);
    }
    // Bottom row: triangle, with a number after every other one (anchor index 2).
    const double triangles[] = {-34.5564, -5.5564, 23.4436, 52.4436, 81.4436, 110.4436};
    // The bottom row starts after the 15 marks of the top row. A number directly follows its own
    // triangle, which makes the stride uneven, so k advances with each read: the fourth triangle
    // is mark 18, its number 19 and the fifth triangle 20.
    size_t k = 15;
    for (size_t t = 0; t < 6; ++t) {
        const QRectF triangle = box(b, k++);
        EXPECT_NEAR(triangle.left(), triangles[t], 1e-9);
        EXPECT_NEAR(triangle.width(), 2.0496, 1e-9);
        // The number's pen position lies 2.8 mm after the triangle's left edge: 52.4436 + 2.8 =
        // 55.2436.
        if (t == 3) expectTextStartsNear(box(b, k++), 55.2436);
        if (t == 5) expectTextStartsNear(box(b, k++), 113.2436);
    }
}

TEST(FilmEdgeGeneral120, LongTextFitsTheWidthItIsDrawnAt)
{
    // Fitted on the drawn width (the larger first word and the gap included), a long text stays
    // inside 35.7 mm after the number.
    const QString text = QStringLiteral("KODAKPROFESSIONAL PORTRA 400 COLOUR NEGATIVE");
    const Built b = build(appendGeneral120Marks, FilmEdgeFilm::kodakPortra400, 1, text, FilmEdgeFormat::f67);
    const QRectF first = box(b, 1);
    const QRectF rest = box(b, 2);
    EXPECT_LE(rest.right() - first.left(), 35.7 + 0.1);
    // A single word too long loses characters one by one.
    const Built one = build(appendGeneral120Marks, FilmEdgeFilm::kodakGold200, 1,
                            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ"), FilmEdgeFormat::f67);
    EXPECT_LE(box(one, 1).width(), 35.7 + 0.1);
    // The lower bound catches cutting too much: the loss of characters has to stop close to the
    // limit.
    EXPECT_GT(box(one, 1).width(), 30);
}

TEST(FilmEdgeFujifilm120, SixBySevenFrameOne)
{
    const Built b = build(appendFujifilm120Marks, FilmEdgeFilm::fujiVelvia50, 1, QStringLiteral("FUJI RVP 50"),
                          FilmEdgeFormat::f67);
    // Three marks come before the groups, then each group holds code, number, arrowhead and name,
    // hence the index 3 + m * 4 below.
    ASSERT_EQ(b.context.marks.size(), 3u + 3u * 4u);
    const double cx = 0.161;
    const double xs[] = {14.10963, 55.20963, 96.30963};
    for (size_t m = 0; m < 3; ++m) {
        const size_t i = 3 + m * 4;
        const double x = xs[m];
        EXPECT_GE(box(b, i + 1).left(), x - 1e-9); // the number from x
        EXPECT_LE(box(b, i + 1).left(), x + cx + 1e-6);
        // With cx = 0.161 this is 0.794, so the first arrowhead is expected at 14.10963 + 0.794 +
        // 1.45 = 16.35363. It holds for single digits only; a larger frame number needs another
        // width.
        const double w = 4 * cx + 0.15; // one digit
        EXPECT_NEAR(box(b, i + 2).left(), x + w + 1.45, 1e-6); // arrowhead
        EXPECT_NEAR(box(b, i + 3).left(), x + w + 6.4, 1e-6); // "RVP 50"
        EXPECT_LE(box(b, i + 3).right(), x + 31.9 + 1e-6);
    }
    EXPECT_NEAR(box(b, 3).right(), 10.40963, 1e-6); // the code "704" ends 3.7 before its place
    for (const auto& mark : b.context.marks) {
        EXPECT_GE(mark.density, 0.9);
        EXPECT_LT(mark.density, 0.98);
    }
    // Pro 400H: the name within 12 mm and "EFCDCD" 13.2 after its start.
    const Built pro = build(appendFujifilm120Marks, FilmEdgeFilm::fujiPro400H, 1,
                            QStringLiteral("FUJI PRO400H PROFESSIONAL"), FilmEdgeFormat::f67);
    // This film adds a fifth mark to each group. The name keeps its place as the fourth, and with
    // at most 12 mm of name the added text stays at least 1.2 mm clear of it.
    ASSERT_EQ(pro.context.marks.size(), 3u + 3u * 5u);
    const QRectF name = box(pro, 3 + 3);
    EXPECT_LE(name.width(), 12.0 + 1e-6);
    EXPECT_NEAR(box(pro, 3 + 4).left(), name.left() + 13.2, 1e-6);
}

TEST(FilmEdgeCineStill120, SixBySevenFrameOneAndCodes)
{
    const Built b = build(appendCineStill120Marks, FilmEdgeFilm::cineStill800T, 1, QStringLiteral("CINESTILL 800T"),
                          FilmEdgeFormat::f67);
    ASSERT_EQ(b.context.marks.size(), 3u * 2u + 4u * 2u);
    const double numbers[] = {13.56035, 53.06035, 92.56035};
    for (size_t i = 0; i < 3; ++i) {
        expectTextStartsNear(box(b, i * 2), numbers[i]);
        EXPECT_NEAR(box(b, i * 2 + 1).width(), 3.35, 1e-9);
    }
    // The codes repeat every 66.6 mm while the numbers repeat every 39.5, so they form their own
    // run after the six number marks, at indices 6, 8, 10 and 12.
    const double codes[] = {-79.36056, -12.76056, 53.83944, 120.43944};
    const FilmEdgeTextStyle codeStyle{QStringLiteral("HelveticaNeue"), 1.15, 1.0, 0, false};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(b.context.marks[6 + i * 2].path.boundingRect(),
                  edgeTextOutline(QStringLiteral("4727"), codeStyle, codes[i], 60.57).path.boundingRect());
    // Finds the code by its position, as the first mark whose top lies below 58 mm, and returns
    // its width. Without such a mark it returns 0, which fails the comparisons because a drawn
    // code has a width.
    const auto firstCode = [&](qint64 frame) {
        const Built other =
            build(appendCineStill120Marks, FilmEdgeFilm::cineStill800T, frame, QString(), FilmEdgeFormat::f67);
        for (const auto& mark : other.context.marks)
            if (mark.path.boundingRect().top() > 58) return mark.path.boundingRect().width();
        return 0.0;
    };
    const double w4789 = edgeTextOutline(QStringLiteral("4789"), codeStyle, 0, 0).path.boundingRect().width();
    const double w4727 = edgeTextOutline(QStringLiteral("4727"), codeStyle, 0, 0).path.boundingRect().width();
    EXPECT_NEAR(firstCode(2), w4789, 1e-9);
    EXPECT_NEAR(firstCode(3), w4727, 1e-9);
    EXPECT_NEAR(firstCode(0), w4727, 1e-9);
}
