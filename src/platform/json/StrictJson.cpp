/*
 * Reads JSON values as C++ scalars and Qt text, throwing when a value has the wrong JSON type. The
 * keyed readers look a member up through at() or find(), then pass it to the scalar reader for its
 * type. The two lookups differ in how they treat a missing key or null.
 */
#include "platform/json/StrictJson.h"

#include <cmath>
#include <limits>

namespace borealith::platform::json::strict {

namespace {

// Being noreturn lets toInteger() end on this call without a return value.
[[noreturn]] void typeMismatch(const Json& value, const char* expected)
{
    throw Json::type_error::create(302, std::string("expected ") + expected + ", found " + value.type_name(), &value);
}

// The pointer refers into the object, so it holds only while that object lives unchanged.
const Json* find(const Json& object, const char* key)
{
    requireObject(object);
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

const Json& at(const Json& object, const char* key)
{
    requireObject(object);
    // A missing key throws out_of_range here; a null is returned and then fails the scalar
    // reader's type check.
    return object.at(key);
}

} // namespace

void requireObject(const Json& value)
{
    if (!value.is_object()) typeMismatch(value, "object");
}

double toDouble(const Json& value)
{
    if (!value.is_number()) typeMismatch(value, "number");
    // Whole numbers are converted too, and beyond 2^53 they may be rounded.
    return value.get<double>();
}

qint64 toInteger(const Json& value)
{
    // is_number_integer() is also true for unsigned values, which need the range check below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<qint64>();
    if (value.is_number_unsigned()) {
        auto raw = value.get<std::uint64_t>();
        if (raw > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw Json::out_of_range::create(406, "whole number out of range", &value);
        return qint64(raw);
    }
    if (value.is_number_float()) {
        // A whole number written with a fraction part (2.0) still reads; 2.5 does not.
        double number = value.get<double>();
        // The bounds are -2^63 and 2^63. The upper one is excluded because qint64 ends at 2^63 -
        // 1, and casting a double outside the range is undefined.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -9.2233720368547758e18 &&
            number < 9.2233720368547758e18)
            return qint64(number);
        throw Json::type_error::create(302, "expected a whole number", &value);
    }
    typeMismatch(value, "whole number");
}

bool toBool(const Json& value)
{
    if (!value.is_boolean()) typeMismatch(value, "boolean");
    return value.get<bool>();
}

QString toText(const Json& value)
{
    if (!value.is_string()) typeMismatch(value, "string");
    return value.get<QString>();
}

double requireDouble(const Json& object, const char* key)
{
    return toDouble(at(object, key));
}
qint64 requireInteger(const Json& object, const char* key)
{
    return toInteger(at(object, key));
}
bool requireBool(const Json& object, const char* key)
{
    return toBool(at(object, key));
}
QString requireText(const Json& object, const char* key)
{
    return toText(at(object, key));
}

std::optional<double> optionalDouble(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    return value ? std::optional(toDouble(*value)) : std::nullopt;
}

std::optional<qint64> optionalInteger(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    return value ? std::optional(toInteger(*value)) : std::nullopt;
}

std::optional<bool> optionalBool(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    return value ? std::optional(toBool(*value)) : std::nullopt;
}

std::optional<QString> optionalText(const Json& object, const char* key)
{
    const Json* value = find(object, key);
    return value ? std::optional(toText(*value)) : std::nullopt;
}

} // namespace borealith::platform::json::strict
