#pragma once

// The contact-sheet window: a window-modal dialog over the main window with a live preview of
// the sheet's pages, the settings form, and a bottom bar with the photo count, Cancel and
// Export. An export ends with a notice: where the pages went, with the button that shows them in
// the file manager (the window closes once it is read), or why it stopped.
//
// How the window shell opens it — the content controller's contact-sheet command calls, with
// the ids selected in the library model, in their order:
//
//   contactsheet::openContactSheet(selectedIDs, stores.library, stores.preferences, window());
//
// Nothing opens for an empty list. The window deletes itself when it closes; the stores must
// outlive it (they are the app-wide stores). Photos that are not in the library's current list
// are left out; the rest are sorted in sheet order. The window is written in the preferences'
// language and rewritten when it changes while the window is open.

#include "l10n/AppLanguage.h"
#include "platform/observation/ObservationToken.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;

namespace borealith::appcore {
class AppPreferences;
}
namespace borealith::imaging {
class PhotoImageLoader;
}
namespace borealith::library {
class PhotoLibraryStore;
}
namespace borealith::platform {
class UserDefaults;
}

namespace borealith::contactsheet {

class ContactSheetModel;
class ContactSheetExportPanels;

class ContactSheetWindow : public QDialog {
public:
    // `language` reads the interface language, observed: a change rewrites the window's texts.
    // `panels` replaces the desktop's dialogs (tests); the window keeps it.
    ContactSheetWindow(QList<QUuid> photoIDs, library::PhotoLibraryStore& library, imaging::PhotoImageLoader& images,
                       platform::UserDefaults& defaults, std::function<l10n::AppLanguage()> language,
                       QWidget* parent = nullptr, std::unique_ptr<ContactSheetExportPanels> panels = nullptr);
    ~ContactSheetWindow() override;

    ContactSheetModel& model() { return *m_model; }

    // Escape and Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Builds the preview, the form and the bottom bar in the current language, replacing those
    // built before.
    void rebuild();
    QWidget* makeBottomBar();
    void refresh();
    void showNotice(const QString& notice);

    std::function<l10n::AppLanguage()> m_languageSource;
    l10n::AppLanguage m_language;
    std::unique_ptr<ContactSheetExportPanels> m_panels;
    // Declared after the panels: going first, it stops an export before the panels go.
    std::unique_ptr<ContactSheetModel> m_model;
    QWidget* m_body = nullptr;
    QLabel* m_count = nullptr;
    QProgressBar* m_exporting = nullptr;
    QPushButton* m_export = nullptr;
    QPointer<QMessageBox> m_alert;
    std::vector<platform::ObservationToken> m_tokens;
    std::vector<platform::ObservationToken> m_bodyTokens; // those of the widgets rebuild() replaces
};

// Opens the window over `parent` for the photos; none for an empty list.
ContactSheetWindow* openContactSheet(const QList<QUuid>& photoIDs, library::PhotoLibraryStore& library,
                                     appcore::AppPreferences& preferences, QWidget* parent);

} // namespace borealith::contactsheet
