#pragma once

// File formats of exported images and what happens to the source photo's metadata.

#include "framemodel/RawValue.h"

#include <QString>

#include <array>
#include <string_view>

namespace borealith::framemodel {

enum class ExportFormat { jpeg, heic, png, tiff };

// Only lossy formats use the compression quality.
bool supportsQuality(ExportFormat format);
// Exported files take the raw value in lower case as their extension ("jpeg", never "jpg").
QString fileExtension(ExportFormat format);

enum class MetadataExportPolicy { preserve, removeLocation, removeAll };

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::ExportFormat> {
    using E = borealith::framemodel::ExportFormat;
    static constexpr std::array<std::pair<E, std::string_view>, 4> values{{
        {E::jpeg, "JPEG"},
        {E::heic, "HEIC"},
        {E::png, "PNG"},
        {E::tiff, "TIFF"},
    }};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::MetadataExportPolicy> {
    using E = borealith::framemodel::MetadataExportPolicy;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values{{
        {E::preserve, "preserve"},
        {E::removeLocation, "removeLocation"},
        {E::removeAll, "removeAll"},
    }};
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(ExportFormat)
BOREALITH_JSON_ENUM(MetadataExportPolicy)
} // namespace borealith::framemodel
