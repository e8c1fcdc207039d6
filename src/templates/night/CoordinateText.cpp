#include "templates/night/NightTemplate.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates::night {

QString degreesMinutesText(double degrees, const QString& positive, const QString& negative)
{
    const double magnitude = std::abs(degrees);
    // Converting a value beyond the range of the integer type is undefined: refuse it instead.
    if (!std::isfinite(magnitude) || magnitude >= 9.0e18) return QString();
    const double whole = std::trunc(magnitude);
    const auto wholeDegrees = static_cast<long long>(whole);
    // Truncated on the double value, so 45.99999 gives 59 minutes, never 60.
    const int minutes = std::clamp(static_cast<int>((magnitude - whole) * 60), 0, 59);
    return QString::number(wholeDegrees) + QStringLiteral("\u00b0") +
        QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')) + QStringLiteral("\u2032") +
        (degrees >= 0 ? positive : negative);
}

QString coordinateText(const composition::FrameCompositionView& view)
{
    if (!view.configuration.showsLocation) return QString();
    const auto& coordinate = view.photo.metadata.coordinate;
    if (!coordinate) return QString();
    // Written so that a value that is not a number fails the test.
    if (!(std::abs(coordinate->latitude) <= 90 && std::abs(coordinate->longitude) <= 180)) return QString();
    return degreesMinutesText(coordinate->latitude, QStringLiteral("N"), QStringLiteral("S")) +
        QStringLiteral(" \u00b7 ") +
        degreesMinutesText(coordinate->longitude, QStringLiteral("E"), QStringLiteral("W"));
}

} // namespace borealith::templates::night
