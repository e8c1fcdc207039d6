// Lettering built from glyph cells: solid pixel runs (appendPixelText) and round dots
// (appendDottedText, dottedPattern).

#include "templates/filmedge/FilmEdgeBuilders.h"

#include <algorithm>
#include <optional>

namespace borealith::templates {

namespace {

// The row's cells, bold widening every filled cell to the right (6 cells then).
std::vector<bool> rowCells(quint8 row, bool bold)
{
    // Bold ORs each cell with its left neighbour, so one-cell gaps close: 01010 becomes 011110.
    std::vector<bool> cells(5);
    for (int i = 0; i < 5; ++i) cells[size_t(i)] = (row >> (4 - i)) & 1u;
    if (!bold) return cells;
    std::vector<bool> wide(6);
    wide[0] = cells[0];
    for (int i = 1; i < 5; ++i) wide[size_t(i)] = cells[size_t(i)] || cells[size_t(i - 1)];
    wide[5] = cells[4];
    return wide;
}

// Draws (path non-null) or measures the pixel lettering; returns the pen's end.
double layPixelText(const QString& text, bool bold, double height, double widthRatio, double x, double baseline,
                    QPainterPath* path)
{
    const double p = height / 7;
    const double c = widthRatio * p;
    // The small overhang makes neighbouring rows overlap, so no hairline shows between them.
    const double g = 0.02 * p;
    double pen = 0;
    for (char32_t ch : edgeCharacters(text)) {
        if (ch == U' ') {
            // A space is four cells wide, in bold too.
            pen += 4 * c;
            continue;
        }
        // Only drawing depends on path; the pen moves the same way without it, so measured and
        // drawn widths agree.
        if (path) {
            const EdgeGlyph5x7 glyph = edgeGlyph5x7(ch, false);
            for (int r = 0; r < 7; ++r) {
                const std::vector<bool> cells = rowCells(glyph[size_t(r)], bold);
                const int n = int(cells.size());
                for (int j = 0; j < n;) {
                    if (!cells[size_t(j)]) {
                        ++j;
                        continue;
                    }
                    // Each run of filled cells becomes one rectangle. Row 0 starts at baseline -
                    // height and row 6 ends on the baseline, apart from the overhang. Rectangles
                    // of adjacent rows overlap, so the path needs the winding fill that
                    // FilmEdgeFrameView::body sets; odd-even would cut the overlaps out.
                    int k = j;
                    while (k < n && cells[size_t(k)]) ++k;
                    path->addRect(x + pen + j * c - g, baseline - (7 - r) * p - g, (k - j) * c + 2 * g, p + 2 * g);
                    j = k;
                }
            }
        }
        // Five cells plus a gap of one, or six plus one in bold. A character with a blank glyph
        // still takes this space.
        pen += (bold ? 7 : 6) * c;
    }
    // Takes off the gap after the last character: two regular letters give 12c - c = 11c. Empty
    // text would give -c, hence the floor at 0.
    return std::max(0.0, pen - c);
}

// Draws (path non-null) or measures dotted lettering; returns the extent.
double layDottedText(const QString& text, const FilmEdgeDotFont& font, double pitch, double spaceAdvance,
                     const FilmEdgeDots& dots, double x, double baseline, QPainterPath* path)
{
    double offset = 0;
    std::optional<double> lastGlyph;
    for (char32_t ch : edgeCharacters(text)) {
        if (ch == U' ') {
            offset += spaceAdvance;
            continue;
        }
        const QString upper = QString::fromUcs4(&ch, 1).toUpper();
        const std::vector<char32_t> upperCharacters = edgeCharacters(upper);
        // Upper-casing can lengthen a character ("ß" becomes "SS"); such a result has no single
        // glyph and is treated like one the font lacks, as a blank of spaceAdvance.
        const FilmEdgeDotGlyph* glyph = upperCharacters.size() == 1 ? font.glyph(upperCharacters.front()) : nullptr;
        if (!glyph) {
            offset += spaceAdvance;
            continue;
        }
        if (path) {
            // addEllipse takes the top-left of the dot's box, so the diameter is subtracted to
            // stand the lowest row on the baseline. With seven rows and the default dots, the top
            // row starts 0.114 + 6 × 0.0984 = 0.7044 above it.
            for (int r = 0; r < font.rows; ++r)
                for (int k = 0; k < font.columns; ++k)
                    if (glyph->filled(r, k, font.columns))
                        path->addEllipse(x + offset + k * pitch,
                                         baseline - dots.diameter - (font.rows - 1 - r) * dots.rowPitch, dots.diameter,
                                         dots.diameter);
        }
        // Kept before advancing, so the extent can end at this glyph's ink and not at the next pen
        // position.
        lastGlyph = offset;
        offset += font.advance * pitch;
    }
    // Leading spaces count, trailing ones do not, and text without any drawn glyph measures 0. The
    // last column adds a dot's diameter, not a full pitch.
    return lastGlyph ? *lastGlyph + (font.columns - 1) * pitch + dots.diameter : 0;
}

} // namespace

double appendPixelText(const QString& text, bool bold, double height, double widthRatio, double x, double baseline,
                       FilmEdgePrintContext& context)
{
    QPainterPath path;
    const double width = layPixelText(text, bold, height, widthRatio, x, baseline, &path);
    // 0.8 is the lowest density and 0.2 the span above it. The whole text is one path, so it
    // shares one density.
    context.append(std::move(path), 0.8, 0.2);
    return width;
}

double pixelTextWidth(const QString& text, bool bold, double height, double widthRatio)
{
    // The null path selects measuring; the position does not affect the width, so zeros will do.
    return layPixelText(text, bold, height, widthRatio, 0, 0, nullptr);
}

double appendDottedText(const QString& text, const FilmEdgeDotFont& font, double pitch, double spaceAdvance, double x,
                        double baseline, FilmEdgePrintContext& context, const FilmEdgeDots& dots)
{
    QPainterPath path;
    const double extent = layDottedText(text, font, pitch, spaceAdvance, dots, x, baseline, &path);
    context.append(std::move(path), 0.9, 0.08);
    return extent;
}

double dottedTextExtent(const QString& text, const FilmEdgeDotFont& font, double pitch, double spaceAdvance,
                        const FilmEdgeDots& dots)
{
    return layDottedText(text, font, pitch, spaceAdvance, dots, 0, 0, nullptr);
}

// Rows may differ in length, as each is read to its own terminating zero. The last row stands on
// the baseline, and characters other than "#" leave a blank cell.
QPainterPath dottedPattern(const std::vector<const char*>& rows, double pitch, double x, double baseline,
                           const FilmEdgeDots& dots)
{
    QPainterPath path;
    const int count = int(rows.size());
    for (int r = 0; r < count; ++r)
        for (int k = 0; rows[size_t(r)][k]; ++k)
            if (rows[size_t(r)][k] == '#')
                path.addEllipse(x + k * pitch, baseline - dots.diameter - (count - 1 - r) * dots.rowPitch,
                                dots.diameter, dots.diameter);
    return path;
}

} // namespace borealith::templates
