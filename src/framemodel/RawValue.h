#pragma once

// Text conversions of the stored enumerations of the frame model. Each enumeration declares
// its cases once, with their raw values, in a platform::json::EnumTraits specialisation; these
// helpers read that table. Conversion from text is an exact, case-sensitive match.

#include "platform/json/Json.h"

#include <QString>

#include <optional>

namespace borealith::framemodel {

template <class E>
QString rawValueOf(E value)
{
    auto raw = platform::json::rawValue(value);
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

template <class E>
std::optional<E> fromRawValue(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    return platform::json::enumFromRaw<E>(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// The cases in declaration order.
template <class E>
constexpr auto allCasesOf()
{
    return platform::json::allCases<E>();
}

} // namespace borealith::framemodel
