#pragma once

// What was read from a photo's file, with the helpers every view uses to show its camera, lens,
// pixel size and exposure in the same words.

#include "photo/PhotoCoordinate.h"
#include "platform/json/Date.h"
#include "platform/json/Json.h"

#include <QString>

#include <optional>
#include <utility>

namespace borealith::photo {

// Texts that stand for a value not read (yet).
namespace MetadataPlaceholder {
inline const char16_t* const cameraNotRead = u"相机信息未读取";
inline const char16_t* const cameraLoadsOnRead = u"读取照片时载入相机信息";
inline const char16_t* const lensNotRead = u"镜头信息未读取";
inline const char16_t* const lensLoadsOnRead = u"读取照片时载入镜头信息";
} // namespace MetadataPlaceholder

struct PhotoMetadata {
    QString camera; // maker and model joined by one space, or a placeholder
    QString cameraCode; // the model as read (the maker when the file names no model)
    QString lens; // lens model, or a placeholder
    std::optional<qint64> iso;
    std::optional<double> aperture;
    std::optional<QString> shutter; // e.g. "1/250", "2s"
    std::optional<double> focalLength;
    std::optional<platform::Date> captureDate;
    QString location;
    std::optional<PhotoCoordinate> coordinate;
    qint64 pixelWidth = 0; // as displayed, orientation applied; 0 when unknown
    qint64 pixelHeight = 0;
    std::optional<QString> title;

    // Camera maker and model for display, placeholders read as empty.
    std::pair<QString, QString> cameraMakerAndModel() const;
    QString displayCamera() const;
    QString displayLens() const;
    // "6000 × 4000", or "尺寸未知".
    QString pixelSizeText() const;
    // "ISO 100 · 35 mm · ƒ/1.8 · 1/250" in the user's locale, or "暂无曝光数据".
    QString exposureSummary() const;

    friend bool operator==(const PhotoMetadata&, const PhotoMetadata&) = default;
};

bool isCameraPlaceholder(const QString& text);
bool isLensPlaceholder(const QString& text);

void to_json(platform::json::Json& j, const PhotoMetadata& value);
void from_json(const platform::json::Json& j, PhotoMetadata& value);

} // namespace borealith::photo
