#include "framing/views/FramingCanvasBar.h"
#include "framing/views/StageHeaderView.h"

#include "framing/FramingFakes.h"
#include "framing/views/ScopedLanguage.h"
#include "platform/defaults/UserDefaults.h"
#include "ui/ActionButton.h"
#include "ui/BackdropSwatch.h"
#include "ui/BarTextButton.h"
#include "ui/CanvasBackdrop.h"
#include "ui/ChromeButton.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

TEST(StageHeaderViewTest, PositionCountZoomAndFavouriteDecideWhatTheHeaderShows)
{
    testing::ScopedLanguage language(QStringLiteral("zh-Hans"));
    StageHeaderView header;
    struct Case {
        int position, count;
        bool previous, next;
    };
    const Case cases[] = {{0, 1, false, false}, {0, 5, false, true}, {4, 5, true, false}, {2, 5, true, true}};
    for (const Case& c : cases) {
        header.updateHeader(std::nullopt, c.position, c.count, 1);
        EXPECT_EQ(header.previousButton()->isEnabled(), c.previous) << c.position << "/" << c.count;
        EXPECT_EQ(header.nextButton()->isEnabled(), c.next) << c.position << "/" << c.count;
    }

    photo::PhotoAsset photo = testing::makePhoto(QStringLiteral("IMG_1.jpg"));
    photo.isFavorite = true;
    header.updateHeader(photo, 0, 5, 1.01);
    EXPECT_EQ(header.favoriteButton()->currentSymbol(), QStringLiteral("star.fill"));
    EXPECT_EQ(header.favoriteButton()->accessibleName(), QStringLiteral("取消收藏"));
    EXPECT_EQ(header.zoomButton()->currentSymbol(), QStringLiteral("plus.magnifyingglass"));
    header.updateHeader(photo, 0, 5, 1.02);
    EXPECT_EQ(header.zoomButton()->currentSymbol(), QStringLiteral("arrow.down.right.and.arrow.up.left"));
    EXPECT_EQ(header.zoomButton()->toolTip(), QStringLiteral("适合窗口"));

    header.setFramingActive(true);
    EXPECT_EQ(header.frameButton()->title(), QStringLiteral("完成"));
    EXPECT_FALSE(header.frameButton()->isProminent());
    EXPECT_TRUE(header.favoriteButton()->isHidden());
    header.setFramingActive(false);
    EXPECT_EQ(header.frameButton()->title(), QStringLiteral("添加边框"));
    EXPECT_TRUE(header.frameButton()->isProminent());
    EXPECT_FALSE(header.zoomButton()->isHidden());
}

// A language given later rewrites every text, the subtitle's placeholders included, and the
// frame button's hint names the key as the desktop writes it.
TEST(StageHeaderViewTest, EveryTextFollowsTheLanguageItIsGiven)
{
    StageHeaderView header;
    photo::PhotoAsset photo = testing::makePhoto(QStringLiteral("IMG_1.jpg"));
    photo.metadata.pixelWidth = 0;
    photo.metadata.pixelHeight = 0;
    photo.metadata.camera = QString::fromUtf16(photo::MetadataPlaceholder::cameraNotRead);
    header.updateHeader(photo, 0, 3, 1);
    EXPECT_EQ(header.frameButton()->title(), QStringLiteral("添加边框"));
    EXPECT_TRUE(header.subtitleLabel()->text().contains(QStringLiteral("尺寸未知")));

    header.setLanguage(l10n::AppLanguage::english);
    header.subtitleLabel()->resize(600, 20);
    header.titleLabel()->resize(600, 20); // the labels elide to the title's width
    EXPECT_EQ(header.frameButton()->title(), QStringLiteral("Add Frame"));
    EXPECT_EQ(header.frameButton()->toolTip(), QStringLiteral("Add Frame (Ctrl+E)"));
    EXPECT_EQ(header.backButton()->accessibleName(), QStringLiteral("Back to Library"));
    EXPECT_TRUE(header.subtitleLabel()->text().startsWith(QStringLiteral("1 / 3 · Size")))
        << header.subtitleLabel()->text().toStdString();
    header.setFramingActive(true);
    EXPECT_EQ(header.frameButton()->title(), QStringLiteral("Done"));

    header.setLanguage(l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(header.frameButton()->title(), QStringLiteral("完成"));
    EXPECT_EQ(header.frameButton()->toolTip(), QStringLiteral("完成并回到照片（Ctrl+E）"));
}

TEST(FramingCanvasBarTest, ASecondClickOnTheStoredSwatchFollowsTheAppearanceAgain)
{
    auto defaults = platform::UserDefaults::inMemory();
    FramingCanvasBar bar(defaults.get());
    int changes = 0;
    bar.setOnBackdropChange([&] { ++changes; });
    ASSERT_EQ(bar.swatches().size(), 3u);
    EXPECT_EQ(bar.swatches()[1]->objectName(), QStringLiteral("canvas-backdrop-gray"));
    ui::BackdropSwatch* gray = bar.swatches()[1];
    bar.chooseBackdrop(gray);
    EXPECT_EQ(ui::storedBackdrop(*defaults), ui::Backdrop::gray);
    EXPECT_TRUE(gray->isChosen());
    bar.chooseBackdrop(gray);
    EXPECT_FALSE(ui::storedBackdrop(*defaults).has_value());
    EXPECT_FALSE(gray->isChosen());
    EXPECT_EQ(changes, 2);

    bar.setZoom(2);
    EXPECT_TRUE(bar.zoomButton()->isActive());
    EXPECT_FALSE(bar.fitButton()->isActive());
}

} // namespace
} // namespace borealith::framing
