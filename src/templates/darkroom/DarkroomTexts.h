#pragma once

// The texts of the darkroom timestamp: the capture moment on a twelve-hour clock (after the date
// in the configuration's format, when it has one) and the exposure as a bare shutter speed and an
// "F" number. Written with the POSIX conventions whatever the user's language or region, so a
// stamp reads the same on every machine. Pure; any thread.

#include "framemodel/FrameDateFormat.h"
#include "platform/json/Date.h"

#include <QString>
#include <QTimeZone>

#include <optional>

namespace borealith::templates::darkroom {

// "3:07 PM", "12:05 AM": the hour without a leading zero, two-digit minutes, the marker.
QString twelveHourTimeText(platform::Date date, const QTimeZone& timeZone = QTimeZone::systemTimeZone());

// The date part in `format` (none: no date part), two spaces, then the time part.
QString darkroomTimestampText(std::optional<framemodel::FrameDateFormat> format, platform::Date date,
                              const QTimeZone& timeZone = QTimeZone::systemTimeZone());

// At most one fraction digit, ties to even, no grouping ("2.8", "8", "1.75" → "1.8"); empty for
// a value that is not a positive finite number (cameras record 0 for an unknown aperture).
QString darkroomApertureValue(double aperture);

// The shown parts of the shutter without its unit word and the "F" aperture, joined by " · "; empty when none applies.
QString darkroomExposureText(const std::optional<QString>& shutter, std::optional<double> aperture, bool showsShutter,
                             bool showsAperture);

} // namespace borealith::templates::darkroom
