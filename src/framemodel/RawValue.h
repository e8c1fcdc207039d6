#pragma once

// Text conversions of the stored enumerations of the frame model. Each enumeration declares
// its cases once, with their raw values, in a platform::json::EnumTraits specialisation; these
// helpers read that table. Conversion from text is an exact, case-sensitive match.

#include "platform/json/Json.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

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

// The `values` of an EnumTraits specialisation, taken from a table whose rows name the case
// (through `caseMember`) and carry its `rawValue`, so the table stays the one declaration.
template <class E, class Row, std::size_t N>
constexpr std::array<std::pair<E, std::string_view>, N> rawValuePairs(const std::array<Row, N>& table,
                                                                      E Row::*caseMember)
{
    std::array<std::pair<E, std::string_view>, N> pairs{};
    for (std::size_t i = 0; i < N; ++i) pairs[i] = {table[i].*caseMember, table[i].rawValue};
    return pairs;
}

// The cases in declaration order.
template <class E>
constexpr auto allCasesOf()
{
    return platform::json::allCases<E>();
}

} // namespace borealith::framemodel
