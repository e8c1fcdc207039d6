#pragma once

// The windows the update code opens, behind functions so tests can stand in for them: a modal
// alert with one button, the release-notes window, and a web page in the user's browser.

#include "l10n/AppLanguage.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace borealith::updates {

struct UpdateUi {
    // Returns when the user has closed the alert.
    std::function<void(const QString& title, const QString& message)> showAlert;
    // Opens (or brings forward) the release-notes window; `completion` gets true for install.
    std::function<void(const QString& version, const QString& notesHtml, std::function<void(bool)> completion)>
        showNotes;
    // Only http and https addresses are handed on.
    std::function<void(const QUrl& url)> openWebPage;
    // The language of the alerts and the release-notes window.
    std::function<l10n::AppLanguage()> language = [] { return l10n::AppLanguage::simplifiedChinese; };

    // The real alert, the release-notes window and the desktop's browser.
    static UpdateUi standard(std::function<l10n::AppLanguage()> language);
};

} // namespace borealith::updates
