#include "view/Font.h"

#include <QStringList>

// Qt's default font resolution; exported by QtGui for its own modules.
Q_GUI_EXPORT int qt_defaultDpiY();

#include <algorithm>
#include <cmath>

namespace borealith::view {

QString defaultLatinFamily()
{
    return QStringLiteral("Noto Sans");
}
QString cjkFamily()
{
    return QStringLiteral("Noto Sans CJK SC");
}

double Font::resolvedSize() const
{
    return std::isnan(size) || size < 1 ? 1.0 : size;
}

QFont Font::toQFont(double scale) const
{
    QFont font;
    // With a C locale Qt may pick the Japanese CJK face: name the Simplified Chinese one.
    // Qt skips its substitution table for the first entry of a family list, so a face asked for
    // by an alias (a stand-in for a face that is not shipped) lists its substitutes itself.
    const QString requested = family.isEmpty() ? defaultLatinFamily() : family;
    QStringList families{requested};
    families += QFont::substitutes(requested);
    families << cjkFamily();
    font.setFamilies(families);
    const double points = resolvedSize() * (std::isfinite(scale) && scale > 0 ? scale : 1.0);
    // Text is laid out without a paint device (Qt drops letter spacing when a layout has one), so
    // convert points to the default resolution's point size that yields exactly `points` pixels.
    font.setPointSizeF(std::max(points, 0.01) * 72.0 / qt_defaultDpiY());
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace borealith::view
