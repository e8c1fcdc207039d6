#pragma once

// The folder dialog of a batch export.

#include "l10n/AppLanguage.h"
#include "render/BatchExportDirectoryChooser.h"

#include <QPointer>
#include <QWidget>

namespace borealith::framing {

class BatchExportFolderDialog : public render::BatchExportDirectoryChooser {
public:
    // Its title and button are written in `language`.
    BatchExportFolderDialog(QWidget* parent, l10n::AppLanguage language) : m_parent(parent), m_language(language) {}
    std::optional<QString> chooseDirectory(const QString& title, const QString& confirmLabel) override;

private:
    QPointer<QWidget> m_parent;
    l10n::AppLanguage m_language;
};

} // namespace borealith::framing
