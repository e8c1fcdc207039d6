#pragma once

#include "platform/json/Json.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

namespace borealith::library {

// One library folder as stored under "photoDirectories": every key is required when read.
struct PhotoDirectory {
    QUuid id; // also names the folder's index file
    QString name; // last component of the canonical path when added
    QString path; // standardised canonical path; how a folder added again is recognised
    QByteArray bookmarkData; // the access bookmark; empty when none could be made
    qint64 photoCount = 0;

    friend bool operator==(const PhotoDirectory&, const PhotoDirectory&) = default;
};

void to_json(platform::json::Json& j, const PhotoDirectory& value);
void from_json(const platform::json::Json& j, PhotoDirectory& value);

} // namespace borealith::library
