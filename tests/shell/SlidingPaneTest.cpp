#include "shell/SlidingPane.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace borealith::shell;

namespace {

// A view that counts its layouts (resizes) and paints, and paints a picture of its width so
// that a picture taken of it can be told apart.
class CountingView : public QWidget {
public:
    CountingView()
    {
        setMinimumWidth(120);
        setMaximumWidth(400);
        auto* column = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Press"), this);
        column->addWidget(button);
        column->addStretch(1);
    }

    QList<int> widths;
    int paints = 0;
    QPushButton* button;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        widths << event->size().width();
        QWidget::resizeEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkCyan);
        painter.fillRect(QRect(0, 0, 10, height()), Qt::yellow); // its left edge
    }
};

class SlidingPaneTest : public ::testing::Test {
protected:
    QWidget window;
    CountingView* view = new CountingView;
    SlidingPane* pane = new SlidingPane(view, &window);

    void SetUp() override
    {
        window.resize(600, 300);
        pane->setGeometry(0, 0, 300, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        view->widths.clear();
    }
    // As the shell lets a pane slide down to no width.
    void letSlide() { pane->setMinimumWidth(0); }
    // Gives the pane a new width as the split view does at a frame of a slide, and paints.
    void slideTo(int width)
    {
        pane->setGeometry(0, 0, width, 300);
        window.repaint();
    }
};

} // namespace

TEST_F(SlidingPaneTest, ThePaneTakesOverItsViewsWidthLimits)
{
    EXPECT_EQ(pane->minimumWidth(), 120);
    EXPECT_EQ(pane->maximumWidth(), 400);
    EXPECT_EQ(view->minimumWidth(), 0);
    letSlide();
    slideTo(0);
    EXPECT_EQ(view->width(), 0); // a shut pane's view has no width either
}

// Held against either edge, the view keeps its width and only moves as the pane narrows.
TEST_F(SlidingPaneTest, AHeldViewKeepsItsWidthAgainstItsEdgeAndFillsThePaneWhenReleased)
{
    struct Case {
        SlidingPane::Edge edge;
        int xAt100;
    };
    letSlide();
    for (const Case& row : {Case{SlidingPane::Edge::left, 0}, Case{SlidingPane::Edge::right, -200}}) {
        slideTo(300);
        view->widths.clear();
        pane->hold(300, row.edge);
        for (const int width : {250, 180, 100}) slideTo(width);
        EXPECT_EQ(view->geometry(), QRect(row.xAt100, 0, 300, 300));
        EXPECT_TRUE(view->widths.isEmpty()) << "laid out at " << view->widths.size() << " widths";
        pane->release();
        EXPECT_EQ(view->geometry(), QRect(0, 0, 100, 300));
    }
}

TEST_F(SlidingPaneTest, AHoldIsNeverNarrowerThanThePane)
{
    pane->hold(200, SlidingPane::Edge::left);
    EXPECT_EQ(view->width(), 300);
    slideTo(350);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 350, 300));
}

// While the picture stands in, nothing of the view is painted; it shows the view's pixels,
// passes clicks on to the view, and goes with the hold.
TEST_F(SlidingPaneTest, ThePictureStandsInForTheViewUntilTheHoldEnds)
{
    letSlide();
    pane->hold(300, SlidingPane::Edge::right);
    pane->showPicture();
    ASSERT_TRUE(pane->showsPicture());
    const QImage live = view->grab().toImage();
    view->paints = 0;
    for (const int width : {260, 200, 120}) slideTo(width);
    EXPECT_EQ(view->paints, 0);
    // The pane shows the view's right part, the picture's pixels where the view stands.
    const QImage shown = window.grab(QRect(0, 0, 120, 300)).toImage().convertToFormat(live.format());
    EXPECT_EQ(shown, live.copy(180, 0, 120, 300));

    int presses = 0;
    QObject::connect(view->button, &QPushButton::pressed, [&] { ++presses; });
    const QPoint onButton = view->button->mapTo(&window, QPoint(view->button->width() - 20, 10));
    ASSERT_TRUE(QRect(0, 0, 120, 300).contains(onButton));
    QTest::mouseClick(window.childAt(onButton), Qt::LeftButton, {},
                      window.childAt(onButton)->mapFrom(&window, onButton));
    EXPECT_EQ(presses, 1);

    pane->release();
    EXPECT_FALSE(pane->showsPicture());
    window.repaint();
    EXPECT_GT(view->paints, 0);
}

TEST_F(SlidingPaneTest, AViewResizedUnderItsPictureIsPicturedAgain)
{
    pane->hold(300, SlidingPane::Edge::left);
    pane->showPicture();
    pane->setGeometry(0, 0, 200, 250); // the window grew shorter mid-slide
    window.repaint();
    const QImage shown = window.grab(QRect(0, 0, 200, 250)).toImage();
    EXPECT_EQ(shown, view->grab(QRect(0, 0, 200, 250)).toImage().convertToFormat(shown.format()));
}

// A pane all on show (one that starts to shut) is pictured as the window shows it, without
// painting its view again, also when the view holds opaque children (a scroll area's viewport,
// a filled card); one partly shown (starting to open) has its view painted for it.
TEST_F(SlidingPaneTest, APaneOnShowIsPicturedAsTheWindowShowsIt)
{
    letSlide();
    for (const bool opaqueChild : {false, true}) {
        SCOPED_TRACE(opaqueChild ? "with an opaque child" : "plain");
        if (opaqueChild) {
            auto* card = new QWidget(view);
            card->setAutoFillBackground(true);
            card->setGeometry(20, 60, 200, 80);
            card->show();
        }
        window.repaint();
        pane->hold(300, SlidingPane::Edge::right);
        view->paints = 0;
        pane->showPicture();
        EXPECT_EQ(view->paints, 0);
        pane->release();
    }

    slideTo(100);
    pane->hold(300, SlidingPane::Edge::right);
    view->paints = 0;
    pane->showPicture();
    EXPECT_EQ(view->paints, 1);
    slideTo(200);
    const QImage shown = window.grab(QRect(0, 0, 200, 300)).toImage();
    EXPECT_EQ(shown, view->grab(QRect(100, 0, 200, 300)).toImage().convertToFormat(shown.format()));
}
