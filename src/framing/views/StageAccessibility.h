#pragma once

// The stage as assistive technologies see it: an image named after the photo on show, whose
// value is the zoom, "200%" (or "适合窗口" at fit) as text and the percentage as a number that a
// reader can also set (100 to 800). Main thread only.

#include "l10n/AppLanguage.h"

#include <QString>

namespace borealith::framing {

// Registers the stage's accessibility factory; called by every stage, runs once.
void installStageAccessibility();

// The zoom as read out: the percentage above fit, else "适合窗口" in `language`.
QString stageZoomText(double zoom, l10n::AppLanguage language);

} // namespace borealith::framing
