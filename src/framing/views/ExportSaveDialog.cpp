#include "framing/views/ExportSaveDialog.h"

#include "l10n/AppL10n.h"
#include "ui/application/WindowDefaults.h"
#include "ui/application/RevealInFileManager.h"
#include "framing/views/ExportFileDialog.h"

namespace borealith::framing {

std::optional<QString> ExportSaveDialog::chooseSaveFile(const QString& filename, const QString& contentType,
                                                        const render::ExportTargetRules& rules)
{
    const l10n::AppLanguage language = m_language;
    ExportFileDialog dialog(m_parent, l10n::AppL10n::string(QStringLiteral("导出"), language), rules, language);
    dialog.setObjectName(QStringLiteral("export-save-dialog"));
    dialog.setMimeTypeFilters({contentType});
    dialog.setDirectory(ui::picturesFolder());
    dialog.selectFile(filename);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenFile();
}

QString FileManagerRevealer::reveal(const QString& path)
{
    // Asked without waiting for the file manager; a failure is told over the active window.
    ui::revealInFileManager({path});
    return {};
}

} // namespace borealith::framing
