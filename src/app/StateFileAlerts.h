#pragma once

// Tells the user, in the main window and in their language, when the app's own files let them
// down: a save that failed (a full disk, a folder that cannot be written), so changes are not
// lost without a word, and a settings file, the record of framed photos, framing drafts or the
// canvas layout found damaged, which was kept aside.
// Each is told once: a file that keeps failing is told again only after a save of it worked in
// between. Alerts wait for a window and come one after another.
//
// Main thread only; saves reported on other threads are brought over.

#include "l10n/AppLanguage.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/StateFileSaves.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <deque>
#include <functional>

namespace borealith::app {

class StateFileAlerts : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::function<l10n::AppLanguage()> language;
        // The window to show alerts on, or null while none is shown.
        std::function<QWidget*()> window;
    };

    explicit StateFileAlerts(Options options, QObject* parent = nullptr);
    ~StateFileAlerts() override;

    // Tells that the settings file was found damaged (at most once per process).
    void tellDamagedSettings(const platform::UserDefaults::DamagedFile& damaged);
    // Shows what waited for a window.
    void showPending();

    // The alert on screen, if any (tests).
    QMessageBox* openAlert() const { return m_open; }

    // The texts of an alert: its title, its text and its detail.
    struct Texts {
        QString title;
        QString text;
        QString detail;
    };
    static Texts failedSaveTexts(const platform::files::StateFileSave& save, l10n::AppLanguage language);
    static Texts damagedSettingsTexts(const platform::UserDefaults::DamagedFile& damaged, l10n::AppLanguage language);
    static Texts damagedFileTexts(const platform::files::DamagedStateFile& damaged, l10n::AppLanguage language);

private:
    static Texts damagedRecordsTexts(const platform::files::DamagedStateFile& damaged, l10n::AppLanguage language);
    static Texts damagedDraftsTexts(const platform::files::DamagedStateFile& damaged, l10n::AppLanguage language);
    static Texts damagedCanvasTexts(const platform::files::DamagedStateFile& damaged, l10n::AppLanguage language);

private:
    void noteSave(const platform::files::StateFileSave& save);
    void noteDamage(const platform::files::DamagedStateFile& damaged);

    Options m_options;
    int m_listener = 0;
    int m_damageListener = 0;
    QSet<int> m_failingFilesTold;
    QSet<int> m_damagedFilesTold;
    std::deque<std::function<Texts(l10n::AppLanguage)>> m_pending;
    QPointer<QMessageBox> m_open;
};

} // namespace borealith::app
