#pragma once

#include <QString>

namespace borealith::library {

// The order a file manager shows names in: case-insensitive, runs of digits compared by value.
// Thread-safe (one collator per thread).
int localizedStandardCompare(const QString& a, const QString& b);

} // namespace borealith::library
