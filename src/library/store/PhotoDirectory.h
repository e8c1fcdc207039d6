#pragma once

// One library folder as the folder list in user defaults keeps it.

#include "platform/json/Json.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace borealith::library {

struct PhotoDirectory {
    QUuid id;
    QString name;        // last component of the canonical path when the folder was added
    QString path;        // canonical path: the key by which a folder is recognised again
    QByteArray bookmarkData;
    qint64 photoCount = 0;

    friend bool operator==(const PhotoDirectory&, const PhotoDirectory&) = default;
};

void to_json(platform::json::Json& j, const PhotoDirectory& directory);
void from_json(const platform::json::Json& j, PhotoDirectory& directory);

// The "photoDirectories" value: the JSON array as bytes. Decoding is strict: any record lacking
// a key, or bytes that are not such JSON, give none.
QByteArray encodePhotoDirectories(const std::vector<PhotoDirectory>& directories);
std::optional<std::vector<PhotoDirectory>> decodePhotoDirectories(const QByteArray& bytes);

// Stable sort by name in the order a file manager shows (digits compared by value).
void sortPhotoDirectories(std::vector<PhotoDirectory>& directories);

} // namespace borealith::library
