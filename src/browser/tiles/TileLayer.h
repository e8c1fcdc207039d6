#pragma once

// One photo tile of the library wall: the photo's thumbnail with rounded corners on a placeholder,
// a selection ring, a check badge in selection mode and a heart for favourites. The tile renderer
// binds it to a photo, lays it out, decorates it and asks it for an image of one of four pixel
// tiers; the tile then loads that image itself (cache first, else a decode off the main thread),
// drops results that are no longer wanted and fades a first image in while on screen.
//
// A tile records what it shows; the view that owns its container paints it. Every visible change
// is reported to the container. Main thread only.

#include "browser/tiles/TileAnimation.h"
#include "browser/tiles/TileFace.h"
#include "imaging/PhotoImageLoadPriority.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clock.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace borealith::browser {

class TileContainer;
class TileImageSource;
struct TileCounters;

// What tiles and their renderer use of the world around them.
struct TileEnvironment {
    TileImageSource* images = nullptr;
    platform::Clock* clock = nullptr;
    TileCounters* counters = nullptr;
    // Whether the desktop asks for reduced motion; motion is on when empty.
    std::function<bool()> reducesMotion;
    // Where tiles draw their faces off the main thread; the shared worker pool when empty.
    TileFace::Start drawFaces;

    // The image loader's thumbnails, the system clock and the shared counters.
    static TileEnvironment standard();
    bool prefersReducedMotion() const { return reducesMotion && reducesMotion(); }
};

// The pixel tier of a size: 256, 512, 1024 or 1536 on the long edge.
int pixelTier(double pixelSize);

class TileLayer : public std::enable_shared_from_this<TileLayer> {
public:
    static constexpr double fadeSeconds = 0.14;

    // The parts a view draws, in tile coordinates (origin at the tile's top-left corner).
    struct Parts {
        QColor placeholder = Qt::gray;
        double cornerRadius = 0;
        QRectF ringFrame;
        double ringRadius = 0;
        double ringWidth = 0;
        bool ringHidden = true;
        QRectF checkFrame;
        bool checkHidden = true;
        QRectF heartFrame;
        bool heartHidden = true;
        QColor accent; // the ring's and the check disc's colour
    };

    explicit TileLayer(TileEnvironment environment);
    ~TileLayer();
    TileLayer(const TileLayer&) = delete;
    TileLayer& operator=(const TileLayer&) = delete;

    // Binding and decoration, by the renderer.
    void configure(const QString& key, const photo::PhotoAsset& photo, const QColor& placeholder);
    void applyGeometry(double cornerRadius, double ringWidth);
    void applySelection(bool selected, bool showsChecks);
    void setAccent(const QColor& accent) { assign(m_parts.accent, accent); }
    void requestTier(int tier, imaging::PhotoImageLoadPriority priority, bool allowDowngrade);
    void prepareForReuse();
    // Cancels the load and forgets the image; the next pass that reaches the tile asks again.
    void discardImage();

    const QString& key() const { return m_key; }
    const std::optional<photo::PhotoAsset>& photo() const { return m_photo; }
    std::optional<QImage> currentImage() const;
    int requestedTier() const { return m_requestedTier; }
    int loadedTier() const { return m_loadedTier; }
    bool failed() const { return m_failed; }
    bool showsCheck() const { return m_showsCheck; }
    const Parts& parts() const { return m_parts; }

    // Installed by the renderer: after an image was shown or a load failed; whether the tile is in
    // the visible area.
    std::function<void()> onImageArrived;
    std::function<bool()> isOnScreen;

    // Layer properties. Each setter reports a change to the container only when the value changes.
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    double zPosition() const { return m_zPosition; }
    void setZPosition(double z);
    // The model scale about the tile's centre, and what is on screen while it animates.
    double scale() const { return m_scale; }
    void setScale(double scale, platform::Clock::Duration duration);
    double presentedScale(platform::Clock::TimePoint now) const;
    // The frame as the scale leaves it (hit tests use it).
    QRectF scaledFrame() const;
    double presentedImageOpacity(platform::Clock::TimePoint now) const;
    bool isAnimating(platform::Clock::TimePoint now) const;
    const QImage& image() const { return m_image; }
    // The image as painted at `pixels` with corners of `radius` pixels, or null while it is
    // being drawn off the main thread (the tile reports a change when it lands).
    const QImage* face(QSize pixels, double radius) const;
    // The face drawn last for the current image, of any size, or null.
    const QImage* latestFace() const { return m_face.latest(m_image); }
    // Gives up the drawn face (the image stays); the next paint draws it again.
    void releaseFace() { m_face.clear(); }

    TileContainer* container() const { return m_container; }
    void setContainer(TileContainer* container) { m_container = container; }

private:
    static QCoro::Task<void> loadImage(std::weak_ptr<TileLayer> weak, TileImageSource* source, photo::PhotoAsset photo,
                                       int tier, imaging::PhotoImageLoadPriority priority, bool allowDowngrade,
                                       platform::CancellationToken token);
    void presentImage(const QImage& image, int tier, bool allowDowngrade);
    void cancelLoad();
    void clearImage();
    void changed() const;
    template <class T>
    void assign(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        changed();
    }

    TileEnvironment m_environment;
    TileContainer* m_container = nullptr;

    QString m_key;
    std::optional<photo::PhotoAsset> m_photo;
    bool m_showsCheck = false;
    std::optional<platform::CancellationToken> m_loadToken;
    int m_requestedTier = 0;
    int m_loadedTier = 0;
    bool m_failed = false;
    struct Signature {
        double width = -1, height = -1, cornerRadius = -1;
        friend bool operator==(const Signature&, const Signature&) = default;
    } m_geometrySignature;

    QRectF m_frame;
    bool m_hidden = false;
    double m_zPosition = 0;
    double m_scale = 1;
    std::optional<TileAnimation> m_scaleAnimation;
    std::optional<TileAnimation> m_fade;
    QImage m_image;
    mutable TileFace m_face;
    Parts m_parts;
};

} // namespace borealith::browser
