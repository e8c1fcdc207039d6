// The window's commands that act on photos: what the window shows (the photo on the stage, else
// the selection) from the menu bar, the stage's menu and the keys, or the photos a browser's
// context menu was opened on. The context menus are laid out here from these commands and the
// others of the window; each item is the command's own, with its title, key and enabled state.

#include "shell/ShellViewController.h"

#include "browser/model/DesktopWorkspace.h"
#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryModel.h"
#include "browser/model/PhotoClipboard.h"
#include "browser/tiles/PhotoMenus.h"
#include "browser/model/ShootingParameters.h"
#include "framing/FramingSession.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/Detach.h"
#include "shell/ContentViewController.h"
#include "shell/stage/StageGeometry.h"
#include "ui/CommandActions.h"
#include "ui/TextFieldEditing.h"

#include <QMenu>

#include <algorithm>

namespace borealith::shell {

namespace {

using appcore::Command;
using appcore::CommandPlace;
using appcore::CommandTarget;
using appcore::CommandTitle;

// The context menus, as command ids in order; "-" separates groups, and what a command does not
// offer for the photos (or the stage's state) is left out.
const QStringList& photoMenuCommands()
{
    static const QStringList ids{"reload-thumbnail", "-", "open", "stage-frame", "-", "copy", "copy-path",
                                 "copy-parameters", "-", "favorite", "reveal", "open-with", "-", "select"};
    return ids;
}

// For two or more photos. Opening, copying a path or parameters and opening with another
// application are left out, as those commands are not offered for several photos; the contact
// sheet is added, as it needs at least two.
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

// Photos without a file are skipped, so the result can be shorter than the input: three photos of
// which one has no file give two paths.
QStringList filePaths(const std::vector<photo::PhotoAsset>& photos)
{
    QStringList paths;
    for (const photo::PhotoAsset& photo : photos)
        if (photo.fileURL) paths << photo.filePath();
    return paths;
}

} // namespace

// Decides which photos a command acts on: those it was opened on, else the staged photo, else the
// selection. An open stage with no photo gives an empty list and does not fall through, so that
// the selection behind the stage is not acted on.
QList<QUuid> ShellViewController::photosFor(const CommandTarget& target) const
{
    if (!target.isEmpty()) return target;
    if (m_content->stage().isOpen()) {
        if (const auto& staged = m_model->stagePhotoID()) return {*staged};
        return {};
    }
    return m_model->selectedIDs();
}

// Ids that the library cannot find are dropped and the order is kept, so the result can be shorter
// than the list of ids.
std::vector<photo::PhotoAsset> ShellViewController::photoAssets(const QList<QUuid>& ids) const
{
    std::vector<photo::PhotoAsset> photos;
    for (const QUuid& id : ids)
        if (std::optional<photo::PhotoAsset> photo = m_stores.library->photo(id)) photos.push_back(std::move(*photo));
    return photos;
}

// The one photo of the resolved list, which may come from the stage or the selection when the
// target is empty. None or several give nullopt, as does an id the library cannot find.
std::optional<photo::PhotoAsset> ShellViewController::onePhoto(const CommandTarget& target) const
{
    const QList<QUuid> ids = photosFor(target);
    if (ids.size() != 1) return std::nullopt;
    return m_stores.library->photo(ids.first());
}

void ShellViewController::declarePhotoCopyCommand()
{
    QPointer self(this);
    m_commands.add({.id = QStringLiteral("copy"),
                    .titleKey = L10N_KEY("拷贝"),
                    .places = CommandPlace::menuBar | CommandPlace::photoMenu,
                    .title = [](const CommandTarget& target) -> CommandTitle {
                        // The count is the target's own. With an empty target the title stays
                        // without a number, even when several photos are selected.
                        if (target.size() >= 2) return {L10N_KEY("拷贝 %d 张"), {qint64(target.size())}};
                        return {L10N_KEY("拷贝"), {}};
                    },
                    // A focused text field copies its text; otherwise the photos are copied.
                    .isEnabled =
                        [this](const CommandTarget& target) {
                            // A target means the photos a context menu was opened on, so text
                            // focus does not matter. Without one, a focused field decides alone:
                            // with nothing to copy in it the command is disabled, even if photos
                            // are selected.
                            if (!target.isEmpty()) return true;
                            if (QWidget* field = ui::focusedTextField())
                                return ui::canEdit(field, ui::TextEdit::copy);
                            return !photosFor(target).isEmpty();
                        },
                    .run = [self](const CommandTarget& target) {
                        if (!self) return;
                        // The same order of choice as in isEnabled, and the two must stay in step:
                        // otherwise the command could be enabled for the text and then copy
                        // photos.
                        if (QWidget* field = ui::focusedTextField(); field && target.isEmpty()) {
                            ui::edit(field, ui::TextEdit::copy);
                            return;
                        }
                        // The photos are copied out of the library first and moved into the
                        // detached task, so the task works on its own list, whatever the selection
                        // becomes. With none found the clipboard is left as it is.
                        std::vector<photo::PhotoAsset> photos = self->photoAssets(self->photosFor(target));
                        if (!photos.empty()) platform::detach(browser::copyPhotosToClipboard(std::move(photos)));
                    }});
}

void ShellViewController::declarePhotoCommands()
{
    QPointer self(this);
    ContentViewController& content = *m_content;
    library::PhotoLibraryStore& library = *m_stores.library;
    // Both tests look at the target itself and not at what photosFor makes of it, so with an empty
    // target neither holds, even when one photo is selected.
    const auto single = [](const CommandTarget& target) { return target.size() == 1; };
    const auto batch = [](const CommandTarget& target) { return target.size() >= 2; };

    // A browser's menu for one photo.
    m_commands.add({.id = QStringLiteral("reload-thumbnail"),
                    .titleKey = L10N_KEY("重新加载缩略图"),
                    .places = CommandPlace::photoMenu,
                    .isOffered = [&content](const CommandTarget& target) {
                        return target.size() == 1 && content.browser()->hasFailedThumbnail(target.first());
                    },
                    .run = [self](const CommandTarget& target) {
                        if (self && !target.isEmpty()) self->m_content->browser()->reloadThumbnail(target.first());
                    }});
    // From the palette: the library's current photo, the one the keyboard is on.
    const auto current = [this]() -> std::optional<QUuid> {
        // The current photo may have been filtered out of the list, so it counts only if it is
        // among the visible photos. While the stage is open there is none.
        const std::optional<QUuid>& id = m_model->currentPhotoID();
        if (!id || m_content->stage().isOpen()) return std::nullopt;
        for (const photo::PhotoAsset& photo : m_model->visiblePhotos())
            if (photo.id == *id) return id;
        return std::nullopt;
    };
    m_commands.add({.id = QStringLiteral("open"),
                    .titleKey = L10N_KEY("打开"),
                    .symbol = QStringLiteral("photo"),
                    .keywords = QStringLiteral("open photo view show"),
                    .places = CommandPlace::photoMenu | CommandPlace::palette,
                    .isOffered = [single, current](const CommandTarget& target) {
                        return single(target) || (target.isEmpty() && current());
                    },
                    .run = [self, current](const CommandTarget& target) {
                        if (!self) return;
                        // current() is asked again when the command runs, as the photo may have
                        // gone since the palette listed it. It uses the controller directly, which
                        // is why self is checked first.
                        const std::optional<QUuid> id = target.isEmpty() ? current() : std::optional(target.first());
                        if (id) self->m_content->stage().open(*id, std::nullopt, std::nullopt);
                    }});
    m_commands.add({.id = QStringLiteral("copy-path"),
                    .titleKey = L10N_KEY("拷贝文件路径"),
                    .places = CommandPlace::photoMenu,
                    .isOffered = [this, single](const CommandTarget& target) {
                        // onePhoto alone would fall back to the stage or the selection for an
                        // empty target; asking single first keeps the entry to menus opened on one
                        // photo.
                        const auto photo = single(target) ? onePhoto(target) : std::nullopt;
                        return photo && photo->fileURL;
                    },
                    .run = [self](const CommandTarget& target) {
                        if (const auto photo = self ? self->onePhoto(target) : std::nullopt; photo && photo->fileURL)
                            browser::copyTextToClipboard(photo->filePath());
                    }});
    m_commands.add({.id = QStringLiteral("copy-parameters"),
                    .titleKey = L10N_KEY("拷贝拍摄参数"),
                    .places = CommandPlace::photoMenu,
                    .isOffered = single,
                    // A photo with neither camera nor exposure values has nothing to copy.
                    .isEnabled = [this](const CommandTarget& target) {
                        const auto photo = onePhoto(target);
                        return photo && !browser::shootingParametersText(photo->metadata).isEmpty();
                    },
                    .run = [self](const CommandTarget& target) {
                        if (const auto photo = self ? self->onePhoto(target) : std::nullopt)
                            browser::copyTextToClipboard(browser::shootingParametersText(photo->metadata));
                    }});
    m_commands.add({.id = QStringLiteral("open-with"),
                    .titleKey = L10N_KEY("用其他应用打开"),
                    .places = CommandPlace::photoMenu,
                    .isOffered = [this, single](const CommandTarget& target) {
                        // Offered on the same terms as the path entry, but with a submenu in place
                        // of a run: openWithCommands builds its entries for the same target.
                        const auto photo = single(target) ? onePhoto(target) : std::nullopt;
                        return photo && photo->fileURL;
                    },
                    .submenu = [this](const CommandTarget& target) { return openWithCommands(target); }});

    // A browser's menu for one photo or several, and the stage's menu for the photo it shows.
    m_commands.add({.id = QStringLiteral("favorite"),
                    .titleKey = L10N_KEY("收藏#action"),
                    .places = CommandPlace::photoMenu | CommandPlace::stageMenu,
                    .title = [this](const CommandTarget& target) -> CommandTitle {
                        const std::vector<photo::PhotoAsset> photos = photoAssets(photosFor(target));
                        const bool all = std::all_of(photos.begin(), photos.end(), [](const auto& photo) {
                            return photo.isFavorite;
                        });
                        if (photos.size() >= 2)
                            return {all ? L10N_KEY("取消收藏 %d 张") : L10N_KEY("收藏 %d 张"), {qint64(photos.size())}};
                        // all_of is true for an empty list, so emptiness is tested too; without
                        // that, a target whose photos are gone would be titled as removing a
                        // favourite.
                        return {all && !photos.empty() ? L10N_KEY("取消收藏") : L10N_KEY("收藏#action"), {}};
                    },
                    .isOffered = [this](const CommandTarget& target) { return !photosFor(target).isEmpty(); },
                    // All become favourites unless all are already; then none is.
                    .run = [self, &library](const CommandTarget& target) {
                        if (!self) return;
                        const std::vector<photo::PhotoAsset> photos = self->photoAssets(self->photosFor(target));
                        // Example: of five photos two are favourites, so wanted is true and the
                        // other three are toggled. Were all five favourites, wanted would be false
                        // and all five would be toggled.
                        const bool wanted = !std::all_of(photos.begin(), photos.end(),
                                                         [](const auto& photo) { return photo.isFavorite; });
                        // toggleFavorite flips the state, so a photo that is already as wanted
                        // must be passed over, or it would be undone.
                        for (const photo::PhotoAsset& photo : photos)
                            if (photo.isFavorite != wanted) library.toggleFavorite(photo.id);
                    }});
    m_commands.add({.id = QStringLiteral("reveal"),
                    .titleKey = L10N_KEY("在文件管理器中显示"),
                    .places = CommandPlace::photoMenu | CommandPlace::stageMenu,
                    .title = [this](const CommandTarget& target) -> CommandTitle {
                        if (photosFor(target).size() < 2) return {L10N_KEY("在文件管理器中显示"), {}};
                        // Counts files, not photos: four photos of which one has no file read as
                        // three, the number of paths that run passes on.
                        return {L10N_KEY("在文件管理器中显示 %d 张"), {qint64(filePaths(photoAssets(photosFor(target))).size())}};
                    },
                    .isOffered = [this](const CommandTarget& target) {
                        return !filePaths(photoAssets(photosFor(target))).isEmpty();
                    },
                    .run = [self](const CommandTarget& target) {
                        if (!self) return;
                        const QStringList paths = filePaths(self->photoAssets(self->photosFor(target)));
                        if (!paths.isEmpty()) self->m_model->revealInFileManager(paths);
                    }});
    m_commands.add({.id = QStringLiteral("contact-sheet"),
                    .titleKey = L10N_KEY("胶片索引"),
                    .places = CommandPlace::photoMenu,
                    .title = [](const CommandTarget& target) -> CommandTitle {
                        return {L10N_KEY("胶片索引（%d 张）"), {qint64(target.size())}};
                    },
                    .isOffered = batch,
                    .run = [self](const CommandTarget& target) {
                        if (self) self->m_content->openContactSheet(target);
                    }});

    // The stage's menu while framing.
    m_commands.add({.id = QStringLiteral("finish-framing"),
                    .titleKey = L10N_KEY("完成边框"),
                    .places = CommandPlace::stageMenu,
                    .isOffered = [this](auto&&) { return m_content->stage().isOpen() && m_model->framing(); },
                    .run = [self](auto&&) {
                        if (self) self->m_content->stage().exitFraming();
                    }});
    m_commands.add({.id = QStringLiteral("center-photo"),
                    .titleKey = L10N_KEY("照片居中"),
                    .places = CommandPlace::stageMenu,
                    // Offered once the photo was moved off the centre of its frame.
                    .isOffered = [this](auto&&) {
                        // Held in a local shared pointer so that the session lives through the
                        // test; null means that no framing is going on. The position is judged in
                        // its stored form, so centred here means centred once stored.
                        const std::shared_ptr<framing::FramingSession> session = m_model->framing();
                        return session &&
                            isOffCentre(storedPhotoPosition(StageController::currentPhotoPosition(*session)));
                    },
                    .run = [self](auto&&) {
                        if (self) self->m_content->stage().centerPhoto();
                    }});
}

// One entry for each application that openWithChoices reports for the photo's file, built each
// time the submenu is asked for. The list is empty unless the target comes down to one photo with
// a file.
std::vector<Command> ShellViewController::openWithCommands(const CommandTarget& target) const
{
    std::vector<Command> commands;
    const std::optional<photo::PhotoAsset> photo = onePhoto(target);
    if (!photo || !photo->fileURL) return commands;
    // The path is fixed here and copied into each entry, so an entry opens the file its menu was
    // built for, even if the selection changes meanwhile.
    const QString path = photo->filePath();
    for (const browser::OpenWithChoice& choice : browser::openWithChoices(path)) {
        const QString application = choice.applicationID;
        // The default application's name goes into a pattern as an argument, so one called Viewer
        // reads as Viewer（默认）; the others show their bare name.
        CommandTitle title = choice.isDefault ? CommandTitle{L10N_KEY("%@（默认）"), {choice.name}}
                                              : CommandTitle{choice.name, {}};
        commands.push_back({.id = QStringLiteral("open-with-") + application,
                            .titleKey = choice.name,
                            .places = CommandPlace::photoMenu,
                            .title = [title](auto&&) { return title; },
                            .icon = choice.icon,
                            .run = [path, application](auto&&) {
                                browser::openFileWithApplication(path, application);
                            }});
    }
    return commands;
}

void ShellViewController::installContextMenus()
{
    QPointer self(this);
    ContentViewController::ContextMenus menus;
    menus.photos = [self](const QList<QUuid>& photos, QWidget* parent) -> std::unique_ptr<QMenu> {
        // An empty list must stop here: passed on as a target it would mean the staged photo or
        // the selection, through photosFor.
        if (!self || !self->m_actions || photos.isEmpty()) return nullptr;
        const QStringList& ids = photos.size() >= 2 ? batchPhotoMenuCommands() : photoMenuCommands();
        return self->m_actions->makeMenu(CommandPlace::photoMenu, ids, photos, parent);
    };
    menus.stage = [self](QWidget* parent) -> std::unique_ptr<QMenu> {
        if (!self || !self->m_actions) return nullptr;
        // With an empty target, photosFor resolves the commands to the staged photo while the
        // stage is open, so favorite and reveal need no id here.
        return self->m_actions->makeMenu(CommandPlace::stageMenu, stageMenuCommands(), {}, parent);
    };
    m_content->setContextMenus(std::move(menus));
}

} // namespace borealith::shell
