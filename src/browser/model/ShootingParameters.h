#pragma once

// The one-line summary of how a photo was taken, as "拷贝拍摄参数" copies it:
// "SONY ILCE-7M4 · 35mm f/2.8 1/250s ISO200". Empty when the photo holds none of these values.

#include "photo/PhotoMetadata.h"

#include <QString>

namespace borealith::browser {

QString shootingParametersText(const photo::PhotoMetadata& metadata);

} // namespace borealith::browser
