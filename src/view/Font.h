#pragma once

// A font description of the view engine: one Latin family (the CJK fallback is appended by the
// engine), a size in points, a numeric weight and an italic flag. Sizes below 1 point, and sizes
// that are not a number, are drawn at 1 point.

#include <QFont>
#include <QString>

namespace borealith::view {

struct Font {
    QString family; // empty: the engine's default sans face
    double size = 17; // points (= pixels in renders)
    int weight = 400; // 100 … 900
    bool italic = false;

    static Font system(double size, int weight = 400) { return Font{QString(), size, weight, false}; }
    Font withSize(double points) const
    {
        Font f = *this;
        f.size = points;
        return f;
    }
    Font withWeight(int w) const
    {
        Font f = *this;
        f.weight = w;
        return f;
    }
    Font withItalic(bool on = true) const
    {
        Font f = *this;
        f.italic = on;
        return f;
    }

    // Size after the 1-point floor.
    double resolvedSize() const;
    // The QFont at `scale` × the resolved size, with the family list {family, CJK face}, unhinted
    // so that widths scale linearly with size: measured without a paint device, 1 point of this
    // font is 1 pixel.
    QFont toQFont(double scale = 1) const;

    friend bool operator==(const Font&, const Font&) = default;
};

// The Latin face used when a font names none, and the CJK face appended to every family list.
QString defaultLatinFamily();
QString cjkFamily();

} // namespace borealith::view
