#pragma once

// Exposure texts of the film family, shared with other families that print the same data: the
// shutter without its unit word and the token values of the film border's token lines.

#include "composition/FrameCompositionView.h"

#include <QHash>
#include <QString>

namespace borealith::templates {

// The shutter text with a trailing unit removed ("sec", "sec.", "second", "seconds", "s" or "秒",
// any case, with the white space around it) and trimmed: "1/125 sec" → "1/125", "0.5 Seconds" →
// "0.5", "30秒" → "30", "1/4000" stays. Only the unit at the end goes; "s" inside a text stays.
QString shutterWithoutUnit(const QString& shutter);

// The shutter as the film border prints it: empty when the text holds nothing but " sec" and
// "s"; else shutterWithoutUnit upper-cased ("1/3 sec." → "1/3").
QString filmBorderShutterText(const QString& shutter);

// The film border's token values: the composition's metadata tokens with "ISO" ("ISO 400"),
// "SEC" (filmBorderShutterText), "F" ("F2.8") and "MM" ("35MM") in the film's own forms, all
// four empty when the exposure is switched off.
QHash<QString, QString> filmBorderTokenValues(const composition::FrameCompositionView& view);

} // namespace borealith::templates
