/*
 * Asks for one folder in a modal dialog and returns its path, or nothing when the user cancels.
 */
#include "framing/BatchExportFolderDialog.h"

#include <QFileDialog>

namespace borealith::framing {

std::optional<QString> BatchExportFolderDialog::chooseDirectory(const QString& title, const QString& confirmLabel)
{
    QFileDialog dialog(m_parent, title);
    dialog.setObjectName(QStringLiteral("batch-export-folder-dialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, confirmLabel);
    // Blocks until the dialog closes.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // The list is tested first because first() must not be called on an empty one.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

} // namespace borealith::framing
