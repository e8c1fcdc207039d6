#pragma once

// Text on a contact-sheet page: the faces each line is set in, and single lines drawn at sizes
// in page units (millimetres). The painter is scaled to page units; text is set at its pixel
// size instead of being scaled with the painter, so widths and cap heights are exact even for
// the 1.4 mm edge printing.

#include "framemodel/TextFontFamily.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <optional>

class QPainter;

namespace borealith::contactsheet {

namespace ContactSheetFonts {

// A shipped face by its PostScript name ("Figtree-Bold"), with the CJK face behind it.
QFont shippedFace(const QString& faceName);
// The edge printing: the chosen family in bold, else "Figtree-Bold".
QFont edge(std::optional<framemodel::TextFontFamily> family);
// Frame numbers: always "Figtree-Bold".
QFont frameNumber();
// Footer texts: the chosen family (bold or not), else "Poppins-Bold" for bold lines and
// "Figtree-Regular" for the others.
QFont footer(std::optional<framemodel::TextFontFamily> family, bool bold);

} // namespace ContactSheetFonts

// One line's look: a face, a size and extra space after each character in page units, a colour.
struct PageTextStyle {
    QFont face;
    double size = 1;
    QColor colour = Qt::black;
    double kerning = 0;
};

class ContactSheetTextPainter {
public:
    // `painter` draws in page units, `scale` pixels to a unit.
    ContactSheetTextPainter(QPainter& painter, double scale) : m_painter(painter), m_scale(scale) {}

    // The typographic width of the line without extra kerning, in page units.
    double width(const QString& text, const PageTextStyle& style) const;
    double capHeight(const PageTextStyle& style) const;
    // Draws the line upright with its baseline starting at `origin` (page units).
    void draw(const QString& text, const PageTextStyle& style, QPointF origin) const;

private:
    QFont pixelFont(const PageTextStyle& style) const;

    QPainter& m_painter;
    double m_scale;
};

} // namespace borealith::contactsheet
