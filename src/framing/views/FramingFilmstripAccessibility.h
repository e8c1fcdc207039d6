#pragma once

// The filmstrip as assistive technologies see it: a list named "同组照片" whose items are the
// placed thumbnails, in their order, followed by the status text. An item is named after its
// photo's file, describes its place in the whole list ("3 of 40", in the interface's language),
// is selected (and focused while the strip has the keyboard) when it is the current photo, and
// its press picks the photo as a click does. Main thread only.

#include "l10n/AppLanguage.h"

#include <QString>

namespace borealith::framing {

// Registers the strip's accessibility factory; called by every strip, runs once.
void installFilmstripAccessibility();

// "3 of 40" for the photo at `index` (from 0) of `count`, in `language`.
QString filmstripPositionText(int index, int count, l10n::AppLanguage language);

} // namespace borealith::framing
