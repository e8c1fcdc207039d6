// Kodak 35 mm edge printing: the still-film builder (also the generic film and Fujifilm C200) and
// the motion-picture Vision3 builder.

#include "templates/filmedge/FilmEdgeBarcode.h"
#include "templates/filmedge/FilmEdgeBuilders.h"
#include "templates/filmedge/FilmEdgeLettering.h"

#include <cmath>

namespace borealith::templates {

namespace {

// One set of lettering for the still-film builder: the styles, the baseline of the top line in
// millimetres, and the distance from a slot's x to the start of the edge text.
struct Default135Variant {
    FilmEdgeTextStyle topNumber;
    FilmEdgeTextStyle edgeText;
    FilmEdgeTextStyle rest; // light variant: the words after the first
    FilmEdgeTextStyle bottomNumber;
    FilmEdgeTextStyle halfLabel;
    double topBaseline;
    double textOffset;
    // When set, the first word is drawn in edgeText and the remaining words in rest; otherwise the
    // whole line uses edgeText.
    bool splitsFirstWord;
};

const QString kRegular = QStringLiteral("HelveticaNeue");
const QString kBold = QStringLiteral("HelveticaNeue-Bold");

Default135Variant default135Variant(bool light)
{
    if (light)
        return {{kRegular, 1.07, 1.0, 0.04},
                {kBold, 1.07, 1.0, 0.06},
                {kRegular, 1.07, 1.0, 0.06},
                {kRegular, 1.4, 1.0, 0.03},
                {kRegular, 0.9, 1.0, 0.03},
                1.69,
                5.1,
                true};
    // The 1.25 scale widens the glyphs but not their advances, as scalesAdvances stays false. The
    // 0.25 mm tracking makes room for the wider digits, so change the two together.
    return {{kBold, 1.22, 1.25, 0.25},
            {kBold, 1.22, 1.0, 0.06},
            {kBold, 1.22, 1.0, 0.06},
            {kBold, 1.4, 1.25, 0.25},
            {kBold, 0.9, 1.25, 0.25},
            1.53,
            6.4,
            false};
}

// The shaft ends at x + 17.62, inside the head that starts at x + 17.47, and relies on the winding
// fill set by append to print as one solid shape.
QPainterPath halfFrameArrow(double x)
{
    QPainterPath arrow;
    arrow.addRect(x + 14.47, 34.63, 3.15, 0.18);
    arrow.addPolygon(QPolygonF({{x + 17.47, 34.46}, {x + 18.07, 34.72}, {x + 17.47, 34.98}}));
    arrow.closeSubpath();
    return arrow;
}

} // namespace

void appendDefault135Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    const Default135Variant v = default135Variant(isTriX400OrC200(print.film));
    const double T = v.topBaseline;
    const double J = v.textOffset;
    // The text starts at x + J, so taking J off the limit keeps its right end within x + 33.9 in
    // both variants: 28.8 mm of text for the light one, 27.5 mm for the bold one.
    const QString fitted = fitEdgeText(text, 33.9 - J, [&](const QString& t) { return edgeTextWidth(t, v.edgeText); });
    const std::optional<quint32> product = dxProductNumber(print.film);

    for (const FilmEdgeNumberSlot& slot : print.edgeNumberSlots(-16.6)) {
        const double x = slot.x;
        const QString N = QString::number(slot.number);
        if (!slot.isHalf) context.append(edgeTextOutline(N, v.topNumber, x + 16.9, T).path);
        if (slot.isHalf && !fitted.isEmpty()) {
            const qsizetype space = fitted.indexOf(u' ');
            // A text of a single word has nothing to split and is drawn whole in the first style.
            if (!v.splitsFirstWord || space < 0) {
                context.append(edgeTextOutline(fitted, v.edgeText, x + J, T).path);
            } else {
                const EdgeTextOutline first = edgeTextOutline(fitted.left(space), v.edgeText, x + J, T);
                context.append(first.path);
                const QString rest = trimmedSpacesAndTabs(fitted.mid(space + 1));
                // The first word's width leaves out its last tracking, so the second part starts
                // exactly 1.3 mm after that word's final advance. This fixed gap replaces the
                // space, which is cut out of both parts.
                context.append(edgeTextOutline(rest, v.rest, x + J + first.width + 1.3, T).path);
            }
        }
        if (product) context.append(dxBarcodePath(*product, slot.number, slot.isHalf, x, 12.7 / 31));
        if (slot.isHalf) {
            context.append(edgeTextOutline(N + u'A', v.halfLabel, x + 15.3, 34.16).path);
            context.append(halfFrameArrow(x));
        } else {
            context.append(edgeTextOutline(N, v.bottomNumber, x + 16, 34.86).path);
        }
    }
}

// Prints no frame numbers: the pattern hangs on the window's centre alone and is the same for
// every frame. A bar falls every 38 mm, and the text follows every second bar, 76 mm apart.
void appendVision3Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    const QString fitted =
        fitEdgeText(text, 27.4, [](const QString& t) { return pixelTextWidth(t, false, 0.88, 0.93); });
    const double s0 = print.layout.frameWindowRect().center().x() - 22.1;
    // Starting at or before -80 mm takes in the bars left of the strip whose text could still
    // reach it; a text ends by xm + 37.5.
    const qint64 first = qint64(std::floor((-80 - s0) / 38));
    const qint64 last = qint64(std::ceil((print.segmentLength() - s0) / 38));
    for (qint64 m = first; m <= last; ++m) {
        const double xm = s0 + 38 * double(m);
        QPainterPath bar;
        bar.addRect(xm, 34.09, 1.16, 0.22);
        context.append(bar);
        // The parity test also holds for negative m, where an odd m gives -1 and not 1. Bar 0
        // always has the text, starting 12 mm left of the window's centre.
        if (m % 2 == 0 && !fitted.isEmpty()) appendPixelText(fitted, false, 0.88, 0.93, xm + 10.1, 34.53, context);
    }
}

} // namespace borealith::templates
