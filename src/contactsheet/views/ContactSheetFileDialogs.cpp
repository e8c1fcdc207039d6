#include "contactsheet/views/ContactSheetFileDialogs.h"

#include "l10n/AppL10n.h"
#include "framing/views/BatchExportFolderDialog.h"
#include "framing/views/SharePickerMenu.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace borealith::contactsheet {

std::optional<QString> ContactSheetFileDialogs::chooseSaveFile(const QString& fileName)
{
    QFileDialog dialog(m_parent, l10n::AppL10n::string(QStringLiteral("导出胶片索引"), m_language));
    dialog.setObjectName(QStringLiteral("contact-sheet-save-dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("JPEG (*.jpg *.jpeg)"));
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog.setDirectory(QDir(pictures).exists() ? pictures : QDir::homePath());
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

std::optional<QString> ContactSheetFileDialogs::chooseDirectory(const QString& title, const QString& confirmLabel)
{
    return framing::BatchExportFolderDialog(m_parent).chooseDirectory(l10n::AppL10n::string(title, m_language),
                                                                      l10n::AppL10n::string(confirmLabel, m_language));
}

void ContactSheetFileDialogs::reveal(const QList<QString>& paths)
{
    framing::SharePickerMenu::revealInFileManager(paths);
}

} // namespace borealith::contactsheet
