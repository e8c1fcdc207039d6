#pragma once

// Writes a batch of exported files into the folder the user chose, one process-wide writer so
// that batches never race each other for a name. Existing files are never replaced.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/SerialExecutor.h"
#include "render/RenderedExport.h"

#include <QList>
#include <QString>

#include <functional>

#include <qcoro/qcorotask.h>

namespace borealith::render {

class BatchExportWriter {
public:
    static BatchExportWriter& shared();

    // Writes every export in order and returns the paths written. Checks `token` before each
    // file (CancellationError; files already written stay); a failed write throws
    // std::runtime_error and leaves no partial file under the target name.
    // `progress`, when given, hears the count of files written after each one (on the writer).
    using Progress = std::function<void(qsizetype written)>;
    QCoro::Task<QList<QString>> write(QList<RenderedExport> exports, QString folder,
                                      platform::CancellationToken token = {}, Progress progress = {});

    // The synchronous core of write(), run on the writer's executor.
    static QList<QString> writeNow(const QList<RenderedExport>& exports, const QString& folder,
                                   const platform::CancellationToken& token, const Progress& progress = {});

    // The first free name for `filename` in `folder` ("-2" … "-999", then the UUID form).
    static QString uniquePath(const QString& filename, const QString& folder);

    // The strand every batch file is written on, in the order posted.
    platform::SerialExecutor& executor() { return m_executor; }

private:
    friend QCoro::Task<QList<QString>> writeBatchExports(QList<RenderedExport>, QString, platform::CancellationToken);
    platform::SerialExecutor m_executor{QStringLiteral("BatchExportWriter")};
};

// write() on the shared writer with the errors callers show: CancellationError and
// BatchExportError pass through, any other failure becomes BatchExportError(writeFailed).
QCoro::Task<QList<QString>> writeBatchExports(QList<RenderedExport> exports, QString folder,
                                              platform::CancellationToken token = {});

} // namespace borealith::render
