/*
 * Draws rounded tile faces on request and keeps the newest. A request's key, made of the image's
 * cache key, size and radius, is compared with the face held and then with the one under way, and
 * only a new key starts a job. The job draws from captured values and lands through the shared
 * queue on the main thread, which stores the face and calls ready. A generation number ties each
 * job to its request.
 */
#include "browser/tiles/TileFace.h"

#include "browser/tiles/TileFaceQueue.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace borealith::browser {

// A 400×300 image on a 100×100 target scales by max(0.25, 0.333), so it covers 133×100 and starts
// 16.7 left of the target. The image must not be empty, as its sides are divisors.
QBrush tileFillingBrush(const QImage& image, const QRectF& target)
{
    const double scale = std::max(target.width() / image.width(), target.height() / image.height());
    const double width = image.width() * scale;
    const double height = image.height() * scale;
    QTransform transform;
    transform.translate(target.center().x() - width / 2, target.center().y() - height / 2);
    transform.scale(scale, scale);
    QBrush brush(image);
    brush.setTransform(transform);
    return brush;
}

QImage drawTileFace(const QImage& image, QSize pixels, double radius)
{
    if (image.isNull() || pixels.isEmpty()) return {};
    // Scaled with filtering first, so that a large image shrinks smoothly; the brush then
    // only crops it.
    const double scale = std::max(double(pixels.width()) / image.width(), double(pixels.height()) / image.height());
    // Rounded up so the scaled image never ends short of the tile: 4000×3000 for 200×200 needs a
    // width of 266.67 and gets 267.
    const QSize cover(std::max(pixels.width(), int(std::ceil(image.width() * scale))),
                      std::max(pixels.height(), int(std::ceil(image.height() * scale))));
    const QImage scaled = image.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage face(pixels, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const QRectF bounds(QPointF(0, 0), QSizeF(pixels));
    painter.setBrush(tileFillingBrush(scaled, bounds));
    painter.drawRoundedRect(bounds, radius, radius);
    painter.end();
    return face;
}

struct TileFace::State {
    std::optional<Key> wanted; // the face asked for last
    std::optional<Key> drawnKey; // the face drawn last, kept until another one lands
    QImage face;
    std::function<void()> ready;
    // Read by the drawing job to skip work nobody waits for any more.
    std::atomic<std::uint64_t> generation{0};
};

TileFace::TileFace(Start start) : m_start(std::move(start)), m_state(std::make_shared<State>())
{
    if (!m_start) {
        m_start = [](std::function<void()> drawing) { TileFaceQueue::shared().start(std::move(drawing)); };
    }
}

TileFace::~TileFace() = default;

const QImage* TileFace::face(const QImage& image, QSize pixels, double radius, const std::function<void()>& ready)
{
    if (image.isNull() || pixels.isEmpty()) return nullptr;
    State& state = *m_state;
    const Key key{image.cacheKey(), pixels, radius};
    if (state.drawnKey == key) return &state.face;
    // Repeated paints ask for the same face while it is being drawn; they start nothing, and the
    // first request's ready stays in force.
    if (state.wanted == key) return nullptr;

    state.wanted = key;
    state.ready = ready;
    const std::uint64_t generation = ++state.generation;
    const std::weak_ptr<State> weak = m_state;
    m_start([weak, generation, key, image, pixels, radius] {
        // The lock lasts only for this check, so a drawing does not keep a destroyed tile's state
        // alive.
        if (const auto alive = weak.lock(); !alive || alive->generation.load() != generation) return;
        QImage drawn = drawTileFace(image, pixels, radius);
        TileFaceQueue::shared().land([weak, generation, key, drawn = std::move(drawn)] {
            const std::shared_ptr<State> alive = weak.lock();
            // Checked again because the tile may have asked for another face during the drawing:
            // generation 1 landing after request 2 is dropped.
            if (!alive || alive->generation.load() != generation) return;
            alive->face = drawn;
            alive->drawnKey = key;
            if (alive->ready) alive->ready();
        });
    });
    return nullptr;
}

// The pointer leads to the state's own image, which a later landing or clear() replaces, so it is
// for immediate use.
const QImage* TileFace::latest(const QImage& image) const
{
    const State& state = *m_state;
    return state.drawnKey && !image.isNull() && state.drawnKey->image == image.cacheKey() ? &state.face : nullptr;
}

void TileFace::clear()
{
    State& state = *m_state;
    state.wanted.reset();
    state.drawnKey.reset();
    state.face = QImage();
    ++state.generation;
}

bool TileFace::isDrawing() const
{
    return m_state->wanted && m_state->wanted != m_state->drawnKey;
}

} // namespace borealith::browser
