#include "render/PaintingWarmUp.h"

#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/FramePreset.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/RawValue.h"
#include "framemodel/SequenceConfiguration.h"
#include "framemodel/SequenceGeometry.h"
#include "platform/tasks/ApplicationQuit.h"
#include "platform/tasks/PaintingPool.h"
#include "render/FramedRenderContent.h"
#include "render/MagazineRenderContent.h"
#include "render/OffscreenRender.h"
#include "render/SequenceCardContent.h"
#include "view/Layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPromise>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace borealith::render {

namespace {

// The launch warm-up frames a 3 : 2 photo at the size a framing session decodes its photo at, so
// the photo is shrunk and resampled into the canvas as the stage's is. The other painting threads
// only need their own font engines and glyphs, which a small photo warms as well.
constexpr QSize kWarmUpPhotoPixels(2200, 1467);
constexpr QSize kThreadWarmUpPhotoPixels(300, 200);

// How long a thread that has warmed stays out of the pool while other warm-up jobs still wait
// for a thread (the pool busy with other work): at most this, at launch only.
constexpr std::chrono::milliseconds kThreadMeetingWait(2000);

QImage warmUpPhotoImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor(0x2b, 0x4a, 0x6f));
    gradient.setColorAt(1, QColor(0xd8, 0xa0, 0x62));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// Every field a template prints, so every text line is laid out and drawn.
photo::PhotoAsset warmUpPhoto(QSize pixels)
{
    photo::PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.filename = QStringLiteral("warm-up.jpg");
    photo.format = photo::PhotoFormat::jpeg;
    photo.metadata.camera = QStringLiteral("Camera One");
    photo.metadata.cameraCode = QStringLiteral("One");
    photo.metadata.lens = QStringLiteral("35mm F2");
    photo.metadata.iso = 200;
    photo.metadata.aperture = 2.8;
    photo.metadata.shutter = QStringLiteral("1/250");
    photo.metadata.focalLength = 35;
    photo.metadata.captureDate = platform::Date::fromUnixSeconds(1700000000);
    photo.metadata.location = QStringLiteral("Harbour");
    photo.metadata.pixelWidth = pixels.width();
    photo.metadata.pixelHeight = pixels.height();
    return photo;
}

// Whether this thread has been warmed (or is being warmed).
thread_local bool t_threadWarmedUp = false;

// Sequences and covers only add fonts of their own (card numbers, cut marks, the covers' display
// and text faces in both scripts). Qt sets them up as the text is laid out, at one reference size
// whatever the canvas: laying out a small photo on a small canvas sets up the same ones (glyphs
// drawn later at the true size need no more of the font database).
constexpr int kStudioWarmUpLongEdge = 320;

// A sequence strip as the stage shows it, with its card numbers and cut marks, laid out.
void warmUpSequence(const QImage& image, const photo::PhotoAsset& photo)
{
    framemodel::SequenceConfiguration sequence;
    sequence.outputMode = framemodel::SequenceOutputMode::sequence;
    const framemodel::SequenceGeometry geometry(QSizeF(image.size()), sequence, kStudioWarmUpLongEdge / 2);
    const QSize canvas = geometry.masterSize.toSize();
    view::layout(sequenceStripContent(image, photo, framemodel::FrameConfiguration(), sequence, geometry)
                     .frame(canvas.width(), canvas.height()),
                 QSizeF(canvas));
}

// A cover template with its default layers, laid out.
void warmUpMagazineCover(const QImage& image, const photo::PhotoAsset& photo, framemodel::MagazineTemplate templ)
{
    const auto cover = makeMagazineRenderView(image, photo, framemodel::MagazineConfiguration(templ));
    if (!cover) return; // a process without covers
    const QSize canvas(kStudioWarmUpLongEdge * 4 / 5, kStudioWarmUpLongEdge);
    view::layout(framedCanvas(*cover, canvas), QSizeF(canvas));
}

// Runs one part of the warm-up: a part that cannot paint here warms nothing, the next one still
// does. False once the application quits (a quit never waits for the rest).
template <class Paint>
bool warmUpPart(Paint&& paint)
{
    if (platform::applicationQuitToken().isCancelled()) return false;
    try {
        paint();
    } catch (const std::exception&) {
    }
    return true;
}

// Frames every preset; false once the application quits.
bool warmUpPresets(const QImage& image, const photo::PhotoAsset& photo)
{
    for (const framemodel::FramePreset preset : framemodel::kAllFramePresets) {
        const bool going = warmUpPart([&] {
            framemodel::FrameConfiguration configuration;
            configuration.preset = preset;
            const QSize canvas = canvasSize(image.size(), photo, configuration, kPaintingWarmUpLongEdge);
            renderContent(framedCanvas(makeFramedRenderView(image, photo, configuration), canvas), canvas);
        });
        if (!going) return false;
    }
    return true;
}

// Lays out a sequence and every cover.
void warmUpStudio(const QImage& image, const photo::PhotoAsset& photo)
{
    if (!warmUpPart([&] { warmUpSequence(image, photo); })) return;
    for (const auto templ : framemodel::allCasesOf<framemodel::MagazineTemplate>())
        if (!warmUpPart([&] { warmUpMagazineCover(image, photo, templ); })) return;
}

// Jobs that keep their threads until all of them have started (or a while has passed), so that
// a thread done with one never takes another, and each lands on a thread of its own.
class ThreadMeeting {
public:
    explicit ThreadMeeting(int expected)
        : m_expected(expected)
    {
    }

    void arrive()
    {
        const std::lock_guard lock(m_mutex);
        ++m_arrived;
        m_changed.notify_all();
    }

    void waitForEveryArrival(const platform::CancellationToken& quitting)
    {
        std::unique_lock lock(m_mutex);
        const auto giveUp = std::chrono::steady_clock::now() + kThreadMeetingWait;
        while (m_arrived < m_expected && !quitting.isCancelled() && std::chrono::steady_clock::now() < giveUp)
            m_changed.wait_for(lock, std::chrono::milliseconds(50)); // a quit is not signalled here
    }

    void leave()
    {
        const std::lock_guard lock(m_mutex);
        ++m_left;
        m_changed.notify_all();
    }

    void waitUntilAllLeft()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_left >= m_expected; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const int m_expected;
    int m_arrived = 0;
    int m_left = 0;
};

// Qt keeps font engines, FreeType faces and glyph caches per thread, so a first preview painted
// on a pool thread the warm-up never ran on sets up its fonts again: for a text-bearing template
// that is most of the preview. Every other thread of the pool frames the presets and lays out the
// studio's previews once too (the pool keeps its threads: see paintingPool), while the calling
// thread, done with the presets, lays out the studio's previews itself.
void warmUpOtherPaintingThreads()
{
    platform::PaintingPool& pool = platform::paintingPool();
    // A caller waiting for the warm-up may have run its job itself, on a thread of its own.
    const bool onPoolThread = pool.contains(QThread::currentThread());
    const int others = pool.threadCount() - (onPoolThread ? 1 : 0);
    const auto meeting = std::make_shared<ThreadMeeting>(others);
    // One photo for all of them: what the painting caches keep of it (blurred backdrops, …) is
    // made once, and each thread only sets up what is its own.
    const QImage image = warmUpPhotoImage(kThreadWarmUpPhotoPixels);
    const photo::PhotoAsset photo = warmUpPhoto(image.size());
    for (int job = 0; job < others; ++job) {
        pool.start([meeting, image, photo] {
            meeting->arrive();
            if (!t_threadWarmedUp) {
                t_threadWarmedUp = true;
                if (warmUpPresets(image, photo)) warmUpStudio(image, photo);
            }
            meeting->waitForEveryArrival(platform::applicationQuitToken());
            meeting->leave();
        });
    }
    warmUpStudio(image, photo);
    meeting->waitUntilAllLeft();
}

} // namespace

QFuture<void> paintingWarmUp()
{
    // One job that waits for the fonts itself: in this Qt a continuation attached with
    // QFuture::then on a pool crashes now and then as it starts. A job that throws still ends
    // the future, as its promise goes.
    static const QFuture<void> warmUp = [] {
        auto done = std::make_shared<QPromise<void>>();
        done->start();
        platform::paintingPool().start([done] {
            framemodel::waitForBundledFonts();
            const QImage image = warmUpPhotoImage(kWarmUpPhotoPixels);
            t_threadWarmedUp = true;
            if (warmUpPresets(image, warmUpPhoto(image.size()))) warmUpOtherPaintingThreads();
            done->finish();
        });
        return done->future();
    }();
    return warmUp;
}

bool isThreadWarmedUp()
{
    return t_threadWarmedUp;
}

} // namespace borealith::render
