#pragma once

// One entry of a folder's index: the fingerprint of a source file and the photo read from it.

#include "photo/PhotoAsset.h"
#include "platform/json/Date.h"
#include "platform/json/Json.h"

#include <QString>

namespace borealith::library {

// What identifies an unchanged source file between scans.
struct PhotoFileFingerprint {
    QString relativePath; // relative to the folder, "/"-separated
    qint64 fileSize = 0;
    platform::Date modifiedAt;

    friend bool operator==(const PhotoFileFingerprint&, const PhotoFileFingerprint&) = default;
};

struct PhotoIndexRecord {
    PhotoFileFingerprint fingerprint;
    photo::PhotoAsset asset;

    friend bool operator==(const PhotoIndexRecord&, const PhotoIndexRecord&) = default;
};

struct PhotoIndexStorageStats {
    qint64 indexFileCount = 0;
    qint64 indexedPhotoCount = 0;
    qint64 bytes = 0;

    friend bool operator==(const PhotoIndexStorageStats&, const PhotoIndexStorageStats&) = default;
};

void to_json(platform::json::Json& j, const PhotoFileFingerprint& value);
void from_json(const platform::json::Json& j, PhotoFileFingerprint& value);
void to_json(platform::json::Json& j, const PhotoIndexRecord& value);
void from_json(const platform::json::Json& j, PhotoIndexRecord& value);

} // namespace borealith::library
