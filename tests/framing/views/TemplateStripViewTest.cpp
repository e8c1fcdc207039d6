/*
 * Checks the template strip from its parts up: cell widths, the preview cache and the placeholder
 * image, then a whole strip fed by a session, then single cells. In the strip tests the session
 * holds the state: a test changes its category or selection and calls reload(), and the strip
 * rebuilds its cells from it and renders the previews that are not cached, one after another.
 * Since that goes on in the event loop, tests wait for isRendering() to turn false before they
 * look at the results.
 */
#include "framing/views/TemplateStripView.h"

#include "framing/FramingFakes.h"
#include "framing/views/ScopedLanguage.h"
#include "framing/views/TemplateCell.h"
#include "render/TemplatePreviews.h"
#include "render/YieldToEventLoop.h"
#include "support/AwaitTask.h"
#include "support/BusyGlobalPool.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace borealith::framing {
namespace {

using framemodel::FrameTemplateGroup;

TEST(TemplateStripViewTest, CellsShareTheWidthBetween124And168)
{
    struct Case {
        int width, count, expected;
    };
    // 600 for 3 cells would be 200 each and is held to 168; 800 for 10 would be 80 and is raised
    // to 124. 1000 for 6 gives 150, not 166, as 100 points go to the space beside the cells. A
    // count of 0 gives the minimum instead of dividing by zero.
    const Case cases[] = {{600, 3, 168}, {800, 10, 124}, {1000, 6, 150}, {800, 0, 124}};
    for (const Case& c : cases)
        EXPECT_EQ(TemplateStripView::cellWidth(c.width, c.count), c.expected) << c.width << " / " << c.count;
}

// The cache is first in, first out: neither a read nor a second store moves key 1 to the back. A
// cache that dropped the least recently used entry would lose key 2 here and keep key 1.
TEST(TemplatePreviewCacheTest, TheFortyNinthPreviewEvictsTheFirstStoredEvenWhenItWasRead)
{
    TemplatePreviewCache cache;
    QImage image(4, 4, QImage::Format_RGB32);
    for (quint64 key = 1; key <= 48; ++key) cache.store(key, image);
    ASSERT_TRUE(cache.find(1).has_value()); // reading does not protect it
    cache.store(1, image); // storing again keeps its place
    cache.store(49, image);
    // Storing key 1 again added no entry, and key 49 pushed out exactly one, so the size stays at
    // the limit.
    EXPECT_EQ(cache.size(), 48);
    EXPECT_FALSE(cache.find(1).has_value());
    EXPECT_TRUE(cache.find(2).has_value());
    EXPECT_TRUE(cache.find(49).has_value());
}

TEST(TemplatePreviewsTest, CoverPreviewsAre336HighAndPlaceholdersAtMost240)
{
    using framemodel::MagazineOutputRatio;
    // The height is fixed and the width follows from the ratio, rounded: 336 × 4/5 = 268.8 gives
    // 269, 336 × 9/16 = 189, and A4 at 1 to √2 gives 237.6, so 238.
    EXPECT_EQ(magazinePreviewSize(MagazineOutputRatio::portrait45), QSize(269, 336));
    EXPECT_EQ(magazinePreviewSize(MagazineOutputRatio::square), QSize(336, 336));
    EXPECT_EQ(magazinePreviewSize(MagazineOutputRatio::story916), QSize(189, 336));
    EXPECT_EQ(magazinePreviewSize(MagazineOutputRatio::a4), QSize(238, 336));

    QImage source(3000, 2000, QImage::Format_RGB32);
    source.fill(Qt::gray);
    // The longer side is brought down to 240 and the shape is kept: 3000 by 2000 shrinks by 0.08
    // to 240 by 160.
    EXPECT_EQ(templatePlaceholderImage(source).size(), QSize(240, 160));

    // Made on the painting pool, as the same pixels; kept for its source only.
    auto making = makeTemplatePlaceholder(source);
    // Still pending as the call returns, which shows that the work was not done in place.
    EXPECT_FALSE(making.isReady());
    const QImage small = borealith::testing::awaitTask(std::move(making));
    EXPECT_EQ(small, templatePlaceholderImage(source));
    TemplatePlaceholder placeholder;
    placeholder.store(source, small);
    ASSERT_TRUE(placeholder.find(source).has_value());
    // Equal cache keys mean the very same image data, a stronger check than equal pixels.
    EXPECT_EQ(placeholder.find(source)->cacheKey(), small.cacheKey());
    // copy() makes a deep copy with the same pixels but a cache key of its own. It is not found,
    // so the lookup goes by the identity of the source and not by its content.
    EXPECT_FALSE(placeholder.find(source.copy()).has_value());
}

// A strip on a session whose source image is already loaded, with a renderer that returns a small
// white image and notes each preset. Counting the entries in rendered tells what was drawn and
// what came from the cache.
class StripTest : public testing::FramingTest {
protected:
    void SetUp() override
    {
        QImage source(600, 400, QImage::Format_RGB32);
        source.fill(Qt::darkGray);
        renderer.previews[photos[0].id] = source;
        session = makeSession();
        session->loadSourceImage();
        // The load finishes later, in the event loop. Tests dereference sourceImage() without
        // asking, so it has to be there before they start.
        ASSERT_TRUE(waitUntil([&] { return session->sourceImage().has_value(); }));
        strip.resize(900, TemplateStripView::kHeight);
        // The job is taken by value because this is a coroutine: the parameter then lives in the
        // coroutine's own frame, however long the caller keeps its copy.
        strip.setPreviewRenderer([this](TemplatePreviewJob job) -> QCoro::Task<std::optional<QImage>> {
            rendered.push_back(job.preset);
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::white);
            co_return image;
        });
    }

    // Waits until the previews asked for by this reload are done. A failed ASSERT in here ends
    // this helper and not the test that called it, which runs on with the failure recorded.
    void reloadAndWait()
    {
        strip.reload(*session);
        ASSERT_TRUE(waitUntil([&] { return !strip.isRendering(); }));
    }

    // Declared before the strip, so it is constructed earlier and destroyed later: the strip lives
    // wholly within this language, which the expected Chinese texts rely on.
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
    // As many renders as items: each template was drawn once, none twice.
    ASSERT_EQ(rendered.size(), items.size());
    EXPECT_EQ(rendered.front(), session->configuration().preset); // the selected family first
    for (const auto& item : items) EXPECT_TRUE(strip.cell(item)->hasImage());

    reloadAndWait();
    EXPECT_EQ(rendered.size(), items.size()); // unchanged inputs render nothing

    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    reloadAndWait();
    // Taken after the second category is done, so that any render on the way back to the first one
    // would show as a difference.
    const size_t afterMinimal = rendered.size();
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::infoBar));
    reloadAndWait();
    EXPECT_EQ(rendered.size(), afterMinimal); // rebuilt cells find their previews in the cache
}

// Cells whose previews have not come show the photo's stand-in, made once off the main thread.
TEST_F(StripTest, CellsWaitingForTheirPreviewsShowThePlaceholder)
{
    strip.setPreviewRenderer([](TemplatePreviewJob) -> QCoro::Task<std::optional<QImage>> { co_return std::nullopt; });
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    reloadAndWait();
    const auto items = session->items();
    ASSERT_FALSE(items.empty());
    const auto allShowPlaceholders = [&] {
        for (const auto& item : items)
            if (!strip.cell(item)->showsPlaceholder()) return false;
        return true;
    };
    ASSERT_TRUE(waitUntil(allShowPlaceholders));
    const QImage expected = templatePlaceholderImage(*session->sourceImage());
    for (const auto& item : items) EXPECT_EQ(strip.cell(item)->image(), expected);

    const qint64 made = strip.cell(items.front())->image().cacheKey();
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::infoBar));
    strip.reload(*session); // rebuilt cells take the stand-in already made, at once
    // Checked straight after reload(), before the event loop runs again. The cache key shows that
    // it is the same image as before and not an equal one made anew.
    for (const auto& item : session->items()) EXPECT_EQ(strip.cell(item)->image().cacheKey(), made);
    // Lets the renders started by the last reload finish before the test ends.
    ASSERT_TRUE(waitUntil([&] { return !strip.isRendering(); }));
}

TEST_F(StripTest, ANewSourceImageGivesNewKeysEvenWithTheSamePixels)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    reloadAndWait();
    const size_t first = rendered.size();
    // The same size and colour as the fixture's source, but a separate QImage and so with another
    // cache key. The preview keys follow that, so every template is drawn a second time.
    QImage same(600, 400, QImage::Format_RGB32);
    same.fill(Qt::darkGray);
    renderer.previews[photos[0].id] = same;
    session->loadSourceImage();
    ASSERT_TRUE(waitUntil([&] { return session->sourceImage().has_value(); }));
    reloadAndWait();
    EXPECT_EQ(rendered.size(), 2 * first);
}

TEST_F(StripTest, EveryPreviewFramesOneShrunkCopyOfTheSourceMadeOncePerSource)
{
    std::vector<QImage> framed;
    strip.setPreviewRenderer([&](TemplatePreviewJob job) -> QCoro::Task<std::optional<QImage>> {
        framed.push_back(job.context.image);
        // The job carries a shrunk image, so the original size has to travel beside it for the
        // canvas to be laid out as for the full photo.
        EXPECT_EQ(job.context.shrunkFrom, QSize(1600, 1000)); // the canvases keep the photo's shape
        co_return QImage(8, 8, QImage::Format_RGB32);
    });
    QImage large(1600, 1000, QImage::Format_RGB32);
    large.fill(Qt::darkGray);
    renderer.previews[photos[0].id] = large;
    session->loadSourceImage();
    // Waiting for just any source image would not do: the fixture's 600 pixel wide one is there
    // already, so the width tells when the new one has arrived.
    ASSERT_TRUE(waitUntil([&] { return session->sourceImage() && session->sourceImage()->width() == 1600; }));
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    reloadAndWait();
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::infoBar));
    reloadAndWait();
    // More jobs than the current category has items, so the list holds jobs of both categories and
    // the comparison below spans the switch.
    ASSERT_GT(framed.size(), session->items().size());
    for (const QImage& image : framed) {
        // The copy keeps the shape of the source: 1600 by 1000 is 1.6 to 1, so a height of 420
        // goes with a width of 672.
        EXPECT_EQ(image.size(), QSize(2 * kTemplatePreviewLength, 420));
        EXPECT_EQ(image.cacheKey(), framed.front().cacheKey()); // shrunk once, in both categories
    }
}

TEST_F(StripTest, InputIsHandledWhileAPreviewDraws)
{
    // A renderer whose drawing is still under way: the strip awaits it without holding the
    // event loop, so keys reach the strip and pick items in the meantime.
    bool release = false;
    int started = 0;
    strip.setPreviewRenderer([&](TemplatePreviewJob) -> QCoro::Task<std::optional<QImage>> {
        ++started;
        while (!release) co_await render::YieldToEventLoop{};
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        co_return image;
    });
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    std::vector<TemplateItem> chosen;
    strip.setOnSelectItem([&](const TemplateItem& item) { chosen.push_back(item); });
    strip.reload(*session);
    ASSERT_TRUE(waitUntil([&] { return started == 1; }));
    QTest::keyClick(&strip, Qt::Key_Right);
    // The choice has been reported by the time the key event returns, although the first preview
    // still waits for release.
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(strip.isRendering());
    EXPECT_EQ(started, 1); // one preview at a time
    release = true;
    // The renderer's coroutines use release and started by reference, so they have to be finished
    // before those locals go out of scope. Once release is true, the remaining previews follow one
    // by one.
    ASSERT_TRUE(waitUntil([&] { return !strip.isRendering(); }));
    EXPECT_EQ(started, int(strip.currentItems().size()));
}

TEST_F(StripTest, TheStandardRendererDrawsOffTheMainThread)
{
    // The strip's own renderer hands the drawing to a worker: the task is still pending when
    // the call returns, and its picture is the one drawn in place.
    const auto photo = session->stores().library.photo(session->currentPhotoID());
    ASSERT_TRUE(photo.has_value());
    TemplatePreviewJob job;
    // The same inputs a strip would give: the photo, its source image, the configuration and the
    // sequence settings.
    job.context = {*photo, *session->sourceImage(), session->configuration(), framemodel::SequenceConfiguration()};
    job.preset = framemodel::FramePreset::sequence; // never served from the shared preview cache
    auto task = renderTemplatePreview(job);
    EXPECT_FALSE(task.isReady());
    const std::optional<QImage> drawn = borealith::testing::awaitTask(std::move(task));
    ASSERT_TRUE(drawn.has_value());
    const auto draw = render::standardPresetPreviewDrawer();
    const auto sequence = [] {
        framemodel::SequenceConfiguration s;
        s.outputMode = framemodel::SequenceOutputMode::sequence;
        return s;
    }();
    auto configuration = job.context.configuration;
    configuration.preset = job.preset;
    // Drawn here on the test's own thread from the same context and preset, and at the size of the
    // worker's picture, so that the two can be compared pixel by pixel.
    const QImage inPlace = draw(job.context, configuration, &sequence, drawn->size());
    // QImage's comparison also takes the format into account, so both are brought to one format
    // first.
    EXPECT_EQ(drawn->convertToFormat(QImage::Format_RGB32), inPlace.convertToFormat(QImage::Format_RGB32));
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
        // The strip is never shown in this test, so isVisible() would be false for every child.
        // isHidden() tells whether the widget itself was hidden.
        EXPECT_FALSE(strip.emptyHint()->isHidden());
        EXPECT_EQ(strip.emptyHint()->text(), c.hint);
        // Hidden for the recents category as well, since an empty list leaves nothing to clear.
        EXPECT_TRUE(strip.clearRecentsButton()->isHidden());
        EXPECT_TRUE(strip.chip(c.category)->isChecked());
    }
}

TEST_F(StripTest, ArrowKeysStepThroughTheItemsWithoutWrapping)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    std::vector<TemplateItem> chosen;
    // The strip only reports a choice. Applying it to the session and reloading is what makes the
    // next step start from the new selection.
    strip.setOnSelectItem([&](const TemplateItem& item) {
        chosen.push_back(item);
        session->selectItem(item);
        strip.reload(*session);
    });
    strip.reload(*session);
    const auto items = session->items();
    // The session's configuration belongs to a template of the information bar group, so no item
    // of this category is selected at the start.
    strip.moveSelection(1); // nothing selected: the first item, whatever the direction
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.back(), items.front());
    // Already on the first item: a step back neither goes round to the last one nor reports the
    // same item again.
    strip.moveSelection(-1);
    EXPECT_EQ(chosen.size(), 1u);
    strip.moveSelection(1);
    EXPECT_EQ(chosen.back(), items.at(1));
}

// The arrows move the selection and the keyboard with it: the selected cell is the strip's
// focused child, a reader hears it take the focus, and its ring shows the focus (not after a
// click, which leaves the strip as the pointer always saw it).
TEST_F(StripTest, TheKeyboardIsOnTheSelectedCellAndAReaderHearsItMove)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    strip.setOnSelectItem([&](const TemplateItem& item) {
        session->selectItem(item);
        strip.reload(*session);
    });
    strip.show();
    strip.reload(*session);
    processEvents();
    // Qt gives keyboard focus only within the active window, so without this the hasFocus() check
    // below would fail. The Tab reason marks the focus as coming from the keyboard.
    QApplication::setActiveWindow(&strip);
    strip.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(strip.hasFocus());
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&strip);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    const auto focusedName = [&] {
        QAccessibleInterface* focused = group->focusChild();
        return focused ? focused->text(QAccessible::Name) : QString();
    };
    const auto selected = [&]() -> TemplateCell* {
        for (const TemplateItem& item : strip.currentItems())
            if (strip.cell(item)->isSelected()) return strip.cell(item);
        return nullptr;
    };
    // Two steps, so that the focus is seen to arrive on a cell and then to move from it to the
    // next.
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(&strip, Qt::Key_Right);
        TemplateCell* cell = selected();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(focusedName(), cell->labelText());
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(cell)->state().focused);
        EXPECT_TRUE(cell->drawsFocus());
        // Exactly one cell may have the keyboard; the one before must have given it up.
        for (const TemplateItem& item : strip.currentItems())
            EXPECT_EQ(strip.cell(item)->hasKeyboard(), strip.cell(item) == cell);
    }
    TemplateCell* clicked = strip.cell(strip.currentItems().front());
    // The front cell is not the selected one after two steps, so the click really moves the
    // selection. The point lies clear of the star in the cell's corner, which would toggle the
    // favourite instead.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_TRUE(clicked->isSelected());
    EXPECT_TRUE(clicked->hasKeyboard());
    EXPECT_FALSE(clicked->drawsFocus());
    // The focus belongs to the strip and the cell only stands for it, so clearing it on the strip
    // takes the keyboard from the cell too.
    strip.clearFocus();
    EXPECT_FALSE(clicked->hasKeyboard());
    EXPECT_EQ(group->focusChild(), nullptr);
}

// The categories exclude one another: radio buttons of one named group, which the arrows move
// through, choosing as they go.
TEST_F(StripTest, TheCategoryChipsAreOneChoiceOfRadioButtons)
{
    std::vector<TemplateCategory> chosen;
    // As with items, the strip reports the category and the chips follow when the session has
    // changed and the strip is reloaded.
    strip.setOnSelectCategory([&](const TemplateCategory& category) {
        chosen.push_back(category);
        session->setCategory(category);
        strip.reload(*session);
    });
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    strip.show();
    strip.reload(*session);
    QAbstractButton* minimal = strip.chip(TemplateCategory::group(FrameTemplateGroup::minimal));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(minimal);
    EXPECT_EQ(read->role(), QAccessible::RadioButton);
    EXPECT_TRUE(read->state().checked);
    EXPECT_EQ(read->parent()->role(), QAccessible::Grouping);
    EXPECT_EQ(read->parent()->text(QAccessible::Name), QStringLiteral("模板分类"));
    QApplication::setActiveWindow(&strip);
    minimal->setFocus(Qt::TabFocusReason);
    QTest::keyClick(minimal, Qt::Key_Right);
    // One key press reports one choice, although the key moves both the focus and the checked
    // chip.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.back(), TemplateCategory::group(FrameTemplateGroup::infoBar));
    QAbstractButton* infoBar = strip.chip(TemplateCategory::group(FrameTemplateGroup::infoBar));
    EXPECT_TRUE(infoBar->hasFocus());
    EXPECT_TRUE(infoBar->isChecked());
    EXPECT_FALSE(minimal->isChecked());
}

TEST_F(StripTest, TheRowFadesOnlyWhereCellsAreScrolledOutOfSight)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    // At 400 points wide the row cannot show all its cells, which are at least 124 each. The pair
    // tells whether cells are out of sight at the start and at the end of the row; unscrolled, it
    // is the end alone.
    strip.resize(400, TemplateStripView::kHeight);
    strip.show();
    strip.reload(*session);
    processEvents();
    EXPECT_EQ(strip.edgeFades(), std::make_pair(false, true));
    // Far past the end of the row: the scrolling stops at the last cell, so only the start fades.
    strip.scrollRowTo(10000);
    EXPECT_EQ(strip.edgeFades(), std::make_pair(true, false));
    strip.scrollRowTo(100);
    EXPECT_EQ(strip.edgeFades(), std::make_pair(true, true));
    // The fades are as tall as the row: painted whole, Qt would hand them to its pool.
    for (const double ratio : {1.0, 2.0}) EXPECT_FALSE(borealith::testing::renderWaitsForThePool(strip, ratio)) << ratio;
    // Wide enough for the whole row, so the scroll position left from before no longer hides
    // anything at either side.
    strip.resize(3000, TemplateStripView::kHeight);
    processEvents();
    EXPECT_EQ(strip.edgeFades(), std::make_pair(false, false));
}

TEST(TemplateCellTest, IsAnAccessibleButtonThatPicksItsTemplate)
{
    testing::ScopedLanguage language{QStringLiteral("zh-Hans")};
    const auto family = framemodel::FrameTemplateFamily::family(framemodel::FramePreset::border);
    TemplateCell cell(TemplateItem::family(family), l10n::AppLanguage::simplifiedChinese);
    int toggles = 0, clicks = 0;
    cell.setOnToggleFavorite([&] { ++toggles; });
    cell.setOnClick([&] { ++clicks; });
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&cell);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), cell.displayName());
    EXPECT_EQ(accessible->text(QAccessible::Value), QString());
    cell.setSelected(true);
    // The interface fetched before the change reads the cell's present state, so a reader needs no
    // new one after a selection.
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("已选择"));
    EXPECT_TRUE(accessible->state().selected);

    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(),
              QStringList({QAccessibleActionInterface::pressAction(), QStringLiteral("加入常用")}));
    // Both actions go through the callbacks that a mouse would reach: press runs the click, the
    // other one the favourite toggle.
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QStringLiteral("加入常用"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toggles, 1);

    TemplateCell recipe(TemplateItem::recipe(QUuid::createUuid(), QStringLiteral("Mine")), l10n::AppLanguage::simplifiedChinese);
    QAccessibleInterface* recipeAccessible = QAccessible::queryAccessibleInterface(&recipe);
    ASSERT_NE(recipeAccessible, nullptr);
    EXPECT_EQ(recipeAccessible->text(QAccessible::Name), QStringLiteral("Mine"));
    // A recipe cannot be made a favourite, so it offers press alone.
    EXPECT_EQ(recipeAccessible->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
}

TEST_F(StripTest, TheAccessibilityTreeListsOneButtonPerTemplate)
{
    session->setCategory(TemplateCategory::group(FrameTemplateGroup::minimal));
    std::vector<TemplateItem> chosen;
    strip.setOnSelectItem([&](const TemplateItem& item) { chosen.push_back(item); });
    strip.show();
    strip.reload(*session);
    processEvents();
    std::vector<QAccessibleInterface*> buttons;
    // Walks the accessibility tree depth first and keeps the buttons backed by a TemplateCell,
    // which leaves out other buttons of the strip. It is a std::function because a lambda cannot
    // call itself by its own name.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::Button && qobject_cast<TemplateCell*>(node->object())) buttons.push_back(node);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i)) walk(child);
    };
    walk(QAccessible::queryAccessibleInterface(&strip));
    const auto& items = strip.currentItems();
    ASSERT_EQ(buttons.size(), items.size());
    // The buttons must also come in the order of the items, as a reader moves through them in tree
    // order.
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(buttons[i]->text(QAccessible::Name), strip.cell(items[i])->labelText());
    // Pressing through the accessibility interface ends in the same selection callback as a click
    // or a key.
    buttons.back()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.back(), items.back());
}

TEST(TemplateCellTest, GeometryStarAndClicks)
{
    const auto family = framemodel::FrameTemplateFamily::family(framemodel::FramePreset::border);
    TemplateCell cell(TemplateItem::family(family), l10n::AppLanguage::simplifiedChinese);
    cell.setCellWidth(168);
    // The ring runs 3 points outside the image on every side: 162 + 6 = 168, the cell's full
    // width, and 83 + 6 = 89.
    EXPECT_EQ(cell.imageRect().size(), QSizeF(162, 83));
    EXPECT_EQ(cell.ringRect().size(), QSizeF(168, 89));
    EXPECT_FALSE(cell.showsStar()); // not favouritable yet

    int toggles = 0, clicks = 0;
    cell.setOnToggleFavorite([&] { ++toggles; });
    cell.setOnClick([&] { ++clicks; });
    // The same point as the star click further down. While no star shows, the corner belongs to
    // the cell, so this counts as a click.
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(10, 10)); // star hidden: a click
    cell.setFavorite(true);
    EXPECT_TRUE(cell.showsStar());
    EXPECT_EQ(cell.starSymbol(), QStringLiteral("star.fill"));
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(10, 10)); // on the star
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(80, 50));
    EXPECT_EQ(toggles, 1);
    // The two clicks are the one before the star appeared and the one at (80, 50); the click on
    // the star toggled the favourite and did not also pick the template.
    EXPECT_EQ(clicks, 2);

    TemplateCell recipe(TemplateItem::recipe(QUuid::createUuid(), QStringLiteral("Mine")), l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(recipe.labelText(), QStringLiteral("Mine"));
    EXPECT_FALSE(recipe.isFavouritable());
}

} // namespace
} // namespace borealith::framing
