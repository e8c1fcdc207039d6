#include "framing/views/ExportSaveDialog.h"

#include "l10n/AppL10n.h"
#include "ui/WindowDefaults.h"
#include "framing/views/SharePickerMenu.h"

#include <QFileDialog>

namespace borealith::framing {

std::optional<QString> ExportSaveDialog::chooseSaveFile(const QString& filename, const QString& contentType)
{
    const l10n::AppLanguage language = l10n::currentAppLanguage();
    QFileDialog dialog(m_parent, l10n::AppL10n::string(QStringLiteral("导出"), language));
    dialog.setObjectName(QStringLiteral("export-save-dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setMimeTypeFilters({contentType});
    dialog.setDirectory(ui::picturesFolder());
    dialog.selectFile(filename);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

QString FileManagerRevealer::reveal(const QString& path)
{
    return SharePickerMenu::revealInFileManager({path});
}

} // namespace borealith::framing
