/*
 * Reads typed fields from JSON objects by checking the value's kind before converting it, since
 * the library's own conversions would quietly turn 1.5 into 1. Required reads go through at(),
 * which throws on a missing key, while optional ones go through present() first; both share the
 * same kind checks.
 */
#include "perf/PerfJson.h"

namespace borealith::perf {

namespace {

using platform::json::Json;

// 302 is the JSON library's id for a type mismatch, so callers catch this like the library's own
// errors.
[[noreturn]] void wrongKind(const Json& value, const char* key, const char* kind)
{
    throw Json::type_error::create(302, std::string(key) + " must be " + kind, &value);
}

qint64 integerValue(const Json& value, const char* key)
{
    // The test is on the stored kind, not the value: 2.0 is refused too.
    if (!value.is_number_integer()) wrongKind(value, key, "an integer");
    return value.get<qint64>();
}

double numberValue(const Json& value, const char* key)
{
    if (!value.is_number()) wrongKind(value, key, "a number");
    return value.get<double>();
}

const Json* present(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

} // namespace

qint64 requiredInteger(const Json& object, const char* key)
{
    return integerValue(object.at(key), key);
}

double requiredNumber(const Json& object, const char* key)
{
    return numberValue(object.at(key), key);
}

QString requiredString(const Json& object, const char* key)
{
    const Json& value = object.at(key);
    if (!value.is_string()) wrongKind(value, key, "a text");
    return QString::fromStdString(value.get<std::string>());
}

// The reference points into `object`, which must outlive it.
const Json& requiredArray(const Json& object, const char* key)
{
    const Json& value = object.at(key);
    if (!value.is_array()) wrongKind(value, key, "an array");
    return value;
}

std::optional<qint64> optionalInteger(const Json& object, const char* key)
{
    const Json* value = present(object, key);
    if (!value) return std::nullopt;
    return integerValue(*value, key);
}

std::optional<double> optionalNumber(const Json& object, const char* key)
{
    const Json* value = present(object, key);
    if (!value) return std::nullopt;
    return numberValue(*value, key);
}

} // namespace borealith::perf
