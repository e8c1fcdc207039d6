/*
 * Gives single exports the same no-replace writing as batches, and turns write failures into
 * ExportWriteFailure. Folder writes are queued on the shared batch writer's executor, so they take
 * turns with batches; chosen-file writes run at once on the calling thread.
 */
#include "render/ExportFileWriter.h"

#include "platform/tasks/AwaitJob.h"
#include "render/BatchExportWriter.h"
#include "render/ExportWriteFailure.h"
#include "render/SavedExportWriter.h"

#include <QDir>
#include <QFileInfo>

namespace borealith::render {

namespace {

class StandardExportFileWriter final : public ExportFileWriter {
public:
    QCoro::Task<QString> writeIntoFolder(RenderedExport output, QString folder,
                                         platform::CancellationToken token) override
    {
        // The failure is told inside the job: g++ 12 destroys a coroutine frame twice when a
        // co_await sits in a try block whose handler rethrows.
        auto job = [output = std::move(output), folder, token]() -> QString {
            try {
                // A batch of one: writeNow checks the token before the file, and the single path
                // it returns may carry a number the requested name lacks.
                const QList<QString> written = BatchExportWriter::writeNow({output}, folder, token);
                if (written.isEmpty()) throw std::runtime_error("nothing written");
                return written.first();
            } catch (const platform::CancellationError&) {
                // Placed ahead of the general handler so that a cancellation reaches the caller as
                // itself, not as a write failure.
                throw;
            } catch (const std::exception& error) {
                // The path reported is the one first asked for, even if a numbered name was being
                // written.
                throw ExportWriteFailure::classify(output.filename, QDir(folder).filePath(output.filename),
                                                   QString::fromLocal8Bit(error.what()), output.data.size());
            }
        };
        return platform::awaitJob(BatchExportWriter::shared().executor(), job, token);
    }

    void writeChosenFile(const RenderedExport& output, const QString& target,
                         const ExportTargetRules& rules) override
    {
        try {
            writeSavedExport(output, target, rules);
        } catch (const ExportTargetRefusedError&) {
            // A refusal by the target rules is passed on unclassified, so callers can tell it from
            // a failed write.
            throw;
        } catch (const std::exception& error) {
            throw ExportWriteFailure::classify(QFileInfo(target).fileName(), target,
                                               QString::fromLocal8Bit(error.what()), output.data.size());
        }
    }
};

} // namespace

ExportFileWriter& ExportFileWriter::standard()
{
    static auto* writer = new StandardExportFileWriter; // lives for the whole process
    return *writer;
}

} // namespace borealith::render
