#pragma once

// Names and content types of exported files: the source's stem, then "_framed.", "_magazine."
// or "_NN." for a sequence card, then the format's lower-case name ("jpeg", never "jpg").

#include "framemodel/ExportFormat.h"

#include <QString>
#include <QUuid>

namespace borealith::render {

// The file name without its last extension and without any folder part; `fallback` when that
// leaves nothing.
QString exportFileStem(const QString& filename, const QString& fallback);

// "photo-" and the photo's upper-case UUID: the stem of a photo without a usable file name.
QString fallbackExportStem(const QUuid& photoID);

QString framedExportFilename(const QString& filename, const QUuid& photoID, framemodel::ExportFormat format);
QString magazineExportFilename(const QString& filename, const QUuid& photoID, framemodel::ExportFormat format);
// `cardIndex` counts from 0; the name carries it from 1, two digits ("_01.").
QString sequenceCardFilename(const QString& filename, const QUuid& photoID, int cardIndex,
                             framemodel::ExportFormat format);

// The MIME name of an export format ("image/jpeg", "image/heic", "image/png", "image/tiff").
QString exportContentType(framemodel::ExportFormat format);

} // namespace borealith::render
