#include "framing/views/TemplateStripView.h"

#include "framing/FramingFakes.h"
#include "framing/views/ScopedLanguage.h"
#include "framing/views/TemplateCell.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

using framemodel::FrameTemplateGroup;

TEST(TemplateStripViewTest, CellsShareTheWidthBetween124And168)
{
    struct Case {
        int width, count, expected;
    };
    const Case cases[] = {{600, 3, 168}, {800, 10, 124}, {1000, 6, 150}, {800, 0, 124}};
    for (const Case& c : cases)
        EXPECT_EQ(TemplateStripView::cellWidth(c.width, c.count), c.expected) << c.width << " / " << c.count;
}

TEST(TemplatePreviewCacheTest, TheFortyNinthPreviewEvictsTheFirstStoredEvenWhenItWasRead)
{
    TemplatePreviewCache cache;
    QImage image(4, 4, QImage::Format_RGB32);
    for (quint64 key = 1; key <= 48; ++key) cache.store(key, image);
    ASSERT_TRUE(cache.find(1).has_value()); // reading does not protect it
    cache.store(1, image); // storing again keeps its place
    cache.store(49, image);
    EXPECT_EQ(cache.size(), 48);
    EXPECT_FALSE(cache.find(1).has_value());
    EXPECT_TRUE(cache.find(2).has_value());
    EXPECT_TRUE(cache.find(49).has_value());
}

TEST(TemplatePreviewsTest, CoverPreviewsAre336HighAndPlaceholdersAtMost240)
{
    using framemodel::MagazineOutputRatio;
    EXPECT_EQ(magazinePreviewSize(MagazineOutputRatio::portrait45), QSize(269, 336));
    EXPECT_EQ(magazinePreviewSize(MagazineOutputRatio::square), QSize(336, 336));
    EXPECT_EQ(magazinePreviewSize(MagazineOutputRatio::story916), QSize(189, 336));
    EXPECT_EQ(magazinePreviewSize(MagazineOutputRatio::a4), QSize(238, 336));

    TemplatePlaceholder placeholder;
    QImage source(3000, 2000, QImage::Format_RGB32);
    source.fill(Qt::gray);
    const QImage small = placeholder.imageFor(source);
    EXPECT_EQ(small.size(), QSize(240, 160));
    EXPECT_EQ(placeholder.imageFor(source).cacheKey(), small.cacheKey()); // made once per source
}

class StripTest : public testing::FramingTest {
protected:
    void SetUp() override
    {
        QImage source(600, 400, QImage::Format_RGB32);
        source.fill(Qt::darkGray);
        renderer.previews[photos[0].id] = source;
        session = makeSession();
        session->loadSourceImage();
        ASSERT_TRUE(waitUntil([&] { return session->sourceImage().has_value(); }));
        strip.resize(900, TemplateStripView::kHeight);
        strip.setPreviewRenderer([this](TemplatePreviewJob job) -> QCoro::Task<std::optional<QImage>> {
            rendered.push_back(job.preset);
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::white);
            co_return image;
        });
    }

    void reloadAndWait()
    {
        strip.reload(*session);
        ASSERT_TRUE(waitUntil([&] { return !strip.isRendering(); }));
    }

    testing::ScopedLanguage language{QStringLiteral("zh-Hans")};
    std::shared_ptr<FramingSession> session;
    TemplateStripView strip;
    std::vector<framemodel::FramePreset> rendered;
};

TEST_F(StripTest, PreviewsRenderOnceSelectedFirstAndComeBackFromTheCache)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::infoBar));
    reloadAndWait();
    const auto items = session->items();
    ASSERT_EQ(rendered.size(), items.size());
    EXPECT_EQ(rendered.front(), session->configuration().preset); // the selected family first
    for (const auto& item : items) EXPECT_TRUE(strip.cell(item)->hasImage());

    reloadAndWait();
    EXPECT_EQ(rendered.size(), items.size()); // unchanged inputs render nothing

    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    reloadAndWait();
    const size_t afterMinimal = rendered.size();
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::infoBar));
    reloadAndWait();
    EXPECT_EQ(rendered.size(), afterMinimal); // rebuilt cells find their previews in the cache
}

TEST_F(StripTest, ANewSourceImageGivesNewKeysEvenWithTheSamePixels)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    reloadAndWait();
    const size_t first = rendered.size();
    QImage same(600, 400, QImage::Format_RGB32);
    same.fill(Qt::darkGray);
    renderer.previews[photos[0].id] = same;
    session->loadSourceImage();
    ASSERT_TRUE(waitUntil([&] { return session->sourceImage().has_value(); }));
    reloadAndWait();
    EXPECT_EQ(rendered.size(), 2 * first);
}

TEST_F(StripTest, EmptyCategoriesExplainThemselves)
{
    struct Case {
        TemplateCategory category;
        QString hint;
    };
    const Case cases[] = {
        {TemplateCategory::favorites(), QStringLiteral("把鼠标移到任一模板上，点按星标加入常用。")},
        {TemplateCategory::recipes(), QStringLiteral("还没有配方。点右上角的“存为配方…”保存当前设置。")},
        {TemplateCategory::recents(), QStringLiteral("用过的模板会出现在这里。")},
    };
    for (const Case& c : cases) {
        session->setCategory(c.category);
        strip.reload(*session);
        EXPECT_TRUE(strip.currentItems().empty());
        EXPECT_FALSE(strip.emptyHint()->isHidden());
        EXPECT_EQ(strip.emptyHint()->text(), c.hint);
        EXPECT_TRUE(strip.clearRecentsButton()->isHidden());
        EXPECT_TRUE(strip.chip(c.category)->isChecked());
    }
}

TEST_F(StripTest, ArrowKeysStepThroughTheItemsWithoutWrapping)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    std::vector<TemplateItem> chosen;
    strip.setOnSelectItem([&](const TemplateItem& item) {
        chosen.push_back(item);
        session->selectItem(item);
        strip.reload(*session);
    });
    strip.reload(*session);
    const auto items = session->items();
    strip.moveSelection(1); // nothing selected: the first item, whatever the direction
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.back(), items.front());
    strip.moveSelection(-1);
    EXPECT_EQ(chosen.size(), 1u);
    strip.moveSelection(1);
    EXPECT_EQ(chosen.back(), items.at(1));
}

TEST_F(StripTest, TheRowFadesOnlyWhereCellsAreScrolledOutOfSight)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    strip.resize(400, TemplateStripView::kHeight);
    strip.show();
    strip.reload(*session);
    processEvents();
    EXPECT_EQ(strip.edgeFades(), std::make_pair(false, true));
    strip.scrollRowTo(10000);
    EXPECT_EQ(strip.edgeFades(), std::make_pair(true, false));
    strip.scrollRowTo(100);
    EXPECT_EQ(strip.edgeFades(), std::make_pair(true, true));
    strip.resize(3000, TemplateStripView::kHeight);
    processEvents();
    EXPECT_EQ(strip.edgeFades(), std::make_pair(false, false));
}

TEST(TemplateCellTest, GeometryStarAndClicks)
{
    const auto family = framemodel::FrameTemplateFamily::family(framemodel::FramePreset::border);
    TemplateCell cell(TemplateItem::family(family));
    cell.setCellWidth(168);
    EXPECT_EQ(cell.imageRect().size(), QSizeF(162, 83));
    EXPECT_EQ(cell.ringRect().size(), QSizeF(168, 89));
    EXPECT_FALSE(cell.showsStar()); // not favouritable yet

    int toggles = 0, clicks = 0;
    cell.setOnToggleFavorite([&] { ++toggles; });
    cell.setOnClick([&] { ++clicks; });
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(10, 10)); // star hidden: a click
    cell.setFavorite(true);
    EXPECT_TRUE(cell.showsStar());
    EXPECT_EQ(cell.starSymbol(), QStringLiteral("star.fill"));
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(10, 10)); // on the star
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(80, 50));
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(clicks, 2);

    TemplateCell recipe(TemplateItem::recipe(QUuid::createUuid(), QStringLiteral("Mine")));
    EXPECT_EQ(recipe.labelText(), QStringLiteral("Mine"));
    EXPECT_FALSE(recipe.isFavouritable());
}

} // namespace
} // namespace borealith::framing
