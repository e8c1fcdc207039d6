#pragma once

// A window's commands as Qt actions. Each fixed command of the registry that the menu bar offers,
// or that has window or application keys, gets one QAction, titled in the user's language, bound
// to its keys from the shortcut table, enabled and checked as its rules say, and kept so as the
// window's state changes. The menu bar shows these actions; context menus get items made for the
// photos they were opened on.
//
// A focused text field keeps its editing keys (undo, redo, cut, copy, paste, select all); the
// window's other keys win over a field's own use of them, so Ctrl+K opens the palette from a
// text editor instead of deleting to the end of the line.
//
//   auto* actions = new CommandActions(registry, shell, [prefs] { return prefs->language(); });
//   viewMenu->addAction(actions->action(QStringLiteral("sidebar")));
//   auto menu = actions->makeMenu(CommandPlace::photoMenu, {"copy", "-", "favorite"}, {photo.id}, browser);
//
// Main thread only.

#include "appcore/commands/CommandRegistry.h"
#include "l10n/AppLanguage.h"
#include "platform/observation/ObservationToken.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace borealith::ui {

class MenuItem;

class CommandActions : public QObject {
    Q_OBJECT
public:
    static constexpr const char* separator = "-";

    CommandActions(const appcore::CommandRegistry& registry, QWidget* window,
                   std::function<l10n::AppLanguage()> language);
    ~CommandActions() override;

    const appcore::CommandRegistry& registry() const { return m_registry; }
    l10n::AppLanguage language() const { return m_language(); }

    // The action of a fixed command, null when it has none. Actions are enabled as the menu bar
    // offers their commands; their keys run them the same.
    QAction* action(const QString& id) const;
    const std::vector<QAction*>& actions() const { return m_actions; }

    // A menu item in `place` for a command acting on `target`, with its state as of now; null
    // when the command is unknown, not offered for the target, or opens a submenu with nothing in it.
    MenuItem* menuItem(appcore::CommandPlace place, const QString& id, const appcore::CommandTarget& target = {}) const;
    // A menu in `place` of the commands `ids` acting on `target`, "-" marking a separator;
    // commands not offered are left out, and so are separators that would stand first, last or twice.
    std::unique_ptr<QMenu> makeMenu(appcore::CommandPlace place, const QStringList& ids,
                                    const appcore::CommandTarget& target, QWidget* parent = nullptr) const;
    // The same items put into `menu` in place of what it held (a menu filled as it opens).
    void fillMenu(QMenu* menu, appcore::CommandPlace place, const QStringList& ids,
                  const appcore::CommandTarget& target = {}) const;

    // Reads every title, enabled and checked state again. They follow observed state by
    // themselves; menus call this as they open for what is not observed (the focus, the
    // clipboard).
    void refresh();

    // The command an action or menu item runs; empty for any other action.
    static QString commandOf(const QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* makeAction(const appcore::Command& command);
    // Null for a submenu with no entries.
    MenuItem* makeItem(const appcore::Command& command, appcore::CommandPlace place,
                       const appcore::CommandTarget& target) const;
    std::vector<MenuItem*> menuItems(appcore::CommandPlace place, const QStringList& ids,
                                     const appcore::CommandTarget& target) const;
    bool keyBeatsTextField(QKeyCombination key, QWidget* field) const;

    const appcore::CommandRegistry& m_registry;
    QPointer<QWidget> m_window;
    std::function<l10n::AppLanguage()> m_language;
    std::vector<QAction*> m_actions;
    std::optional<platform::ObservationToken> m_token;
};

} // namespace borealith::ui
