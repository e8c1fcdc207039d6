/*
 * Builds a window's menu bar from lists of command identifiers and keeps its titles and submenu
 * states current. The constructor makes each menu through addCommandMenu, which looks the
 * identifiers up in the window's command actions and leaves the untranslated title and the access
 * letter on the menu as dynamic properties. applyTitles reads those properties back to set the
 * titles in the preferences' language. applySubmenuStates follows changes of the actions and
 * updates the submenus recorded in m_submenus.
 */
#include "app/AppMenuBar.h"

#include "appcore/AppPreferences.h"
#include "l10n/AppL10n.h"
#include "shell/commands/MenuLayouts.h"
#include "ui/commands/CommandActions.h"
#include "ui/accessibility/Mnemonic.h"

#include <QMenu>

namespace borealith::app {

namespace {

// addCommandMenu writes these dynamic properties and applyTitles reads them, so both must use the
// same names.
const char* const kTitleKey = "borealithTitleKey";
const char* const kMnemonic = "borealithMnemonic";

// The access key of each menu, by identifier: Alt and the letter open it.
char mnemonicOf(const QString& identifier)
{
    static const std::pair<const char*, char> keys[] = {
        {"menu-file", 'F'}, {"menu-edit", 'E'}, {"menu-view", 'V'}, {"menu-photos", 'P'},
        {"menu-help", 'H'}, {"menu-sort", 'S'}, {"menu-density", 'T'},
    };
    for (const auto& [name, letter] : keys)
        if (identifier == QLatin1String(name)) return letter;
    // Zero stands for no access key: addCommandMenu then sets no mnemonic property and the title
    // is shown plain.
    return 0;
}

} // namespace

AppMenuBar::AppMenuBar(ui::CommandActions& actions, appcore::AppPreferences& preferences, QWidget* parent)
    : QMenuBar(parent),
      m_actions(actions),
      m_preferences(preferences)
{
    setObjectName(QStringLiteral("menu-bar"));
    const QString separator = QString::fromLatin1(ui::CommandActions::separator);
    addCommandMenu(this, QStringLiteral("menu-file"), L10N_KEY("文件"),
                   {"add-directory", "import", separator, "export", separator, "settings", separator, "quit"});
    addCommandMenu(this, QStringLiteral("menu-edit"), L10N_KEY("编辑"),
                   {"undo", "redo", separator, "cut", "copy", "paste", separator, "copy-frame-settings",
                    "paste-frame-settings", separator, "edit-select-all"});
    // The list ends with a separator because the two submenus are appended to this menu right
    // after it.
    QMenu* view = addCommandMenu(this, QStringLiteral("menu-view"), L10N_KEY("显示"),
                                 {"zoom-in", "zoom-out", "fit", separator, "sidebar", "palette", "mode-grid",
                                  "mode-canvas", "mode-infinity", separator, "inspector", separator});
    m_submenus.push_back(
        addCommandMenu(view, QStringLiteral("menu-sort"), L10N_KEY("照片排序"), shell::sortMenuCommands()));
    m_submenus.push_back(
        addCommandMenu(view, QStringLiteral("menu-density"), L10N_KEY("缩略图大小"), shell::densityMenuCommands()));
    addCommandMenu(this, QStringLiteral("menu-photos"), L10N_KEY("照片"),
                   {"select", "select-all", "clear-selection", separator, "copy-frame-settings", "paste-frame-settings",
                    "stage-frame"});
    addCommandMenu(this, QStringLiteral("menu-help"), L10N_KEY("帮助"),
                   {"guide", "changelog", separator, "support", separator, "check-updates"});
    // applyTitles goes over the menus that exist when it runs, so this comes after the last menu
    // has been added.
    m_tokens.emplace_back([this] { applyTitles(); });
    // The changed signal reports later changes only, so the first state has to be worked out here.
    applySubmenuStates();
}

AppMenuBar::~AppMenuBar() = default;

// An identifier the command actions do not know is skipped silently, so a misspelt one shows up
// only as a missing item.
QMenu* AppMenuBar::addCommandMenu(QWidget* parent, const QString& identifier, const QString& titleKey,
                                  const QStringList& commandIDs)
{
    // The raw key serves as the title until applyTitles replaces it.
    auto* menu = new QMenu(titleKey, parent);
    menu->setObjectName(identifier);
    menu->setProperty(kTitleKey, titleKey);
    if (const char letter = mnemonicOf(identifier)) menu->setProperty(kMnemonic, QString(QLatin1Char(letter)));
    for (const QString& id : commandIDs) {
        if (id == QLatin1String(ui::CommandActions::separator)) {
            menu->addSeparator();
        } else if (QAction* action = m_actions.action(id)) {
            menu->addAction(action);
            // A submenu is enabled while one of its items is.
            connect(action, &QAction::changed, this, &AppMenuBar::applySubmenuStates);
        }
    }
    // State that nothing announces (the focus, the clipboard, copied frame settings) is read as
    // the menu opens.
    connect(menu, &QMenu::aboutToShow, &m_actions, &ui::CommandActions::refresh);
    // The parent already owns the menu; addMenu only inserts it, and a menu bar and a menu each
    // have their own.
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        bar->addMenu(menu);
    else if (auto* owner = qobject_cast<QMenu*>(parent))
        owner->addMenu(menu);
    return menu;
}

QAction* AppMenuBar::action(const QString& commandID) const
{
    return m_actions.action(commandID);
}

// The search is recursive, so submenus inside the view menu are found too; the result is null for
// an unknown identifier.
QMenu* AppMenuBar::menu(const QString& identifier) const
{
    return findChild<QMenu*>(identifier);
}

void AppMenuBar::applyTitles()
{
    const l10n::AppLanguage language = m_preferences.language();
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("菜单栏"), language));
    for (QMenu* menu : findChildren<QMenu*>()) {
        const QVariant key = menu->property(kTitleKey);
        if (!key.isValid()) continue;
        const QString title = l10n::AppL10n::string(key.toString(), language);
        const QVariant letter = menu->property(kMnemonic);
        menu->setTitle(letter.isValid() ? ui::withMnemonic(title, letter.toString().at(0).toLatin1()) : title);
    }
}

// Runs when a command in any menu changes, since addCommandMenu connects them all. Enabling a
// submenu alters its own menu action, which is not connected, so this does not set itself off
// again.
void AppMenuBar::applySubmenuStates()
{
    for (QMenu* submenu : m_submenus) {
        const QList<QAction*> items = submenu->actions();
        submenu->setEnabled(std::any_of(items.begin(), items.end(), [](QAction* item) { return item->isEnabled(); }));
    }
}

} // namespace borealith::app
