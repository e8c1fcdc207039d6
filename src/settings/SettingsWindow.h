#pragma once

// The settings window: a sidebar of pages (general, default export, library, about) and the
// selected page under its title. It follows the chosen language and appearance at once, asks
// before each library maintenance action and reports the outcome in an alert, and refreshes
// the storage figures whenever it is shown.
//
// The app creates one for the life of the process with its app-wide stores and shows it on
// demand (Ctrl+,):
//
//   m_settings = std::make_unique<settings::SettingsWindow>(preferences, versionStore, library, updater);
//   connect(preferencesAction, &QAction::triggered, [this] { m_settings->showWindow(); });
//
// Main thread only.

#include "l10n/AppLanguage.h"
#include "platform/observation/ObservationToken.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsDestination.h"
#include "settings/StorageMaintenance.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QMessageBox;
class QScrollArea;

namespace borealith::ui {
class AppearanceBinding;
}

namespace borealith::settings {

class SettingsSidebar;

class SettingsWindow : public QWidget {
public:
    SettingsWindow(appcore::AppPreferences& preferences, updates::VersionStore& versionStore,
                   library::PhotoLibraryStore& library, updates::Updater& updater, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // Shows the window (on the general page when it was closed) and brings it to the front.
    void showWindow();

    SettingsDestination selection() const { return m_selection; }
    void select(SettingsDestination destination);
    QWidget* currentPage() const { return m_page; }
    SettingsSidebar* sidebar() const { return m_sidebar; }

    // Asks to confirm `action`; on confirmation runs it on the library store, whose outcome
    // message then shows in the storage alert.
    void confirmMaintenance(MaintenanceAction action);
    QMessageBox* openConfirmation() const { return m_confirmation; }
    QMessageBox* openStorageAlert() const { return m_storageAlert; }

    // Replaces the file manager (tests).
    void setRevealInFileManager(std::function<void(const QList<QString>&)> reveal);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void retranslate();
    void rebuildPage();
    void showStorageMessage(const std::optional<QString>& message);

    SettingsContext m_context;
    SettingsDestination m_selection = SettingsDestination::general;
    l10n::AppLanguage m_language;
    ui::AppearanceBinding* m_appearance = nullptr;
    SettingsSidebar* m_sidebar = nullptr;
    QLabel* m_header = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPointer<QWidget> m_page;
    QPointer<QMessageBox> m_confirmation;
    QPointer<QMessageBox> m_storageAlert;
    QPointer<QWidget> m_openedFrom; // the window active when the settings were shown
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::settings
