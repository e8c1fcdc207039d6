/*
 * Writes the folder list as JSON bytes, reads it back and sorts it; the fields of a record are
 * handled by the conversions belonging to PhotoDirectory.
 */
#include "library/store/PhotoDirectoryList.h"

#include "library/FileNameOrder.h"

#include <algorithm>

namespace borealith::library {

using platform::json::Json;

QByteArray encodePhotoDirectories(const std::vector<PhotoDirectory>& directories)
{
    Json array = Json::array();
    for (const auto& directory : directories) array.push_back(directory);
    return platform::json::dumpBytes(array);
}

std::optional<std::vector<PhotoDirectory>> decodePhotoDirectories(const QByteArray& bytes)
{
    try {
        Json array = platform::json::parse(bytes);
        // Valid JSON of another kind, such as an object, is refused here, while "[]" passes and
        // gives an empty list rather than none.
        if (!array.is_array()) return std::nullopt;
        std::vector<PhotoDirectory> directories;
        directories.reserve(array.size());
        for (const Json& item : array) directories.push_back(item.get<PhotoDirectory>());
        return directories;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void sortPhotoDirectories(std::vector<PhotoDirectory>& directories)
{
    // Folders with equal names keep the order they had before.
    std::stable_sort(directories.begin(), directories.end(),
                     [](const auto& a, const auto& b) { return localizedStandardCompare(a.name, b.name) < 0; });
}

} // namespace borealith::library
