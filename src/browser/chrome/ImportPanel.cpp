#include "browser/chrome/ImportPanel.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "photo/PhotoFormat.h"
#include "ui/WindowDefaults.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace borealith::browser {

namespace {

QString photoFilter(l10n::AppLanguage language)
{
    QStringList patterns;
    for (const QString& extension : photo::PhotoFormats::supportedExtensions()) patterns << "*." + extension;
    std::sort(patterns.begin(), patterns.end());
    return l10n::AppL10n::format(QStringLiteral("照片 (%@)"), language, patterns.join(QLatin1Char(' ')));
}

} // namespace

ImportPanel::ImportPanel(l10n::AppLanguage language, QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
    if (auto* newFolder = findChild<QToolButton*>(QStringLiteral("newFolderButton"))) newFolder->hide();
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters({photoFilter(language), QStringLiteral("* (*)")});
    setDirectory(ui::picturesFolder());
    m_acceptTitle = l10n::AppL10n::string(QStringLiteral("导入"), language);
    setLabelText(QFileDialog::Accept, m_acceptTitle);
    setWindowTitle(l10n::AppL10n::string(QStringLiteral("选择照片文件、目录，或混合选择"), language));
    setObjectName(QStringLiteral("import-panel"));

    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name))) {
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
            if (view->selectionModel())
                connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                        &ImportPanel::keepAcceptButton);
        }
    }
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        connect(edit, &QLineEdit::textChanged, this, &ImportPanel::keepAcceptButton);
    connect(this, &QFileDialog::directoryEntered, this, &ImportPanel::keepAcceptButton);
    connect(this, &QFileDialog::currentChanged, this, &ImportPanel::keepAcceptButton);
    QTimer::singleShot(0, this, &ImportPanel::keepAcceptButton);
}

void ImportPanel::keepAcceptButton()
{
    // The dialog disables its button while nothing is selected and renames it "Open" on a
    // folder; here both import (the current folder, the selected folder), so it stays as it is.
    if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (QPushButton* button = buttons->button(QDialogButtonBox::Open)) {
            button->setEnabled(true);
            button->setText(m_acceptTitle);
        }
}

QAbstractItemView* ImportPanel::activeView() const
{
    const char* name = viewMode() == QFileDialog::Detail ? "treeView" : "listView";
    return findChild<QAbstractItemView*>(QLatin1String(name));
}

QStringList ImportPanel::selectedPaths() const
{
    QStringList paths;
    QAbstractItemView* view = activeView();
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    if (!model || !view->selectionModel()) return paths;
    QModelIndexList rows = view->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows) paths << model->filePath(row);
    return paths;
}

// The dialog never writes a folder's name into the name field, so a folder there was typed.
bool ImportPanel::enterTypedFolder()
{
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text().trimmed() : QString();
    if (typed.isEmpty()) return false;
    const QFileInfo info(QDir(directory()).filePath(QDir::fromNativeSeparators(typed)));
    if (!info.isDir()) return false;
    setDirectory(info.absoluteFilePath());
    edit->clear();
    return true;
}

void ImportPanel::accept()
{
    if (enterTypedFolder()) return;
    QStringList chosen = selectedPaths();
    if (chosen.isEmpty()) {
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text().trimmed() : QString();
        if (typed.isEmpty()) {
            chosen << directory().absolutePath();
        } else {
            const QFileInfo info(QDir(directory()).filePath(QDir::fromNativeSeparators(typed)));
            // A typed name that is nowhere: the dialog says so itself.
            if (!info.exists()) return QFileDialog::accept();
            chosen << info.absoluteFilePath();
        }
    }
    m_chosen = chosen;
    QDialog::accept();
}

QStringList chooseImportURLs(l10n::AppLanguage language, QWidget* parent)
{
    ImportPanel panel(language, parent);
    if (panel.exec() != QDialog::Accepted) return {};
    return panel.chosenPaths();
}

} // namespace borealith::browser
