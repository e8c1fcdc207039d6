#pragma once

// Which shipped maker logo belongs to a camera, from the maker and model texts of its metadata.

#include <QString>

#include <array>

namespace borealith::framemodel {

struct MakerLogoKeyRow {
    const char* makerText; // found anywhere inside the lower-cased maker
    const char* key;
};

// First match wins: "konica minolta" must come before "minolta" and "konica", "lomography"
// before "lomo", "panasonic" before "lumix".
extern const std::array<MakerLogoKeyRow, 65> makerLogoKeyTable;

// The logo key ("canon", "om-digital-solutions"), or empty when the camera has no logo.
QString makerLogoAssetName(const QString& maker, const QString& model);

} // namespace borealith::framemodel
