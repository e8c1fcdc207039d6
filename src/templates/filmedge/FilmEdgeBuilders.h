#pragma once

// Internal: the per-maker edge-print builders and the lettering primitives they share. Each
// builder appends its marks to the context in order, one density per appended mark.

#include "templates/filmedge/FilmEdgeDotFont.h"
#include "templates/filmedge/FilmEdgePrint.h"

namespace borealith::templates {

void appendDefault135Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);
void appendVision3Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);
void appendFujifilmNegativeMarks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);
void appendFujifilmSlideMarks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);
void appendIlfordMarks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);
void appendCineStillMarks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);
void appendGeneral120Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);
void appendFujifilm120Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);
void appendCineStill120Marks(const FilmEdgePrint& print, const QString& text, FilmEdgePrintContext& context);

// 5 × 7 lettering as solid runs (grown 2 % of a row on every side), bold widening every cell
// to the right; one mark (density 0.8 … 1.0). Returns the text's width.
double appendPixelText(const QString& text, bool bold, double height, double widthRatio, double x, double baseline,
                       FilmEdgePrintContext& context);
// The width appendPixelText would return, without drawing.
double pixelTextWidth(const QString& text, bool bold, double height, double widthRatio);

// The round dots of dotted lettering: their diameter and the distance between rows, in
// millimetres; by default the dot of the 35 mm Fujifilm builders.
struct FilmEdgeDots {
    double diameter = 0.114;
    double rowPitch = 0.0984;
};

// Dotted lettering of the Fujifilm builders: one dot per filled cell, the lowest row's dots
// standing on `baseline`; one mark (density 0.9 … 0.98). Returns the extent from x to the last
// glyph's right edge.
double appendDottedText(const QString& text, const FilmEdgeDotFont& font, double pitch, double spaceAdvance, double x,
                        double baseline, FilmEdgePrintContext& context, const FilmEdgeDots& dots = {});
double dottedTextExtent(const QString& text, const FilmEdgeDotFont& font, double pitch, double spaceAdvance,
                        const FilmEdgeDots& dots = {});
// The same dot rule for a single pattern glyph ("#" = dot), rows top first.
QPainterPath dottedPattern(const std::vector<const char*>& rows, double pitch, double x, double baseline,
                           const FilmEdgeDots& dots = {});

} // namespace borealith::templates
