/*
 * Keeps the window's commands in one registry and turns them into palette entries, menus and key
 * handling. The constructor fills the registry through the declare methods and then makes the
 * actions that build menus from it. Closures handed out may outlive the object, so they carry a
 * weak handle that live() resolves first. A command's target may be empty; frame() and photosFor()
 * then settle which photos are meant from the stage or the selection.
 */
#include "shell/commands/WindowCommands.h"

#include "appcore/AppCommandContext.h"
#include "appcore/AppPreferences.h"
#include "appcore/commands/CommandShortcuts.h"
#include "browser/model/LibraryModel.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"
#include "shell/commands/CommandWindow.h"
#include "ui/commands/CommandActions.h"

#include <QMenu>

namespace borealith::shell {

namespace {

using appcore::CommandPlace;
using appcore::CommandTarget;

// The context menus, as command ids in order; "-" separates groups, and what a command does not
// offer for the photos (or the stage's state) is left out.
const QStringList& photoMenuCommands()
{
    static const QStringList ids{"reload-thumbnail", "-", "open", "stage-frame", "-", "copy", "copy-path",
                                 "copy-parameters", "-", "favorite", "reveal", "open-with", "-", "select"};
    return ids;
}

const QStringList& batchPhotoMenuCommands()
{
    static const QStringList ids{"copy", "favorite", "reveal", "-", "stage-frame", "contact-sheet"};
    return ids;
}

const QStringList& stageMenuCommands()
{
    static const QStringList ids{
        "finish-framing", "-",     "copy-frame-settings", "paste-frame-settings", "center-photo", "stage-frame", "-",
        "favorite",       "reveal"};
    return ids;
}

} // namespace

// m_self is made before the declare calls because the callbacks they create copy it as a weak
// handle; copied while still empty, it would leave them doing nothing for good.
WindowCommands::WindowCommands(CommandWindow& window, browser::LibraryModel& model,
                               std::shared_ptr<framing::UndoManager> history, Updates updates)
    : m_window(window),
      m_model(model),
      m_stores(model.stores()),
      m_history(std::move(history)),
      m_updates(std::move(updates)),
      m_self(std::make_shared<WindowCommands* const>(this))
{
    // The palette lists its commands in this order.
    declareStageCommands();
    declareBrowsingCommands();
    declareFileCommands();
    declarePhotosCommands();
    declareViewCommands();
    declareExportAndQuitCommands();
    declareEditCommands();
    declareHelpCommands();
    declarePhotoMenuCommands();
    declareLibraryMenuCommands();
    declareSidebarMenuCommands();
    // Made last, once the registry is filled. The language is fetched through a function, so a
    // change in the preferences is seen at the next call.
    m_actions = new ui::CommandActions(m_registry, m_window.widget(),
                                       [preferences = m_stores.preferences] { return preferences->language(); });
}

WindowCommands::~WindowCommands()
{
    // The actions read the commands: they go first.
    delete m_actions.data();
    // Drops the strong handle, so live() returns null from here on and closures still held
    // elsewhere do nothing.
    m_self.reset();
}

// The lock protects the handle, not the object, and ends on return. Use the pointer at once, on
// the thread that destroys the commands, and do not store it.
WindowCommands* WindowCommands::live(const Self& self)
{
    const auto commands = self.lock();
    return commands ? *commands : nullptr;
}

// For actions that need no target: the one passed in is ignored. The body may capture this or the
// window by reference, as it runs only while the commands are alive.
std::function<void(const CommandTarget&)> WindowCommands::weakly(std::function<void()> body) const
{
    return [self = Self(m_self), body = std::move(body)](const CommandTarget&) {
        if (live(self)) body();
    };
}

std::vector<PaletteCommand> WindowCommands::paletteCommands() const
{
    // Built afresh each time the palette opens, so that titles that depend on state (select,
    // favourites only) read as they are then.
    const auto language = m_stores.preferences->language();
    std::vector<PaletteCommand> commands;
    for (appcore::Command& command : m_registry.commands()) {
        if (!command.places.testFlag(CommandPlace::palette) || !command.offeredFor()) continue;
        const QString subtitle =
            command.subtitleKey.isEmpty() ? QString() : l10n::AppL10n::string(command.subtitleKey, language);
        // Braced values are evaluated from left to right, so the id, title and shortcut are read
        // before the last one moves the command into its closure. Placing the closure earlier
        // would read from a moved-from command.
        commands.push_back({command.id, command.titleFor({}, CommandPlace::palette).key, subtitle, command.symbol,
                            command.keywords, appcore::shortcutText(command.id),
                            [run = std::move(command)] { run.perform({}, CommandPlace::palette); }});
    }
    return commands;
}

// Returns true only when a command was run. A key without a command, an id not in the registry and
// a disabled command give false, so the caller can treat the key as not taken.
bool WindowCommands::runUnhandledKey(QKeyCombination keys) const
{
    const auto id = appcore::commandForKey(keys, appcore::KeyScope::unhandled);
    if (!id) return false;
    const appcore::Command* command = m_registry.fixed(*id);
    if (!command || !command->enabledFor()) return false;
    command->perform();
    return true;
}

// An id that is not found does nothing. Unlike runUnhandledKey(), this makes no enabled test of
// its own.
void WindowCommands::perform(const QString& id) const
{
    if (const appcore::Command* command = m_registry.fixed(id)) command->perform();
}

// Returns a maker, not a menu: layout() is called each time one is made, so a folder added in
// between is listed. The maker gives null once the commands are gone.
WindowCommands::Menu WindowCommands::menu(CommandPlace place, std::function<QStringList()> layout) const
{
    return [self = Self(m_self), place, layout = std::move(layout)](QWidget* parent) -> std::unique_ptr<QMenu> {
        WindowCommands* commands = live(self);
        if (!commands) return nullptr;
        return commands->makeMenu(place, layout(), {}, parent);
    };
}

std::unique_ptr<QMenu> WindowCommands::makeMenu(CommandPlace place, const QStringList& ids,
                                                const CommandTarget& target, QWidget* parent) const
{
    if (!m_actions) return nullptr;
    return m_actions->makeMenu(place, ids, target, parent);
}

std::unique_ptr<QMenu> WindowCommands::photoMenu(const QList<QUuid>& photos, QWidget* parent) const
{
    if (photos.isEmpty()) return nullptr;
    return makeMenu(CommandPlace::photoMenu, photos.size() >= 2 ? batchPhotoMenuCommands() : photoMenuCommands(),
                    photos, parent);
}

std::unique_ptr<QMenu> WindowCommands::stageMenu(QWidget* parent) const
{
    // The empty target leaves commands such as stage-frame to work on the photo on the stage.
    return makeMenu(CommandPlace::stageMenu, stageMenuCommands(), {}, parent);
}

void WindowCommands::fillFramingMenu(QMenu* menu, const QStringList& ids) const
{
    if (m_actions) m_actions->fillMenu(menu, CommandPlace::framingMenu, ids);
}

void WindowCommands::frame(const CommandTarget& target)
{
    // From a photo's menu: those photos. From the menu bar and its key: on the stage, start or
    // end framing the photo shown there; in the library, frame the selection.
    appcore::AppCommandContext& context = *m_stores.commandContext;
    // A target wins even while the stage is open. One photo opens the editor, three open the batch
    // editor.
    if (!target.isEmpty()) {
        context.setRequestedRoute(target.size() == 1 ? appcore::AppRoute::editor(target.first())
                                                     : appcore::AppRoute::batchEditor(target));
        return;
    }
    if (m_window.isStageOpen()) {
        m_window.toggleFraming();
        return;
    }
    // The selection goes to the batch editor even when it holds a single photo, unlike a target of
    // one.
    const QList<QUuid>& selected = m_model.selectedIDs();
    if (selected.isEmpty()) return;
    context.setRequestedRoute(appcore::AppRoute::batchEditor(selected));
}

void WindowCommands::setDisplayMode(browser::LibraryDisplayMode mode)
{
    if (m_window.isStageOpen()) m_window.leaveStage();
    m_model.setDisplayMode(mode);
}

// Tries the target, then the stage, then the selection. An open stage hides the selection: with
// five photos selected and one staged, the result is the staged one, and with none staged it is
// empty.
QList<QUuid> WindowCommands::photosFor(const CommandTarget& target) const
{
    if (!target.isEmpty()) return target;
    if (m_window.isStageOpen()) {
        if (const auto& staged = m_model.stagePhotoID()) return {*staged};
        return {};
    }
    return m_model.selectedIDs();
}

// Keeps the order of the ids but skips those the library no longer knows, so the result can be
// shorter than the input.
std::vector<photo::PhotoAsset> WindowCommands::photoAssets(const QList<QUuid>& ids) const
{
    std::vector<photo::PhotoAsset> photos;
    for (const QUuid& id : ids)
        if (std::optional<photo::PhotoAsset> photo = m_stores.library->photo(id)) photos.push_back(std::move(*photo));
    return photos;
}

// Gives a photo only when exactly one is meant; none, several or an id unknown to the library give
// nullopt.
std::optional<photo::PhotoAsset> WindowCommands::onePhoto(const CommandTarget& target) const
{
    const QList<QUuid> ids = photosFor(target);
    if (ids.size() != 1) return std::nullopt;
    return m_stores.library->photo(ids.first());
}

} // namespace borealith::shell
