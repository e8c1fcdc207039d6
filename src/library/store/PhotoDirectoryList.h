#pragma once

// The folder list as user defaults keep it under "photoDirectories", and its display order.

#include "library/PhotoDirectory.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace borealith::library {

QByteArray encodePhotoDirectories(const std::vector<PhotoDirectory>& directories);
// Strict: bytes that are not such a JSON array, or any record lacking a key, give none.
std::optional<std::vector<PhotoDirectory>> decodePhotoDirectories(const QByteArray& bytes);
// Stable sort by name in the order a file manager shows (Trip 2 before Trip 10).
void sortPhotoDirectories(std::vector<PhotoDirectory>& directories);

} // namespace borealith::library
