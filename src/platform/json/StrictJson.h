#pragma once

// Typed reads for stored frame values. nlohmann's own get<double>() and get<qint64>() convert
// booleans and truncate fractions; stored records are strict, so a value of another JSON type
// (or a whole number with a fraction) fails the record instead.

#include "platform/json/Json.h"

#include <QString>

#include <optional>

namespace borealith::framemodel::strictjson {

using platform::json::Json;

double toDouble(const Json& value);
qint64 toInteger(const Json& value);
bool toBool(const Json& value);
QString toText(const Json& value);

double requireDouble(const Json& object, const char* key);
qint64 requireInteger(const Json& object, const char* key);
bool requireBool(const Json& object, const char* key);
QString requireText(const Json& object, const char* key);

// Optional keys: missing or null is absent; a present value of another type fails.
std::optional<double> optionalDouble(const Json& object, const char* key);
std::optional<qint64> optionalInteger(const Json& object, const char* key);
std::optional<bool> optionalBool(const Json& object, const char* key);
std::optional<QString> optionalText(const Json& object, const char* key);

// Throws unless `value` is a JSON object.
void requireObject(const Json& value);

} // namespace borealith::framemodel::strictjson
