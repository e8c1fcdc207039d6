#pragma once

// Photos for the contact-sheet tests: a name, a camera as the metadata reader leaves it, and an
// optional capture date (seconds after a fixed day).

#include "photo/PhotoAsset.h"

#include <QFile>

#include <QString>

#include <optional>
#include <vector>

namespace borealith::testing {

inline photo::PhotoAsset sheetPhoto(const QString& filename, const QString& camera = {},
                                    std::optional<double> secondsAfterDay = std::nullopt,
                                    const QString& cameraCode = {})
{
    photo::PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.filename = filename;
    photo.metadata.camera = camera;
    photo.metadata.cameraCode = cameraCode;
    // 2024-03-05 12:00 UTC: midday, so the local date is that day from UTC−11 to UTC+11.
    if (secondsAfterDay) photo.metadata.captureDate = platform::Date{731332800.0 + *secondsAfterDay};
    return photo;
}

inline std::vector<QString> filenames(const std::vector<photo::PhotoAsset>& photos)
{
    std::vector<QString> names;
    for (const auto& photo : photos) names.push_back(photo.filename);
    return names;
}

// An empty file at `path`, where a folder is expected: every write into it fails, also as root.
inline QString notAFolder(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? path : QString();
}

} // namespace borealith::testing
