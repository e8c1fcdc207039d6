/*
 * Keeps the state of one photo tile and loads its image at the tier asked for. A renderer binds a
 * photo with configure, then calls requestTier; that starts the loadImage coroutine, which ends in
 * presentImage or marks the tile as failed. m_requestedTier is the tier on its way, m_loadedTier
 * the one shown, and 0 in either means none. Visible changes reach the container through
 * changed(), and a cancelled token keeps an outdated load from touching the tile.
 */
#include "browser/tiles/TileLayer.h"

#include "browser/tiles/TileContainer.h"
#include "browser/tiles/TileCounters.h"
#include "browser/tiles/TileImageSource.h"
#include "platform/tasks/Detach.h"
#include "ui/look/Motion.h"

#include <algorithm>
#include <cmath>

namespace borealith::browser {

namespace {

// The same id with another modification time can mean other pixels, so configure drops the image;
// a changed favourite flag alone keeps it.
bool sameVersion(const photo::PhotoAsset& a, const photo::PhotoAsset& b)
{
    return a.id == b.id && a.sourceModifiedAt == b.sourceModifiedAt;
}

} // namespace

TileEnvironment TileEnvironment::standard()
{
    TileEnvironment environment;
    environment.images = &TileImageSource::standard();
    environment.clock = &platform::Clock::system();
    environment.counters = &TileCounters::shared();
    environment.reducesMotion = [] { return ui::Motion::reduceMotion(); };
    return environment;
}

int pixelTier(double pixelSize)
{
    // NaN and anything up to 256 ask for the smallest tier, an endless size for the largest.
    if (!(pixelSize > 256)) return 256;
    // Rounding up first keeps the tier from falling below the size asked for: 512.3 becomes 513
    // and gets 1024.
    const double size = std::ceil(pixelSize);
    if (size <= 512) return 512;
    if (size <= 1024) return 1024;
    return 1536;
}

// The face takes drawFaces from the member, as the parameter has been moved from by then;
// m_environment must stay declared before m_face.
TileLayer::TileLayer(TileEnvironment environment)
    : m_environment(std::move(environment)),
      m_face(m_environment.drawFaces)
{}

TileLayer::~TileLayer()
{
    cancelLoad();
}

void TileLayer::changed() const
{
    if (m_container) m_container->setNeedsDisplay();
}

void TileLayer::configure(const QString& key, const photo::PhotoAsset& photo, const QColor& placeholder)
{
    if (!m_photo || !sameVersion(*m_photo, photo)) {
        cancelLoad();
        m_requestedTier = 0;
        clearImage();
        m_loadedTier = 0;
        m_failed = false;
    }
    m_key = key;
    m_photo = photo;
    assign(m_parts.heartHidden, !(photo.isFavorite && !m_showsCheck));
    assign(m_parts.placeholder, placeholder);
}

void TileLayer::applyGeometry(double cornerRadius, double ringWidth)
{
    const Signature signature{m_frame.width(), m_frame.height(), cornerRadius};
    if (signature == m_geometrySignature) return;
    m_geometrySignature = signature;
    const double width = m_frame.width();
    const QRectF bounds(0, 0, width, m_frame.height());
    // With a 120 wide frame and ringWidth 2, the ring reaches 3 beyond each side, the check is
    // min(22, 40) = 22 wide at x 92, and the heart min(12, 30) = 12 wide at x 99.
    const double outset = 1.5 * ringWidth;
    m_parts.cornerRadius = cornerRadius;
    m_parts.ringFrame = bounds.adjusted(-outset, -outset, outset, outset);
    m_parts.ringRadius = cornerRadius + outset;
    m_parts.ringWidth = ringWidth;
    const double check = std::min(11 * ringWidth, width / 3);
    m_parts.checkFrame = QRectF(bounds.right() - check - 3 * ringWidth, 3 * ringWidth, check, check);
    const double heart = std::min(6 * ringWidth, width / 4);
    m_parts.heartFrame = QRectF(bounds.right() - heart - 4.5 * ringWidth, 4.5 * ringWidth, heart, heart);
    changed();
}

void TileLayer::applySelection(bool selected, bool showsChecks)
{
    assign(m_parts.ringHidden, !selected);
    assign(m_parts.checkHidden, !(selected && showsChecks));
    m_showsCheck = selected && showsChecks;
    assign(m_parts.heartHidden, m_showsCheck || !m_photo || !m_photo->isFavorite);
}

void TileLayer::requestTier(int tier, imaging::PhotoImageLoadPriority priority, bool allowDowngrade)
{
    if (!m_photo || tier == m_requestedTier) return;
    // With 512 loaded, 1024 is wanted only without allowDowngrade and 256 only with it.
    const bool wanted = allowDowngrade ? tier < m_loadedTier : m_loadedTier < tier;
    if (!wanted) return;
    cancelLoad();
    m_requestedTier = tier;
    platform::CancellationToken token;
    m_loadToken = token;
    platform::detach(
        loadImage(weak_from_this(), m_environment.images, *m_photo, tier, priority, allowDowngrade, token));
}

// Static, with parameters by value, so that the tile may go away during the load. A missing source
// or a tier below 1 ends as a failure.
QCoro::Task<void> TileLayer::loadImage(std::weak_ptr<TileLayer> weak, TileImageSource* source, photo::PhotoAsset photo,
                                       int tier, imaging::PhotoImageLoadPriority priority, bool allowDowngrade,
                                       platform::CancellationToken token)
{
    std::optional<QImage> image;
    if (tier >= 1 && source) {
        auto fetch = source->thumbnail(photo, tier, priority, token);
        image = co_await std::move(fetch);
    }
    const std::shared_ptr<TileLayer> tile = weak.lock();
    // Checked before any member is written: after a cancel, m_loadToken and m_requestedTier may
    // already belong to a newer load.
    if (token.isCancelled() || !tile || !tile->m_photo || tile->m_photo->id != photo.id) co_return;
    tile->m_loadToken.reset();
    tile->m_requestedTier = 0;
    if (image && !image->isNull()) {
        tile->presentImage(*image, tier, allowDowngrade);
        co_return;
    }
    // An image shown earlier and its m_loadedTier stay; m_requestedTier is 0 again, so the same
    // tier can be retried.
    tile->m_failed = true;
    tile->changed();
    if (tile->onImageArrived) tile->onImageArrived();
}

void TileLayer::presentImage(const QImage& image, int tier, bool allowDowngrade)
{
    // Has to be worked out before m_loadedTier changes, as only a first image fades in; a sharper
    // one replaces it at once.
    const bool fade = m_loadedTier == 0 && isOnScreen && isOnScreen() && !m_environment.prefersReducedMotion();
    m_image = image;
    if (m_environment.counters) {
        ++m_environment.counters->imagePresents;
        m_environment.counters->imagePresentBytes += qint64(image.bytesPerLine()) * image.height();
    }
    // A downgrade from 1024 to 256 must record 256, or a later request for 512 would be refused as
    // already covered.
    m_loadedTier = allowDowngrade ? tier : std::max(m_loadedTier, tier);
    m_failed = false;
    if (fade && m_environment.clock)
        m_fade = TileAnimation{0, 1, m_environment.clock->now(), platform::seconds(fadeSeconds)};
    changed();
    if (onImageArrived) onImageArrived();
}

// m_requestedTier is left to the caller: unless it is reset or replaced, requestTier would take
// the cancelled tier as still on its way.
void TileLayer::cancelLoad()
{
    if (m_loadToken) m_loadToken->cancel();
    m_loadToken.reset();
}

void TileLayer::clearImage()
{
    m_face.clear();
    if (m_image.isNull()) return;
    m_image = QImage();
    changed();
}

void TileLayer::discardImage()
{
    cancelLoad();
    clearImage();
    m_requestedTier = 0;
    m_loadedTier = 0;
}

void TileLayer::prepareForReuse()
{
    cancelLoad();
    m_requestedTier = 0;
    m_fade.reset();
    clearImage();
    m_loadedTier = 0;
    m_failed = false;
    m_photo.reset();
    m_key.clear();
    m_scaleAnimation.reset();
    assign(m_scale, 1.0);
    assign(m_zPosition, 0.0);
    // The default width of -1 matches no real frame, so the next applyGeometry lays the parts out
    // even at an unchanged size.
    m_geometrySignature = {};
    assign(m_parts.ringHidden, true);
    assign(m_parts.checkHidden, true);
    onImageArrived = nullptr;
    isOnScreen = nullptr;
}

const QImage* TileLayer::face(QSize pixels, double radius) const
{
    return m_face.face(m_image, pixels, radius, [this] { changed(); });
}

std::optional<QImage> TileLayer::currentImage() const
{
    if (m_image.isNull()) return std::nullopt;
    return m_image;
}

void TileLayer::setFrame(const QRectF& frame)
{
    // Exact comparison: QRectF's own operator== forgives small differences.
    if (frame.x() == m_frame.x() && frame.y() == m_frame.y() && frame.width() == m_frame.width() &&
        frame.height() == m_frame.height())
        return;
    m_frame = frame;
    changed();
}

void TileLayer::setHidden(bool hidden)
{
    assign(m_hidden, hidden);
}

void TileLayer::setZPosition(double z)
{
    assign(m_zPosition, z);
}

void TileLayer::setScale(double scale, platform::Clock::Duration duration)
{
    if (duration.count() > 0 && m_environment.clock) {
        const auto now = m_environment.clock->now();
        // Starting from the scale now on screen avoids a jump when the target changes midway. It
        // is read before m_scale takes the new target below.
        m_scaleAnimation = TileAnimation{presentedScale(now), scale, now, duration};
        changed();
    } else {
        m_scaleAnimation.reset();
    }
    assign(m_scale, scale);
}

double TileLayer::presentedScale(platform::Clock::TimePoint now) const
{
    return m_scaleAnimation ? m_scaleAnimation->valueAt(now) : m_scale;
}

// Uses the target scale, not the animated one. A 100 by 80 frame at scale 1.1 becomes 110 by 88, 5
// further left and 4 higher.
QRectF TileLayer::scaledFrame() const
{
    if (m_scale == 1) return m_frame;
    const QPointF centre = m_frame.center();
    const QSizeF size = m_frame.size() * m_scale;
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

double TileLayer::presentedImageOpacity(platform::Clock::TimePoint now) const
{
    return m_fade ? m_fade->valueAt(now) : 1.0;
}

bool TileLayer::isAnimating(platform::Clock::TimePoint now) const
{
    return (m_scaleAnimation && m_scaleAnimation->isRunning(now)) || (m_fade && m_fade->isRunning(now));
}

} // namespace borealith::browser
