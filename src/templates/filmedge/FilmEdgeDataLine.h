#pragma once

// The data line printed in the gap after the frame window: "'24 3 7  F2.8 1/125 ISO400" — the
// date part and the exposure part, each only when switched on and present, joined by two spaces.

#include "framemodel/ResolvedFrameMetadata.h"

#include <QString>
#include <QTimeZone>

namespace borealith::templates {

QString filmEdgeDataLine(const framemodel::ResolvedFrameMetadata& metadata, bool showsExposure, bool showsDate,
                         const QTimeZone& timeZone);

// The f-number to one decimal (halves away from zero), without a decimal point when whole; empty
// for a value that is not finite.
QString filmEdgeApertureText(double aperture);

// The shutter's digits (any script), "/" and "."; "S" appended when it holds no "/"; empty when
// nothing is left.
QString filmEdgeShutterText(const QString& shutter);

} // namespace borealith::templates
