/*
 * Builds the functions that open the real alert, notes window and browser page. The two windows
 * call the language function each time they open, so a changed choice shows in the next one.
 */
#include "updates/UpdateUi.h"

#include "l10n/AppL10n.h"
#include "updates/UpdateNotesWindow.h"
#include "updates/WebLink.h"

#include <QApplication>
#include <QMessageBox>

namespace borealith::updates {

UpdateUi UpdateUi::standard(std::function<l10n::AppLanguage()> language)
{
    UpdateUi ui;
    ui.language = language;
    ui.showAlert = [language](const QString& title, const QString& message) {
        QMessageBox alert(QApplication::activeWindow());
        alert.setIcon(QMessageBox::Information);
        alert.setText(title);
        alert.setInformativeText(message);
        alert.addButton(l10n::AppL10n::string(QStringLiteral("好"), language()), QMessageBox::AcceptRole);
        // Runs a nested event loop, so posted work can still run while the caller waits.
        alert.exec();
    };
    ui.showNotes = [language](const QString& version, const QString& notes, std::function<void(bool)> completion) {
        UpdateNotesWindow::show(version, notes, std::move(completion), language());
    };
    ui.openWebPage = [](const QUrl& url) { openWebLink(url); };
    return ui;
}

} // namespace borealith::updates
