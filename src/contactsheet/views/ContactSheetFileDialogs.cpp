/*
 * Puts an export's questions to the user in dialogs parented to one window and hands back what was
 * picked. Each call asks for the interface language afresh and builds its dialog anew, so no
 * dialog state carries over.
 */
#include "contactsheet/views/ContactSheetFileDialogs.h"

#include "l10n/AppL10n.h"
#include "framing/views/BatchExportFolderDialog.h"
#include "ui/application/RevealInFileManager.h"
#include "framing/views/ExportFileDialog.h"

#include <QDir>
#include <QStandardPaths>

namespace borealith::contactsheet {

std::optional<QString> ContactSheetFileDialogs::chooseSaveFile(const QString& fileName,
                                                               const render::ExportTargetRules& rules)
{
    // Read once, so the title and the language handed to the dialog can't differ.
    const l10n::AppLanguage language = m_language();
    framing::ExportFileDialog dialog(m_parent, l10n::AppL10n::string(QStringLiteral("导出胶片索引"), language), rules,
                                     language);
    dialog.setObjectName(QStringLiteral("contact-sheet-save-dialog"));
    dialog.setNameFilter(QStringLiteral("JPEG (*.jpg *.jpeg)"));
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures location is just a path and may not exist on disk; the dialog then starts in
    // the home folder.
    dialog.setDirectory(QDir(pictures).exists() ? pictures : QDir::homePath());
    dialog.selectFile(fileName);
    // Closing the dialog any other way than accepting it yields no path.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenFile();
}

std::optional<QString> ContactSheetFileDialogs::chooseDirectory(const QString& title, const QString& confirmLabel)
{
    return framing::BatchExportFolderDialog(m_parent, m_language()).chooseDirectory(title, confirmLabel);
}

void ContactSheetFileDialogs::reveal(const QList<QString>& paths)
{
    ui::revealInFileManager(paths, m_parent, m_language());
}

} // namespace borealith::contactsheet
