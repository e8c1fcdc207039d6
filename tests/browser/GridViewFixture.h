/*
 * Gives grid tests a shown browser whose surroundings they control, and a log of the requests it
 * makes. A test calls make() first, which builds the view over the shared clock, tiles and
 * defaults and connects the log, and then show(), which fills it with numbered photos. Afterwards
 * it sends mouse or key events to the canvas at positions taken from the current layout. The
 * closures in the log refer back to it, so the view has to go first.
 */
#pragma once

// The real grid browser, shown on the offscreen platform, with a fake thumbnail source, a test
// clock, defaults in memory and actions that record what they are asked.

#include "TileFakes.h"
#include "browser/GridBrowserView.h"
#include "browser/GridCanvasView.h"
#include "imaging/AsyncTestSupport.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"

#include <QTest>

#include <QMenu>

#include <gtest/gtest.h>

namespace borealith::testing {

// Records calls in order and answers the view's questions from plain fields that a test may set
// beforehand. It must stay at one address while its actions are in use, as they capture this.
struct ActionLog {
    std::vector<std::pair<QString, QUuid>> calls; // action name and photo
    std::vector<QRectF> openedFrom;
    std::vector<bool> openedWithImage;
    QList<QUuid> selected;
    bool selecting = false;
    std::map<QUuid, photo::PhotoAsset> photos;
    std::vector<QList<QUuid>> menuTargets; // the photos of each context menu asked for

    browser::BrowserActions actions()
    {
        browser::BrowserActions a;
        // One entry goes to each of three lists, so the same index in openedFrom and
        // openedWithImage describes the same opening.
        a.open = [this](const QUuid& id, const QRectF& frame, const std::optional<QImage>& image) {
            calls.push_back({"open", id});
            openedFrom.push_back(frame);
            openedWithImage.push_back(image.has_value());
        };
        a.toggleSelection = [this](const QUuid& id) { calls.push_back({"toggle", id}); };
        a.extendSelection = [this](const QUuid& id) { calls.push_back({"extend", id}); };
        a.beginSelection = [this](const QUuid& id) { calls.push_back({"begin", id}); };
        a.isSelecting = [this] { return selecting; };
        a.selectedIDs = [this] { return selected; };
        a.setSelection = [this](const QList<QUuid>& ids) {
            // The call concerns a whole list, so the log holds a null id; the ids themselves end
            // up in selected.
            calls.push_back({"set", QUuid()});
            selected = ids;
        };
        a.photo = [this](const QUuid& id) {
            const auto found = photos.find(id);
            // An id that was never shown gives no photo, not a default one.
            return found == photos.end() ? std::nullopt : std::optional(found->second);
        };
        a.photoMenu = [this](const QList<QUuid>& ids, QWidget* parent) {
            menuTargets.push_back(ids);
            // The caller owns the menu through the pointer; a menu deleted that way takes itself
            // off its Qt parent.
            return std::make_unique<QMenu>(parent);
        };
        return a;
    }
};

class GridViewTest : public ::testing::Test {
protected:
    TileWorld world;
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    std::unique_ptr<browser::GridBrowserView> view;
    ActionLog log;
    std::vector<photo::PhotoAsset> photos;

    void SetUp() override
    {
        // Replaces the process's own arguments, so that options given to the test program do not
        // reach the view. TearDown undoes it for the next test.
        platform::LaunchArguments::setCurrentForTesting(QStringList{"borealith"});
        world.thumbnails.answersAtOnce = true;
    }
    void TearDown() override
    {
        // The log is declared after the view and so would be destroyed before it. Dropping the
        // view here keeps its actions from pointing at a log that is gone.
        view.reset();
        platform::LaunchArguments::setCurrentForTesting(std::nullopt);
    }

    // Has to run before show(), centreOf() or canvas(), which all use the view. The options hold
    // plain pointers into this object.
    void make(QSize size = QSize(1000, 800))
    {
        browser::GridBrowserOptions options;
        options.defaults = defaults.get();
        options.clock = &world.clock;
        options.tiles = world.environment();
        view = std::make_unique<browser::GridBrowserView>(nullptr, options);
        view->resize(size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->setActions(log.actions());
    }

    // `count` photos whose aspect ratios cycle through `ratios`.
    void show(int count, std::vector<double> ratios = {1.5})
    {
        photos.clear();
        for (int i = 0; i < count; ++i) {
            photo::PhotoAsset photo = tilePhoto(i);
            // The height stays 1000 and the width carries the ratio: 1.5 gives 1500 x 1000. The
            // list of ratios must not be empty, as its size is the divisor.
            photo.metadata.pixelWidth = qint64(std::round(ratios[std::size_t(i) % ratios.size()] * 1000));
            photo.metadata.pixelHeight = 1000;
            photos.push_back(photo);
            log.photos[photo.id] = photo;
        }
        view->setPhotos(photos, true);
        // Delivers the events posted by the change now, so a test can read the new layout right
        // after the call.
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }

    QPointF centreOf(int index) const
    {
        // Frames are in content coordinates, mouse events in viewport ones: a centre at y 3400
        // with the view scrolled to 3000 lies at 400. The index must be below the number of
        // frames, and the point may lie outside the viewport.
        return view->layout().frames[std::size_t(index)].center() - QPointF(0, view->visibleRect().top());
    }
    QPoint at(int index) const { return centreOf(index).toPoint(); }
    QWidget* canvas() const { return view->viewport(); }
};

} // namespace borealith::testing
