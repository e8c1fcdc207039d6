// The window's commands that act on photos: what the window shows (the photo on the stage, else
// the selection) from the menu bar, the stage's menu and the keys, or the photos a browser's
// context menu was opened on. The context menus are laid out from these commands and the
// others of the window (WindowCommands.cpp); each item is the command's own, with its title, key
// and enabled state.

#include "shell/commands/WindowCommands.h"

#include "browser/model/DesktopWorkspace.h"
#include "browser/model/LibraryModel.h"
#include "browser/model/PhotoClipboard.h"
#include "browser/tiles/PhotoMenus.h"
#include "browser/model/ShootingParameters.h"
#include "framing/FramingSession.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/Detach.h"
#include "shell/commands/CommandDeclaring.h"
#include "shell/commands/CommandWindow.h"
#include "shell/stage/StageController.h"
#include "shell/stage/StageGeometry.h"
#include "ui/commands/TextFieldEditing.h"

#include <algorithm>

namespace borealith::shell {

using namespace declaring;

namespace {

// Photos without a file URL are left out, so the list can be shorter than its input and is empty
// when no photo has a file. The reveal command uses that for the count in its title and to decide
// whether it is offered.
QStringList filePaths(const std::vector<photo::PhotoAsset>& photos)
{
    QStringList paths;
    for (const photo::PhotoAsset& photo : photos)
        if (photo.fileURL) paths << photo.filePath();
    return paths;
}

} // namespace

// One command serves text and photos. An explicit target wins, then a focused text field, then the
// photos that photosFor finds for an empty target. isEnabled and run follow this order separately,
// so a change to one has to be made in the other.
void WindowCommands::declarePhotoCopyCommand()
{
    // run reaches the commands through live(self) and does nothing when that gives null. The title
    // and state closures of these commands capture this directly instead.
    const Self self = m_self;
    m_registry.add({.id = QStringLiteral("copy"),
                    .titleKey = L10N_KEY("拷贝"),
                    .places = CommandPlace::menuBar | CommandPlace::photoMenu,
                    .title = [](const CommandTarget& target) -> CommandTitle {
                        // The count is that of the target alone: a menu opened on 3 photos reads
                        // "拷贝 3 张", while an empty target keeps the plain title however many
                        // photos photosFor would find for it.
                        if (target.size() >= 2) return {L10N_KEY("拷贝 %d 张"), {qint64(target.size())}};
                        return {L10N_KEY("拷贝"), {}};
                    },
                    // A focused text field copies its text; otherwise the photos are copied.
                    .isEnabled =
                        [this](const CommandTarget& target) {
                            // Tested before the focus, so a menu opened on photos can copy them
                            // even while a text field holds the keyboard.
                            if (!target.isEmpty()) return true;
                            // Once a field has the focus it decides alone: if it has nothing to
                            // copy, the command is disabled even though photos may be selected.
                            if (QWidget* field = ui::focusedTextField())
                                return ui::canEdit(field, ui::TextEdit::copy);
                            return !photosFor(target).isEmpty();
                        },
                    .run = [self](const CommandTarget& target) {
                        WindowCommands* commands = live(self);
                        if (!commands) return;
                        // The empty target is part of the condition so that a context menu's
                        // photos are not passed over for the focused field's text.
                        if (QWidget* field = ui::focusedTextField(); field && target.isEmpty()) {
                            ui::edit(field, ui::TextEdit::copy);
                            return;
                        }
                        // The ids are turned into photos only now, so the copy works on the
                        // library as it is at this moment. The list is moved into the detached
                        // copy, which owns it from then on; with no photos found, the clipboard
                        // keeps what it had.
                        std::vector<photo::PhotoAsset> photos = commands->photoAssets(commands->photosFor(target));
                        if (!photos.empty()) platform::detach(browser::copyPhotosToClipboard(std::move(photos)));
                    }});
}

// The closures work out their photos from the target each time they are called, not at
// registration, so title, offer and action follow the present selection and library. Between an
// item's offer and its run things may change, which is why several run closures check again what
// isOffered already tested.
void WindowCommands::declarePhotoMenuCommands()
{
    const Self self = m_self;
    // window and library are references to longer-lived objects, so closures that capture them by
    // reference do not hang on this function's locals. Both objects must outlive the registered
    // commands. The helper lambdas below are locals and have to be captured by value.
    CommandWindow& window = m_window;
    library::PhotoLibraryStore& library = *m_stores.library;
    // An empty target satisfies neither this test nor batch, so commands offered through one of
    // them alone need photos named explicitly.
    const auto single = [](const CommandTarget& target) { return target.size() == 1; };
    const auto batch = [](const CommandTarget& target) { return target.size() >= 2; };

    // A browser's menu for one photo.
    m_registry.add({.id = QStringLiteral("reload-thumbnail"),
                    .titleKey = L10N_KEY("重新加载缩略图"),
                    .places = CommandPlace::photoMenu,
                    .isOffered = [&window](const CommandTarget& target) {
                        // The size is tested first because first() needs a list that is not empty.
                        return target.size() == 1 && window.hasFailedThumbnail(target.first());
                    },
                    .run = [self, &window](const CommandTarget& target) {
                        if (live(self) && !target.isEmpty()) window.reloadThumbnail(target.first());
                    }});
    // From the palette: the library's current photo, the one the keyboard is on.
    const auto current = [this]() -> std::optional<QUuid> {
        const std::optional<QUuid>& id = m_model.currentPhotoID();
        // With the stage open there is no current photo here, so an empty target does not offer to
        // open one over the photo already on the stage.
        if (!id || m_window.isStageOpen()) return std::nullopt;
        // The id counts only while its photo is among the visible ones. If a search or filter has
        // hidden that photo, the result is empty and the command is not offered for it.
        for (const photo::PhotoAsset& photo : m_model.visiblePhotos())
            if (photo.id == *id) return id;
        return std::nullopt;
    };
    m_registry.add({.id = QStringLiteral("open"),
                    .titleKey = L10N_KEY("打开"),
                    .symbol = QStringLiteral("photo"),
                    .keywords = QStringLiteral("open photo view show"),
                    .places = CommandPlace::photoMenu | CommandPlace::palette,
                    .isOffered = [single, current](const CommandTarget& target) {
                        // Two ways in: exactly one photo in the target, or an empty target with a
                        // current photo. Two or more photos do not offer the command.
                        return single(target) || (target.isEmpty() && current());
                    },
                    .run = [self, &window, current](const CommandTarget& target) {
                        if (!live(self)) return;
                        // The current photo is looked up anew, so it is the one current at the run
                        // that opens, and nothing happens if there is none by then.
                        const std::optional<QUuid> id = target.isEmpty() ? current() : std::optional(target.first());
                        if (id) window.openStage(*id);
                    }});
    m_registry.add({.id = QStringLiteral("copy-path"),
                    .titleKey = L10N_KEY("拷贝文件路径"),
                    .places = CommandPlace::photoMenu,
                    .isOffered = [this, single](const CommandTarget& target) {
                        // onePhoto is asked only for a target of exactly one, so a menu on several
                        // photos does not offer a single path.
                        const auto photo = single(target) ? onePhoto(target) : std::nullopt;
                        return photo && photo->fileURL;
                    },
                    .run = [self](const CommandTarget& target) {
                        const WindowCommands* commands = live(self);
                        // The file is checked again, since the photo may have gone or lost its
                        // file after the menu was laid out; the clipboard is then left alone.
                        if (const auto photo = commands ? commands->onePhoto(target) : std::nullopt; photo && photo->fileURL)
                            browser::copyTextToClipboard(photo->filePath());
                    }});
    m_registry.add({.id = QStringLiteral("copy-parameters"),
                    .titleKey = L10N_KEY("拷贝拍摄参数"),
                    .places = CommandPlace::photoMenu,
                    .isOffered = single,
                    // A photo with neither camera nor exposure values has nothing to copy.
                    .isEnabled = [this](const CommandTarget& target) {
                        const auto photo = onePhoto(target);
                        // Builds the same text that run copies, so the item is enabled exactly
                        // when that text has something in it.
                        return photo && !browser::shootingParametersText(photo->metadata).isEmpty();
                    },
                    .run = [self](const CommandTarget& target) {
                        const WindowCommands* commands = live(self);
                        if (const auto photo = commands ? commands->onePhoto(target) : std::nullopt)
                            browser::copyTextToClipboard(browser::shootingParametersText(photo->metadata));
                    }});
    m_registry.add({.id = QStringLiteral("open-with"),
                    .titleKey = L10N_KEY("用其他应用打开"),
                    .places = CommandPlace::photoMenu,
                    .isOffered = [this, single](const CommandTarget& target) {
                        // The same condition under which openWithCommands goes on to list
                        // applications, so the submenu is not offered for a photo without a file.
                        const auto photo = single(target) ? onePhoto(target) : std::nullopt;
                        return photo && photo->fileURL;
                    },
                    .submenu = [this](const CommandTarget& target) { return openWithCommands(target); }});

    // A browser's menu for one photo or several, and the stage's menu for the photo it shows.
    m_registry.add({.id = QStringLiteral("favorite"),
                    .titleKey = L10N_KEY("收藏#action"),
                    .places = CommandPlace::photoMenu | CommandPlace::stageMenu,
                    .title = [this](const CommandTarget& target) -> CommandTitle {
                        const std::vector<photo::PhotoAsset> photos = photoAssets(photosFor(target));
                        // all_of is true for an empty list, so the single-photo title below also
                        // tests that there is a photo; otherwise no photos would read as "取消收藏".
                        const bool all = std::all_of(photos.begin(), photos.end(), [](const auto& photo) {
                            return photo.isFavorite;
                        });
                        // The number covers all the photos, not just those that will change: with
                        // 2 favourites among 3 the title is "收藏 3 张", and with 3 of 3 it is "取消收藏
                        // 3 张".
                        if (photos.size() >= 2)
                            return {all ? L10N_KEY("取消收藏 %d 张") : L10N_KEY("收藏 %d 张"), {qint64(photos.size())}};
                        return {all && !photos.empty() ? L10N_KEY("取消收藏") : L10N_KEY("收藏#action"), {}};
                    },
                    .isOffered = [this](const CommandTarget& target) { return !photosFor(target).isEmpty(); },
                    // All become favourites unless all are already; then none is.
                    .run = [self, &library](const CommandTarget& target) {
                        WindowCommands* commands = live(self);
                        if (!commands) return;
                        const std::vector<photo::PhotoAsset> photos = commands->photoAssets(commands->photosFor(target));
                        // Decided once, before the first toggle, and from the same test as the
                        // title. With 2 favourites among 3, wanted is true and only the third
                        // photo is toggled; toggling without the comparison would turn the other
                        // two off.
                        const bool wanted = !std::all_of(photos.begin(), photos.end(),
                                                         [](const auto& photo) { return photo.isFavorite; });
                        for (const photo::PhotoAsset& photo : photos)
                            if (photo.isFavorite != wanted) library.toggleFavorite(photo.id);
                    }});
    m_registry.add({.id = QStringLiteral("reveal"),
                    .titleKey = L10N_KEY("在文件管理器中显示"),
                    .places = CommandPlace::photoMenu | CommandPlace::stageMenu,
                    .title = [this](const CommandTarget& target) -> CommandTitle {
                        // The form of the title depends on the number of photos, but the number in
                        // it counts files: 3 photos of which one has no file read "在文件管理器中显示 2 张".
                        if (photosFor(target).size() < 2) return {L10N_KEY("在文件管理器中显示"), {}};
                        return {L10N_KEY("在文件管理器中显示 %d 张"), {qint64(filePaths(photoAssets(photosFor(target))).size())}};
                    },
                    .isOffered = [this](const CommandTarget& target) {
                        // One photo with a file is enough; those without are dropped from the
                        // paths.
                        return !filePaths(photoAssets(photosFor(target))).isEmpty();
                    },
                    .run = [self](const CommandTarget& target) {
                        WindowCommands* commands = live(self);
                        if (!commands) return;
                        // Gathered again at the run, and handed over in a single call so that the
                        // files are revealed together.
                        const QStringList paths = filePaths(commands->photoAssets(commands->photosFor(target)));
                        if (!paths.isEmpty()) commands->m_model.revealInFileManager(paths);
                    }});
    m_registry.add({.id = QStringLiteral("contact-sheet"),
                    .titleKey = L10N_KEY("胶片索引"),
                    .places = CommandPlace::photoMenu,
                    .title = [](const CommandTarget& target) -> CommandTitle {
                        // No singular form is needed, because batch offers the item only for two
                        // photos or more.
                        return {L10N_KEY("胶片索引（%d 张）"), {qint64(target.size())}};
                    },
                    .isOffered = batch,
                    .run = [self, &window](const CommandTarget& target) {
                        if (live(self)) window.openContactSheet(target);
                    }});

    // The stage's menu while framing.
    m_registry.add({.id = QStringLiteral("finish-framing"),
                    .titleKey = L10N_KEY("完成边框"),
                    .places = CommandPlace::stageMenu,
                    .isOffered = [this](auto&&) { return m_window.isStageOpen() && m_model.framing(); },
                    .run = [self, &window](auto&&) {
                        if (live(self)) window.finishFraming();
                    }});
    m_registry.add({.id = QStringLiteral("center-photo"),
                    .titleKey = L10N_KEY("照片居中"),
                    .places = CommandPlace::stageMenu,
                    // Offered once the photo was moved off the centre of its frame.
                    .isOffered = [this](auto&&) {
                        // Holding the shared pointer keeps the session alive while its position is
                        // read. Without a session the test stops at the null pointer and the item
                        // is not offered.
                        const std::shared_ptr<framing::FramingSession> session = m_model.framing();
                        return session &&
                            isOffCentre(storedPhotoPosition(StageController::currentPhotoPosition(*session)));
                    },
                    .run = [self, &window](auto&&) {
                        if (live(self)) window.centerPhoto();
                    }});
}

// Builds the submenu afresh for the photo it is asked about, one command for each application that
// openWithChoices lists. These commands are returned rather than added to m_registry. A target
// without a photo, or a photo without a file, gives an empty list.
std::vector<Command> WindowCommands::openWithCommands(const CommandTarget& target) const
{
    std::vector<Command> commands;
    const std::optional<photo::PhotoAsset> photo = onePhoto(target);
    if (!photo || !photo->fileURL) return commands;
    const QString path = photo->filePath();
    for (const browser::OpenWithChoice& choice : browser::openWithChoices(path)) {
        // Copied because the list of choices lasts only as long as the loop, while the closures
        // below run later.
        const QString application = choice.applicationID;
        // The default application's name is put into the marked form, so "Viewer" becomes
        // "Viewer（默认）"; the others show the bare name, which stands in the place of a title key.
        CommandTitle title = choice.isDefault ? CommandTitle{L10N_KEY("%@（默认）"), {choice.name}}
                                              : CommandTitle{choice.name, {}};
        commands.push_back({.id = QStringLiteral("open-with-") + application,
                            .titleKey = choice.name,
                            .places = CommandPlace::photoMenu,
                            .title = [title](auto&&) { return title; },
                            .icon = choice.icon,
                            .run = [path, application](auto&&) {
                                // Uses only the captured path and application, so it needs no
                                // live(self) check. The path is the one the photo had when the
                                // submenu was built.
                                browser::openFileWithApplication(path, application);
                            }});
    }
    return commands;
}

} // namespace borealith::shell
