#pragma once

// The font family each template-option typeface stands for when fonts are looked up, and the name
// it is shown by. The stored raw texts ("din-alternate-bold") are neither.

#include "framemodel/PluginFontFamily.h"

#include <QString>

namespace borealith::framemodel {

// "DIN Alternate" for `dinAlternate`, the shipped pixel file's own family for `poxel`, …
QString fontFamilyName(PluginFontFamily family);

// The name a font picker lists the typeface under, as the text font pickers name the same faces:
// "DIN Alternate", "Digital-7", "Poxel", "Pretendard".
QString displayName(PluginFontFamily family);

} // namespace borealith::framemodel
