#include "view/Image.h"

#include "view/NodeImpl.h"
#include "view/Painter.h"

#include "platform/imageops/ImageOps.h"

#include <QPainter>

#include <cmath>
#include <list>
#include <mutex>
#include <optional>

namespace borealith::view {

namespace {

// Recently resampled images, so that repainting an unchanged tree does not resample again.
class ResampleCache {
public:
    QImage get(const QImage& source, QSize size, QRgb tint, bool tinted)
    {
        const Key key{source.cacheKey(), size, tint, tinted};
        {
            std::lock_guard lock(mutex_);
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                if (it->first == key) {
                    entries_.splice(entries_.begin(), entries_, it);
                    return it->second;
                }
            }
        }
        QImage image = size == source.size() ? source : platform::imageops::resized(source, size);
        if (image.isNull()) image = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (tinted) image = tintedCopy(image, tint);
        std::lock_guard lock(mutex_);
        entries_.emplace_front(key, image);
        if (entries_.size() > 8) entries_.pop_back();
        return image;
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
    std::mutex mutex_;
    std::list<std::pair<Key, QImage>> entries_;
};

ResampleCache& cache()
{
    static ResampleCache instance;
    return instance;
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
            const QRectF target = t.mapRect(box.frame);
            const bool axisAligned = t.type() <= QTransform::TxScale;
            const QSize pixels(int(std::lround(target.width())), int(std::lround(target.height())));
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform, quality != ImageInterpolation::none);
            if (quality == ImageInterpolation::high && axisAligned && !pixels.isEmpty() &&
                (pixels.width() < image.width() || pixels.height() < image.height())) {
                // Resample once at the drawn size, then draw nearly 1:1.
                const QImage scaled = cache().get(image, pixels, tint, tinted);
                p.resetTransform();
                p.drawImage(target, scaled);
            } else {
                p.drawImage(box.frame, tinted ? cache().get(image, image.size(), tint, true) : image);
            }
            p.restore();
        });
    }

    void paintTiles(const LayoutBox& box, Painter& painter) const
    {
        if (!(*tileWidth > 0) || !std::isfinite(*tileWidth)) return;
        const bool tinted = mode == ImageRenderingMode::templateMask;
        const QImage tile = tinted ? cache().get(image, image.size(), box.foreground.rgba(), true) : image;
        const double scale = *tileWidth / image.width();
        QBrush brush(tile);
        brush.setTransform(QTransform::fromTranslate(box.frame.x(), box.frame.y()).scale(scale, scale));
        painter.drawLeaf(box, box.frame, [&](QPainter& p) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.fillRect(box.frame, brush);
            p.restore();
        });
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

} // namespace borealith::view
