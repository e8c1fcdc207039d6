/*
 * Measures and draws single lines by building a font at its real pixel size and converting between
 * pixels and page units. Measuring and drawing share pixelFont(), so layout and paint agree. The
 * faces chosen here carry only a nominal size, which pixelFont() replaces.
 */
#include "contactsheet/ContactSheetTextPainter.h"

#include "framemodel/BundledFontRegistry.h"
#include "view/Font.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace borealith::contactsheet {

namespace ContactSheetFonts {

QFont shippedFace(const QString& faceName)
{
    if (auto face = framemodel::registeredFace(faceName)) return framemodel::fontForFace(*face, 12);
    // Not registered (a missing file): the family of the name, so the look stays close.
    QFont font;
    // The family is the part before the first hyphen, so "Figtree-Bold" asks for "Figtree", and
    // the next line sets it in bold.
    font.setFamilies({faceName.section(QLatin1Char('-'), 0, 0), view::cjkFamily()});
    font.setWeight(faceName.endsWith(QLatin1String("-Bold")) ? QFont::Bold : QFont::Normal);
    return font;
}

QFont edge(std::optional<framemodel::TextFontFamily> family)
{
    return family ? framemodel::ctFont(*family, 12, true) : shippedFace(QStringLiteral("Figtree-Bold"));
}

QFont frameNumber()
{
    return shippedFace(QStringLiteral("Figtree-Bold"));
}

QFont footer(std::optional<framemodel::TextFontFamily> family, bool bold)
{
    if (family) return framemodel::ctFont(*family, 12, bold);
    return shippedFace(bold ? QStringLiteral("Poppins-Bold") : QStringLiteral("Figtree-Regular"));
}

} // namespace ContactSheetFonts

QFont ContactSheetTextPainter::pixelFont(const PageTextStyle& style) const
{
    QFont font = style.face;
    // QFont accepts only sizes above zero, hence the floor.
    const double pixels = std::max(style.size * m_scale, 0.01);
    const int dpi = m_painter.device() ? m_painter.device()->logicalDpiY() : 72;
    // Points allow fractions, while QFont's pixel size is a whole number. 21 pixels at 96 dpi
    // become 15.75 points, which the device turns back into 21 pixels.
    font.setPointSizeF(pixels * 72.0 / dpi);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.kerning * m_scale);
    return font;
}

double ContactSheetTextPainter::width(const QString& text, const PageTextStyle& style) const
{
    PageTextStyle plain = style;
    plain.kerning = 0;
    return QFontMetricsF(pixelFont(plain), m_painter.device()).horizontalAdvance(text) / m_scale;
}

double ContactSheetTextPainter::capHeight(const PageTextStyle& style) const
{
    return QFontMetricsF(pixelFont(style), m_painter.device()).capHeight() / m_scale;
}

void ContactSheetTextPainter::draw(const QString& text, const PageTextStyle& style, QPointF origin) const
{
    m_painter.save();
    m_painter.translate(origin);
    // Undoes the painter's scale after moving to `origin`, so one unit is one pixel and the font
    // is not enlarged twice. restore() then returns the painter to page units.
    m_painter.scale(1 / m_scale, 1 / m_scale);
    m_painter.setFont(pixelFont(style));
    m_painter.setPen(style.colour);
    m_painter.drawText(QPointF(0, 0), text);
    m_painter.restore();
}

} // namespace borealith::contactsheet
