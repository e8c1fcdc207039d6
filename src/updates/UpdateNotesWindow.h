#pragma once

// The window that shows a downloaded update's release notes and asks whether to install now
// ("安装并重新打开", Return) or later ("稍后", Escape). At most one is open: show() while one is
// open only brings it forward. The completion runs exactly once: true for install, false for
// later or for closing the window.
//
// The notes are shown as rich text that loads nothing, neither remote nor local; a click on an
// http or https link opens it in the user's browser, any other link does nothing.

#include "l10n/AppLanguage.h"

#include <QDialog>

#include <functional>

class QTextBrowser;

namespace borealith::updates {

class UpdateNotesWindow : public QDialog {
public:
    using Completion = std::function<void(bool install)>;

    static void show(const QString& version, const QString& notesHtml, Completion completion,
                     l10n::AppLanguage language);
    // The open window, or none.
    static UpdateNotesWindow* current();

    UpdateNotesWindow(const QString& version, const QString& notesHtml, Completion completion,
                      l10n::AppLanguage language);
    ~UpdateNotesWindow() override;

    QTextBrowser* notesView() const { return m_notes; }

    void laterClicked() { finish(false); }
    void installClicked() { finish(true); }

protected:
    void reject() override; // Escape
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(bool install);

    Completion m_completion;
    bool m_didFinish = false;
    QTextBrowser* m_notes = nullptr;
};

} // namespace borealith::updates
