#pragma once

// Stand-ins for the export's dialogs and file manager: they answer as told and record what they
// were asked.

#include "contactsheet/ContactSheetExport.h"
#include "render/ExportWriteFailure.h"

#include <QFileInfo>

#include <QStringList>

namespace borealith::testing {

// Writes as the app does until the write numbered `failAt` (from 1), which fails with a full disk
// and writes nothing, as does every write after it.
struct FailingExportWriter : render::ExportFileWriter {
    std::optional<int> failAt;
    int attempts = 0;

    QCoro::Task<QString> writeIntoFolder(render::RenderedExport output, QString folder,
                                         platform::CancellationToken token) override
    {
        failIfDue(output.filename);
        auto write = render::ExportFileWriter::standard().writeIntoFolder(std::move(output), std::move(folder), token);
        co_return co_await std::move(write);
    }
    void writeChosenFile(const render::RenderedExport& output, const QString& target,
                         const render::ExportTargetRules& rules) override
    {
        failIfDue(QFileInfo(target).fileName());
        render::ExportFileWriter::standard().writeChosenFile(output, target, rules);
    }
    void failIfDue(const QString& filename)
    {
        if (failAt && ++attempts >= *failAt)
            throw render::ExportWriteFailure(filename, render::ExportWriteFailure::Reason::noSpace);
    }
};

struct FakeExportPanels : contactsheet::ContactSheetExportPanels {
    FailingExportWriter files;
    std::optional<QString> saveAnswer;
    std::optional<QString> folderAnswer;
    QStringList proposedNames;
    QStringList folderTitles;
    QList<QList<QString>> revealed;

    std::optional<QString> chooseSaveFile(const QString& fileName, const render::ExportTargetRules&) override
    {
        proposedNames.append(fileName);
        return saveAnswer;
    }
    std::optional<QString> chooseDirectory(const QString& title, const QString&) override
    {
        folderTitles.append(title);
        return folderAnswer;
    }
    void reveal(const QList<QString>& paths) override { revealed.append(paths); }
    render::ExportFileWriter& writer() override { return files; }
};

} // namespace borealith::testing
