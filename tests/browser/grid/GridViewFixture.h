#pragma once

// The real grid browser, shown on the offscreen platform, with a fake thumbnail source, a test
// clock, defaults in memory and actions that record what they are asked.

#include "browser/tiles/ActionLog.h"
#include "browser/tiles/TileFakes.h"
#include "browser/grid/GridBrowserView.h"
#include "browser/grid/GridCanvasView.h"
#include "imaging/AsyncTestSupport.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"

#include <QTest>

#include <gtest/gtest.h>

namespace borealith::testing {

class GridViewTest : public ::testing::Test {
protected:
    TileWorld world;
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    std::unique_ptr<browser::GridBrowserView> view;
    ActionLog log;
    std::vector<photo::PhotoAsset> photos;
    // What the next view is launched with.
    QStringList launchArguments{"borealith"};

    void SetUp() override { world.thumbnails.answersAtOnce = true; }
    void TearDown() override { view.reset(); }

    void make(QSize size = QSize(1000, 800))
    {
        browser::GridBrowserOptions options;
        options.defaults = defaults.get();
        options.clock = &world.clock;
        options.tiles = world.environment();
        options.launchArguments = platform::LaunchArguments(launchArguments);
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
            photo.metadata.pixelWidth = qint64(std::round(ratios[std::size_t(i) % ratios.size()] * 1000));
            photo.metadata.pixelHeight = 1000;
            photos.push_back(photo);
            log.photos[photo.id] = photo;
        }
        view->setPhotos(photos, true);
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }

    QPointF centreOf(int index) const
    {
        return view->layout().frames[std::size_t(index)].center() - QPointF(0, view->visibleRect().top());
    }
    QPoint at(int index) const { return centreOf(index).toPoint(); }
    QWidget* canvas() const { return view->viewport(); }
};

} // namespace borealith::testing
