#include "view/Image.h"

#include "view/BandedFill.h"
#include "view/NodeImpl.h"
#include "view/Painter.h"

#include "platform/imageops/ImageOps.h"
#include "platform/memory/RowFedImage.h"
#include "platform/tasks/PaintingPool.h"

#include <QPainter>
#include <QThreadPool>

#include <cmath>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <optional>

namespace borealith::view {

namespace {

// Recently resampled images, so that repainting an unchanged tree does not resample again.
// An entry may still be in the making: resampleAhead() starts the resamples a paint will need on
// other threads, and a paint that reaches one waits for it, or makes it itself when no thread
// has started it yet (so waiting never depends on a free pool thread).
class ResampleCache {
public:
    QImage get(const QImage& source, QSize size, QRgb tint, bool tinted)
    {
        const std::shared_ptr<Entry> entry = find(source, size, tint, tinted);
        make(entry, source, size, tint, tinted);
        std::unique_lock lock(entry->mutex);
        entry->made.wait(lock, [&] { return entry->ready; });
        if (entry->error) std::rethrow_exception(entry->error);
        return entry->image;
    }

    // Starts making the entry on the painting pool unless it is known already.
    void prepare(const QImage& source, QSize size, QRgb tint, bool tinted)
    {
        bool fresh = false;
        const std::shared_ptr<Entry> entry = find(source, size, tint, tinted, &fresh);
        if (!fresh) return;
        platform::paintingPool().start([this, entry, source, size, tint, tinted] {
            make(entry, source, size, tint, tinted);
        });
    }

    static QImage tintedCopy(const QImage& image, QRgb tint)
    {
        QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(out.rect(), QColor::fromRgba(tint));
        return out;
    }

private:
    struct Key {
        qint64 image;
        QSize size;
        QRgb tint;
        bool tinted;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        std::mutex mutex;
        std::condition_variable made;
        bool started = false;
        bool ready = false;
        QImage image;
        std::exception_ptr error; // what making it threw; the entry is then forgotten
    };

    // The entry for these pixels, made most recent; a new one when there is none (`fresh`).
    std::shared_ptr<Entry> find(const QImage& source, QSize size, QRgb tint, bool tinted, bool* fresh = nullptr)
    {
        const Key key{source.cacheKey(), size, tint, tinted};
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.splice(entries_.begin(), entries_, it);
                return it->second;
            }
        }
        if (fresh) *fresh = true;
        entries_.emplace_front(key, std::make_shared<Entry>());
        if (entries_.size() > kEntries) entries_.pop_back();
        return entries_.front().second;
    }

    // Resamples into `entry` unless another thread has started to.
    void make(const std::shared_ptr<Entry>& entry, const QImage& source, QSize size, QRgb tint, bool tinted)
    {
        {
            std::lock_guard lock(entry->mutex);
            if (entry->started) return;
            entry->started = true;
        }
        QImage image;
        std::exception_ptr error;
        try {
            image = size == source.size() ? source : platform::imageops::resized(source, size);
            if (image.isNull()) image = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (tinted) image = tintedCopy(image, tint);
        } catch (...) {
            error = std::current_exception();
            forget(entry); // a later paint tries again
        }
        {
            std::lock_guard lock(entry->mutex);
            entry->image = std::move(image);
            entry->error = error;
            entry->ready = true;
        }
        entry->made.notify_all();
    }

    void forget(const std::shared_ptr<Entry>& entry)
    {
        std::lock_guard lock(mutex_);
        entries_.remove_if([&](const auto& item) { return item.second == entry; });
    }

    static constexpr size_t kEntries = 8;
    std::mutex mutex_;
    std::list<std::pair<Key, std::shared_ptr<Entry>>> entries_;
};

ResampleCache& cache()
{
    static ResampleCache instance;
    return instance;
}

// The device pixels an image drawn at `frame` is resampled to, or none when it is drawn as it
// is: only high-quality shrinks without rotation or shear are resampled ahead of drawing.
std::optional<QSize> resampledSize(const QImage& image, ImageInterpolation quality, const QTransform& toDevice,
                                   const QRectF& frame)
{
    if (quality != ImageInterpolation::high || toDevice.type() > QTransform::TxScale) return std::nullopt;
    const QRectF target = toDevice.mapRect(frame);
    const QSize pixels(int(std::lround(target.width())), int(std::lround(target.height())));
    if (pixels.isEmpty() || (pixels.width() >= image.width() && pixels.height() >= image.height())) return std::nullopt;
    return pixels;
}

// Makes the rows of a row-fed image that a draw at `frame` can read within the painter's clip,
// with two rows either side for the smooth filter; the whole image when it is turned, sheared or
// flipped (a later band would ask for rows above those of an earlier one).
void ensureDrawnRows(const QImage& image, const QPainter& p, const QRectF& frame)
{
    if (!platform::isRowFed(image)) return;
    const QTransform& toDevice = p.transform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() < 0) {
        platform::ensureAllRows(image);
        return;
    }
    const QRectF target = toDevice.mapRect(frame);
    const QRectF device(0, 0, p.device()->width(), p.device()->height());
    const QRectF visible = target & (p.hasClipping() ? toDevice.mapRect(p.clipBoundingRect()) & device : device);
    if (visible.isEmpty() || !(target.height() > 0)) return;
    const double devicePerRow = target.height() / image.height();
    const int first = int(std::floor((visible.top() - target.top()) / devicePerRow)) - 2;
    const int end = int(std::ceil((visible.bottom() - target.top()) / devicePerRow)) + 2;
    platform::ensureRows(image, first, end);
}

} // namespace

class ImageImpl final : public NodeImpl {
public:
    QImage image;
    bool resizable = false;
    ImageRenderingMode mode = ImageRenderingMode::original;
    ImageInterpolation quality = ImageInterpolation::high;
    std::optional<double> tileWidth;

    const char* kind() const override { return "image"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override { box.foreground = ctx.env.foreground; }

    void paint(const LayoutBox& box, Painter& painter) const override
    {
        if (image.isNull() || box.frame.isEmpty()) return;
        if (tileWidth) {
            paintTiles(box, painter);
            return;
        }
        const bool tinted = mode == ImageRenderingMode::templateMask;
        const QRgb tint = box.foreground.rgba();
        painter.drawLeaf(box, box.frame, [&](QPainter& p) {
            const QTransform& t = p.transform();
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform, quality != ImageInterpolation::none);
            if (const auto pixels = resampledSize(image, quality, t, box.frame)) {
                // Resample once at the drawn size, then draw nearly 1:1.
                platform::ensureAllRows(image);
                const QImage scaled = cache().get(image, *pixels, tint, tinted);
                p.resetTransform();
                p.drawImage(t.mapRect(box.frame), scaled);
            } else if (tinted) {
                platform::ensureAllRows(image);
                p.drawImage(box.frame, cache().get(image, image.size(), tint, true));
            } else {
                ensureDrawnRows(image, p, box.frame);
                p.drawImage(box.frame, image);
            }
            p.restore();
        });
    }

    void paintTiles(const LayoutBox& box, Painter& painter) const
    {
        if (!(*tileWidth > 0) || !std::isfinite(*tileWidth)) return;
        const bool tinted = mode == ImageRenderingMode::templateMask;
        platform::ensureAllRows(image);
        const QImage tile = tinted ? cache().get(image, image.size(), box.foreground.rgba(), true) : image;
        const double scale = *tileWidth / image.width();
        QBrush brush(tile);
        brush.setTransform(QTransform::fromTranslate(box.frame.x(), box.frame.y()).scale(scale, scale));
        painter.drawLeaf(box, box.frame, [&](QPainter& p) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            const auto fill = [&](QPainter& band) { band.fillRect(box.frame, brush); };
            // A tiled fill (a film's grain, blended over its base) costs the most per pixel of any;
            // tiles drawn at their own size may be painted in bands (see fillInBands).
            if (brush.transform().type() <= QTransform::TxTranslate)
                fillInBands(p, box.frame, fill);
            else
                fill(p);
            p.restore();
        });
    }

    void resampleAhead(const LayoutBox& box, const QTransform& toDevice) const
    {
        if (image.isNull() || tileWidth) return;
        if (const auto pixels = resampledSize(image, quality, toDevice, box.frame)) {
            platform::ensureAllRows(image);
            cache().prepare(image, *pixels, box.foreground.rgba(), mode == ImageRenderingMode::templateMask);
        }
    }

    bool hitsContent(const LayoutBox& box, QPointF point) const override { return box.frame.contains(point); }

    std::optional<QRectF> opaqueRect(const LayoutBox& box) const override
    {
        if (image.hasAlphaChannel() || mode == ImageRenderingMode::templateMask) return std::nullopt;
        return box.frame;
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext&) const override
    {
        const QSizeF natural(image.width(), image.height());
        if (!resizable) return natural;
        return {p.width ? std::max(0.0, *p.width) : natural.width(),
                p.height ? std::max(0.0, *p.height) : natural.height()};
    }
};

namespace {

template <class Change>
ImageNode changed(const Node& node, Change change)
{
    auto copy = std::make_shared<ImageImpl>(static_cast<const ImageImpl&>(*node.impl()));
    change(*copy);
    return ImageNode(std::move(copy));
}

} // namespace

ImageNode ImageNode::resizable(bool on) const
{
    return changed(*this, [&](ImageImpl& i) { i.resizable = on; });
}

ImageNode ImageNode::renderingMode(ImageRenderingMode mode) const
{
    return changed(*this, [&](ImageImpl& i) { i.mode = mode; });
}

ImageNode ImageNode::interpolation(ImageInterpolation quality) const
{
    return changed(*this, [&](ImageImpl& i) { i.quality = quality; });
}

ImageNode ImageNode::tiled(double tileWidth) const
{
    return changed(*this, [&](ImageImpl& i) {
        i.tileWidth = tileWidth;
        i.resizable = true;
    });
}

ImageNode Image(const QImage& image)
{
    auto impl = std::make_shared<ImageImpl>();
    impl->image = image;
    return ImageNode(std::move(impl));
}

void resampleAhead(const LayoutBox& box, const QTransform& toDevice)
{
    if (const auto* image = dynamic_cast<const ImageImpl*>(box.node)) image->resampleAhead(box, toDevice);
    const std::optional<QTransform> drawing = drawingTransform(box);
    const QTransform childrenToDevice = drawing ? *drawing * toDevice : toDevice;
    for (const LayoutBox& child : box.children) resampleAhead(child, childrenToDevice);
}

} // namespace borealith::view
