// Fujifilm 35 mm edge printing in dots: the colour negative builder (X-TRA 400, Pro 400H) and the
// slide and Acros builder.

#include "templates/filmedge/FilmEdgeBarcode.h"
#include "templates/filmedge/FilmEdgeBuilders.h"
#include "templates/filmedge/FilmEdgeLettering.h"

#include <cmath>

namespace borealith::templates {

namespace {

// The D-shaped mark of the slide stocks, one dot per "#".
const std::vector<const char*> kEdgeDShapePattern{
    "############..........", "##############........", "##..........#####.....", "##............#####...",
    "##..............#####.", "##................####", "##................####", "##..............#####.",
    "##............#####...", "##..........#####.....", "##############........", "############..........",
};

// Text without a space comes back whole, only trimmed: indexOf gives -1, so the cut starts at 0.
// "FUJICOLOR PRO 400H" becomes "PRO 400H".
QString afterFirstSpace(const QString& text)
{
    return trimmedSpacesAndTabs(text.mid(text.indexOf(u' ') + 1));
}

// The shaft runs to x + 15.4375 and so overlaps the head, whose base is at x + 15.3. The overlap
// prints solid because FilmEdgePrintContext::append sets the winding fill; with the odd-even rule
// it would be a hole.
QPainterPath negativeArrow(double x)
{
    QPainterPath arrow;
    arrow.addRect(x + 14.6, 33.91, 0.8375, 0.18);
    arrow.addPolygon(QPolygonF({{x + 15.3, 33.7}, {x + 15.85, 34.0}, {x + 15.3, 34.3}}));
    arrow.closeSubpath();
    return arrow;
}

} // namespace

void appendFujifilmNegativeMarks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    const FilmEdgeDotFont& font7x9 = FilmEdgeDotFont::dots7x9();
    const FilmEdgeDotFont& font8x12 = FilmEdgeDotFont::dots8x12();
    const auto measure = [&](const QString& t) { return dottedTextExtent(t, font7x9, 0.1155, 0.462); };
    QString edgeText = text;
    // A text too wide for 9.8 mm first gives up its leading word, once. Only then does fitEdgeText
    // cut from the end, so the closing words last longest.
    if (measure(edgeText) > 9.8 && edgeText.contains(u' ')) edgeText = afterFirstSpace(edgeText);
    const QString fitted = fitEdgeText(edgeText, 9.8, measure);
    const std::optional<quint32> product = dxProductNumber(print.film);

    for (const FilmEdgeNumberSlot& slot : print.edgeNumberSlots(-16.6)) {
        const double x = slot.x;
        const QString label = QString::number(slot.number) + (slot.isHalf ? QStringLiteral("A") : QString());
        // Whole and half slots alternate every 19 mm, and the label gets its "A" on half slots
        // only. The edge text and the arrow also belong to half slots, so they repeat every 38 mm.
        appendDottedText(label, font8x12, 0.09, 0.36, x + (slot.isHalf ? 16.38 : 15.75), 1.6, context);
        if (slot.isHalf && !fitted.isEmpty()) appendDottedText(fitted, font7x9, 0.1155, 0.462, x + 5.5, 1.5, context);
        if (product) context.append(dxBarcodePath(*product, slot.number, slot.isHalf, x, 14.1 / 31));
        appendDottedText(label, font8x12, 0.09, 0.36, x + (slot.isHalf ? 16.1 : 15.25), slot.isHalf ? 34.59 : 34.69,
                         context);
        if (slot.isHalf) context.append(negativeArrow(x));
    }
}

void appendFujifilmSlideMarks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context)
{
    const FilmEdgeDotFont& font7x9 = FilmEdgeDotFont::dots7x9();
    const QString fitted =
        fitEdgeText(text, 21, [&](const QString& t) { return dottedTextExtent(t, font7x9, 0.1155, 1.155); });
    // Place i = 0 carries this frame's own number and hangs on the window's centre; its neighbours
    // follow at 38 mm. The range starts at or before -42 mm because a place left of the strip can
    // still reach into it: the text begins at x + 16 and may be 21 mm long, so it ends by x + 37.
    const double e = print.layout.frameWindowRect().center().x() - 17.1;
    const qint64 first = qint64(std::floor((-42 - e) / 38));
    const qint64 last = qint64(std::ceil((print.segmentLength() - e) / 38));
    const qint64 n = print.printedNumber();
    for (qint64 i = first; i <= last; ++i) {
        const qint64 V = i + n;
        // Numbers below 0 are not printed, but 0 is. For frame 1, place -1 prints 0 and place -2
        // is skipped.
        if (V < 0) continue;
        const double x = e + 38 * double(i);
        const QString number = QString::number(V);
        appendDottedText(number, FilmEdgeDotFont::dots12x16(), 0.1155, 0.462, x, 1.8, context);
        appendDottedText(number, FilmEdgeDotFont::dots12x16(), 0.1155, 0.462, x + 0.1, 34.73, context);
        if (!fitted.isEmpty()) appendDottedText(fitted, font7x9, 0.1155, 1.155, x + 16, 1.77, context);
        appendDottedText(QStringLiteral("36"), FilmEdgeDotFont::dots3x5(), 0.135, 0.54, x + 14.75, 34.6, context);
        // The mark passes its own density base and span instead of append's defaults.
        context.append(dottedPattern(kEdgeDShapePattern, 0.1155, x + 16.05, 34.6), 0.9, 0.08);
        appendDottedText(number + u'A', FilmEdgeDotFont::dots8x12(), 0.1155, 0.462, x + 18.88, 34.6, context);
    }
}

} // namespace borealith::templates
