#pragma once

// The share picker on Linux: a menu offering to reveal the shared files in the file manager, open
// them with the default application, or copy their paths. It opens under the button that asked
// for it (the one the keyboard belongs to, disabled while the files are written), else over the
// window's top-right corner; when it closes the keyboard goes back to that button.

#include "l10n/AppLanguage.h"
#include "render/SharePresenter.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace borealith::framing {

class SharePickerMenu : public render::SharePicker {
public:
    // `window` gives the window to show the menu over (default: the active window), `language`
    // the language of its items (default: Simplified Chinese).
    explicit SharePickerMenu(std::function<QWidget*()> window = {},
                             std::function<l10n::AppLanguage()> language = {});

    bool show(std::shared_ptr<render::ShareSession> session) override;

    // The three actions, also used by tests. Each gives the failure's description, or an empty
    // text on success: the reveal through `done` once the file manager answered, the others at once.
    static void revealInFileManager(const QList<QString>& paths, std::function<void(const QString&)> done);
    static QString openWithDefaultApplication(const QList<QString>& paths);
    static QString copyPaths(const QList<QString>& paths);

private:
    std::function<QWidget*()> m_window;
    std::function<l10n::AppLanguage()> m_language;
};

} // namespace borealith::framing
