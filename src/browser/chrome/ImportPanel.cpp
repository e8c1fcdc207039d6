#include "browser/chrome/ImportPanel.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "photo/PhotoFormat.h"
#include "ui/application/WindowDefaults.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace borealith::browser {

namespace {

QString photoFilter(l10n::AppLanguage language)
{
    QStringList patterns;
    for (const QString& extension : photo::PhotoFormats::supportedExtensions()) patterns << "*." + extension;
    std::sort(patterns.begin(), patterns.end());
    return l10n::AppL10n::format(QStringLiteral("照片 (%@)"), language, patterns.join(QLatin1Char(' ')));
}

// The type column in the panel's language: Qt's own catalogue has no text for its folders, and
// describes files in the system's language.
class PanelIconProvider : public QFileIconProvider {
public:
    explicit PanelIconProvider(l10n::AppLanguage language) : m_language(language) {}

    QString type(const QFileInfo& info) const override
    {
        if (info.isDir()) return l10n::AppL10n::string(QStringLiteral("文件夹"), m_language);
        const photo::PhotoFormat format = photo::PhotoFormats::fromFileName(info.fileName());
        if (info.isFile() && format != photo::PhotoFormat::unknown)
            return l10n::AppL10n::format(QStringLiteral("%@ 照片"), m_language, photo::PhotoFormats::rawValue(format));
        return QFileIconProvider::type(info);
    }

private:
    l10n::AppLanguage m_language;
};

// The dialog's model and its gatherer thread ask the provider until the very end of the dialog,
// and Qt takes no provider away: one per language lives for the process.
QFileIconProvider* iconProviderFor(l10n::AppLanguage language)
{
    static std::map<l10n::AppLanguage, QFileIconProvider*> providers;
    QFileIconProvider*& provider = providers[language];
    if (!provider) provider = new PanelIconProvider(language);
    return provider;
}

} // namespace

ImportPanel::ImportPanel(l10n::AppLanguage language, QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
    setIconProvider(iconProviderFor(language));
    if (auto* newFolder = findChild<QToolButton*>(QStringLiteral("newFolderButton"))) newFolder->hide();
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters({photoFilter(language), QStringLiteral("* (*)")});
    setDirectory(ui::picturesFolder());
    m_acceptTitle = l10n::AppL10n::string(QStringLiteral("导入"), language);
    setLabelText(QFileDialog::Accept, m_acceptTitle);
    setWindowTitle(l10n::AppL10n::string(QStringLiteral("选择照片文件、目录，或混合选择"), language));
    setObjectName(QStringLiteral("import-panel"));
    // Room for the names, sizes, types and dates of a photo folder without cutting them short.
    resize(900, 560);

    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name))) {
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
            if (view->selectionModel())
                connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                        &ImportPanel::keepAcceptButton);
        }
    }
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        connect(edit, &QLineEdit::textChanged, this, &ImportPanel::keepAcceptButton);
    }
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

QString ImportPanel::typedText() const
{
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit ? edit->text().trimmed() : QString();
}

// Return while typing in the name field ends the typing: a typed folder is gone into (the dialog
// never writes a folder's name there, so a folder there was typed). Import pressed (the button
// takes the focus when clicked or reached with Tab) imports it instead.
bool ImportPanel::enterTypedFolderOnReturn()
{
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = typedText();
    if (!edit || !edit->hasFocus() || typed.isEmpty()) return false;
    const QFileInfo info(QDir(directory()).filePath(QDir::fromNativeSeparators(typed)));
    if (!info.isDir()) return false;
    setDirectory(info.absoluteFilePath());
    edit->clear();
    closeCompletions();
    // The folder's listing arrives later and may offer its completions again.
    QTimer::singleShot(0, this, &ImportPanel::closeCompletions);
    return true;
}

// An open completion list takes the next click for itself, wherever it lands.
void ImportPanel::closeCompletions()
{
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit && edit->completer() && edit->completer()->popup()) edit->completer()->popup()->hide();
}

void ImportPanel::accept()
{
    if (enterTypedFolderOnReturn()) return;
    QStringList chosen = selectedPaths();
    if (chosen.isEmpty()) {
        const QString typed = typedText();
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
