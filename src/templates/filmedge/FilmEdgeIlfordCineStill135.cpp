// Ilford HP5 Plus and CineStill 800T 35 mm edge printing.

#include "templates/filmedge/FilmEdgeBarcode.h"
#include "templates/filmedge/FilmEdgeBuilders.h"
#include "templates/filmedge/FilmEdgeLettering.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates {

namespace {

constexpr quint32 kIlfordProduct = 1753;
constexpr double kIlfordCell = 13.06 / 31;

} // namespace

void appendIlfordMarks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    // The width is worked out per character at the 1.5 mm height used below: 9/7 mm for a
    // character, 6/7 for a space, less the 1.5/7 gap after the last one. "HP5 PLUS" gives 9 +
    // 0.857 - 0.214 = 9.643 mm.
    const QString fitted = fitEdgeText(text, 26, [](const QString& t) {
        double width = 0;
        for (char32_t c : edgeCharacters(t)) width += c == U' ' ? 6.0 / 7 : 9.0 / 7;
        return width - 1.5 / 7;
    });
    // Every slot is composed as if on the bottom edge with a generator of its own, then turned
    // half a turn: a slot looks the same whatever else the strip holds.
    for (const FilmEdgeNumberSlot& slot : print.edgeNumberSlots(-2.8000000000000007)) {
        // The seed is the slot's number, not the frame's, so a given number prints with the same
        // densities on whichever frame's strip it appears.
        FilmEdgePrintContext slotContext{{}, FilmEdgeRandom(slot.number)};
        slotContext.append(dxBarcodePath(kIlfordProduct, slot.number, slot.isHalf, 0, kIlfordCell));
        const QString digits = QString::number(slot.number);
        if (!slot.isHalf) {
            appendPixelText(digits, true, 1.6, 1.0, 14.6, 34.65, slotContext);
        } else {
            appendPixelText(digits + u'A', false, 1.2, 1.0, 14.9, 34.65, slotContext);
            if (!fitted.isEmpty()) appendPixelText(fitted, false, 1.5, 1.0, 8.7, 1.85, slotContext);
        }
        // The half turn sends (u, v) to (slot.x + 19 - u, 35 - v). The digits set at (14.6, 34.65)
        // therefore start at (slot.x + 4.4, 0.35), upside down along the top edge, and the text
        // set near the top ends up near the bottom. Densities travel with the marks and are not
        // drawn again.
        appendMarks(slotContext.marks, QTransform(-1, 0, 0, -1, slot.x + 19, 35), context.marks);
    }
}

void appendCineStillMarks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    const FilmEdgeTextStyle numberStyle{QStringLiteral("Menlo-Bold"), 1.68, 1.28, 0, true};
    const FilmEdgeTextStyle halfStyle{QStringLiteral("Menlo-Bold"), 1.0, 1.25, 0, true};
    // The 36 mm limit stays under the 38 mm pitch, so one repeat of the text ends at least 2 mm
    // before the next begins.
    const QString fitted = fitEdgeText(text, 36, [](const QString& t) { return pixelTextWidth(t, false, 1.38, 1.16); });
    const double b = print.layout.frameWindowRect().center().x() - 17;
    const qint64 n = print.printedNumber();
    const qint64 first = qint64(std::floor((-42 - b) / 38));
    const qint64 last = qint64(std::ceil((print.segmentLength() - b) / 38));
    for (qint64 i = first; i <= last; ++i) {
        const qint64 f = i + n;
        if (f < 0) continue;
        const double x = b + 38 * double(i);
        const QString digits = QString::number(f);
        context.append(edgeTextOutline(digits, numberStyle, x, 34.98).path);
        if (!fitted.isEmpty()) appendPixelText(fitted, false, 1.38, 1.16, x - 6.21, 1.64, context);
        const double a = x + 18.59;
        QPainterPath arrow;
        // The arrowhead is four bars of falling height, all centred on y = 34.085. Each starts
        // 0.01 mm before the previous one ends, so no seam shows between them; keep the overlap
        // when moving one.
        arrow.addRect(a, 33.63, 0.38, 0.91);
        arrow.addRect(a + 0.37, 33.72, 0.44, 0.73);
        arrow.addRect(a + 0.8, 33.85, 0.29, 0.47);
        arrow.addRect(a + 1.08, 33.991, 0.43, 0.188);
        context.append(arrow);
        context.append(edgeTextOutline(digits + u'A', halfStyle, x + 20.34, 34.5).path);
    }
}

} // namespace borealith::templates
