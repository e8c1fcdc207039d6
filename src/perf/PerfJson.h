#pragma once

// Strict reads of the performance records' JSON: a key must be there and hold its own kind of
// value (an integer field refuses 1.5 and "1"; a number field takes any JSON number). Throws
// nlohmann::json::exception otherwise.

#include "platform/json/Json.h"

#include <QString>

#include <optional>

namespace borealith::perf {

qint64 requiredInteger(const platform::json::Json& object, const char* key);
double requiredNumber(const platform::json::Json& object, const char* key);
QString requiredString(const platform::json::Json& object, const char* key);
const platform::json::Json& requiredArray(const platform::json::Json& object, const char* key);

// Absent or null reads as none; a value of another kind still throws.
std::optional<qint64> optionalInteger(const platform::json::Json& object, const char* key);
std::optional<double> optionalNumber(const platform::json::Json& object, const char* key);

} // namespace borealith::perf
