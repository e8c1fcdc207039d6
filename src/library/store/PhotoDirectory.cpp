/*
 * Turns folder records into a JSON array and back, and sorts them by name. The list functions rely
 * on to_json and from_json, which the JSON library finds by argument type, so both must use the
 * same keys. Errors raised while reading travel as exceptions up to decodePhotoDirectories, which
 * turns them into an empty optional.
 */
#include "library/store/PhotoDirectory.h"

#include "library/store/LocalizedCompare.h"

#include <algorithm>

namespace borealith::library {

using platform::json::Json;

void to_json(Json& j, const PhotoDirectory& directory)
{
    j = Json{{"id", directory.id},
             {"name", directory.name},
             {"path", directory.path},
             {"bookmarkData", directory.bookmarkData},
             {"photoCount", directory.photoCount}};
}

void from_json(const Json& j, PhotoDirectory& directory)
{
    directory.id = j.at("id").get<QUuid>();
    directory.name = j.at("name").get<QString>();
    directory.path = j.at("path").get<QString>();
    directory.bookmarkData = j.at("bookmarkData").get<QByteArray>();
    const Json& count = j.at("photoCount");
    // The check comes before get because that call would convert a number such as 3.7 to 3 instead
    // of failing.
    if (!count.is_number_integer()) throw Json::type_error::create(302, "photoCount must be an integer", &count);
    directory.photoCount = count.get<qint64>();
}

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
        if (!array.is_array()) return std::nullopt;
        std::vector<PhotoDirectory> directories;
        directories.reserve(array.size());
        // One bad record throws and discards the records already read, so a caller gets the whole
        // list or none of it.
        for (const Json& item : array) directories.push_back(item.get<PhotoDirectory>());
        return directories;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void sortPhotoDirectories(std::vector<PhotoDirectory>& directories)
{
    std::stable_sort(directories.begin(), directories.end(), [](const auto& a, const auto& b) {
        return localizedStandardCompare(a.name, b.name) < 0;
    });
}

} // namespace borealith::library
