/*
 * Asks for one folder in a modal dialog that starts in the pictures folder, and returns nothing
 * when the user cancels.
 */
#include "framing/views/BatchExportFolderDialog.h"

#include "l10n/AppL10n.h"
#include "ui/application/WindowDefaults.h"

#include <QFileDialog>

namespace borealith::framing {

// Both texts are localisation keys, translated here. The call blocks until the dialog closes.
std::optional<QString> BatchExportFolderDialog::chooseDirectory(const QString& title, const QString& confirmLabel)
{
    const l10n::AppLanguage language = m_language;
    // m_parent is a QPointer: if that widget has been destroyed it reads as null, and the dialog
    // opens without a parent.
    QFileDialog dialog(m_parent, l10n::AppL10n::string(title, language));
    dialog.setObjectName(QStringLiteral("batch-export-folder-dialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setDirectory(ui::picturesFolder());
    dialog.setLabelText(QFileDialog::Accept, l10n::AppL10n::string(confirmLabel, language));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

} // namespace borealith::framing
