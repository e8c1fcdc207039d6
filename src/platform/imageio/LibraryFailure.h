#pragma once

// What an image library (Exiv2, libvips, libheif, LibRaw, libjpeg-turbo) said when it failed.
// Each library's boundary turns its failures into "no value" or into our own error, and reports
// the cause here: to the logging category "borealith.imageio", whose messages are off unless
// asked for (QT_LOGGING_RULES="borealith.imageio.debug=true").

#include <QLoggingCategory>
#include <QString>

namespace borealith::platform {

Q_DECLARE_LOGGING_CATEGORY(imageLibraries)

struct LibraryFailure {
    const char* library = ""; // "Exiv2", "libvips", …
    qint64 code = 0; // the library's own code; 0 when it gives none
    QString message; // the library's own words
};

// Reports `failure`, with what was being done.
void reportLibraryFailure(const char* operation, const LibraryFailure& failure);

} // namespace borealith::platform
