/*
 * Converts display modes to their stored text and back, the reverse by comparing each mode's text.
 */
#include "browser/model/LibraryDisplayMode.h"

namespace borealith::browser {

QString rawValue(LibraryDisplayMode mode)
{
    switch (mode) {
    case LibraryDisplayMode::grid: return QStringLiteral("grid");
    case LibraryDisplayMode::canvas: return QStringLiteral("canvas");
    case LibraryDisplayMode::infinity: return QStringLiteral("infinity");
    }
    // Reached only by a value outside the enumerators; the switch has no default case.
    return QStringLiteral("grid");
}

std::optional<LibraryDisplayMode> libraryDisplayMode(const QString& raw)
{
    for (LibraryDisplayMode mode : allLibraryDisplayModes)
        if (rawValue(mode) == raw) return mode;
    return std::nullopt;
}

} // namespace borealith::browser
