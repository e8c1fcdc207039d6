#pragma once

// How the library shows its photos, stored by raw value: the grid browser, the free canvas or
// the endless wall.

#include <QString>

#include <array>
#include <optional>

namespace borealith::browser {

enum class LibraryDisplayMode { grid, canvas, infinity };

inline constexpr std::array<LibraryDisplayMode, 3> allLibraryDisplayModes{
    LibraryDisplayMode::grid, LibraryDisplayMode::canvas, LibraryDisplayMode::infinity};

QString rawValue(LibraryDisplayMode mode);
// Exactly "grid", "canvas" or "infinity"; anything else gives none.
std::optional<LibraryDisplayMode> libraryDisplayMode(const QString& raw);

} // namespace borealith::browser
