/*
 * Checks the stage header and the canvas bar through their widgets: enabled states, symbols,
 * titles, tooltips and repaint counts. The header tests push state in with updateHeader,
 * setFramingActive or setLanguage and read the child buttons and labels back. The bar test chooses
 * a swatch and reads the choice from an in-memory defaults store it handed to the bar. Texts are
 * compared as exact strings, so the language in force matters to each comparison.
 */
#include "framing/views/FramingCanvasBar.h"
#include "framing/views/StageHeaderView.h"

#include "framing/FramingFakes.h"
#include "framing/views/ScopedLanguage.h"
#include "platform/defaults/UserDefaults.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/BackdropSwatch.h"
#include "ui/controls/BarTextButton.h"
#include "ui/look/CanvasBackdrop.h"
#include "ui/look/CachedDropShadowEffect.h"
#include "ui/controls/ChromeButton.h"
#include "ui/controls/PillView.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

TEST(StageHeaderViewTest, PositionCountZoomAndFavouriteDecideWhatTheHeaderShows)
{
    // Declared before the header so that it is in force while the header is built and is undone
    // only after the header is gone.
    testing::ScopedLanguage language(QStringLiteral("zh-Hans"));
    StageHeaderView header;
    struct Case {
        int position, count;
        bool previous, next;
    };
    // Positions count from zero: 0 of 1 has no neighbour, 4 of 5 is the last and can only go back,
    // 2 of 5 can go both ways.
    const Case cases[] = {{0, 1, false, false}, {0, 5, false, true}, {4, 5, true, false}, {2, 5, true, true}};
    for (const Case& c : cases) {
        header.updateHeader(std::nullopt, c.position, c.count, 1);
        EXPECT_EQ(header.previousButton()->isEnabled(), c.previous) << c.position << "/" << c.count;
        EXPECT_EQ(header.nextButton()->isEnabled(), c.next) << c.position << "/" << c.count;
    }

    photo::PhotoAsset photo = testing::makePhoto(QStringLiteral("IMG_1.jpg"));
    photo.isFavorite = true;
    // The two calls lie on either side of the switch: at 1.01 the photo still counts as fitted and
    // the button offers to zoom in, at 1.02 it offers to fit the window again.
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
    // isHidden reports an explicit hide. The header is never shown in this test, so isVisible
    // would be false whatever the header decided.
    EXPECT_TRUE(header.favoriteButton()->isHidden());
    header.setFramingActive(false);
    EXPECT_EQ(header.frameButton()->title(), QStringLiteral("添加边框"));
    EXPECT_TRUE(header.frameButton()->isProminent());
    EXPECT_FALSE(header.zoomButton()->isHidden());
}

// The stage tells its header what it shows whenever anything it watches changes. Told what it
// shows already, the header repaints nothing: a repaint would also make each pill paint itself
// again for its shadow, frame after frame while framing opens.
TEST(StageHeaderViewTest, ToldWhatItShowsAlreadyTheHeaderPaintsNoPillAgain)
{
    QWidget window;
    window.resize(1000, 60);
    auto* header = new StageHeaderView(&window);
    header->setGeometry(window.rect());
    photo::PhotoAsset photo = testing::makePhoto(QStringLiteral("IMG_1.jpg"));
    const auto tell = [&](int position) {
        header->updateHeader(photo, position, 5, 1);
        header->infoButton()->setActive(true);
        header->setFramingActive(true);
    };
    tell(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Renders the window into an image and sums the paint counts kept by the pills' shadow
    // effects. The counts run on from one render to the next, so an unchanged sum means the latest
    // render took the pills from their cached shadows. A pill without such an effect is skipped,
    // as the cast gives null.
    const auto pillPaints = [&] {
        QCoreApplication::sendPostedEvents(); // the layout it may have asked for
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&image);
        int paints = 0;
        for (const ui::PillView* pill : header->findChildren<ui::PillView*>())
            if (const auto* shadow = qobject_cast<const ui::CachedDropShadowEffect*>(pill->graphicsEffect()))
                paints += shadow->sourcePaints();
        return paints;
    };
    const int first = pillPaints();
    // Without this, a header whose pills had no shadow effect would pass the next comparison as
    // zero equals zero.
    ASSERT_GT(first, 0);
    for (int time = 0; time < 3; ++time) tell(1);
    EXPECT_EQ(pillPaints(), first);
    tell(0); // the first photo: "previous" turns off
    EXPECT_GT(pillPaints(), first);
}

// A language given later rewrites every text, the subtitle's placeholders included, and the
// frame button's hint names the key as the desktop writes it.
TEST(StageHeaderViewTest, EveryTextFollowsTheLanguageItIsGiven)
{
    StageHeaderView header;
    photo::PhotoAsset photo = testing::makePhoto(QStringLiteral("IMG_1.jpg"));
    // Zero width and height mean the size is not known. Together with the camera constant below,
    // this makes the subtitle use placeholder words, which have to change with the language.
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

    // The language changes while framing is on, so the button must keep its framing state and show
    // the new word for "Done", not the one for "Add Frame".
    header.setLanguage(l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(header.frameButton()->title(), QStringLiteral("完成"));
    EXPECT_EQ(header.frameButton()->toolTip(), QStringLiteral("完成并回到照片（Ctrl+E）"));
}

TEST(FramingCanvasBarTest, ASecondClickOnTheStoredSwatchFollowsTheAppearanceAgain)
{
    // The bar gets a raw pointer, so the store is declared first and outlives it.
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
    // The second choice leaves no stored value at all, rather than some default colour, and it
    // still counts as a change for the listener.
    EXPECT_FALSE(ui::storedBackdrop(*defaults).has_value());
    EXPECT_FALSE(gray->isChosen());
    EXPECT_EQ(changes, 2);

    bar.setZoom(2);
    EXPECT_TRUE(bar.zoomButton()->isActive());
    EXPECT_FALSE(bar.fitButton()->isActive());
}

} // namespace
} // namespace borealith::framing
