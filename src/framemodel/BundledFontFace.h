#pragma once

// The font faces shipped with the app and how a weight picks one of them: a missing weight takes
// the nearest heavier face, never a lighter one, and an italic is offered only where the family
// has italic faces.

#include "framemodel/FontWeight.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace borealith::framemodel {

namespace BundledFontFace {

struct Faces {
    QString prefix; // the start of every face name
    QMap<FontWeight, QString> styles; // the weights the family has, with their style names
    bool hasItalics = false;
};

// The nine weights, ascending, with the style names used in face names.
const std::vector<std::pair<FontWeight, QString>>& weightStyleNames();

// Family name → its faces: "Barlow", "Poppins" and "Figtree".
const QMap<QString, Faces>& families();

// The face name ("Barlow-SemiBoldItalic", "Figtree-Light") for a family (exact text), weight and
// slant; none for an unknown family, a weight that is not one of the nine, no face at or above
// the weight, or italic in a family without italics.
std::optional<QString> postScriptName(const QString& family, FontWeight weight, bool italic);

} // namespace BundledFontFace

// The 41 files of the resources folder "Fonts", in registration order.
const QStringList& bundledFontFileNames();

} // namespace borealith::framemodel
