#pragma once

// The save panel of a single exported file: a modal save dialog offering the file's own format
// only, proposing its name, allowing new folders, refusing a file the export may not replace and
// asking before replacing an earlier export.

#include "framing/ExportPanels.h"
#include "l10n/AppLanguage.h"

#include <QPointer>
#include <QWidget>

namespace borealith::framing {

class ExportSaveDialog : public ExportSavePanel {
public:
    // Its title is written in `language`.
    ExportSaveDialog(QWidget* parent, l10n::AppLanguage language) : m_parent(parent), m_language(language) {}
    std::optional<QString> chooseSaveFile(const QString& filename, const QString& contentType,
                                          const render::ExportTargetRules& rules) override;

private:
    QPointer<QWidget> m_parent;
    l10n::AppLanguage m_language;
};

// Reveals exported files in the file manager (the desktop's FileManager1 service, else the
// folder opened by the default application).
class FileManagerRevealer : public FileRevealer {
public:
    QString reveal(const QString& path) override;
};

} // namespace borealith::framing
