#include "framing/views/StageUnderlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

// A widget that fills itself with one colour (translucent when asked) and remembers where it was
// last asked to paint.
class Swatch : public QWidget {
public:
    Swatch(QColor colour, QWidget* parent) : QWidget(parent), colour(colour) {}
    QColor colour;
    QRegion lastPainted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        lastPainted = event->region();
        QPainter(this).fillRect(rect(), colour);
    }
};

// A window (it paints itself, as the content pane does) with, from the bottom up: a library
// partly under the stage, holding an opaque wall and a translucent fade; the stage; and a badge
// above the stage.
class StageUnderlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        library->setGeometry(0, 0, 200, 200);
        wall->setGeometry(0, 0, 200, 200);
        wall->setAttribute(Qt::WA_OpaquePaintEvent);
        fade->setGeometry(0, 40, 200, 30);
        stage->setGeometry(20, 30, 260, 150);
        badge->setGeometry(100, 100, 40, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // What the window paints under the stage, without the stage and what lies above it.
    QImage beneath()
    {
        stage->hide();
        badge->hide();
        QImage image = window.grab(stage->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        stage->show();
        badge->show();
        return image;
    }

    static QImage rgb(const QImage& image, const QRect& area)
    {
        return image.copy(area).convertToFormat(QImage::Format_RGB32);
    }

    Swatch window{QColor(40, 60, 80), nullptr};
    Swatch* library = new Swatch(QColor(0, 0, 0, 0), &window);
    Swatch* wall = new Swatch(QColor(200, 180, 90), library);
    Swatch* fade = new Swatch(QColor(255, 255, 255, 120), library);
    QWidget* stage = new QWidget(&window);
    Swatch* badge = new Swatch(QColor(255, 0, 0, 160), &window);
    StageUnderlay underlay;
};

TEST_F(StageUnderlayTest, HoldsWhatTheWindowPaintsUnderTheStageAndNothingAboveIt)
{
    window.lastPainted = QRegion();
    ASSERT_TRUE(underlay.update(*stage, stage->rect()));
    // The window is painted only where the opaque wall leaves it showing, as on screen.
    const QRect hidden = wall->geometry().translated(library->pos());
    EXPECT_FALSE(window.lastPainted.isEmpty());
    EXPECT_FALSE(window.lastPainted.intersects(hidden));
    EXPECT_EQ(underlay.painted(), QRegion(stage->rect()));
    EXPECT_EQ(rgb(underlay.image(), stage->rect()), beneath());

    // Without a parent there is nothing to paint.
    QWidget alone;
    alone.resize(50, 50);
    EXPECT_FALSE(underlay.update(alone, alone.rect()));
    EXPECT_TRUE(underlay.image().isNull());
}

// Painted where it shows (here, not under a photo) the first time it shows there; what changes
// beneath shows within a band a frame, and a part of a band that does not show is painted again
// when it next shows.
TEST_F(StageUnderlayTest, PaintsWhereItShowsAndABandAFrameAfresh)
{
    const QRect photo(60, 20, 120, 100);
    const QRegion aroundPhoto = QRegion(stage->rect()) - photo;
    underlay.update(*stage, aroundPhoto);
    EXPECT_EQ(underlay.painted(), aroundPhoto);

    wall->colour = QColor(30, 160, 60);
    const QImage changed = beneath();
    for (int band = 0; band < StageUnderlay::kBands; ++band) underlay.update(*stage, aroundPhoto);
    for (const QRect& part : aroundPhoto)
        EXPECT_EQ(rgb(underlay.image(), part), changed.copy(part)) << part.x() << "," << part.y();

    underlay.update(*stage, stage->rect());
    EXPECT_EQ(underlay.painted(), QRegion(stage->rect()));
    EXPECT_EQ(rgb(underlay.image(), stage->rect()), changed);
}

TEST_F(StageUnderlayTest, AnotherPlaceOrAnInvalidationPaintsItAfresh)
{
    underlay.update(*stage, stage->rect());
    stage->setGeometry(10, 20, 200, 120);
    wall->colour = QColor(90, 20, 150);
    underlay.update(*stage, stage->rect());
    EXPECT_EQ(underlay.image().size(), QSize(200, 120));
    EXPECT_EQ(rgb(underlay.image(), stage->rect()), beneath());

    wall->colour = QColor(10, 200, 200);
    underlay.invalidate();
    underlay.update(*stage, stage->rect());
    EXPECT_EQ(rgb(underlay.image(), stage->rect()), beneath());
}

} // namespace
} // namespace borealith::framing
