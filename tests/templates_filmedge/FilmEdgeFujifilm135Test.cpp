/*
 * Checks the marks of the two Fujifilm builders for 35 mm film, negative and slide. Both tests of
 * a full strip walk the marks in the order they were appended, so order and count matter as much
 * as position. The text tests between them cover how wide dotted lettering is and what happens to
 * text that is too long or cannot be drawn.
 */
#include "templates/filmedge/FilmEdgeBuilders.h"

#include "BuilderFixture.h"

#include <gtest/gtest.h>

using namespace borealith::templates;
using namespace borealith::templates::testing;

TEST(FilmEdgeFujifilmNegative, XtraFrameTwelve)
{
    const Built b = build(appendFujifilmNegativeMarks, FilmEdgeFilm::fujiXtra400, 12, QStringLiteral("S-400"));
    size_t i = 0;
    // A whole slot appends top label, code and bottom label; a half slot also has the edge text
    // after its top label and an arrow at the end. The counter i has to follow that order, three
    // marks or five.
    for (const FilmEdgeNumberSlot& slot : b.print.edgeNumberSlots(-16.6)) {
        SCOPED_TRACE(slot.x);
        const double x = slot.x;
        const QRectF top = box(b, i++);
        EXPECT_GE(top.left(), x + (slot.isHalf ? 16.38 : 15.75) - 1e-9);
        // Number labels get some room on the left because a digit may leave its first dot column
        // empty.
        EXPECT_LT(top.left(), x + (slot.isHalf ? 16.38 : 15.75) + 0.3);
        if (slot.isHalf) {
            EXPECT_NEAR(box(b, i++).left(), x + 5.5, 1e-9); // "S" fills its first column
        }
        const QRectF code = box(b, i++);
        EXPECT_NEAR(code.left(), x, 1e-9);
        EXPECT_NEAR(code.right(), x + 14.1, 1e-9);
        const QRectF bottom = box(b, i++);
        EXPECT_GE(bottom.left(), x + (slot.isHalf ? 16.1 : 15.25) - 1e-9);
        EXPECT_LT(bottom.top(), 34.69);
        if (slot.isHalf) {
            const QRectF arrow = box(b, i++);
            EXPECT_NEAR(arrow.left(), x + 14.6, 1e-9);
            EXPECT_NEAR(arrow.right(), x + 15.85, 1e-9);
        }
    }
    // Shows that the slots account for all marks, with none left over.
    EXPECT_EQ(i, b.context.marks.size());
    for (const auto& mark : b.context.marks) {
        EXPECT_GE(mark.density, 0.8);
        EXPECT_LT(mark.density, 1.0);
    }
}

TEST(FilmEdgeFujifilmNegative, EdgeTextExtentsAndFirstWordDropped)
{
    const auto extent = [](const char* text) {
        return dottedTextExtent(QString::fromLatin1(text), FilmEdgeDotFont::dots7x9(), 0.1155, 0.462);
    };
    // A glyph advances nine columns of 0.1155, or 1.0395, but the last one adds only 0.807.
    // "S-400" is 4 × 1.0395 + 0.807 = 4.965. A space adds just its own 0.462 and no glyph advance.
    EXPECT_NEAR(extent("S-400"), 4.965, 1e-9);
    EXPECT_NEAR(extent("FUJI PRO400H"), 11.664, 1e-9);
    EXPECT_NEAR(extent("PRO400H"), 7.044, 1e-9);
    EXPECT_NEAR(extent("PRO 400H"), 7.044 + 0.462, 1e-9);
    EXPECT_NEAR(extent("ABCDEFGHI"), 9.123, 1e-9);
    EXPECT_NEAR(extent("A&"), extent("A"), 1e-12); // a missing character after the last glyph adds nothing

    // The full text is 11.664 wide and from 5.5 would reach 17.164, past the half label at 16.38.
    // Without "FUJI" it is 7.044 and ends at 12.544.
    const Built pro = build(appendFujifilmNegativeMarks, FilmEdgeFilm::fujiPro400H, 12, QStringLiteral("FUJI PRO400H"));
    const double halfX = pro.print.edgeNumberSlots(-16.6)[1].x;
    const QRectF text = box(pro, 4); // whole slot: label, code, label; half slot: label, then the text
    EXPECT_NEAR(text.left(), halfX + 5.5, 1e-9);
    EXPECT_NEAR(text.width(), 7.044, 1e-9);

    // A text of characters the font lacks appends no mark and draws no density.
    const Built amp = build(appendFujifilmNegativeMarks, FilmEdgeFilm::fujiXtra400, 12, QStringLiteral("&&&"));
    // Same film and frame, so both runs start from the same random seed. One extra draw for the
    // undrawable text would shift the densities of the marks after it.
    const Built none = build(appendFujifilmNegativeMarks, FilmEdgeFilm::fujiXtra400, 12, QString());
    ASSERT_EQ(amp.context.marks.size(), none.context.marks.size());
    for (size_t k = 0; k < amp.context.marks.size(); ++k)
        EXPECT_EQ(amp.context.marks[k].density, none.context.marks[k].density);
}

TEST(FilmEdgeFujifilmSlide, StepsOfFrameTwelve)
{
    const Built b = build(appendFujifilmSlideMarks, FilmEdgeFilm::fujiVelvia50, 12, QStringLiteral("FUJI RVP 50"));
    // Five steps, 38 mm apart, with six marks each.
    ASSERT_EQ(b.context.marks.size(), 5u * 6u);
    const double xs[] = {-70.425, -32.425, 5.575, 43.575, 81.575};
    for (size_t step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        const double x = xs[step];
        const size_t i = step * 6;
        EXPECT_GE(box(b, i).left(), x - 1e-9); // number, top
        EXPECT_LT(box(b, i).bottom(), 1.8 + 1e-9);
        EXPECT_GE(box(b, i + 1).left(), x + 0.1 - 1e-9); // number, bottom
        // The text starts with "F", so the slide builder keeps the first word here.
        EXPECT_NEAR(box(b, i + 2).left(), x + 16, 1e-9); // edge text ("F" fills its first column)
        EXPECT_NEAR(box(b, i + 3).left(), x + 14.75, 1e-9); // "36"
        EXPECT_NEAR(box(b, i + 4).left(), x + 16.05, 1e-9); // the D-shaped mark
        EXPECT_GE(box(b, i + 5).left(), x + 18.88 - 1e-9); // "12A"
        for (size_t k = i; k < i + 6; ++k) {
            EXPECT_GE(b.context.marks[k].density, 0.9);
            EXPECT_LT(b.context.marks[k].density, 0.98);
        }
    }
    // Eleven glyphs and two wide spaces: 10 × 1.0395 + 0.807 + 2 × 1.155 = 13.512.
    EXPECT_NEAR(dottedTextExtent(QStringLiteral("FUJI ACROS II"), FilmEdgeDotFont::dots7x9(), 0.1155, 1.155), 13.512,
                1e-9);
    // Frame 1: the steps that would carry negative numbers print nothing.
    const Built first = build(appendFujifilmSlideMarks, FilmEdgeFilm::fujiProvia100F, 1, QStringLiteral("RDP"));
    EXPECT_EQ(first.context.marks.size(), 4u * 6u); // steps carrying 0 to 3
}
