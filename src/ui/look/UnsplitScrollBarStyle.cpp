#include "ui/look/UnsplitScrollBarStyle.h"

#include "ui/look/UnsplitPainting.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace borealith::ui {

namespace {

// Enough for the few views of a window that show a scroll bar at once.
constexpr std::size_t kKeptBars = 4;

// Everything Fusion's scroll bar reads, the pixels under it aside.
struct ScrollBarLook {
    // Where it lands on the device.
    QRect shown;
    QTransform toDevice;
    QImage::Format format;
    double ratio;
    // The option, with the rects Fusion derives from it instead of the raw position, so that
    // frames that leave the handle on the same pixels look the same.
    QRect rect, groove, slider, addLine, subLine;
    bool atMinimum, atMaximum;
    QStyle::State state;
    QStyle::SubControls subControls, activeSubControls;
    Qt::Orientation orientation;
    Qt::LayoutDirection direction;
    QPalette palette;
    QPalette::ColorGroup group;
    QColor background;
    double dpi;
    // The painter that the bands start like.
    QPainter::RenderHints hints;
    double opacity;
    QPen pen;
    QBrush brush;
    QFont font;
    Qt::LayoutDirection painterDirection;

    bool operator==(const ScrollBarLook&) const = default;
};

// What Fusion takes for the colour behind a bar: a scroll area's base, read through the widget.
QColor fusionBackground(const QPalette& palette, const QWidget* widget)
{
    if (qobject_cast<const QScrollBar*>(widget) && widget->parent()
        && qobject_cast<const QAbstractScrollArea*>(widget->parent()->parent()))
        return widget->parentWidget()->parentWidget()->palette().color(QPalette::Base);
    return palette.color(QPalette::Base);
}

bool samePixels(const QImage& device, const QRect& area, const QImage& kept)
{
    const std::size_t bytesPerPixel = std::size_t(device.depth() / 8);
    const std::size_t left = std::size_t(area.left()) * bytesPerPixel;
    const std::size_t width = std::size_t(area.width()) * bytesPerPixel;
    for (int y = 0; y < area.height(); ++y)
        if (std::memcmp(device.constScanLine(area.top() + y) + left, kept.constScanLine(y), width) != 0) return false;
    return true;
}

} // namespace

struct UnsplitScrollBarStyle::Kept {
    ScrollBarLook look;
    // The device pixels the bar was drawn over.
    QImage under;
    std::vector<BandImage> bands;
};

UnsplitScrollBarStyle::UnsplitScrollBarStyle(QStyle* base)
    : QProxyStyle(base)
{
}

UnsplitScrollBarStyle::~UnsplitScrollBarStyle() = default;

void UnsplitScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                               QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ScrollBar || !painter || !option) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Fusion clips its groove's edge itself, so each band is painted on an image of its own.
    const auto draw = [&](QPainter& band) { QProxyStyle::drawComplexControl(control, option, &band, widget); };
    if (QThread::currentThread() != thread()) {
        paintThroughBandImages(*painter, option->rect, draw);
        return;
    }
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const std::optional<BandImageTarget> target = bandImageTarget(*painter, option->rect);
    // A transient bar fades by the clock.
    if (!bar || !target || target->device->depth() % 8 != 0
        || proxy()->styleHint(SH_ScrollBar_Transient, option, widget)) {
        ++m_draws;
        paintThroughBandImages(*painter, option->rect, draw);
        return;
    }
    if (target->shown.isEmpty()) return;

    const ScrollBarLook look{
        target->shown,
        painter->deviceTransform(),
        target->device->format(),
        target->device->devicePixelRatio(),
        bar->rect,
        proxy()->subControlRect(control, bar, SC_ScrollBarGroove, widget),
        proxy()->subControlRect(control, bar, SC_ScrollBarSlider, widget),
        proxy()->subControlRect(control, bar, SC_ScrollBarAddLine, widget),
        proxy()->subControlRect(control, bar, SC_ScrollBarSubLine, widget),
        bar->sliderPosition <= bar->minimum,
        bar->sliderPosition >= bar->maximum,
        bar->state,
        bar->subControls,
        bar->activeSubControls,
        bar->orientation,
        bar->direction,
        bar->palette,
        bar->palette.currentColorGroup(),
        fusionBackground(bar->palette, widget),
        bar->fontMetrics.fontDpi(),
        painter->renderHints(),
        painter->opacity(),
        painter->pen(),
        painter->brush(),
        painter->font(),
        painter->layoutDirection(),
    };
    for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
        if ((*kept)->look != look || !samePixels(*target->device, target->shown, (*kept)->under)) continue;
        copyBandImagesBack(*painter, (*kept)->bands);
        std::rotate(m_kept.begin(), kept, kept + 1);
        return;
    }
    ++m_draws;
    auto kept = std::make_unique<Kept>(
        Kept{look, target->device->copy(target->shown), paintBandImages(*painter, *target, draw)});
    copyBandImagesBack(*painter, kept->bands);
    m_kept.push_front(std::move(kept));
    if (m_kept.size() > kKeptBars) m_kept.pop_back();
}

} // namespace borealith::ui
