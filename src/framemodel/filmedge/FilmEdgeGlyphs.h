#pragma once

// The 5×7 dot-matrix font of the film-edge printing: one-character text to 7 rows of 5 dots,
// top row first, "#" for a dot and "." for none. Upper-case letters only; the zero is slashed.

#include <QHash>
#include <QString>

#include <array>

namespace borealith::framemodel {

using FilmEdgeGlyph = std::array<QString, 7>;

// Built once on first use (thread-safe) and shared read-only afterwards.
const QHash<QString, FilmEdgeGlyph>& filmEdgeGlyphs();

} // namespace borealith::framemodel
