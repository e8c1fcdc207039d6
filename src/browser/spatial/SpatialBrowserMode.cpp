/*
 * Turns a mode into its stored text and smallest zoom; any mode other than canvas gets the wall's
 * values.
 */
#include "browser/spatial/SpatialBrowserMode.h"

namespace borealith::browser {

QString rawValue(SpatialBrowserMode mode)
{
    return mode == SpatialBrowserMode::canvas ? QStringLiteral("canvas") : QStringLiteral("infinity");
}

double minimumScale(SpatialBrowserMode mode)
{
    return mode == SpatialBrowserMode::canvas ? 0.1 : 1.0;
}

} // namespace borealith::browser
