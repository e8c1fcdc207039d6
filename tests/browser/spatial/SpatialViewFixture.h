/*
 * Puts a live spatial browser under a test's control, from its photos to the mouse. SetUp builds
 * and shows the view, then attaches the log's actions and the centre callback. A test calls show
 * to lay out numbered photos, finds them with at or planeCentre, sends input with drag, and reads
 * the outcome from log or reported. The position helpers need show first, in canvas mode, because
 * they index the view's canvas placements.
 */
#pragma once

// The real spatial browser, shown on the offscreen platform, with a fake thumbnail source, a test
// clock, cameras kept in memory and actions that record what they are asked.

#include "browser/tiles/ActionLog.h"
#include "browser/tiles/TileFakes.h"
#include "browser/spatial/SpatialBrowserView.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"

#include <QTest>

#include <gtest/gtest.h>

namespace borealith::browser {

using testing::ActionLog;
using testing::TileWorld;

class SpatialBrowserViewTest : public ::testing::Test {
protected:
    TileWorld world;
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    SpatialCameraMemory memory;
    std::unique_ptr<SpatialBrowserView> view;
    ActionLog log;
    std::vector<photo::PhotoAsset> photos;
    std::vector<SpatialCenters> reported;

    void SetUp() override
    {
        // Set before the view exists, so that no request is left waiting for an answer from the
        // test.
        world.thumbnails.answersAtOnce = true;
        view = std::make_unique<SpatialBrowserView>(
            nullptr,
            SpatialBrowserOptions{
                &world.clock, world.environment(),
                SpatialCameraPersistence(*defaults, platform::LaunchArguments({"borealith"}), memory)});
        view->resize(800, 600);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->setActions(log.actions());
        view->onCentersChanged = [this](const SpatialCenters& centers) { reported.push_back(centers); };
    }

    void show(int count, SpatialBrowserMode mode = SpatialBrowserMode::canvas, QSize pixels = {3000, 2000})
    {
        photos.clear();
        for (int i = 0; i < count; ++i) {
            photo::PhotoAsset photo = testing::tilePhoto(i);
            photo.metadata.pixelWidth = pixels.width();
            photo.metadata.pixelHeight = pixels.height();
            photos.push_back(photo);
            // The log's photo action looks ids up in this map, so a photo missing here would be
            // unknown to the view's owner. Entries from an earlier call stay.
            log.photos[photo.id] = photo;
        }
        view->setMode(mode, QStringLiteral("all|"));
        view->setPhotos(photos);
        // Delivers the events queued by the new mode and photos now, so work the view put off has
        // run when show returns.
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }

    // Where photo `index`'s canvas tile shows in the view.
    QPoint at(int index) const
    {
        return view->planeRectToView(view->canvasPlacements()[std::size_t(index)].frame).center().toPoint();
    }
    // In plane coordinates, unlike at, whose result follows the camera.
    QPointF planeCentre(int index) const { return view->canvasPlacements()[std::size_t(index)].frame.center(); }

    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(view.get(), Qt::LeftButton, modifiers, from);
        // QPoint rounds when divided: for a distance of 10 the step is 3 and the moves stop at 3,
        // 6 and 9. The extra move to `to` makes up the difference, so the release happens where
        // the pointer already is.
        const QPoint step = (to - from) / 4;
        QPoint now = from;
        for (int i = 0; i < 3; ++i) {
            now += step;
            QTest::mouseMove(view.get(), now);
        }
        QTest::mouseMove(view.get(), to);
        QTest::mouseRelease(view.get(), Qt::LeftButton, modifiers, to);
    }
    std::vector<QString> callNames() const
    {
        std::vector<QString> names;
        for (const auto& call : log.calls) names.push_back(call.first);
        return names;
    }
};

} // namespace borealith::browser
