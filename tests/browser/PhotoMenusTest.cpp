// The single-photo and batch menus: which items, with which titles and states, doing what.

#include "TileFakes.h"
#include "browser/PhotoMenus.h"
#include "platform/defaults/UserDefaults.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

using namespace borealith;
using namespace borealith::testing;

// Records what each menu item does instead of doing it, then compares titles and recorded calls
// with exact lists. A test builds a menu from fake photos and the callbacks of actions(), triggers
// items found by title or position, and reads back what the callbacks stored in the fixture. Those
// callbacks capture the fixture, so a menu must not be triggered after its test has ended.
class PhotoMenusTest : public ::testing::Test {
protected:
    // Callbacks that take a single id store it as a one-element list, so one comparison covers
    // names, ids and order of every call.
    std::vector<std::pair<QString, QList<QUuid>>> calls;
    std::vector<bool> favoriteStates;

    // The expected titles are Chinese, so the language is set before a menu is built and removed
    // afterwards to keep it out of other tests.
    void SetUp() override { platform::UserDefaults::standard().setString("language", "zh-Hans"); }
    void TearDown() override { platform::UserDefaults::standard().remove("language"); }

    browser::BrowserActions actions()
    {
        browser::BrowserActions a;
        a.openPhoto = [this](const QUuid& id) { calls.push_back({"openPhoto", {id}}); };
        a.startFraming = [this](const QList<QUuid>& ids) { calls.push_back({"startFraming", ids}); };
        a.toggleFavorite = [this](const QUuid& id) { calls.push_back({"toggleFavorite", {id}}); };
        a.beginSelection = [this](const QUuid& id) { calls.push_back({"beginSelection", {id}}); };
        a.openContactSheet = [this](const QList<QUuid>& ids) { calls.push_back({"openContactSheet", ids}); };
        a.setFavorite = [this](const QList<QUuid>& ids, bool on) {
            calls.push_back({"setFavorite", ids});
            favoriteStates.push_back(on);
        };
        return a;
    }
    // Separators become "-", so one list comparison checks grouping and order as well as wording.
    static QStringList titles(const QMenu& menu)
    {
        QStringList list;
        for (QAction* action : menu.actions()) list << (action->isSeparator() ? "-" : action->text());
        return list;
    }
    // Gives null when no title matches. Callers use the result directly, so the title has to be in
    // the menu.
    static QAction* item(const QMenu& menu, const QString& title)
    {
        for (QAction* action : menu.actions())
            if (action->text() == title) return action;
        return nullptr;
    }
};

TEST_F(PhotoMenusTest, APhotoWithoutAFileOffersNoFileItems)
{
    photo::PhotoAsset photo = tilePhoto(1);
    photo.fileURL.reset();
    const auto menu = browser::makePhotoMenu(photo, nullptr, actions());
    EXPECT_EQ(titles(*menu),
              (QStringList{"打开", "添加边框", "-", "拷贝", "拷贝拍摄参数", "-", "收藏", "-", "选择照片"}));
    // No camera and no exposure: the parameters item is there but disabled.
    EXPECT_FALSE(item(*menu, "拷贝拍摄参数")->isEnabled());
    EXPECT_EQ(item(*menu, "拷贝")->shortcut(), QKeySequence(QKeySequence::Copy));
}

TEST_F(PhotoMenusTest, ItemsActOnTheirPhoto)
{
    photo::PhotoAsset photo = tilePhoto(2, true);
    // An ISO value is enough to enable the parameters item, which the test above finds disabled.
    photo.metadata.iso = 400;
    const auto menu = browser::makePhotoMenu(photo, nullptr, actions());
    const QStringList shown = titles(*menu);
    EXPECT_TRUE(shown.contains("拷贝文件路径"));
    EXPECT_TRUE(shown.contains("在访达中显示"));
    EXPECT_TRUE(shown.contains("取消收藏"));
    EXPECT_TRUE(item(*menu, "拷贝拍摄参数")->isEnabled());
    // Only the items that report through BrowserActions are triggered; the file items are checked
    // by presence alone.
    for (const char* title : {"打开", "添加边框", "取消收藏", "选择照片"})
        item(*menu, QString::fromUtf8(title))->trigger();
    const std::vector<std::pair<QString, QList<QUuid>>> expected = {{"openPhoto", {photo.id}},
                                                                    {"startFraming", {photo.id}},
                                                                    {"toggleFavorite", {photo.id}},
                                                                    {"beginSelection", {photo.id}}};
    EXPECT_EQ(calls, expected);
}

TEST_F(PhotoMenusTest, AFailedTileOffersAReloadThatAsksForItsImageAgain)
{
    TileWorld world;
    browser::TileHost host(world.environment());
    host.setPhotos(tilePhotos(1));
    browser::TilePass pass;
    pass.placements = {columnPlacement(0)};
    pass.visibleRect = pass.materializeRect = QRectF(0, 0, 100, 100);
    host.applyPass(pass);
    // Fails the first thumbnail request, which leaves the tile in the state that brings up the
    // reload item.
    world.thumbnails.answer(0, false);
    browser::TileLayer* tile = host.liveTile("0");
    ASSERT_TRUE(tile->failed());

    bool refreshed = false;
    // The last argument runs when reload is chosen. Here it sets a flag and applies the same pass
    // again.
    const auto menu = browser::makePhotoMenu(*tile->photo(), tile, actions(), [&] {
        refreshed = true;
        host.applyPass(pass);
    });
    EXPECT_EQ(titles(*menu).mid(0, 3), (QStringList{"重新加载缩略图", "-", "打开"}));
    item(*menu, "重新加载缩略图")->trigger();
    EXPECT_TRUE(refreshed);
    // Two requests: the failed one at index 0 and the new one at index 1, which is answered next.
    EXPECT_EQ(world.thumbnails.requests.size(), 2u);
    world.thumbnails.answer(1);
    EXPECT_EQ(tile->loadedTier(), 256);
    EXPECT_FALSE(tile->failed());
}

TEST_F(PhotoMenusTest, BatchMenus)
{
    struct Case {
        int photos;
        int favorites;
        int withFiles;
        QStringList titles;
        // True unless every photo is already a favorite: 2 of 3 still gives true, 3 of 3 gives
        // false.
        bool favoriteTo;
    };
    const std::vector<Case> cases = {
        {3,
         2,
         3,
         {"拷贝 3 张", "收藏 3 张", "在访达中显示 3 张", "-", "批量添加边框（3 张）", "胶片索引（3 张）"},
         true},
        {3,
         3,
         3,
         {"拷贝 3 张", "取消收藏 3 张", "在访达中显示 3 张", "-", "批量添加边框（3 张）", "胶片索引（3 张）"},
         false},
        {5,
         0,
         2,
         {"拷贝 5 张", "收藏 5 张", "在访达中显示 2 张", "-", "批量添加边框（5 张）", "胶片索引（5 张）"},
         true},
        {2, 0, 0, {"拷贝 2 张", "收藏 2 张", "-", "批量添加边框（2 张）", "胶片索引（2 张）"}, true},
    };
    for (const Case& c : cases) {
        std::vector<photo::PhotoAsset> photos;
        QList<QUuid> ids;
        for (int i = 0; i < c.photos; ++i) {
            photo::PhotoAsset photo = tilePhoto(i, i < c.favorites);
            // The first withFiles photos keep their file. With 5 photos and 2 files, photos 2 to 4
            // lose theirs and the Finder item counts 2; with none it is gone.
            if (i >= c.withFiles) photo.fileURL.reset();
            photos.push_back(photo);
            ids.append(photo.id);
        }
        calls.clear();
        favoriteStates.clear();
        const auto menu = browser::makeBatchPhotoMenu(photos, actions());
        EXPECT_EQ(titles(*menu), c.titles);
        // Items are picked by position because their titles carry counts. Counting the last two
        // from the end works for both the six-entry and the five-entry menu.
        menu->actions()[1]->trigger();
        menu->actions().back()->trigger();
        menu->actions()[menu->actions().size() - 2]->trigger();
        // Follows the order of the triggers, not of the menu. Each call gets all ids, including
        // photos that are already favorites or have no file.
        const std::vector<std::pair<QString, QList<QUuid>>> expected = {
            {"setFavorite", ids}, {"openContactSheet", ids}, {"startFraming", ids}};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(favoriteStates, std::vector<bool>{c.favoriteTo});
    }
}

} // namespace
