/*
 * Turns registered commands into Qt actions in two ways. The constructor makes lasting actions for
 * fixed commands that stand in the menu bar or have window or application keys, and refresh()
 * keeps their titles and states current. The menu functions build new items for a place and a
 * target on each call. Both kinds carry their command's id in a property, through which
 * commandOf() leads back to the command. An event filter settles whether a key pressed in a text
 * field goes to the field or to a lasting action.
 */
#include "ui/commands/CommandActions.h"

#include "appcore/commands/CommandShortcuts.h"
#include "ui/commands/MenuItem.h"
#include "ui/commands/TextFieldEditing.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace borealith::ui {

namespace {

const char* const kCommandProperty = "borealithCommand";

// The commands whose keys a focused text field keeps for itself.
bool isTextEditingCommand(const QString& id)
{
    static const QStringList editing{QStringLiteral("undo"),  QStringLiteral("redo"),
                                     QStringLiteral("cut"),   QStringLiteral("copy"),
                                     QStringLiteral("paste"), QStringLiteral("edit-select-all")};
    return editing.contains(id);
}

// Undo and redo are the field's only while it has typing of its own to take back: with none,
// the keys reach the window's history, as in a window whose fields share its history.
bool fieldKeepsKeyOf(const QString& id, QWidget* field)
{
    if (!isTextEditingCommand(id)) return false;
    if (id == QLatin1String("undo")) return canEdit(field, TextEdit::undo);
    if (id == QLatin1String("redo")) return canEdit(field, TextEdit::redo);
    // Cut, copy, paste and select all stay with the field even when it could do nothing with them
    // at the moment.
    return true;
}

// The title with the command's first key shown beside it, the way a menu shows a shortcut
// without binding it.
void showShortcut(QAction* item, const QString& id)
{
    const QList<QKeySequence> keys = appcore::commandShortcuts(id);
    if (keys.isEmpty()) return;
    item->setShortcut(keys.first());
    // Only while its menu is open: the window's action owns the key everywhere else.
    item->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

CommandActions::CommandActions(const appcore::CommandRegistry& registry, QWidget* window,
                               std::function<l10n::AppLanguage()> language)
    : QObject(window),
      m_registry(registry),
      m_window(window),
      m_language(std::move(language))
{
    for (const appcore::Command* command : m_registry.fixedCommands()) {
        const bool inMenuBar = command->places.testFlag(appcore::CommandPlace::menuBar);
        const std::optional<appcore::KeyScope> scope = appcore::commandKeyScope(command->id);
        // An empty scope equals neither value, so a command without one gets an action only
        // through the menu bar.
        const bool hasWindowKeys = scope == appcore::KeyScope::window || scope == appcore::KeyScope::application;
        if (inMenuBar || hasWindowKeys) m_actions.push_back(makeAction(*command));
    }
    qApp->installEventFilter(this);
    // Rules that depend on the focused widget are read again whenever the focus moves.
    connect(qApp, &QApplication::focusChanged, this, &CommandActions::refresh);
    // Created last, because its callback walks the actions made above.
    m_token.emplace([this] { refresh(); });
}

CommandActions::~CommandActions()
{
    // Ended before the members are destroyed, so that no refresh can run on a half-destroyed
    // object.
    m_token.reset();
}

QAction* CommandActions::makeAction(const appcore::Command& command)
{
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("menu-") + command.id);
    action->setProperty(kCommandProperty, command.id);
    const std::optional<appcore::KeyScope> scope = appcore::commandKeyScope(command.id);
    if (scope == appcore::KeyScope::window || scope == appcore::KeyScope::application) {
        action->setShortcuts(appcore::commandShortcuts(command.id));
        action->setShortcutContext(scope == appcore::KeyScope::application ? Qt::ApplicationShortcut
                                                                           : Qt::WindowShortcut);
        // Qt honours a shortcut only if its action belongs to a widget; adding it to the window
        // makes the key work without any menu.
        m_window->addAction(action);
    }
    if (command.isChecked) action->setCheckable(true);
    if (!command.icon.isNull()) action->setIcon(command.icon);
    // The handler keeps the id and looks the command up when triggered, so it holds no reference
    // to the one passed in here.
    const QString id = command.id;
    connect(action, &QAction::triggered, this, [this, id] {
        // The rule is read again: the action's enabled state may be a turn behind.
        if (const appcore::Command* found = m_registry.fixed(id)) found->perform({}, appcore::CommandPlace::menuBar);
        // Qt flips a checkable action by itself before this handler runs; the refresh puts back
        // what the command reports.
        refresh();
    });
    return action;
}

// Null when the command is unknown or got no lasting action in the constructor.
QAction* CommandActions::action(const QString& id) const
{
    for (QAction* action : m_actions)
        if (commandOf(action) == id) return action;
    return nullptr;
}

void CommandActions::refresh()
{
    const l10n::AppLanguage language = m_language();
    for (QAction* action : m_actions) {
        const appcore::Command* command = m_registry.fixed(commandOf(action));
        // An action whose command is no longer found keeps its last title and state.
        if (!command) continue;
        action->setText(command->titleFor({}, appcore::CommandPlace::menuBar).translated(language));
        action->setEnabled(command->enabledFor({}, appcore::CommandPlace::menuBar));
        if (action->isCheckable()) action->setChecked(command->checked());
    }
}

// Builds an item and, by calling itself for the entries, any submenus below it. The item has no
// parent yet, so the caller takes it over. Null means that the command has a submenu with nothing
// to offer.
MenuItem* CommandActions::makeItem(const appcore::Command& command, appcore::CommandPlace place,
                                   const appcore::CommandTarget& target) const
{
    const QString title = command.titleFor(target, place).translated(m_language());
    // The handler captures copies of the command and target, because menuItem() passes a local
    // command that is gone once it returns.
    auto* item = new MenuItem(
        title, [command, target, place] { command.perform(target, place); }, command.checked(),
        command.enabledFor(target, place));
    item->setProperty(kCommandProperty, command.id);
    item->withIdentifier(command.identifierIn(place));
    if (!command.icon.isNull())
        item->setIcon(command.icon);
    else if (const QString symbol = command.symbolIn(place); !symbol.isEmpty())
        item->withSymbol(symbol);
    showShortcut(item, command.id);
    if (command.submenu) {
        std::vector<MenuItem*> entries;
        // An entry drops out when it is not offered here or when its own submenu turns out empty,
        // so emptiness passes upwards level by level.
        for (const appcore::Command& entry : command.submenu(target))
            if (MenuItem* made = entry.offeredIn(place, target) ? makeItem(entry, place, target) : nullptr)
                entries.push_back(made);
        if (entries.empty()) { // nothing to choose from: no item at all
            delete item;
            return nullptr;
        }
        QMenu* submenu = ui::makeMenu(entries).release();
        submenu->setTitle(title);
        item->setMenu(submenu);
        // QAction::setMenu() does not take ownership, so the submenu is tied to the item's end
        // here.
        QObject::connect(item, &QObject::destroyed, submenu, &QObject::deleteLater);
    }
    return item;
}

MenuItem* CommandActions::menuItem(appcore::CommandPlace place, const QString& id,
                                   const appcore::CommandTarget& target) const
{
    const std::optional<appcore::Command> command = m_registry.find(id);
    if (!command || !command->offeredIn(place, target)) return nullptr;
    return makeItem(*command, place, target);
}

std::vector<MenuItem*> CommandActions::menuItems(appcore::CommandPlace place, const QStringList& ids,
                                                 const appcore::CommandTarget& target) const
{
    std::vector<MenuItem*> items;
    bool separatorPending = false;
    for (const QString& id : ids) {
        if (id == QLatin1String(separator)) {
            // A separator is only noted here and is added with the next item that really appears.
            // Thus separator, a, separator, separator, b, separator gives a, separator, b, with
            // none at the ends or doubled.
            separatorPending = !items.empty();
            continue;
        }
        MenuItem* item = menuItem(place, id, target);
        // The pending separator survives a skipped item and still divides its neighbours.
        if (!item) continue;
        if (separatorPending) items.push_back(MenuItem::separator());
        separatorPending = false;
        items.push_back(item);
    }
    return items;
}

std::unique_ptr<QMenu> CommandActions::makeMenu(appcore::CommandPlace place, const QStringList& ids,
                                                const appcore::CommandTarget& target, QWidget* parent) const
{
    return ui::makeMenu(menuItems(place, ids, target), parent);
}

void CommandActions::fillMenu(QMenu* menu, appcore::CommandPlace place, const QStringList& ids,
                              const appcore::CommandTarget& target) const
{
    menu->clear(); // deletes the items it owns
    for (MenuItem* item : menuItems(place, ids, target)) {
        // QMenu::addAction() does not take ownership of an existing action; with the menu as
        // parent, the item is deleted by the next clear() or with the menu.
        item->setParent(menu);
        menu->addAction(item);
    }
}

QString CommandActions::commandOf(const QAction* action)
{
    // Empty for a null action and for one that carries no command id.
    return action ? action->property(kCommandProperty).toString() : QString();
}

bool CommandActions::keyBeatsTextField(QKeyCombination key, QWidget* field) const
{
    const QKeySequence pressed(key);
    for (QAction* action : m_actions) {
        // A disabled action claims no key, so the field may use it.
        if (!action->isEnabled() || fieldKeepsKeyOf(commandOf(action), field)) continue;
        // Whole sequences are compared, so a shortcut of two successive key presses does not match
        // a single one.
        for (const QKeySequence& bound : action->shortcuts())
            if (bound == pressed) return true;
    }
    return false;
}

bool CommandActions::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries shortcuts; a widget that
    // accepts it gets the key as ordinary typing.
    if (event->type() != QEvent::ShortcutOverride || !m_window) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of the whole application, and an override also travels up through
    // parents. Only the focused widget of this window counts, so one window's actions do not
    // decide for another's fields.
    if (!widget || widget->window() != m_window->window() || widget != QApplication::focusWidget()) return false;
    QWidget* field = focusedTextField();
    if (!field) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!keyBeatsTextField(key->keyCombination(), field)) return false;
    // Not taken by the field: the window's shortcut runs instead.
    event->ignore();
    // Filtering the event out keeps the field from accepting it, which would turn the shortcut
    // into typing.
    return true;
}

} // namespace borealith::ui
