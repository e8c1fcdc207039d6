#pragma once

// A photo's metadata with the user's corrections applied: what templates draw. The configuration's
// show-switches are not applied here; each template applies them as it draws.

#include "framemodel/FrameMetadataOverrides.h"
#include "platform/json/Date.h"

#include <QString>

#include <optional>

namespace borealith::photo {
struct PhotoMetadata;
}

namespace borealith::framemodel {

struct ResolvedFrameMetadata {
    QString maker;
    QString cameraModel;
    QString lens;
    std::optional<qint64> iso;
    std::optional<double> aperture;
    std::optional<QString> shutter; // never present and empty
    std::optional<double> focalLength;
    std::optional<platform::Date> captureDate;
    QString location;
    // The user's own maker and model, trimmed; absent when the user gave none.
    std::optional<QString> overriddenMaker;
    std::optional<QString> overriddenCameraModel;

    // Maker and model, each when not empty, joined with one space.
    QString cameraText() const;
    // "ISO 200 · 50 mm · ƒ/2.8 · 1/250" in the user's locale, or "暂无曝光数据".
    QString exposureText() const;

    friend bool operator==(const ResolvedFrameMetadata&, const ResolvedFrameMetadata&) = default;
};

// A usable correction wins over the photo's value: a text that is not blank, a number override
// that reads as a number, the custom date while it is switched on.
ResolvedFrameMetadata resolveFrameMetadata(const FrameMetadataOverrides& overrides,
                                           const photo::PhotoMetadata& metadata);

// Strict readers of the number overrides. A whole ISO speed: an optional sign and ASCII digits,
// within 64 bits, and above zero. A decimal number: finite, without white space, hexadecimal,
// "nan" or "inf" (a C-locale floating literal such as 2.8, 50 or 1e1).
std::optional<qint64> parseIsoOverride(const QString& text);
std::optional<double> parseDecimalOverride(const QString& text);

} // namespace borealith::framemodel
