#pragma once

#include <QString>

#include <string>

namespace borealith::library {

// The order in which a file browser lists names: case-insensitive, runs of digits compared as
// numbers (IMG_2 before IMG_10). Negative, zero or positive like strcmp; callable from any thread.
int localizedStandardCompare(const QString& lhs, const QString& rhs);

// A key per name that orders as localizedStandardCompare does when keys are compared as plain
// sequences: sorting thousands of names compares keys made once instead of walking both names
// at every comparison.
using FileNameSortKey = std::u32string;
FileNameSortKey localizedStandardSortKey(const QString& name);

} // namespace borealith::library
