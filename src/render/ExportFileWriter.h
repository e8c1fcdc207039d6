#pragma once

// Where every export writes its files: into a folder the user chose, never replacing what is
// there, or onto the one file the user chose in a save dialog. The app writes through
// ExportFileWriter::standard(); tests hand in their own to make a write fail.
//
// Both throw ExportWriteFailure when the file cannot be written, so the user is told why.

#include "platform/tasks/CancellationToken.h"
#include "render/ExportTarget.h"
#include "render/RenderedExport.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace borealith::render {

class ExportFileWriter {
public:
    virtual ~ExportFileWriter() = default;

    // The batch writer's files, one at a time in the order asked.
    static ExportFileWriter& standard();

    // Writes `output` into `folder` under its own name or the next free one; returns the path
    // written. CancellationError when `token` is cancelled before the file is written.
    virtual QCoro::Task<QString> writeIntoFolder(RenderedExport output, QString folder,
                                                 platform::CancellationToken token) = 0;

    // Writes `target` through writeSavedExport: a file there is replaced atomically only when
    // `rules` allow it, ExportTargetRefusedError otherwise.
    virtual void writeChosenFile(const RenderedExport& output, const QString& target,
                                 const ExportTargetRules& rules) = 0;
};

} // namespace borealith::render
