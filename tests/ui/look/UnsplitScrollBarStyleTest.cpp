#include "ui/look/UnsplitScrollBarStyle.h"

#include "ui/look/UnsplitPainting.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace borealith::ui {
namespace {

constexpr int kLength = 400;

std::unique_ptr<QStyle> fusion()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

struct BarCase {
    const char* name;
    Qt::Orientation orientation;
    int value;
    QStyle::State state;
    QStyle::SubControls active;
    double devicePixelRatio;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.name;
}

QStyleOptionSlider barOption(const QStyle& style, const BarCase& c)
{
    QStyleOptionSlider option;
    const bool horizontal = c.orientation == Qt::Horizontal;
    const int extent = style.pixelMetric(QStyle::PM_ScrollBarExtent);
    option.rect = horizontal ? QRect(0, 0, kLength, extent) : QRect(0, 0, extent, kLength);
    option.state = c.state | (horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    option.palette = QApplication::palette();
    option.palette.setCurrentColorGroup(c.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled);
    option.direction = c.direction;
    option.orientation = c.orientation;
    option.minimum = 0;
    option.maximum = 20000;
    option.pageStep = 850;
    option.singleStep = 20;
    option.sliderPosition = option.sliderValue = c.value;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = c.active;
    return option;
}

// What lies under the bar: a ground whose rows differ, so that a band copied from the wrong
// place shows.
QImage ground(double devicePixelRatio, QColor tint)
{
    QImage image(QSize(kLength + 20, kLength + 20) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((tint.red() + y) % 256, (tint.green() + x) % 256, tint.blue()));
    return image;
}

// How the window paints the bar: over what, through which clip, at which opacity.
struct Window {
    QColor tint = QColor(40, 90, 160);
    QRegion clip = {};
    double opacity = 1;
};

// The bar drawn into a window's image, away from its origin.
QImage paintBar(const std::function<void(QPainter&)>& draw, double devicePixelRatio, const Window& window)
{
    QImage image = ground(devicePixelRatio, window.tint);
    QPainter painter(&image);
    painter.translate(7, 5);
    if (!window.clip.isEmpty()) painter.setClipRegion(window.clip);
    painter.setOpacity(window.opacity);
    draw(painter);
    painter.end();
    return image;
}

QImage paintBar(const QStyle& style, const QStyleOptionSlider& option, double devicePixelRatio,
                const Window& window = {})
{
    return paintBar([&](QPainter& painter) { style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter); },
                    devicePixelRatio, window);
}

// As the style paints a bar it keeps nothing of: Fusion's bar, in bands.
QImage paintUnkept(const QStyle& fusion, const QStyleOptionSlider& option, double devicePixelRatio,
                   const Window& window = {})
{
    return paintBar(
        [&](QPainter& painter) {
            paintThroughBandImages(painter, option.rect, [&](QPainter& band) {
                fusion.drawComplexControl(QStyle::CC_ScrollBar, &option, &band);
            });
        },
        devicePixelRatio, window);
}

constexpr auto kEnabled = QStyle::State_Enabled;

const BarCase kCases[] = {
    {"at the top", Qt::Vertical, 0, kEnabled, QStyle::SC_None, 1},
    {"in the middle", Qt::Vertical, 9000, kEnabled, QStyle::SC_None, 1},
    {"at the bottom", Qt::Vertical, 20000, kEnabled, QStyle::SC_None, 1},
    {"pointer on the handle", Qt::Vertical, 9000, kEnabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider, 1},
    {"handle pressed", Qt::Vertical, 9000, kEnabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSlider, 1},
    {"pointer on the up arrow", Qt::Vertical, 500, kEnabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarSubLine, 1},
    {"down arrow pressed", Qt::Vertical, 500, kEnabled | QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine, 1},
    {"disabled", Qt::Vertical, 9000, QStyle::State_None, QStyle::SC_None, 1},
    {"horizontal", Qt::Horizontal, 12000, kEnabled, QStyle::SC_None, 1},
    {"horizontal right to left", Qt::Horizontal, 12000, kEnabled, QStyle::SC_None, 1, Qt::RightToLeft},
    {"high density", Qt::Vertical, 9000, kEnabled, QStyle::SC_None, 2},
    {"high density handle pressed", Qt::Vertical, 15000, kEnabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSlider,
     2},
    {"high density horizontal", Qt::Horizontal, 3000, kEnabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarAddLine,
     2},
};

class KeptScrollBar : public testing::TestWithParam<BarCase> {};

// A bar is drawn once and painted again from what was kept, with the pixels of a bar kept nowhere.
TEST_P(KeptScrollBar, PaintsAgainAsDrawn)
{
    const BarCase& c = GetParam();
    const std::unique_ptr<QStyle> plain = fusion();
    UnsplitScrollBarStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyleOptionSlider option = barOption(style, c);
    const QImage expected = paintUnkept(*plain, option, c.devicePixelRatio);

    EXPECT_EQ(paintBar(style, option, c.devicePixelRatio), expected);
    EXPECT_EQ(paintBar(style, option, c.devicePixelRatio), expected);
    EXPECT_EQ(style.scrollBarDraws(), 1);
}

// Cases are numbered; a failure names its case through PrintTo.
INSTANTIATE_TEST_SUITE_P(Cases, KeptScrollBar, testing::ValuesIn(kCases));

// What changes from one frame to the next, and whether the bar must be drawn again for it.
struct Frame {
    const char* change;
    std::function<void(QStyleOptionSlider&)> apply;
    bool drawn;
    Window window = {};
};

// Every frame looks as a bar kept nowhere; a frame is drawn only when something the bar's pixels
// depend on changed, and the last few looks are kept.
TEST(KeptScrollBar, IsDrawnAgainOnlyWhenItsPixelsWouldChange)
{
    const std::unique_ptr<QStyle> plain = fusion();
    UnsplitScrollBarStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionSlider option = barOption(style, kCases[1]);
    const auto slider = [&](int value) {
        QStyleOptionSlider moved = option;
        moved.sliderPosition = moved.sliderValue = value;
        return style.subControlRect(QStyle::CC_ScrollBar, &moved, QStyle::SC_ScrollBarSlider, nullptr);
    };
    // A scroll step too small to move the handle by a pixel, and one that moves it.
    ASSERT_EQ(slider(9010), slider(9000));
    ASSERT_NE(slider(9600), slider(9000));
    const auto setValue = [](int value) {
        return [value](QStyleOptionSlider& o) { o.sliderPosition = o.sliderValue = value; };
    };
    const auto same = [](QStyleOptionSlider&) {};
    QPalette otherPalette = QApplication::palette();
    otherPalette.setColor(QPalette::Button, QColor(120, 160, 90));
    // Fusion's bar is opaque: the ground shows through it only when the window paints it translucent.
    const Window translucent{.opacity = 0.5};
    const QRect bar = option.rect;
    const Frame frames[] = {
        {"first frame", same, true},
        {"the handle stays on its pixels", setValue(9010), false},
        {"the handle moves", setValue(9600), true},
        {"the pointer on the handle",
         [](QStyleOptionSlider& o) {
             o.state |= QStyle::State_MouseOver;
             o.activeSubControls = QStyle::SC_ScrollBarSlider;
         },
         true},
        {"another palette", [&](QStyleOptionSlider& o) { o.palette = otherPalette; }, true},
        {"painted translucent", same, true, translucent},
        {"another ground under it", same, true, {QColor(150, 30, 60), {}, 0.5}},
        {"the first ground again", same, false, translucent},
        {"through a clip of two pieces", same, false,
         {.clip = QRegion(bar.adjusted(-2, -2, 2, -200)) + QRegion(bar.adjusted(3, 250, 2, 2))}},
        {"a look kept from before", [](QStyleOptionSlider& o) { o.palette = QApplication::palette(); }, false},
    };
    int draws = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.change);
        frame.apply(option);
        EXPECT_EQ(paintBar(style, option, 1, frame.window), paintUnkept(*plain, option, 1, frame.window));
        draws += frame.drawn ? 1 : 0;
        EXPECT_EQ(style.scrollBarDraws(), draws);
    }
}

} // namespace
} // namespace borealith::ui
