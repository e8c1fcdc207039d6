/*
 * Turns a frame's texts and number into the printed marks of its film edge, each a filled path
 * with a density. FilmEdgePrint::marks cleans the edge text, lets the builder chosen for the
 * format and film append its marks to a FilmEdgePrintContext, adds the data line, then moves
 * everything to the film's place in the strip and drops what falls outside. Until that last step,
 * positions are film millimetres with y = 0 at the film's top edge. Densities come from a
 * generator seeded by the frame number, so a frame prints alike each time, and the order of
 * appends is part of the result.
 */
#include "templates/filmedge/FilmEdgePrint.h"

#include "templates/filmedge/FilmEdgeBuilders.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates {

using framemodel::FilmEdgeFilm;
using framemodel::FilmEdgeFormat;

namespace {

// Frame numbers beyond this print as this: positions computed from them stay exact doubles and
// every loop over number places stays short.
constexpr qint64 kLargestPrintedNumber = 1'000'000;

using Builder = void (*)(const FilmEdgePrint&, const QString&, FilmEdgePrintContext&);

// The ranges depend on the order of the FilmEdgeFilm values, so a value inserted in the middle
// moves films to another builder. The tests also depend on their own order: each range means only
// what the lines above it left over, and the last return takes all the rest.
Builder builderFor(FilmEdgeFormat format, FilmEdgeFilm film)
{
    const int index = int(film);
    if (framemodel::is135(format)) {
        if (index <= 9 || film == FilmEdgeFilm::fujiC200) return appendDefault135Marks;
        if (index <= 13) return appendVision3Marks;
        if (film == FilmEdgeFilm::fujiXtra400 || film == FilmEdgeFilm::fujiPro400H) return appendFujifilmNegativeMarks;
        if (index <= 20) return appendFujifilmSlideMarks;
        if (film == FilmEdgeFilm::ilfordHP5Plus) return appendIlfordMarks;
        return appendCineStillMarks;
    }
    if (index <= 14 || film == FilmEdgeFilm::ilfordHP5Plus) return appendGeneral120Marks;
    if (index <= 20) return appendFujifilm120Marks;
    return appendCineStill120Marks;
}

// Millimetres. The letter height starts at the smaller of gap and heightCap: 0.8 for f135, 0.5 for
// f135Half, 0.75 for f135Pan and 1.1 for the other formats.
struct DataLineMeasures {
    double gap;
    double lengthLimit;
    double heightCap;
};

DataLineMeasures dataLineMeasures(FilmEdgeFormat format)
{
    switch (format) {
    case FilmEdgeFormat::f135: return {0.875, 22.3, 0.8};
    case FilmEdgeFormat::f135Half: return {0.5, 22.0, 0.8};
    case FilmEdgeFormat::f135Pan: return {0.75, 22.0, 0.8};
    default: return {2.0, 54.0, 1.1};
    }
}

// Wider than trimmedSpacesAndTabs: every Unicode space separator counts, such as a no-break space,
// but a line break does not.
bool isTrimmedEdgeSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString replacedSymbols(QString text)
{
    // Must come before toUpper, which would turn ƒ into Ƒ (U+0191) and leave nothing here to
    // match.
    text.replace(QChar(0x0192), u'F'); // ƒ
    text.replace(QChar(0x00D7), u'X'); // ×
    return text.toUpper();
}

} // namespace

void FilmEdgePrintContext::append(QPainterPath path, double base, double span)
{
    // Returns before a density is drawn, so an empty path does not change the densities of the
    // marks after it.
    if (path.isEmpty()) return;
    path.setFillRule(Qt::WindingFill);
    marks.push_back({std::move(path), random.nextDensity(base, span)});
}

QString normalisedEdgeText(const QString& text)
{
    const QString upper = replacedSymbols(text);
    // The end is taken from the upper-cased copy, as toUpper can lengthen a text: ß becomes SS.
    qsizetype start = 0, end = upper.size();
    while (start < end && isTrimmedEdgeSpace(upper[start])) ++start;
    while (end > start && isTrimmedEdgeSpace(upper[end - 1])) --end;
    return upper.mid(start, end - start);
}

QString trimmedSpacesAndTabs(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t')) ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
    return text.mid(start, end - start);
}

// Copies each mark with its density unchanged. The two vectors must be different ones, since
// growing the one being read would invalidate the loop.
void appendMarks(const std::vector<FilmEdgePrintMark>& marks, const QTransform& transform,
                 std::vector<FilmEdgePrintMark>& to)
{
    for (const FilmEdgePrintMark& mark : marks) {
        QPainterPath copy = transform.map(mark.path);
        copy.setFillRule(Qt::WindingFill);
        to.push_back({std::move(copy), mark.density});
    }
}

// Numbers below 1 print as 1. The generators are seeded with the unclamped frameNumber, so frames
// that share a printed number can still differ in density.
qint64 FilmEdgePrint::printedNumber() const
{
    return std::clamp<qint64>(frameNumber, 1, kLargestPrintedNumber);
}

std::vector<FilmEdgePrintMark> FilmEdgePrint::marks() const
{
    const QString edgeText = normalisedEdgeText(text);
    FilmEdgePrintContext context{{}, FilmEdgeRandom(frameNumber)};
    builderFor(layout.format, film)(*this, edgeText, context);
    appendDataLine(context.marks);

    const auto& kind = framemodel::kindMeasures(layout.format);
    const double offset = layout.showsBackground ? kind.marginPerEdge : 0;
    // Half a millimetre is allowed beyond both film edges, none beyond the ends. Builders start
    // well left of the strip, and this test removes their surplus; a mark that crosses an end is
    // kept whole.
    const QRectF strip(0, offset - 0.5, segmentLength(), kind.filmWidth + 1);
    const QTransform shift = QTransform::fromTranslate(0, offset);
    std::vector<FilmEdgePrintMark> kept;
    for (const FilmEdgePrintMark& mark : context.marks) {
        QPainterPath moved = shift.map(mark.path);
        moved.setFillRule(Qt::WindingFill);
        if (moved.boundingRect().intersects(strip)) kept.push_back({std::move(moved), mark.density});
    }
    return kept;
}

void FilmEdgePrint::appendDataLine(std::vector<FilmEdgePrintMark>& marks) const
{
    const QString line = replacedSymbols(dataLine);
    if (line.isEmpty()) return;
    const DataLineMeasures m = dataLineMeasures(layout.format);
    const double windowRight = layout.frameWindowRect().right();
    const double x0 = windowRight + m.gap;
    // The line is centred one gap right of the window and needs a second gap after it: for f135, a
    // segment reaching less than 1.75 mm past the window gets no data line.
    if (segmentLength() < windowRight + 2 * m.gap) return;

    // The length in cells (a cell 1 wide in a row 7 high) sets how far the height must shrink.
    double h = std::min(m.gap, m.heightCap);
    // For f135, a line of 250 cells at 0.8 mm would be 28.57 mm long, over the limit of 22.3, so
    // the height drops to 0.8 × 22.3 / 28.57 = 0.624 mm.
    const double length = pixelTextWidth(line, false, 7, 1) * h / 7;
    if (length > m.lengthLimit) h *= m.lengthLimit / length;

    // Set from the origin on baseline 0 with a generator of its own, then turned into place.
    FilmEdgePrintContext lineContext{{}, FilmEdgeRandom(frameNumber)};
    const double w = appendPixelText(line, false, h, 1, 0, 0, lineContext);
    const double middle = framemodel::filmWidth(layout.format) / 2;
    // (u, v) → (x0 + h/2 + v, middle + w/2 − u): read from the bottom edge up, tops to the window.
    const QTransform place(0, -1, 1, 0, x0 + h / 2, middle + w / 2);
    appendMarks(lineContext.marks, place, marks);
}

std::vector<FilmEdgeNumberSlot> FilmEdgePrint::edgeNumberSlots(double offset) const
{
    const qint64 n = printedNumber();
    // Chosen so that slot 2n + 1, the half slot of the frame's own number, lands at the window's
    // centre plus offset. With n = 5, the centre at 20 and offset -16.6, base is -205.6: slot 11
    // (5A) lies at 3.4 and slot 10 (5) at -15.6.
    const double base = offset + layout.frameWindowRect().center().x() - double(2 * n + 1) * 19;
    const qint64 i0 = qint64(std::floor((-42 - base) / 19));
    const qint64 i1 = qint64(std::ceil((segmentLength() + 42 - base) / 19));
    std::vector<FilmEdgeNumberSlot> slots;
    // Starting no lower than 0 keeps numbers from going negative, and the division and remainder
    // depend on it.
    for (qint64 i = std::max<qint64>(i0, 0); i <= i1; ++i) slots.push_back({base + 19 * double(i), i / 2, i % 2 == 1});
    return slots;
}

// A repeatable value from 0 to 0.9999 in steps of 0.0001: the same frame number and k give the
// same result.
double FilmEdgePrint::jitter(int k) const
{
    // 64-bit unsigned arithmetic wraps by definition.
    quint64 x = quint64(frameNumber) * 0x9E3779B9ull + quint64(k) * 0x85EBCA6Bull;
    // Keeps x from being 0, which the shifts and the multiplication below would leave at 0.
    x |= 1u;
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return double(x % 10000u) / 10000.0;
}

} // namespace borealith::templates
