#pragma once

#include <QString>

#include <optional>

namespace borealith::framemodel {

// A frame number from 1 to 36 from a file name's trailing digits: the number modulo 36, plus
// one. No trailing digits, digits of other scripts or a number beyond 64 bits give 1.
int filmEdgeFrameNumber(const QString& fileName);

// The number a template prints: its own option when it is 1 or more (at most 99), otherwise the
// number derived from the file name.
int printedFrameNumber(std::optional<qint64> option, const QString& fileName);

} // namespace borealith::framemodel
