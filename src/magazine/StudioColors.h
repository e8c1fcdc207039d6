#pragma once

// The colours the magazine studio shares: the reading of the hex texts a cover stores, the two
// colours of every cover template, and the studio's accent.

#include "framemodel/MagazineTypes.h"

#include <QColor>
#include <QString>

namespace borealith::magazine {

// "#RRGGBB" (any number of "#" before and after; letter case free) as an opaque sRGB colour.
// Anything else is the clear colour, so a colour that cannot be read draws nothing.
QColor colorFromMagazineHex(const QString& text);

namespace StudioPalette {
// The studio's yellow (about #FFD400).
QColor accent();
} // namespace StudioPalette

// The cover background behind the photo.
QColor canvasColor(framemodel::MagazineTemplate templ);
// Fills badge circles and colours the decorations of the yellow and red templates.
QColor accentColor(framemodel::MagazineTemplate templ);

} // namespace borealith::magazine
