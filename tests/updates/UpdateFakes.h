#pragma once

// A stand-in update framework that records what the app asks of it, and a record of the
// windows the update code opens instead of opening them.

#include "updates/UpdateFramework.h"
#include "updates/UpdateUi.h"

#include <QStringList>

#include <vector>

namespace borealith::testing {

struct FakeFramework : updates::UpdateFramework {
    bool failStart = false;
    bool started = false;
    bool canCheck = true;
    std::optional<platform::Date> lastCheck;
    bool automatic = false;
    int backgroundChecks = 0;
    int userChecks = 0;
    std::function<void()> canCheckChanged;
    std::function<void()> lastCheckChanged;

    void start() override
    {
        if (failStart) throw std::runtime_error("no feed");
        started = true;
    }
    bool canCheckForUpdates() const override { return canCheck; }
    std::optional<platform::Date> lastUpdateCheckDate() const override { return lastCheck; }
    bool automaticallyChecksForUpdates() const override { return automatic; }
    void setAutomaticallyChecksForUpdates(bool value) override { automatic = value; }
    void checkForUpdatesInBackground() override { ++backgroundChecks; }
    void checkForUpdates() override { ++userChecks; }
    void setChangeHandlers(std::function<void()> canCheckHandler, std::function<void()> lastCheckHandler) override
    {
        canCheckChanged = std::move(canCheckHandler);
        lastCheckChanged = std::move(lastCheckHandler);
    }
};

// Records alerts, release-notes windows and opened pages; the notes' completions are kept so a
// test can answer them.
struct RecordedUi {
    QStringList alerts; // "title|message"
    struct Notes {
        QString version;
        QString html;
        std::function<void(bool)> completion;
    };
    std::vector<Notes> notes;
    std::vector<QUrl> openedPages;

    updates::UpdateUi ui()
    {
        updates::UpdateUi ui;
        ui.showAlert = [this](const QString& title, const QString& message) { alerts.append(title + "|" + message); };
        ui.showNotes = [this](const QString& version, const QString& html, std::function<void(bool)> completion) {
            notes.push_back({version, html, std::move(completion)});
        };
        ui.openWebPage = [this](const QUrl& url) { openedPages.push_back(url); };
        return ui;
    }
};

} // namespace borealith::testing
