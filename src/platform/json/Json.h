#pragma once

// JSON coding shared by every stored value: nlohmann::json with serializers for our Qt value
// types, optional fields left out when absent, enums by raw value and strict decoding.
//
// Decoding is strict: a missing key, a wrong type or an unknown raw value throws
// nlohmann::json::exception, which the store that reads a file turns into "absent".

#include "platform/json/Date.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace borealith::platform::json {

using Json = nlohmann::json;

// Thrown when a value cannot be encoded (a non-finite number never reaches a file).
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The deepest nesting of objects and arrays in any JSON the app reads or writes (DepthLimit.h
// says why there is one). What the app stores nests a dozen levels at most.
inline constexpr int kMaximumDepth = 256;

// Serialises with sorted keys; throws EncodingError when any number is NaN or infinite, or the
// value nests deeper than kMaximumDepth (no file gets what no reader would take back).
std::string dump(const Json& value, int indent = -1);
QByteArray dumpBytes(const Json& value, int indent = -1);

// Parses a document; throws nlohmann::json::exception on malformed input and on nesting deeper
// than kMaximumDepth.
Json parse(const QByteArray& bytes);

// Refuses non-finite numbers anywhere in the tree, and nesting deeper than kMaximumDepth. Walks
// the tree without calling itself, so any tree is checked, however deep.
void requireFinite(const Json& value);

// Upper-case canonical UUID text without braces, as stored files hold it.
QString uuidString(const QUuid& uuid);
std::optional<QUuid> uuidFromString(const QString& text);

// Optional fields: absent when unset; a missing key or null reads as absent.
template <class T>
void putOptional(Json& object, const char* key, const std::optional<T>& value)
{
    if (value) object[key] = *value;
}

// The strict scalar readers. nlohmann's own get<double>() and get<qint64>() take booleans for
// numbers and truncate fractions; stored records are strict, so a value of another JSON type, a
// fraction where a whole number belongs or a number out of the type's range fails the record.
namespace strict {
double toDouble(const Json& value);
// A whole number; one written with a zero fraction part (2.0) reads too.
qint64 toInteger(const Json& value);
bool toBool(const Json& value);
// Throws unless `value` is a JSON object.
void requireObject(const Json& value);

template <class T>
T to(const Json& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return toBool(value);
    } else if constexpr (std::is_integral_v<T>) {
        const qint64 number = toInteger(value);
        if (!std::in_range<T>(number)) throw Json::out_of_range::create(406, "whole number out of range", &value);
        return T(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        return T(toDouble(value));
    } else {
        return value.template get<T>();
    }
}
} // namespace strict

// Reading fields: a missing key or null reads as absent; a present value is read strictly.
template <class T>
std::optional<T> getOptional(const Json& object, const char* key)
{
    strict::requireObject(object);
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    return strict::to<T>(*it);
}

template <class T>
T getRequired(const Json& object, const char* key)
{
    strict::requireObject(object);
    return strict::to<T>(object.at(key));
}

// Enums stored by raw value. Specialise EnumTraits<E> with a `values` array of
// {case, raw value} pairs in declaration order, then use BOREALITH_JSON_ENUM(E).
template <class E>
struct EnumTraits;

template <class E>
std::string_view rawValue(E value)
{
    for (const auto& [item, raw] : EnumTraits<E>::values)
        if (item == value) return raw;
    return {};
}

template <class E>
std::optional<E> enumFromRaw(std::string_view raw)
{
    for (const auto& [item, text] : EnumTraits<E>::values)
        if (text == raw) return item;
    return std::nullopt;
}

template <class E>
std::optional<E> enumFromRaw(const QString& raw)
{
    return enumFromRaw<E>(std::string_view(raw.toStdString()));
}

template <class E>
constexpr auto allCases()
{
    std::array<E, EnumTraits<E>::values.size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = EnumTraits<E>::values[i].first;
    return cases;
}

template <class E>
void enumToJson(Json& j, E value)
{
    j = std::string(rawValue(value));
}

template <class E>
void enumFromJson(const Json& j, E& value)
{
    auto parsed = enumFromRaw<E>(std::string_view(j.get_ref<const std::string&>()));
    if (!parsed) throw Json::other_error::create(501, "unknown raw value: " + j.get<std::string>(), &j);
    value = *parsed;
}

// Maps whose keys are not strings are stored as alternating [key, value, key, value, …] arrays.
template <class Map>
Json alternatingArray(const Map& map)
{
    Json array = Json::array();
    for (const auto& [key, value] : map) {
        array.push_back(key);
        array.push_back(value);
    }
    return array;
}

template <class Map>
Map mapFromAlternatingArray(const Json& array)
{
    if (!array.is_array() || array.size() % 2 != 0)
        throw Json::type_error::create(302, "expected an alternating key/value array", &array);
    Map map;
    for (std::size_t i = 0; i < array.size(); i += 2)
        map.insert_or_assign(array[i].template get<typename Map::key_type>(),
                             array[i + 1].template get<typename Map::mapped_type>());
    return map;
}

} // namespace borealith::platform::json

// Declares to_json/from_json for an enum with EnumTraits, in the enum's own namespace.
#define BOREALITH_JSON_ENUM(E)                                                  \
    inline void to_json(::borealith::platform::json::Json& j, E value)          \
    {                                                                           \
        ::borealith::platform::json::enumToJson(j, value);                      \
    }                                                                           \
    inline void from_json(const ::borealith::platform::json::Json& j, E& value) \
    {                                                                           \
        ::borealith::platform::json::enumFromJson(j, value);                    \
    }

namespace nlohmann {

template <>
struct adl_serializer<QString> {
    static void to_json(json& j, const QString& value) { j = value.toStdString(); }
    static void from_json(const json& j, QString& value)
    {
        value = QString::fromStdString(j.get_ref<const std::string&>());
    }
};

template <>
struct adl_serializer<QUuid> {
    static void to_json(json& j, const QUuid& value) { j = borealith::platform::json::uuidString(value).toStdString(); }
    static void from_json(const json& j, QUuid& value)
    {
        auto parsed =
            borealith::platform::json::uuidFromString(QString::fromStdString(j.get_ref<const std::string&>()));
        if (!parsed) throw json::other_error::create(501, "malformed UUID", &j);
        value = *parsed;
    }
};

template <>
struct adl_serializer<borealith::platform::Date> {
    static void to_json(json& j, const borealith::platform::Date& value) { j = value.secondsSinceReferenceDate; }
    static void from_json(const json& j, borealith::platform::Date& value)
    {
        if (!j.is_number()) throw json::type_error::create(302, "date must be a number", &j);
        value.secondsSinceReferenceDate = j.get<double>();
    }
};

// Binary data is stored as base64 text, as Foundation's coders do.
template <>
struct adl_serializer<QByteArray> {
    static void to_json(json& j, const QByteArray& value) { j = value.toBase64().toStdString(); }
    static void from_json(const json& j, QByteArray& value)
    {
        auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(j.get_ref<const std::string&>()),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) throw json::other_error::create(501, "malformed base64", &j);
        value = *decoded;
    }
};

} // namespace nlohmann
