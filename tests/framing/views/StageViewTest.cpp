#include "framing/views/StageView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

QImage solid(int w, int h, Qt::GlobalColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class StageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ids = {QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
        StageView::Callbacks callbacks;
        callbacks.onCompareChange = [this](bool on) { compares.push_back(on); };
        callbacks.onClickClose = [this] { ++clicks; };
        callbacks.onIndexChange = [this](const QUuid& id) { steps.push_back(id); };
        callbacks.photoDrag.begin = [this](QPointF p) {
            begins.push_back(p);
            return armsDrag;
        };
        callbacks.photoDrag.move = [this](QPointF offset) { moves.push_back(offset); };
        callbacks.photoDrag.end = [this] { ++ends; };
        callbacks.photoDrag.cancel = [this] { ++cancels; };
        stage.setCallbacks(std::move(callbacks));
        stage.resize(1000, 724);
        stage.setDeviceScaleOverride(2);
        stage.present({ids, 1});
        stage.setOverrideImage(solid(1500, 1000, Qt::red));
        stage.setComparisonImage(solid(1000, 1000, Qt::blue));
        stage.setSelectedOutline(QRectF(0.1, 0.1, 0.5, 0.5));
    }

    void key(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&stage, &event);
    }

    StageView stage;
    QList<QUuid> ids;
    std::vector<bool> compares;
    std::vector<QUuid> steps;
    int clicks = 0;
    bool armsDrag = true;
    std::vector<QPointF> begins, moves;
    int ends = 0, cancels = 0;
};

TEST_F(StageViewTest, HoldingBackslashComparesUntilItsRealReleaseAndTheOutlinesComeBack)
{
    key(QEvent::KeyPress, Qt::Key_Backslash);
    ASSERT_TRUE(stage.isComparing());
    EXPECT_TRUE(stage.outlines().isSuppressed);
    EXPECT_EQ(stage.displayedImage().pixelColor(0, 0), QColor(Qt::blue));
    // X11 auto-repeat: a release and a press for every repeat; neither ends the hold.
    key(QEvent::KeyRelease, Qt::Key_Backslash, true);
    key(QEvent::KeyPress, Qt::Key_Backslash, true);
    EXPECT_TRUE(stage.isComparing());
    key(QEvent::KeyRelease, Qt::Key_Backslash);
    EXPECT_FALSE(stage.isComparing());
    EXPECT_FALSE(stage.outlines().isSuppressed);
    EXPECT_TRUE(stage.outlines().showsSelected());
    EXPECT_EQ(compares, (std::vector<bool>{true, false}));
}

TEST_F(StageViewTest, AHoldAlsoEndsOnFocusLossHidingAndStepping)
{
    const std::vector<std::function<void()>> endings = {
        [&] {
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(&stage, &out);
        },
        [&] { stage.hide(); },
        [&] { stage.stepPhoto(1); },
    };
    for (size_t i = 0; i < endings.size(); ++i) {
        stage.show();
        stage.setOverrideImage(solid(1500, 1000, Qt::red));
        stage.setComparing(true);
        ASSERT_TRUE(stage.isComparing()) << i;
        endings[i]();
        EXPECT_FALSE(stage.isComparing()) << i;
        EXPECT_FALSE(stage.outlines().isSuppressed) << i;
    }
}

TEST_F(StageViewTest, ComparingNeedsAnOverrideAndANewOverrideWaitsUntilComparingEnds)
{
    stage.setComparing(true);
    stage.setOverrideImage(solid(1500, 1000, Qt::green));
    EXPECT_EQ(stage.displayedImage().pixelColor(0, 0), QColor(Qt::blue));
    stage.setComparing(false);
    EXPECT_EQ(stage.displayedImage().pixelColor(0, 0), QColor(Qt::green));
    stage.setOverrideImage(std::nullopt);
    stage.setComparing(true);
    EXPECT_FALSE(stage.isComparing());
    EXPECT_FALSE(stage.outlines().selected.has_value()); // cleared with the override
}

TEST_F(StageViewTest, SteppingStopsAtTheEndsOfTheList)
{
    stage.stepPhoto(0);
    stage.stepPhoto(5);
    EXPECT_TRUE(steps.empty());
    stage.stepPhoto(1);
    stage.stepPhoto(1);
    EXPECT_EQ(steps, (std::vector<QUuid>{ids[2]}));
    EXPECT_EQ(stage.context().index, 2);
}

TEST_F(StageViewTest, ADragStartsAfterThreePointsAndReportsNormalisedOffsets)
{
    const QRectF shown = stage.displayedRect();
    const QPoint start = shown.center().toPoint();
    QTest::mousePress(&stage, Qt::LeftButton, {}, start);
    QTest::mouseMove(&stage, start + QPoint(2, 0));
    EXPECT_TRUE(moves.empty());
    QTest::mouseMove(&stage, start + QPoint(int(shown.width()), 0));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].x(), 1.0, 0.01);
    QTest::mouseRelease(&stage, Qt::LeftButton, {}, start + QPoint(int(shown.width()), 0));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(clicks, 0);

    // A press that barely moves cancels the armed drag and counts as a click.
    QTest::mousePress(&stage, Qt::LeftButton, {}, start);
    QTest::mouseRelease(&stage, Qt::LeftButton, {}, start + QPoint(2, 0));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StageViewTest, ZoomToggleAndClickThresholds)
{
    stage.setZoom(1.005, std::nullopt, false);
    key(QEvent::KeyPress, Qt::Key_Z); // 1.005 is not zoomed yet: the toggle goes to 2
    EXPECT_EQ(stage.zoomScale(), 2);
    key(QEvent::KeyPress, Qt::Key_Z, true); // auto-repeat ignored
    EXPECT_EQ(stage.zoomScale(), 2);
    armsDrag = false;
    const QPoint centre = stage.displayedRect().center().toPoint();
    QTest::mouseClick(&stage, Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks, 0); // zoomed: no close
    key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(stage.zoomScale(), 1);
    QTest::mouseClick(&stage, Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace borealith::framing
