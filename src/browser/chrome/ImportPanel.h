#pragma once

// The panel in which the user picks what to import: photo files, folders, or both at once. One
// dialog takes files and folders together, so it is the toolkit's own file dialog (the desktop's
// native one cannot mix them). Import adds what is selected, files as files and folders as
// folders (a selected folder is imported, not opened); with nothing selected it chooses the file
// or folder typed, else the folder the user has navigated into, as the desktop's folder choosers
// do. Return in the name field with a folder typed goes into that folder, as in every file
// chooser, and closes the completion list. The panel only reads: it offers no new folder,
// renaming or deleting, and its button says "Import" whatever is selected. Its type column is
// written in the panel's language. Main thread only.

#include "l10n/AppLanguage.h"

#include <QFileDialog>
#include <QStringList>

class QAbstractItemView;

namespace borealith::browser {

class ImportPanel : public QFileDialog {
    Q_OBJECT
public:
    // Its title, filter and button are written in `language`.
    explicit ImportPanel(l10n::AppLanguage language, QWidget* parent = nullptr);

    // The chosen paths, in the panel's order, once it was accepted.
    const QStringList& chosenPaths() const { return m_chosen; }

    void accept() override;

private:
    QAbstractItemView* activeView() const;
    QStringList selectedPaths() const;
    QString typedText() const;
    void keepAcceptButton();
    bool enterTypedFolderOnReturn();
    void closeCompletions();

    QString m_acceptTitle;
    QStringList m_chosen;
};

// Runs the import panel modally; the chosen paths, or an empty list when it was cancelled.
QStringList chooseImportURLs(l10n::AppLanguage language, QWidget* parent = nullptr);

} // namespace borealith::browser
