#pragma once

// Stand-ins for the export's dialogs and file manager: they answer as told and record what they
// were asked.

#include "contactsheet/ContactSheetExport.h"

#include <QStringList>

namespace borealith::testing {

struct FakeExportPanels : contactsheet::ContactSheetExportPanels {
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
};

} // namespace borealith::testing
