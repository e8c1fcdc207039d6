#pragma once

// Typed reads of stored values by key, for records decoded field by field. Strict like
// getRequired and getOptional (Json.h), whose scalar readers they share.

#include "platform/json/Json.h"

#include <QString>

#include <optional>

namespace borealith::platform::json::strict {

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

} // namespace borealith::platform::json::strict
