#pragma once

// The darkroom family draws in faces that ship under stand-in names ("Digital-7" is played by a
// seven-segment face, "DIN Alternate" by a DIN face). Qt applies its family substitutions to a
// lone family but not to the first entry of a family list, and the view engine always passes a
// list (the face, then the CJK fallback); naming the installed family directly keeps the face.

#include "view/Font.h"

namespace borealith::templates::darkroom {

// `font` with its family replaced by the first installed stand-in, when the family is an alias.
view::Font withInstalledFamily(view::Font font);

} // namespace borealith::templates::darkroom
