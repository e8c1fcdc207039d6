/*
 * Works out the fallback language and holds export sizes and quality to their ranges; the
 * preferences call these functions on read and on write.
 */
#include "appcore/AppPreferences.h"

#include <algorithm>
#include <cmath>

namespace borealith::appcore {

AppPreferences::AppPreferences(platform::UserDefaults& defaults, const QStringList& systemLanguages)
    : m_defaults(defaults),
      m_systemLanguage(l10n::effectiveAppLanguage(defaults.stringValue(QStringLiteral("language")), systemLanguages))
{}

qint64 AppPreferences::normalizedLongEdge(qint64 value)
{
    using framemodel::ExportConfiguration;
    // Tested before the range, since clamping would turn these special values into pixel sizes.
    if (value == ExportConfiguration::kPhotoSizeLongEdge || value == ExportConfiguration::kCustomLongEdge) return value;
    // Any other negative number has no meaning: the default size.
    if (value < 0) return kDefaultExportLongEdge;
    return std::clamp(value, kMinimumLongEdge, kMaximumLongEdge);
}

qint64 AppPreferences::normalizedCustomLongEdge(qint64 value)
{
    return std::clamp(value, kMinimumLongEdge, kMaximumLongEdge);
}

double AppPreferences::normalizedQuality(double value)
{
    // NaN would pass through std::clamp unchanged, as its comparisons are all false.
    if (!std::isfinite(value)) return kDefaultExportQuality;
    return std::clamp(value, kMinimumQuality, kMaximumQuality);
}

} // namespace borealith::appcore
