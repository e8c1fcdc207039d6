/*
 * Checks the filmstrip from its arithmetic up to what a screen reader finds in it. Two static
 * functions, which photos fit around the current one and how wide a thumbnail is, are tested on
 * plain numbers. The other tests share a fixture with a shown strip of ten photos, sized so that a
 * known number of thumbnails fits. Clicks, keys and accessibility presses report an index through
 * the select callback, and the strip moves only when updateFilmstrip() hands it the new index.
 */
#include "framing/views/FramingFilmstripView.h"

#include "framing/FramingFakes.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

using testing::makePhoto;

TEST(FramingFilmstripViewTest, TheVisibleRangeIsCentredOnTheCurrentPhoto)
{
    struct Case {
        int count, current, capacity, first, end;
    };
    // The range is half open, first to end. With 10 photos, current 5 and room for 4, two go
    // before the current one: 5 − 2 = 3, giving 3 to 7. At current 9 the start would be 7 but is
    // pulled back to 6, so the strip stays full. No photos or no room gives an empty range.
    const Case cases[] = {
        {10, 9, 4, 6, 10}, {10, 0, 4, 0, 4}, {10, 5, 4, 3, 7}, {3, 1, 4, 0, 3}, {0, 0, 4, 0, 0}, {5, 2, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramingFilmstripView::visibleRange(c.count, c.current, c.capacity), std::make_pair(c.first, c.end))
            << c.count << " " << c.current << " " << c.capacity;
}

TEST(FramingFilmstripViewTest, ThumbnailWidthsFollowTheAspectRatio)
{
    struct Case {
        int width, height, expected;
    };
    // The widths fit a height of 30 times the aspect ratio, held between 18 and 54: 4000 × 3000
    // gives 40, 1080 × 1920 would give about 17 and is raised to 18, and 10000 × 1000 would give
    // 300 and is cut to 54. A width of zero falls back to 45, as a missing photo does.
    const Case cases[] = {{1080, 1920, 18}, {4000, 6000, 20},  {6000, 4000, 45}, {4000, 3000, 40},
                          {1920, 1080, 53}, {10000, 1000, 54}, {0, 1000, 45}};
    for (const Case& c : cases)
        EXPECT_EQ(FramingFilmstripView::thumbWidth(makePhoto(QStringLiteral("a.jpg"), c.width, c.height)), c.expected)
            << c.width << " × " << c.height;
    EXPECT_EQ(FramingFilmstripView::thumbWidth(std::nullopt), 45);
}

class FilmstripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 10; ++i) {
            photos.push_back(makePhoto(QStringLiteral("p%1.jpg").arg(i)));
            ids.append(photos.back().id);
        }
        strip.setPhotoProvider([this](const QUuid& id) -> std::optional<photo::PhotoAsset> {
            for (const auto& photo : photos)
                if (photo.id == id) return photo;
            return std::nullopt;
        });
        // Only records the index; the strip is not told of a new current photo, so it stays where
        // it was unless a test updates it.
        strip.setOnSelect([this](int index) { selected.push_back(index); });
        strip.show();
    }

    // A strip whose thumbnail area is `area` points wide.
    void resizeArea(int area)
    {
        // The label takes its share of the width, so it is set before measuring what the thumbnail
        // area leaves over. The second update uses the same text, which keeps that measurement
        // valid.
        strip.updateFilmstrip(ids, 5, QStringLiteral("6 / 10"));
        const int labelAndInsets = strip.width() - int(strip.thumbArea().width());
        strip.resize(area + labelAndInsets, 46);
        strip.updateFilmstrip(ids, 5, QStringLiteral("6 / 10"));
    }

    // Declared before `strip` and so destroyed after it, since the strip's photo provider reads
    // this list.
    std::vector<photo::PhotoAsset> photos;
    QList<QUuid> ids;
    FramingFilmstripView strip;
    std::vector<int> selected;
};

TEST_F(FilmstripTest, CapacityFollowsTheWidthAndTheCurrentThumbnailIsPlaced)
{
    // One thumbnail still fits at 93, and it has to be the current one; at 0 none is placed.
    const std::pair<int, int> cases[] = {{200, 4}, {93, 1}, {0, 0}};
    for (const auto& [area, placed] : cases) {
        resizeArea(area);
        EXPECT_EQ(int(strip.thumbFrames().size()), placed) << area;
        if (placed) {
            EXPECT_TRUE(strip.thumbFrames().count(5)) << area;
        }
    }
}

TEST_F(FilmstripTest, AnUnchangedListOnlyChangesTheStatus)
{
    resizeArea(200);
    const int passes = strip.layoutPasses();
    // The new text has another length than "6 / 10", yet the layout count stays the same because
    // the ids and the index did not change.
    strip.updateFilmstrip(ids, 5, QStringLiteral("应用到 10 张照片"));
    EXPECT_EQ(strip.layoutPasses(), passes);
    EXPECT_EQ(strip.statusText(), QStringLiteral("应用到 10 张照片"));
    strip.updateFilmstrip(ids, 10, QString()); // an index past the end shows nothing
    EXPECT_TRUE(strip.thumbFrames().empty());
}

TEST_F(FilmstripTest, ClicksHitAThumbnailAndItsMarginsButNotTheCurrentOne)
{
    resizeArea(200);
    // Thumbnail frames are relative to the thumbnail area while clicks take widget coordinates, so
    // the area's corner is added.
    const QPointF origin = strip.thumbArea().topLeft();
    const QRectF other = strip.thumbFrames().at(6);
    // A click 5 above the frame still hits photo 6 and one 7 above misses, so the margin ends
    // between the two. Only the first of the three clicks here is recorded.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, (origin + QPointF(other.center().x(), other.top() - 5)).toPoint());
    QTest::mouseClick(&strip, Qt::LeftButton, {}, (origin + QPointF(other.center().x(), other.top() - 7)).toPoint());
    const QRectF current = strip.thumbFrames().at(5);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, (origin + current.center()).toPoint());
    EXPECT_EQ(selected, std::vector<int>{6});
}

// The owner moves the stage to the picked photo and hands the strip its new place.
TEST_F(FilmstripTest, KeysStepThroughThePhotosAndPickThemAsAClickDoes)
{
    resizeArea(200);
    strip.setOnSelect([this](int index) {
        selected.push_back(index);
        strip.updateFilmstrip(ids, index, QString());
    });
    std::vector<int> unhandled;
    strip.setOnUnhandledKey([&](QKeyEvent* event) {
        unhandled.push_back(event->key());
        return true;
    });
    // Starting from 5, the keys lead to 6, 5, 0, 0, 9 and 9. Left at the first photo and Right at
    // the last report no selection, and they do not reach the unhandled-key callback either.
    const std::pair<Qt::Key, int> presses[] = {{Qt::Key_Right, 6}, {Qt::Key_Left, 5}, {Qt::Key_Home, 0},
                                               {Qt::Key_Left, 0},  {Qt::Key_End, 9},  {Qt::Key_Right, 9}};
    for (const auto& [key, current] : presses) {
        QTest::keyClick(&strip, key);
        EXPECT_EQ(strip.currentIndex(), current) << key;
        EXPECT_TRUE(strip.thumbFrames().count(current)) << key; // the window of thumbnails follows
    }
    EXPECT_EQ(selected, (std::vector<int>{6, 5, 0, 9})); // nothing at either end
    QTest::keyClick(&strip, Qt::Key_Space);
    EXPECT_EQ(unhandled, std::vector<int>{Qt::Key_Space});
}

TEST_F(FilmstripTest, AReaderFindsAListOfThePlacedPhotosWithTheirPlaceAndTheCurrentOneSelected)
{
    strip.setLanguage(l10n::AppLanguage::english);
    resizeArea(200);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&strip);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    const int placed = int(strip.thumbFrames().size());
    ASSERT_EQ(placed, 4);
    EXPECT_EQ(list->childCount(), placed + 1); // and the status text
    QAccessibleInterface* current = nullptr;
    // The frames are ordered by index, so the first key is the leftmost photo. With room for 4
    // around photo 5 the children stand for photos 3 to 6, and their position counts from 1: index
    // 3 reads "4 of 10".
    int expected = strip.thumbFrames().begin()->first;
    for (int i = 0; i < placed; ++i, ++expected) {
        QAccessibleInterface* item = list->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), i);
        EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("p%1.jpg").arg(expected));
        EXPECT_EQ(item->text(QAccessible::Description), QStringLiteral("%1 of 10").arg(expected + 1));
        EXPECT_EQ(item->state().selected, expected == 5) << expected;
        EXPECT_FALSE(item->state().invisible);
        EXPECT_EQ(item->rect(), strip.thumbScreenRect(expected));
        // A name a tool finds it by, and its photo's id.
        ASSERT_NE(item->object(), nullptr);
        EXPECT_EQ(item->object()->objectName(), QStringLiteral("filmstrip-photo-p%1.jpg").arg(expected));
        EXPECT_FALSE(item->object()->property("photoID").toString().isEmpty());
        if (expected == 5) current = item;
    }
    ASSERT_NE(current, nullptr);

    strip.setLanguage(l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(current->text(QAccessible::Description), QStringLiteral("第 6 张，共 10 张"));

    // A press picks the photo; the same photo stays the same item while the strip moves on.
    QAccessibleInterface* next = list->child(list->indexOfChild(current) + 1);
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selected, std::vector<int>{6});
    strip.updateFilmstrip(ids, 6, QString());
    EXPECT_TRUE(next->state().selected);
    EXPECT_FALSE(current->state().selected);
    bool stillListed = false;
    // The pointers are compared: the photo must keep its very interface object after the range has
    // moved, though its position among the children may differ.
    for (int i = 0; i < list->childCount(); ++i) stillListed |= list->child(i) == next;
    EXPECT_TRUE(stillListed);

    strip.hide();
    EXPECT_EQ(list->childCount(), 1); // a hidden strip offers no thumbnails
    EXPECT_TRUE(next->state().invisible);
}

} // namespace
} // namespace borealith::framing
