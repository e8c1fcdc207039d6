/*
 * A save dialog that decides in accept() what becomes of the typed path. An existing folder is
 * opened, a missing one reported, a file the rules protect leads to the offer of another name, and
 * the rest goes to the base class. Each message box blocks, and a return without a base accept()
 * leaves the dialog open.
 */
#include "framing/views/ExportFileDialog.h"

#include "l10n/AppL10n.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace borealith::framing {

ExportFileDialog::ExportFileDialog(QWidget* parent, const QString& title, render::ExportTargetRules rules,
                                   l10n::AppLanguage language)
    : QFileDialog(parent, title),
      m_rules(std::move(rules)),
      m_language(language)
{
    // The desktop's own dialog would write over any file once its question is answered: ours
    // checks first what the export may replace.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    // Allows a name that does not exist yet, as most exports need.
    setFileMode(QFileDialog::AnyFile);
}

// The checks build on each other: folders are dealt with first, so the replacement rules see only
// a path whose parent folder exists.
void ExportFileDialog::accept()
{
    const QStringList files = selectedFiles();
    const QString target = files.isEmpty() ? QString() : files.first();
    const QFileInfo typed(target);
    if (!target.isEmpty() && typed.isDir()) {
        // A folder typed where the name goes (often with a closing "/"): the dialog goes there.
        setDirectory(typed.absoluteFilePath());
        selectFile(QString());
        return;
    }
    // With a closing slash the whole path is the folder: "/a/b/" checks "/a/b/", while
    // "/a/b/c.jpg" checks "/a/b".
    const QString folder = target.endsWith(QLatin1Char('/')) ? typed.absoluteFilePath() : typed.absolutePath();
    if (!target.isEmpty() && !QFileInfo(folder).isDir()) {
        tellMissingFolder(QDir::cleanPath(folder));
        return;
    }
    // An empty target skips the rules and goes to the base class with no chosen file.
    const auto refusal = target.isEmpty() ? std::nullopt : render::refusalToReplace(target, m_rules);
    if (!refusal) {
        // Set before the base accept(), which may still keep the dialog open if the user declines
        // to replace. The value therefore counts only after the dialog was accepted.
        m_chosen = target.isEmpty() ? std::nullopt : std::optional<QString>(target);
        QFileDialog::accept(); // asks before replacing an earlier export
        return;
    }
    const QString alternative = render::alternativeExportPath(target);
    if (!offerAlternative(target, *refusal, alternative)) {
        selectFile(QFileInfo(alternative).fileName()); // the dialog stays open with the free name
        return;
    }
    m_chosen = alternative;
    // Skips QFileDialog::accept(), which would work on the refused name still in the field instead
    // of the alternative.
    QDialog::accept(); // nothing is there: no question to ask
}

void ExportFileDialog::tellMissingFolder(const QString& folder)
{
    QMessageBox box(QMessageBox::Warning,
                    l10n::AppL10n::format(QStringLiteral("文件夹“%@”不存在"), m_language, folder),
                    l10n::AppL10n::format(QStringLiteral("文件夹“%@”不存在"), m_language, folder), QMessageBox::NoButton,
                    this);
    box.setObjectName(QStringLiteral("export-folder-missing"));
    box.setInformativeText(l10n::AppL10n::string(QStringLiteral("请选择一个已有的文件夹，或先新建该文件夹。"), m_language));
    box.addButton(l10n::AppL10n::string(QStringLiteral("好"), m_language), QMessageBox::AcceptRole);
    box.exec();
}

// Returns true only for the rename button, so declining or dismissing the box counts as a no, and
// accept() then puts the free name in the field.
bool ExportFileDialog::offerAlternative(const QString& target, render::ExportTargetRefusal refusal,
                                        const QString& alternative)
{
    const l10n::AppLanguage language = m_language;
    QMessageBox box(QMessageBox::Warning,
                    l10n::AppL10n::format(QStringLiteral("不能替换“%@”"), language, QFileInfo(target).fileName()),
                    l10n::AppL10n::format(QStringLiteral("不能替换“%@”"), language, QFileInfo(target).fileName()),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("export-replace-refused"));
    box.setInformativeText(l10n::AppL10n::string(render::refusalMessage(refusal), language));
    QPushButton* rename = box.addButton(
        l10n::AppL10n::format(QStringLiteral("存储为“%@”"), language, QFileInfo(alternative).fileName()),
        QMessageBox::AcceptRole);
    box.addButton(l10n::AppL10n::string(QStringLiteral("换一个名称"), language), QMessageBox::RejectRole);
    // Pressing Return takes the free name, never the refused file.
    box.setDefaultButton(rename);
    box.exec();
    return box.clickedButton() == rename;
}

} // namespace borealith::framing
