#pragma once

// One encoded output file in memory, made by the export operations and written by the batch
// writer, the share writer or, for a single file, after a save dialog.

#include <QByteArray>
#include <QString>

namespace borealith::render {

struct RenderedExport {
    QByteArray data;
    QString contentType; // MIME name: "image/jpeg", "image/heic", "image/png", "image/tiff"
    QString filename; // with extension, without a folder

    friend bool operator==(const RenderedExport&, const RenderedExport&) = default;
};

} // namespace borealith::render
