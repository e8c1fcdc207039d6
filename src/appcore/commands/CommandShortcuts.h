#pragma once

// The one table of keyboard shortcuts: which keys run which command, and where in the window
// they work. Menus show a command's first key, the palette shows it in a row's tooltip, the
// window's actions bind the window and application keys, and the stage and the selection bar
// look up their own keys here. No key is bound anywhere else.
//
//   commandShortcuts(QStringLiteral("redo"));                       // Ctrl+Shift+Z, Ctrl+Y
//   commandForKey(event->keyCombination(), KeyScope::stage);        // "stage-next" for →

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace borealith::appcore {

// Where a key works. Window and application keys work whatever has the focus in the window,
// except the editing keys a text field keeps; the others only where they say.
enum class KeyScope {
    application, // every window of the app
    window, // the main window
    stage, // the stage with the focus (the template strip hands it the keys it does not use)
    selectionBar, // while the library's selection bar shows
    unhandled, // a key that nothing in the window took
};

struct ShortcutBinding {
    QString command;
    KeyScope scope;
    QList<QKeySequence> keys; // the first is the one shown
};

// Every binding, in menu order.
const std::vector<ShortcutBinding>& shortcutTable();

// The keys of `command` in `scope` (its window or application keys when no scope is given).
QList<QKeySequence> commandShortcuts(const QString& command);
QList<QKeySequence> commandShortcuts(const QString& command, KeyScope scope);
// The scope of a command's window or application keys; none for a command without such keys.
std::optional<KeyScope> commandKeyScope(const QString& command);
// The command that `key` runs in `scope`, none when the key runs nothing there.
std::optional<QString> commandForKey(QKeyCombination key, KeyScope scope);
// Whether `key` (whatever the modifiers) is one of the keys of `command` in `scope`: a key held
// down runs its command until the key is released.
bool isCommandKey(Qt::Key key, const QString& command, KeyScope scope);
// A command's first key as the palette and menus show it ("Ctrl+K", "→"); empty when it has none.
QString shortcutText(const QString& command);

} // namespace borealith::appcore
