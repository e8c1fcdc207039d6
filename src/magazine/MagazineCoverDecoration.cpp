/*
 * Supplies the parts of a cover that depend on its template, each chosen by a switch. Nearly all
 * measures are fractions of the canvas, so a design keeps its proportions at any size, with
 * minimum thicknesses for lines that would otherwise vanish. Shapes are placed by their centre.
 */
#include "magazine/MagazineCoverDecoration.h"

#include "magazine/StudioColors.h"

#include <algorithm>

namespace borealith::magazine {

using namespace view;
using T = framemodel::MagazineTemplate;

namespace {

QColor black(double opacity)
{
    QColor colour(Qt::black);
    colour.setAlphaF(float(opacity));
    return colour;
}

QColor hex(const char* text)
{
    return colorFromMagazineHex(QString::fromLatin1(text));
}

// A filled rectangle of that size centred on (x, y) of the canvas.
Node bar(const QColor& colour, double width, double height, double x, double y)
{
    return Rectangle().fill(colour).frame(width, height).position(x, y);
}

StrokeStyle outline(double lineWidth)
{
    StrokeStyle style;
    style.lineWidth = lineWidth;
    style.lineCap = Qt::FlatCap;
    style.lineJoin = Qt::MiterJoin;
    style.miterLimit = 10;
    return style;
}

const QPointF kTop(0.5, 0), kBottom(0.5, 1), kTopLeading(0, 0), kBottomTrailing(1, 1);

} // namespace

QRectF coverPhotoFrame(T templ, double w, double h)
{
    auto centred = [](double width, double height, double x, double y) {
        return QRectF(x - width / 2, y - height / 2, width, height);
    };
    // On a 1000 × 1500 canvas the fieldStudy photo is 860 × 885 around (500, 630), so it spans
    // 187.5 to 1072.5 vertically. The hairline in coverDecoration lies at 0.735 * 1500 = 1102.5,
    // just below; moving one means moving the other.
    switch (templ) {
    case T::fieldStudy: return centred(0.86 * w, 0.59 * h, 0.5 * w, 0.42 * h);
    case T::architecture: return centred(0.9 * w, 0.6 * h, 0.5 * w, 0.42 * h);
    default: return QRectF(0, 0, w, h);
    }
}

bool isMonochrome(T templ)
{
    return templ == T::noirEssay || templ == T::photoJournal;
}

Node coverScrim(T templ)
{
    switch (templ) {
    case T::moderne:
    case T::portrait: return LinearGradient({black(0.2), black(0), black(0.62)}, kTop, kBottom);
    case T::fieldStudy:
    case T::architecture: return EmptyNode();
    case T::noirEssay:
    case T::photoJournal: return Color(black(0.12));
    case T::typeFrame: return LinearGradient({black(0.08), black(0), black(0.38)}, kTopLeading, kBottomTrailing);
    case T::pastoralNotes:
    case T::dailyLife:
    case T::wander:
    case T::sunday78:
    case T::table: return LinearGradient({black(0), black(0.12), black(0.78)}, kTop, kBottom);
    }
    return EmptyNode();
}

Node coverDecoration(T templ, double w, double h)
{
    switch (templ) {
    case T::pastoralNotes:
    case T::dailyLife:
    // The bar runs from 0.07 w to 0.69 w. Its thickness follows the width down to 250 points,
    // where 0.008 * 250 reaches the minimum of 2.
    case T::wander: return bar(accentColor(templ), 0.62 * w, std::max(0.008 * w, 2.0), 0.38 * w, 0.82 * h);
    case T::moderne:
    case T::portrait: {
        QColor white(Qt::white);
        white.setAlphaF(0.8f);
        // The vertical line is 1 point wide at any canvas size and runs from 0.19 h to 0.39 h.
        return bar(white, 1, 0.2 * h, 0.91 * w, 0.29 * h);
    }
    case T::fieldStudy:
    case T::architecture: return bar(hex("#111111"), 0.9 * w, 1, 0.5 * w, 0.735 * h); // under the inset photo
    case T::noirEssay:
    case T::photoJournal: return bar(Qt::white, 0.42 * w, 1, 0.7 * w, 0.76 * h);
    case T::sunday78:
    case T::table:
        // Centring leaves margins of 0.045 w at the sides and 0.035 h above and below.
        return RoundedRectangle(0.018 * w, RoundedCornerStyle::continuous)
            .stroke(hex("#FFF0D2"), outline(std::max(0.004 * w, 1.0)))
            .frame(0.91 * w, 0.93 * h)
            .position(0.5 * w, 0.5 * h);
    case T::typeFrame:
        // The band covers 0.055 w to 0.105 w over the full height. The frame's left edge is at 0.5
        // w - 0.42 w = 0.08 w, so it runs along the middle of the band.
        return ZStack({
            bar(accentColor(templ), 0.05 * w, h, 0.08 * w, 0.5 * h),
            Rectangle()
                .stroke(accentColor(templ), outline(std::max(0.006 * w, 2.0)))
                .frame(0.84 * w, 0.82 * h)
                .position(0.5 * w, 0.5 * h),
        });
    }
    return EmptyNode();
}

} // namespace borealith::magazine
