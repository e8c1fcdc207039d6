#pragma once

// Export panels that answer for the user, for exports that run unattended (the performance
// probe, the benchmark): the batch folder is always `folder`, a single file takes a free name
// in it, nothing is shared and nothing revealed.

#include "framing/ExportPanels.h"
#include "render/ExportFileWriting.h"

namespace borealith::framing {

class FolderExportPanels final : public render::BatchExportDirectoryChooser,
                                 public ExportSavePanel,
                                 public render::SharePicker,
                                 public FileRevealer {
public:
    explicit FolderExportPanels(QString folder) : m_folder(std::move(folder)) {}

    ExportPanels panels() { return {*this, *this, *this, *this}; }

    std::optional<QString> chooseDirectory(const QString&, const QString&) override { return m_folder; }
    std::optional<QString> chooseSaveFile(const QString& filename, const QString&,
                                          const render::ExportTargetRules&) override
    {
        return render::uniqueExportPath(filename, m_folder);
    }
    bool show(std::shared_ptr<render::ShareSession>) override { return false; }
    QString reveal(const QString&) override { return {}; }

private:
    QString m_folder;
};

} // namespace borealith::framing
