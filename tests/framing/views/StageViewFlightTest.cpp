// How the stage paints while its photo flies over the library: opaque, from an underlay of what
// lies beneath, with the pixels the window paints when the library shows through the stage.

#include "framing/views/StageUnderlay.h"
#include "framing/views/StageView.h"

#include "photo/PhotoAsset.h"
#include "support/ManualAnimationDriver.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

// Stripes of two colours, a stripe every few points, so that a pixel out of place shows.
class Stripes : public QWidget {
public:
    Stripes(QColor a, QColor b, QWidget* parent) : QWidget(parent), a(a), b(b) {}
    QColor a, b;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int x = 0; x < width(); x += 6) painter.fillRect(x, 0, 3, height(), a);
        for (int x = 3; x < width(); x += 6) painter.fillRect(x, 0, 3, height(), b);
    }
};

QImage photoImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 9) % 256, (y * 5) % 256, ((x ^ y) * 3) % 256));
    return image;
}

// A window of a library (an opaque striped wall under a translucent fade) with the stage over
// most of it and a translucent badge above the stage.
class StageFlightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        photo.id = QUuid::createUuid();
        photo.metadata.pixelWidth = 300;
        photo.metadata.pixelHeight = 200;
        StageView::Callbacks callbacks;
        callbacks.photoProvider = [this](const QUuid&) { return std::optional(photo); };
        callbacks.closeTarget = [this](const QUuid&) { return closeTarget; };
        stage->setCallbacks(std::move(callbacks));
        stage->setLoaders({});
        window.resize(400, 300);
        wall->setGeometry(0, 0, 400, 300);
        wall->setAttribute(Qt::WA_OpaquePaintEvent);
        fade->setGeometry(0, 40, 400, 24);
        stage->setGeometry(0, 30, 400, 270);
        badge->setGeometry(300, 250, 60, 30);
        badge->raise();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QImage screen() { return window.windowHandle()->screen()->grabWindow(window.winId()).toImage(); }

    // The window as it shows with the stage painting what lies beneath, and as it shows with the
    // window painting the library under a see-through stage, at the same moment of the flight.
    std::pair<QImage, QImage> paintedBothWays()
    {
        stage->repaint();
        const QImage underlaid = screen();
        stage->setAttribute(Qt::WA_OpaquePaintEvent, false);
        stage->repaint();
        const QImage seeThrough = screen();
        stage->setAttribute(Qt::WA_OpaquePaintEvent, true);
        return {underlaid, seeThrough};
    }

    borealith::testing::ManualAnimationDriver animations;
    QWidget window;
    Stripes* wall = new Stripes(QColor(200, 180, 90), QColor(20, 90, 160), &window);
    Stripes* fade = new Stripes(QColor(255, 255, 255, 140), QColor(0, 0, 0, 60), &window);
    StageView* stage = new StageView(&window);
    Stripes* badge = new Stripes(QColor(255, 0, 0, 150), QColor(0, 255, 0, 90), &window);
    photo::PhotoAsset photo;
    std::optional<StageView::CloseTarget> closeTarget;
};

// Opening and closing, from and to a tile (the photo opaque) or fading; and what changes beneath
// the stage mid-flight shows within a band a frame.
TEST_F(StageFlightTest, MidFlightTheWindowShowsWhatItShowsWithTheLibraryPaintedUnderTheStage)
{
    const QRectF tile(37.4, 61.2, 90.5, 60.3);
    struct Case {
        const char* name;
        bool closing;
        bool fromTile;
    };
    const Case cases[] = {
        {"opening from a tile", false, true},
        {"fading in", false, false},
        {"closing to a tile", true, true},
        {"shrinking and fading out", true, false},
    };
    for (const Case& c : cases) {
        wall->a = QColor(200, 180, 90);
        closeTarget = c.fromTile ? std::optional(StageView::CloseTarget{tile, std::nullopt}) : std::nullopt;
        if (c.closing) {
            stage->present({{photo.id}, 0}, std::nullopt, photoImage(300, 200));
            stage->finishAnimations();
            stage->dismiss();
        } else {
            stage->present({{photo.id}, 0}, c.fromTile ? std::optional(tile) : std::nullopt, photoImage(300, 200));
        }
        animations.advanceBy(60);
        ASSERT_TRUE(stage->isTransitioning()) << c.name;
        EXPECT_TRUE(stage->testAttribute(Qt::WA_OpaquePaintEvent)) << c.name;
        const auto [underlaid, seeThrough] = paintedBothWays();
        EXPECT_EQ(underlaid, seeThrough) << c.name;

        wall->a = QColor(120, 30, 200);
        for (int band = 0; band < StageUnderlay::kBands; ++band) stage->repaint();
        const auto [changed, changedSeeThrough] = paintedBothWays();
        EXPECT_NE(changed, underlaid) << c.name;
        EXPECT_EQ(changed, changedSeeThrough) << c.name;
        stage->finishAnimations();
        if (!c.closing) {
            stage->dismiss();
            stage->finishAnimations();
        }
    }
}

} // namespace
} // namespace borealith::framing
