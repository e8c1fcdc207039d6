/*
 * Turns the chooser's two ways of giving no folder, no value and an empty string, into one
 * cancelled error, so callers only ever receive a non-empty path.
 */
#include "render/BatchExportDirectoryChooser.h"

#include "platform/tasks/MainThread.h"
#include "render/BatchExportError.h"

namespace borealith::render {

QString chooseBatchExportDirectory(BatchExportDirectoryChooser& chooser)
{
    platform::assertMainThread();
    const std::optional<QString> folder =
        chooser.chooseDirectory(QStringLiteral("选择批量导出目录"), QStringLiteral("导出"));
    if (!folder || folder->isEmpty()) throw BatchExportError(BatchExportError::Case::cancelled);
    return *folder;
}

} // namespace borealith::render
