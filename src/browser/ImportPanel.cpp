/*
 * Lets the user pick photos and folders together in one dialog, which Qt's file dialog does not do
 * by itself. It reaches into the dialog's child widgets by name, keeps the Open button enabled,
 * and replaces `accept` so that folders are returned instead of entered. `chooseImportURLs` runs
 * the panel and hands back the paths that `accept` stored.
 */
#include "browser/ImportPanel.h"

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

#include <algorithm>

namespace borealith::browser {

namespace {

QString photoFilter()
{
    QStringList patterns;
    for (const QString& extension : photo::PhotoFormats::supportedExtensions()) patterns << "*." + extension;
    // Sorted so that the filter text does not depend on the order in which the extensions are
    // supplied.
    std::sort(patterns.begin(), patterns.end());
    return l10n::AppL10n::format(QStringLiteral("照片 (%@)"), l10n::currentAppLanguage(),
                                 patterns.join(QLatin1Char(' ')));
}

} // namespace

ImportPanel::ImportPanel(QWidget* parent) : QFileDialog(parent)
{
    // The child widgets looked up by name below exist only in Qt's own dialog, not in the
    // platform's native one.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters({photoFilter(), QStringLiteral("* (*)")});
    setDirectory(ui::picturesFolder());
    setLabelText(QFileDialog::Accept, l10n::AppL10n::string(QStringLiteral("导入"), l10n::currentAppLanguage()));
    setWindowTitle(QStringLiteral("选择照片文件、目录，或混合选择"));
    setObjectName(QStringLiteral("import-panel"));

    // Both views are prepared because the user can switch between list and detail while the dialog
    // is open.
    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name))) {
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
            if (view->selectionModel())
                connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                        &ImportPanel::keepAcceptEnabled);
        }
    }
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        connect(edit, &QLineEdit::textChanged, this, &ImportPanel::keepAcceptEnabled);
    connect(this, &QFileDialog::directoryEntered, this, &ImportPanel::keepAcceptEnabled);
    connect(this, &QFileDialog::currentChanged, this, &ImportPanel::keepAcceptEnabled);
    // Runs once the event loop turns, after the dialog has set up its initial button state.
    QTimer::singleShot(0, this, &ImportPanel::keepAcceptEnabled);
}

void ImportPanel::keepAcceptEnabled()
{
    // The dialog disables Open while nothing is selected; here that chooses the current folder.
    if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (QPushButton* open = buttons->button(QDialogButtonBox::Open)) open->setEnabled(true);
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
    // Any other kind of model yields no paths, and `accept` then falls back to the typed name.
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    if (!model || !view->selectionModel()) return paths;
    QModelIndexList rows = view->selectionModel()->selectedRows();
    // The selection model need not report rows in display order; sorting restores it.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows) paths << model->filePath(row);
    return paths;
}

void ImportPanel::accept()
{
    // Selected rows come first, then the typed name, and with neither the folder on show.
    QStringList chosen = selectedPaths();
    if (chosen.isEmpty()) {
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text().trimmed() : QString();
        if (typed.isEmpty()) {
            chosen << directory().absolutePath();
        } else {
            // A relative name is resolved against the folder on show, so "b" in /a becomes /a/b,
            // while an absolute path is kept as it is.
            const QFileInfo info(QDir(directory()).filePath(QDir::fromNativeSeparators(typed)));
            // A typed name that is nowhere: the dialog says so itself.
            if (!info.exists()) return QFileDialog::accept();
            chosen << info.absoluteFilePath();
        }
    }
    m_chosen = chosen;
    // Skips `QFileDialog::accept`, which would open a chosen folder in the dialog instead of
    // finishing with it.
    QDialog::accept();
}

QStringList chooseImportURLs(QWidget* parent)
{
    ImportPanel panel(parent);
    // Cancelling gives an empty list, so callers can take empty as nothing to import.
    if (panel.exec() != QDialog::Accepted) return {};
    return panel.chosenPaths();
}

} // namespace borealith::browser
