#pragma once

#include <QString>

namespace borealith::library {

// The order in which a file browser lists names: case-insensitive, runs of digits compared as
// numbers (IMG_2 before IMG_10). Negative, zero or positive like strcmp; callable from any thread.
int localizedStandardCompare(const QString& lhs, const QString& rhs);

} // namespace borealith::library
