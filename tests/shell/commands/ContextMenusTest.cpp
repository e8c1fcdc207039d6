// The context menus of the browsers' photos and of the stage: every entry is one of the window's
// commands, with the command's title and key, doing what the command does; and every command is
// offered somewhere.
#include "shell/MenuDescription.h"
#include "shell/MenuEntryCheck.h"
#include "shell/WindowFixture.h"

#include "browser/tiles/BrowserActions.h"
#include "browser/LibraryBrowserView.h"
#include "framing/FramingSession.h"
#include "framemodel/FramePreset.h"
#include "library/PhotoLibraryStore.h"
#include "ui/commands/CommandActions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

#include <set>

using namespace borealith;
using appcore::CommandPlace;
using borealith::testing::describe;

namespace {

class ContextMenusTest : public borealith::testing::WindowTest {
protected:
    std::unique_ptr<QMenu> photoMenu(const QList<QUuid>& ids)
    {
        return content().makeBrowserActions().photoMenu(ids, shell.get());
    }
    // The menu as shown, without the applications a file opens with (the machine's own).
    static QStringList rows(const QMenu& menu)
    {
        QStringList shown = describe(menu);
        shown.removeAll(QStringLiteral("用其他应用打开"));
        return shown;
    }
    static QAction* item(const QMenu& menu, const QString& command)
    {
        for (QAction* action : menu.actions())
            if (ui::CommandActions::commandOf(action) == command) return action;
        ADD_FAILURE() << "no item " << command.toStdString();
        return nullptr;
    }
    QString fileOf(const QUuid& id) const { return store->photo(id)->filePath(); }
    // The framing inspector's "more" menu, filled as it is when it opens.
    QMenu& inspectorMenu()
    {
        auto* more = shell->findChild<QToolButton*>(QStringLiteral("framing-more"));
        EXPECT_NE(more, nullptr);
        EXPECT_NE(more->menu(), nullptr);
        Q_EMIT more->menu()->aboutToShow();
        return *more->menu();
    }
};

} // namespace

TEST_F(ContextMenusTest, ThePhotoMenuActsOnItsPhoto)
{
    // The fixture's files are no images: their thumbnails fail, and the menu offers a reload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().browser()->hasFailedThumbnail(photos[1]); }, 5000));
    std::unique_ptr<QMenu> menu = photoMenu({photos[1]});
    EXPECT_EQ(rows(*menu),
              (QStringList{"重新加载缩略图", "—", "打开", "添加边框", "—", "拷贝", "拷贝文件路径", "拷贝拍摄参数", "—",
                           "收藏", "在文件管理器中显示", "—", "选择照片"}));
    EXPECT_EQ(item(*menu, "copy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    item(*menu, "copy-path")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), fileOf(photos[1]));
    item(*menu, "favorite")->trigger();
    EXPECT_TRUE(store->photo(photos[1])->isFavorite);
    EXPECT_TRUE(rows(*photoMenu({photos[1]})).contains(QStringLiteral("取消收藏")));
    item(*menu, "select")->trigger();
    settle();
    EXPECT_TRUE(library().isSelecting());
    EXPECT_EQ(library().selectedIDs(), QList<QUuid>{photos[1]});

    // Chosen from a fresh menu, as each right click makes one.
    item(*photoMenu({photos[2]}), "open")->trigger();
    settle();
    ASSERT_TRUE(stage->presented);
    EXPECT_EQ(library().stagePhotoID(), photos[2]);
}

// The favourite entry says what it does: "Add to Favorites", not the sidebar's "Favorites".
TEST_F(ContextMenusTest, TheFavouriteEntryNamesItsAction)
{
    preferences->language.set(l10n::AppLanguage::english);
    settle();
    EXPECT_EQ(item(*photoMenu({photos[0]}), "favorite")->text(), QStringLiteral("Add to Favorites"));
    item(*photoMenu({photos[0]}), "favorite")->trigger();
    EXPECT_EQ(item(*photoMenu({photos[0]}), "favorite")->text(), QStringLiteral("Remove from Favorites"));
    preferences->language.set(l10n::AppLanguage::simplifiedChinese);
    settle();
    EXPECT_EQ(item(*photoMenu({photos[0]}), "favorite")->text(), QStringLiteral("取消收藏"));
    item(*photoMenu({photos[0]}), "favorite")->trigger();
    EXPECT_EQ(item(*photoMenu({photos[0]}), "favorite")->text(), QStringLiteral("收藏"));
}

TEST_F(ContextMenusTest, TheMenuOfSeveralPhotosCountsThem)
{
    struct Case {
        int favorites; // of three
        QStringList rows;
        bool favoritesAfter;
    };
    const std::vector<Case> cases = {
        {2, {"拷贝 3 张", "收藏 3 张", "在文件管理器中显示 3 张", "—", "批量添加边框（3 张）", "胶片索引（3 张）"}, true},
        {3,
         {"拷贝 3 张", "取消收藏 3 张", "在文件管理器中显示 3 张", "—", "批量添加边框（3 张）", "胶片索引（3 张）"},
         false},
    };
    const QList<QUuid> three = photos.mid(0, 3);
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            if (store->photo(three[i])->isFavorite != (i < c.favorites)) store->toggleFavorite(three[i]);
        std::unique_ptr<QMenu> menu = photoMenu(three);
        EXPECT_EQ(rows(*menu), c.rows);
        item(*menu, "favorite")->trigger();
        for (const QUuid& id : three) EXPECT_EQ(store->photo(id)->isFavorite, c.favoritesAfter);
    }

    // Framing several photos opens the batch editor on them.
    item(*photoMenu(three), "stage-frame")->trigger();
    settle();
    ASSERT_NE(library().framing(), nullptr);
    EXPECT_EQ(library().framing()->targetIDs(), three);
}

TEST_F(ContextMenusTest, TheStageMenuFollowsFraming)
{
    openStage();
    EXPECT_EQ(describe(*content().stage().makeMenu()), (QStringList{"添加边框", "—", "收藏", "在文件管理器中显示"}));
    content().stage().toggleFraming();
    EXPECT_EQ(describe(*content().stage().makeMenu()),
              (QStringList{"完成边框", "—", "拷贝边框设置", "粘贴边框设置 (off)", "—", "收藏", "在文件管理器中显示"}));
    auto& session = *library().framing();
    shell::StageController::setCurrentPhotoPosition(session, {0.3, 0});
    session.copySettings();
    std::unique_ptr<QMenu> moved = content().stage().makeMenu();
    EXPECT_EQ(describe(*moved),
              (QStringList{"完成边框", "—", "拷贝边框设置", "粘贴边框设置", "照片居中", "—", "收藏", "在文件管理器中显示"}));
    // The menus show the window's keys of the commands they share with the menu bar.
    EXPECT_EQ(item(*moved, "copy-frame-settings")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));

    item(*moved, "center-photo")->trigger();
    EXPECT_FALSE(session.configuration().photoPosition.has_value());
    item(*moved, "favorite")->trigger();
    EXPECT_TRUE(store->photo(photos[0])->isFavorite);
    item(*moved, "finish-framing")->trigger();
    settle();
    EXPECT_EQ(library().framing(), nullptr);
    EXPECT_TRUE(stage->presented);
}

// Pasting frame settings is one command offered in three places, each with its own rule: the
// menu bar's item and its key stay enabled (pasting before anything was copied changes nothing),
// while the stage's menu and the inspector's "more" menu offer it only once settings were copied.
TEST_F(ContextMenusTest, PasteFrameSettingsIsEnabledAsEachPlaceOffersIt)
{
    startFraming();
    auto& session = *library().framing();
    ASSERT_TRUE(library().isInspectorVisible());
    QAction* menuBar = shell->commandActions().action(QStringLiteral("paste-frame-settings"));
    const auto states = [&] {
        shell->commandActions().refresh(); // as the menu bar's menus do when they open
        return std::vector<bool>{menuBar->isEnabled(),
                                 item(*content().stage().makeMenu(), "paste-frame-settings")->isEnabled(),
                                 item(inspectorMenu(), "paste-frame-settings")->isEnabled()};
    };

    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    const framemodel::FramePreset copied = session.configuration().preset;
    stage->widget()->setFocus();
    press(Qt::CTRL | Qt::ALT | Qt::Key_V); // nothing copied: nothing changes
    EXPECT_EQ(session.configuration().preset, copied);
    EXPECT_FALSE(shell->commandActions().action(QStringLiteral("undo"))->isEnabled());

    press(Qt::CTRL | Qt::ALT | Qt::Key_C);
    ASSERT_TRUE(framing::FramingSession::copiedSettings().has_value());
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));

    // Each place pastes.
    const std::vector<std::function<void()>> pastes = {
        [&] { menuBar->trigger(); },
        [&] { item(*content().stage().makeMenu(), "paste-frame-settings")->trigger(); },
        [&] { item(inspectorMenu(), "paste-frame-settings")->trigger(); },
        [&] { press(Qt::CTRL | Qt::ALT | Qt::Key_V); },
    };
    for (std::size_t place = 0; place < pastes.size(); ++place) {
        session.applyPreset(framemodel::FramePreset::film);
        ASSERT_NE(session.configuration().preset, copied);
        stage->widget()->setFocus();
        pastes[place]();
        settle();
        EXPECT_EQ(session.configuration().preset, copied) << "place " << place;
    }
}

// The inspector's "more" menu runs the menu bar's frame-settings commands under its own shorter
// titles: beside the frame's settings it copies "Settings", in each language.
TEST_F(ContextMenusTest, TheInspectorsMenuNamesTheFrameSettingsCommandsItsOwnWay)
{
    startFraming();
    ASSERT_TRUE(library().isInspectorVisible());
    const auto titles = [&] {
        QStringList shown;
        for (const QAction* entry : inspectorMenu().actions()) shown << entry->text();
        shell->commandActions().refresh();
        for (const char* id : {"copy-frame-settings", "paste-frame-settings"})
            shown << shell->commandActions().action(QString::fromLatin1(id))->text();
        return shown;
    };
    EXPECT_EQ(titles(), (QStringList{"拷贝设置", "粘贴设置", "拷贝边框设置", "粘贴边框设置"}));
    preferences->language.set(l10n::AppLanguage::english);
    settle();
    EXPECT_EQ(titles(),
              (QStringList{"Copy Settings", "Paste Settings", "Copy Frame Settings", "Paste Frame Settings"}));
}

// Every entry of every context menu, in every state that changes them, is a command of the
// window meant for that menu, titled as the command; and every command meant for a context
// menu shows in one.
TEST_F(ContextMenusTest, EveryEntryIsAWindowCommandAndEveryContextCommandIsShown)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().browser()->hasFailedThumbnail(photos[0]); }, 5000));
    std::map<CommandPlace, std::set<QString>> shown;
    const auto walk = [&](const QMenu& menu, CommandPlace place, const QList<QUuid>& target) {
        for (const QAction* entry : menu.actions()) {
            if (entry->isSeparator()) continue;
            const std::optional<QString> id = borealith::testing::expectEntryOfRegistry(
                *entry, shell->commands(), place, target, preferences->language());
            if (!id) return;
            shown[place].insert(*id);
        }
    };
    const auto photosMenus = [&] {
        walk(*photoMenu({photos[0]}), CommandPlace::photoMenu, {photos[0]});
        walk(*photoMenu(photos.mid(0, 2)), CommandPlace::photoMenu, photos.mid(0, 2));
    };
    photosMenus();
    openStage();
    walk(*content().stage().makeMenu(), CommandPlace::stageMenu, {});
    content().stage().toggleFraming();
    auto& session = *library().framing();
    shell::StageController::setCurrentPhotoPosition(session, {0.3, 0});
    walk(*content().stage().makeMenu(), CommandPlace::stageMenu, {});
    library().setInspectorVisible(true);
    settle();
    walk(inspectorMenu(), CommandPlace::framingMenu, {});

    for (const appcore::Command* command : shell->commands().fixedCommands()) {
        for (const CommandPlace place : {CommandPlace::photoMenu, CommandPlace::stageMenu, CommandPlace::framingMenu}) {
            if (!command->places.testFlag(place) || shown[place].count(command->id)) continue;
            // A submenu with nothing in it is left out: no application opens the fixture's files.
            if (command->submenu && command->submenu({photos[0]}).empty()) continue;
            ADD_FAILURE() << command->id.toStdString() << " is in no context menu";
        }
    }
}

// A command no menu, palette or context menu shows is one only its keys run.
TEST_F(ContextMenusTest, EveryCommandIsOfferedSomewhere)
{
    for (const appcore::Command* command : shell->commands().fixedCommands()) {
        if (command->places.toInt() != 0) continue;
        EXPECT_TRUE(appcore::commandKeyScope(command->id).has_value())
            << command->id.toStdString() << " is offered nowhere and has no key";
    }
}
