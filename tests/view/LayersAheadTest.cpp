/*
 * Checks that layers such as blurs, masks, groups and clips can be painted before the main pass
 * without changing the picture. One test compares renders made on several threads with a render
 * made inside a batch job, pixel for pixel. The others build LayersAhead straight from a layout,
 * to count the layers it hands out and to see when take() refuses to give one back.
 */
#include "view/LayersAhead.h"

#include "view/NodeImpl.h"
#include "view/View.h"

#include "platform/tasks/BatchPool.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace borealith::view {
namespace {

constexpr QPainter::RenderHints kHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// The points span exactly 0 to 40 on both axes, so the path fills the 40 by 40 frames it is given.
QPainterPath star()
{
    QPainterPath path;
    path.moveTo(20, 0);
    path.lineTo(26, 40);
    path.lineTo(0, 14);
    path.lineTo(40, 14);
    path.lineTo(14, 40);
    path.closeSubpath();
    return path;
}

Node label()
{
    return Text(QStringLiteral("Ahead")).font(Font{QString(), 18, 700}).foregroundColor(Qt::black);
}

// Every kind of layer, where painting them ahead could go wrong: under a drawing transform and
// leaf effects, nested, holding text, and one path drawn at its frame's origin by two layers.
Node everyLayer()
{
    // One node is used twice at the same place, with blurs of 2 and 5. A layer looked up by path
    // and position alone would be drawn for the wrong one.
    const Node sharedStar = Path(star()).fill(Qt::darkGreen);
    return ZStack({Color(Qt::white),
                   Circle().fill(Qt::red).frame(50, 50).blur(4).position(40, 40),
                   Rectangle().fill(Qt::blue).frame(60, 40).blur(3, true).position(120, 40),
                   ZStack({Color(Qt::yellow).frame(40, 40), Circle().fill(Qt::black).frame(20, 20)})
                       .compositingGroup()
                       .opacity(0.5)
                       .shadow(Qt::black, 5, 3, 3)
                       .position(40, 120),
                   Color(Qt::magenta).frame(60, 60).clipShape(RoundedRectangle(12)).rotationEffect(20).position(
                       120, 120),
                   Color(Qt::cyan).frame(60, 60).mask(Circle().fill(Qt::black).blur(6)).offset(4, -3).position(
                       190, 60),
                   sharedStar.frame(40, 40).blur(2).frame(40, 40, Alignment::topLeading).position(20, 180),
                   sharedStar.frame(40, 40).blur(5).frame(40, 40, Alignment::topLeading).position(20, 180),
                   label().blur(1).position(140, 190),
                   Color(Qt::gray).frame(50, 50).blur(2).clipShape(Circle()).blur(3).position(200, 150)})
        .frame(240, 220);
}

TEST(LayersAhead, LayersPaintedAheadDrawAsLayersPaintedInPlace)
{
    // A batch job paints every layer in place, in order.
    std::promise<QImage> inBatch;
    // The job sets the promise and the get() below waits for it, so the reference picture is
    // complete before any other render starts.
    platform::BatchPool::shared().start([&] { inBatch.set_value(renderImage(everyLayer(), {240, 220})); });
    const QImage inPlace = inBatch.get_future().get();
    // Two null images compare equal, so without this check renders that all failed would pass.
    ASSERT_FALSE(inPlace.isNull());

    // Several renders at once hand their layers to the pool together.
    std::vector<std::future<QImage>> renders;
    // The async policy forces a thread for each render. Under the default policy they could be put
    // off until get() and run one after another.
    for (int i = 0; i < 6; ++i)
        renders.push_back(std::async(std::launch::async, [] { return renderImage(everyLayer(), {240, 220}); }));
    for (auto& render : renders) EXPECT_EQ(render.get(), inPlace);
}

struct HandOutCase {
    const char* name;
    Node tree;
    // How many layers the constructor should take on for the tree, not how many the tree contains.
    size_t handedOut;
};

void PrintTo(const HandOutCase& c, std::ostream* os)
{
    *os << c.name;
}

class HandOutCases : public ::testing::TestWithParam<HandOutCase> {};

TEST_P(HandOutCases, HandsOutTheOutermostLayersThatHoldNoText)
{
    const LayoutResult laidOut = layout(GetParam().tree, {200, 200});
    const QRect device(0, 0, 200, 200);
    // Nothing is painted to a device here: building the object walks the laid out tree, and size()
    // is read straight after.
    LayersAhead ahead(laidOut.root, QTransform(), kHints, device);
    EXPECT_EQ(ahead.size(), GetParam().handedOut);
}

// Nested layers count once, so blur, group and blur give 1. Of the two blurs beside each other,
// the one over text is left out, which also gives 1. A clip without antialiasing isn't counted,
// but the blur beneath it is. The tests are numbered, and the case's name appears through PrintTo.
INSTANTIATE_TEST_SUITE_P(
    LayersAhead, HandOutCases,
    ::testing::Values(
        HandOutCase{"no layers", ZStack({Color(Qt::white), Circle().fill(Qt::red).frame(20, 20)}), 0},
        HandOutCase{"one of each kind",
                    ZStack({Circle().fill(Qt::red).blur(2), Color(Qt::red).compositingGroup(),
                            Color(Qt::red).mask(Circle().fill(Qt::black)), Color(Qt::red).clipShape(Circle())}),
                    4},
        HandOutCase{"a clip without antialiasing paints in place, its layers ahead",
                    Circle().fill(Qt::red).blur(2).clipShape(Rectangle(), false), 1},
        HandOutCase{"layers inside a layer go with it", Circle().fill(Qt::red).blur(2).compositingGroup().blur(1), 1},
        HandOutCase{"text stays with the painting thread", ZStack({label().blur(1), Circle().fill(Qt::red).blur(1)}),
                    1},
        HandOutCase{"under a drawing transform", Circle().fill(Qt::red).blur(2).rotationEffect(30).offset(5, 5), 1}));

TEST(LayersAhead, GivesNoLayerForAnotherTransformOrDevice)
{
    const LayoutResult laidOut = layout(Circle().fill(Qt::red).frame(40, 40).blur(2), {100, 100});
    // Walks down through first children to the box whose node is the blur, since take() is asked
    // for a particular box. The pointer leads into laidOut, which has to stay alive.
    const LayoutBox* blurred = &laidOut.root;
    while (blurred->node && std::string(blurred->node->kind()) != "blur") blurred = &blurred->children.front();
    const QRect device(0, 0, 100, 100);
    LayersAhead ahead(laidOut.root, QTransform(), kHints, device);
    ASSERT_EQ(ahead.size(), 1u);
    // Each refusal changes one thing only: a shift of half a pixel, a device 101 wide instead of
    // 100, then fewer render hints.
    EXPECT_FALSE(ahead.take(*blurred, QTransform::fromTranslate(0.5, 0), kHints, device));
    EXPECT_FALSE(ahead.take(*blurred, QTransform(), kHints, device.adjusted(0, 0, 1, 0)));
    EXPECT_FALSE(ahead.take(*blurred, QTransform(), QPainter::Antialiasing, device));
    // The exact match comes last, which shows that the refused calls didn't use the layer up.
    const std::optional<Painter::Layer> layer = ahead.take(*blurred, QTransform(), kHints, device);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->image.isNull());
}

} // namespace
} // namespace borealith::view
