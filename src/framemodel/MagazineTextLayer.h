#pragma once

// One editable text on a magazine cover. Sizes, positions and widths are fractions of the
// cover: `size` and `x` and `width` of its width, `y` of its height.

#include "framemodel/FontWeight.h"
#include "framemodel/MagazineTypes.h"
#include "framemodel/TextFontFamily.h"
#include "platform/json/Json.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

namespace borealith::framemodel {

struct MagazineTextLayer {
    MagazineTextRole role = MagazineTextRole::title; // also the layer's identity
    QString text; // may hold line breaks
    TextFontFamily font = TextFontFamily::barlow;
    double size = 0.05;
    double weight = 400; // 100 to 900 in practice
    double x = 0.5;
    double y = 0.5;
    double width = 0.5;
    MagazineTextAlignment alignment = MagazineTextAlignment::leading;
    QString colorHex = QStringLiteral("#FFFFFF");
    double rotation = 0; // degrees; negative turns anticlockwise
    bool isHidden = false;

    // A copy moved by a drag translation (points) on a cover of the given size (points), each
    // fraction kept within 0.02 to 0.98; unchanged when the cover has no area.
    MagazineTextLayer moved(QPointF translation, QSizeF canvasSize) const;

    // The numeric weight as one of the nine weights (100 and 200 are both ultra light).
    FontWeight fontWeight() const;

    friend bool operator==(const MagazineTextLayer&, const MagazineTextLayer&) = default;
};

void to_json(platform::json::Json& j, const MagazineTextLayer& value);
// Strict: all twelve keys are required.
void from_json(const platform::json::Json& j, MagazineTextLayer& value);

} // namespace borealith::framemodel
