#pragma once

// The camera RAW formats the app reads, by file extension: one list for decoding, metadata
// reading and the library's formats.

#include <QSet>
#include <QString>

namespace borealith::platform {

// The 15 lower-case extensions ("arw", "cr3", "3fr", …).
const QSet<QString>& rawFileExtensions();

// Whether the file name or path ends in one of them, in any case.
bool isRawFileName(const QString& fileName);

} // namespace borealith::platform
