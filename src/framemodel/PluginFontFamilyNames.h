#pragma once

// The font family each template-option typeface stands for when fonts are looked up. The stored
// raw texts ("din-alternate-bold") are not family names.

#include "framemodel/PluginFontFamily.h"

#include <QString>

namespace borealith::framemodel {

// "DIN Alternate" for `dinAlternate`, the shipped pixel file's own family for `poxel`, …
QString fontFamilyName(PluginFontFamily family);

} // namespace borealith::framemodel
