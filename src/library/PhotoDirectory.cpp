/*
 * Maps a library folder to and from JSON; writer and reader must use the same five keys, or stored
 * folders no longer read.
 */
#include "library/PhotoDirectory.h"

namespace borealith::library {

namespace json = platform::json;

void to_json(json::Json& j, const PhotoDirectory& value)
{
    j = json::Json{{"id", value.id},
                   {"name", value.name},
                   {"path", value.path},
                   {"bookmarkData", value.bookmarkData},
                   {"photoCount", value.photoCount}};
}

void from_json(const json::Json& j, PhotoDirectory& value)
{
    // Fields are assigned one by one, so a read that throws leaves the earlier ones changed.
    value.id = json::getRequired<QUuid>(j, "id");
    value.name = json::getRequired<QString>(j, "name");
    value.path = json::getRequired<QString>(j, "path");
    value.bookmarkData = json::getRequired<QByteArray>(j, "bookmarkData");
    value.photoCount = json::getRequired<qint64>(j, "photoCount");
}

} // namespace borealith::library
