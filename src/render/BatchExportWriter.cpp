#include "render/BatchExportWriter.h"

#include "platform/tasks/AwaitJob.h"
#include "render/BatchExportError.h"
#include "render/ExportFileWriting.h"

namespace borealith::render {

BatchExportWriter& BatchExportWriter::shared()
{
    static BatchExportWriter* writer = new BatchExportWriter; // lives for the whole process
    return *writer;
}

QCoro::Task<QList<QString>> BatchExportWriter::write(QList<RenderedExport> exports, QString folder,
                                                     platform::CancellationToken token, Progress progress)
{
    // Returns the executor's task itself rather than awaiting it in a coroutine of its own.
    auto job = [exports, folder, token, progress] { return writeNow(exports, folder, token, progress); };
    return platform::awaitJob(m_executor, job, token);
}

QList<QString> BatchExportWriter::writeNow(const QList<RenderedExport>& exports, const QString& folder,
                                           const platform::CancellationToken& token, const Progress& progress)
{
    QList<QString> written;
    written.reserve(exports.size());
    for (const RenderedExport& item : exports) {
        token.throwIfCancelled();
        written.append(writeExportWithoutReplacing(item.filename, folder, item.data));
        if (progress) progress(written.size());
    }
    return written;
}

QString BatchExportWriter::uniquePath(const QString& filename, const QString& folder)
{
    return uniqueExportPath(filename, folder);
}

QCoro::Task<QList<QString>> writeBatchExports(QList<RenderedExport> exports, QString folder,
                                              platform::CancellationToken token)
{
    // The errors are mapped inside the job: g++ 12 destroys a coroutine frame twice when a
    // co_await sits in a try block whose handler rethrows.
    auto job = [exports, folder, token] {
        try {
            return BatchExportWriter::writeNow(exports, folder, token);
        } catch (const platform::CancellationError&) {
            throw;
        } catch (const BatchExportError&) {
            throw;
        } catch (const std::exception&) {
            throw BatchExportError(BatchExportError::Case::writeFailed);
        }
    };
    return platform::awaitJob(BatchExportWriter::shared().m_executor, job, token);
}

} // namespace borealith::render
