#pragma once

// How a capture date is written. Always formatted with the POSIX locale, whatever the user's
// language, so "english" writes English month abbreviations everywhere.

#include "framemodel/RawValue.h"
#include "platform/json/Date.h"

#include <QString>
#include <QTimeZone>

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class FrameDateFormat { dotted, dottedTime, iso, filmStamp, english };

// The date pattern of a format ("yyyy.MM.dd", …; two single quotes are one literal quote).
QString datePattern(FrameDateFormat format);
QString formatDate(FrameDateFormat format, platform::Date date, const QTimeZone& timeZone);

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::FrameDateFormat> {
    using E = borealith::framemodel::FrameDateFormat;
    static constexpr std::array<std::pair<E, std::string_view>, 5> values{{
        {E::dotted, "dotted"},
        {E::dottedTime, "dottedTime"},
        {E::iso, "iso"},
        {E::filmStamp, "filmStamp"},
        {E::english, "english"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(FrameDateFormat)
} // namespace borealith::framemodel
