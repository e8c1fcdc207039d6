// The commands of what the window shows: the stage (stepping, leaving, framing, every template
// while framing), the display modes, the sidebar's collections and its folders. The display modes
// are the View menu's; the palette lists them, with the collections and folders, right after the
// stage's commands, so they are declared here, in that order.

#include "shell/commands/WindowCommands.h"

#include "appcore/SidebarSelection.h"
#include "browser/model/LibraryModel.h"
#include "framemodel/FrameTemplateFamily.h"
#include "framing/FramingSession.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"
#include "shell/commands/CommandDeclaring.h"
#include "shell/commands/CommandWindow.h"
#include "shell/commands/MenuLayouts.h"

namespace borealith::shell {

using namespace declaring;

// The callbacks that report state capture the window and the model by reference, so both must be
// alive whenever the registry is asked. The ones that run something also go through live() or
// weakly(), so a command fired after this object is gone does nothing.
void WindowCommands::declareStageCommands()
{
    browser::LibraryModel& model = m_model;
    CommandWindow& window = m_window;
    // A weak copy of the handle. Capturing m_self itself would keep the handle alive, and live()
    // would go on returning a destroyed object.
    const Self self = m_self;

    // Passes its target on to frame(), which needs it to choose between one photo and a batch.
    // weakly() would drop the target, so this command checks live() itself.
    m_registry.add({.id = QStringLiteral("stage-frame"),
                    .titleKey = L10N_KEY("添加边框"),
                    .symbol = QStringLiteral("square.on.square"),
                    .keywords = QStringLiteral("frame border exif"),
                    .places = inMenuAndPalette | CommandPlace::photoMenu | CommandPlace::stageMenu,
                    .title = [](const CommandTarget& target) -> CommandTitle {
                        // Three photos give the batch title with 3 as its number; one photo or an
                        // empty target gives the plain title.
                        if (target.size() >= 2) return {L10N_KEY("批量添加边框（%d 张）"), {qint64(target.size())}};
                        return {L10N_KEY("添加边框"), {}};
                    },
                    // The palette and the stage's menu offer it on the stage while not framing.
                    .isOffered =
                        [&window, &model](const CommandTarget& target) {
                            // Narrower than isEnabled below: with the stage closed, four photos
                            // selected and no target, this says no while isEnabled says yes.
                            return !target.isEmpty() || (window.isStageOpen() && !model.framing());
                        },
                    .isEnabled =
                        [&model](const CommandTarget& target) {
                            // These are the things frame() can work from: the photos passed in,
                            // the library's selection or the photo on the stage. With none of them
                            // the command is disabled.
                            return !target.isEmpty() || !model.selectedIDs().isEmpty() ||
                                model.stagePhotoID().has_value();
                        },
                    .run =
                        [self](const CommandTarget& target) {
                            if (WindowCommands* commands = live(self)) commands->frame(target);
                        }});
    m_registry.add({.id = QStringLiteral("stage-next"),
                    .titleKey = L10N_KEY("下一张"),
                    .symbol = QStringLiteral("chevron.right"),
                    .keywords = QStringLiteral("next"),
                    .places = inPalette,
                    .isOffered = [&window](auto&&) { return window.isStageOpen(); },
                    .run = weakly([&window] { window.stepStage(1); })});
    // stepStage() takes a signed count, so this differs from the command above only in direction:
    // -1 here, 1 there.
    m_registry.add({.id = QStringLiteral("stage-previous"),
                    .titleKey = L10N_KEY("上一张"),
                    .symbol = QStringLiteral("chevron.left"),
                    .keywords = QStringLiteral("previous"),
                    .places = inPalette,
                    .isOffered = [&window](auto&&) { return window.isStageOpen(); },
                    .run = weakly([&window] { window.stepStage(-1); })});
    m_registry.add({.id = QStringLiteral("stage-close"),
                    .titleKey = L10N_KEY("返回图库"),
                    .symbol = QStringLiteral("square.grid.2x2"),
                    .keywords = QStringLiteral("close back"),
                    .places = inPalette,
                    .isOffered = [&window](auto&&) { return window.isStageOpen(); },
                    .run = weakly([&window] {
                        // Asked again at run time, because the stage may have closed since the
                        // command was listed.
                        if (!window.isStageOpen()) return;
                        window.closeStage();
                    })});
    // Registers a function instead of finished commands, because the templates on offer depend on
    // whether a photo is being framed at that moment. It captures this unguarded, so the group may
    // be asked for only while this object lives.
    m_registry.addGroup([this] { return templateCommands(); });
}

void WindowCommands::declareBrowsingCommands()
{
    browser::LibraryModel& model = m_model;

    // Display modes.
    struct Mode {
        browser::LibraryDisplayMode mode;
        QString title;
        const char* symbol;
    };
    const Mode modes[] = {{browser::LibraryDisplayMode::grid, L10N_KEY("网格"), "square.grid.3x3"},
                          {browser::LibraryDisplayMode::canvas, L10N_KEY("画布"), "rectangle.on.rectangle"},
                          {browser::LibraryDisplayMode::infinity, L10N_KEY("无限"), "infinity"}};
    // Choosing a mode goes through setDisplayMode() and not straight to the model, since an open
    // stage has to be left first.
    for (const Mode& mode : modes) {
        // The callbacks live on after the local array and the loop, so they capture this copy and
        // not a reference to the entry.
        const browser::LibraryDisplayMode which = mode.mode;
        m_registry.add({.id = QStringLiteral("mode-") + browser::rawValue(which),
                        .titleKey = mode.title,
                        .symbol = QString::fromLatin1(mode.symbol),
                        .keywords = QStringLiteral("grid canvas infinity view mode"),
                        .subtitleKey = L10N_KEY("浏览方式"),
                        .places = inMenuAndPalette,
                        .isChecked = [&model, which] { return model.displayMode() == which; },
                        .run = weakly([this, which] { setDisplayMode(which); })});
    }

    // The sidebar's collections and folders.
    struct Collection {
        // Completes the id after "go-". sidebarLibraryMenuCommands() spells out the same four ids,
        // so a word changed here has to change there too.
        const char* word;
        appcore::SidebarSelection selection;
        QString title;
        const char* symbol;
    };
    const Collection collections[] = {
        {"all", appcore::SidebarSelection::all(), L10N_KEY("全部照片"), "square.grid.2x2"},
        {"raw", appcore::SidebarSelection::raw(), L10N_KEY("RAW"), "camera.aperture"},
        {"favorites", appcore::SidebarSelection::favorites(), L10N_KEY("收藏"), "star"},
        {"framed", appcore::SidebarSelection::framed(), L10N_KEY("已导出边框"), "square.on.square"},
    };
    for (const Collection& collection : collections) {
        const appcore::SidebarSelection selection = collection.selection;
        m_registry.add({.id = QStringLiteral("go-") + QLatin1String(collection.word),
                        .titleKey = collection.title,
                        .symbol = QString::fromLatin1(collection.symbol),
                        .keywords = QStringLiteral("go jump"),
                        .subtitleKey = L10N_KEY("跳转"),
                        .places = inPalette | CommandPlace::sidebarMenu,
                        .isChecked = [&model, selection] { return model.selection() == selection; },
                        .run = weakly([&model, selection] { model.select(selection); })});
    }
    // A group again, since the folders can change while the window is open; the list is read from
    // the library when the registry asks for it.
    m_registry.addGroup([this] { return folderCommands(); });
}

// Empty unless the stage is open and a framing session exists. The commands do not hold on to the
// session seen here but look it up again when they run.
std::vector<Command> WindowCommands::templateCommands() const
{
    std::vector<Command> commands;
    if (!m_window.isStageOpen() || !m_model.framing()) return commands;
    // Returns the session current at the time of the call, or null once framing has ended or this
    // object is gone. A command listed during one session therefore acts on whichever session is
    // running when it is chosen. The shared pointer also keeps that session alive until the call
    // on it returns.
    const auto session = [self = Self(m_self)]() -> std::shared_ptr<framing::FramingSession> {
        const WindowCommands* commands = live(self);
        return commands ? commands->m_model.framing() : nullptr;
    };
    for (const framemodel::FrameTemplateFamily& family : framemodel::FrameTemplateFamily::catalog()) {
        for (const framemodel::FrameTemplateVariant& variant : family.variants) {
            // Copied so that the command does not depend on a reference into the catalog.
            const framemodel::FramePreset preset = variant.preset;
            // The keywords add the family's subtitle and the preset's English title, which gives a
            // search an English name to match whatever language the title is shown in.
            commands.push_back({.id = QStringLiteral("template-frame-") + framemodel::rawValueOf(preset),
                                .titleKey = framemodel::FrameTemplateFamily::displayTitle(preset),
                                .symbol = QStringLiteral("square.on.square"),
                                .keywords = QStringLiteral("template frame ") + family.subtitle + QLatin1Char(' ') +
                                    framemodel::englishTitle(preset),
                                .subtitleKey = family.subtitle,
                                .places = inPalette,
                                .run = [session, preset](auto&&) {
                                    if (const auto framing = session()) framing->applyPreset(preset);
                                }});
        }
    }
    // Walks the table that pairs each template with its raw string, so a template added there gets
    // a command without a change here.
    for (const auto& [templ, raw] : platform::json::EnumTraits<framemodel::MagazineTemplate>::values) {
        const framemodel::MagazineTemplate cover = templ;
        // The separate prefix keeps the id distinct from a frame preset's even if the two raw
        // values are equal.
        commands.push_back({.id = QStringLiteral("template-magazine-") + framemodel::rawValueOf(cover),
                            .titleKey = framemodel::displayName(cover),
                            .symbol = QStringLiteral("square.on.square"),
                            .keywords = QStringLiteral("template magazine"),
                            .subtitleKey = L10N_KEY("排版"),
                            .places = inPalette,
                            .run = [session, cover](auto&&) {
                                if (const auto framing = session())
                                    framing->selectItem(framing::TemplateItem::magazine(cover));
                            }});
    }
    return commands;
}

// Makes one command for each folder, in the order the library returns them. Name and path are
// taken when the list is built, so a renamed folder reads correctly from the next build on, not in
// commands already handed out.
std::vector<Command> WindowCommands::folderCommands() const
{
    std::vector<Command> commands;
    const Self self = m_self;
    for (const library::PhotoDirectory& folder : m_stores.library->directories()) {
        // Carries the folder's id by value, so the callbacks below never reach back to the folder
        // itself, which may be gone by then.
        const appcore::SidebarSelection selection = appcore::SidebarSelection::directory(folder.id);
        // Without an action this is the same id that sidebarLibraryMenuCommands() lists. The
        // folder's own name stands where other commands have a translation key, and its path
        // serves as keywords, so a parent directory's name can match too.
        commands.push_back({.id = folderCommandID(folder.id),
                            .titleKey = folder.name,
                            .symbol = QStringLiteral("folder"),
                            .keywords = folder.path,
                            .subtitleKey = L10N_KEY("目录"),
                            .places = inPalette | CommandPlace::sidebarMenu,
                            .isChecked =
                                [self, selection] {
                                    // Reads as unchecked once the commands are gone.
                                    const WindowCommands* commands = live(self);
                                    return commands && commands->m_model.selection() == selection;
                                },
                            .run =
                                [self, selection](auto&&) {
                                    if (WindowCommands* commands = live(self)) commands->m_model.select(selection);
                                }});
    }
    return commands;
}

} // namespace borealith::shell
