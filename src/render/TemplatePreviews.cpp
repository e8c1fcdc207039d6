/*
 * Draws the template strip's thumbnails, starting from a plan that fixes canvas size and cache
 * key. makePresetPreviewPlan works out the proportions from the image and the preset, and both
 * presetPreviewTaskID and renderPresetPreview use it, so a job's identity and its drawing agree on
 * the plan. Framed presets go through the preview cache, while sequence thumbnails go straight to
 * the drawer. Drawing runs on the painting pool with copies of its inputs, and a null image from
 * the drawer becomes an empty result.
 */
#include "render/TemplatePreviews.h"

#include "composition/SequenceCompositionView.h"
#include "platform/imageops/ImageOps.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/PaintingPool.h"
#include "platform/tasks/MainThread.h"
#include "render/FrameRenderError.h"
#include "render/FramedRenderContent.h"
#include "render/OffscreenRender.h"
#include "render/RenderedPreviewCache.h"

#include <QCryptographicHash>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace borealith::render {

namespace {

constexpr double kAspectWithoutImage = 1.5;

double imageAspect(const FramePresetPreviewContext& context)
{
    // The original size wins over the shrunk copy's because rounding shifts proportions: 6000 x
    // 4000 shrunk to 320 x 213 would give 1.502 instead of 1.5, and with it possibly another
    // canvas.
    if (context.image.isNull()) return kAspectWithoutImage;
    const QSize pixels = context.shrunkFrom.isEmpty() ? context.image.size() : context.shrunkFrom;
    return double(pixels.width()) / double(std::max(pixels.height(), 1));
}

// Takes its argument by value, so the caller's settings keep their own output mode.
framemodel::SequenceConfiguration asSequence(framemodel::SequenceConfiguration sequence)
{
    sequence.outputMode = framemodel::SequenceOutputMode::sequence;
    return sequence;
}

// Gives the long side the target length and derives the other from the aspect (width over height),
// never below 1. With a target of 160, an aspect of 1.5 gives 160 by about 106.7, and 0.8 gives
// 128 by 160. A target of zero or less gives a single pixel.
RenderPlanPixelSize previewCanvas(qint64 targetLength, double aspect)
{
    if (targetLength <= 0) return {1, 1};
    const double t = double(targetLength);
    if (aspect >= 1) return RenderPlanPixelSize::fromSize(QSizeF(t, std::max(t / aspect, 1.0)));
    const double width = aspect * t;
    return RenderPlanPixelSize::fromSize(QSizeF(width >= 1 ? width : 1, t)); // NaN gives 1
}

} // namespace

size_t qHash(const FramePresetPreviewTaskID& id, size_t seed)
{
    // The plan key's hash seeds the fingerprint's, so both fields that operator== compares take
    // part.
    return ::qHash(id.sequenceFingerprint, qHash(id.planKey, seed));
}

// Fixed values keep thumbnail plans independent of the export page. The longEdge here does not
// size the thumbnail: the canvas handed to RenderPlan::build comes from previewCanvas.
framemodel::ExportConfiguration presetPreviewExportSettings()
{
    framemodel::ExportConfiguration settings;
    settings.format = framemodel::ExportFormat::jpeg;
    settings.longEdge = 3840;
    settings.customLongEdge = 5000;
    settings.quality = 0.92;
    settings.metadataPolicy = framemodel::MetadataExportPolicy::removeLocation;
    return settings;
}

RenderPlan makePresetPreviewPlan(const FramePresetPreviewContext& context, framemodel::FramePreset preset,
                                 qint64 targetLength)
{
    framemodel::FrameConfiguration configuration = context.configuration;
    configuration.preset = preset;
    const double image = imageAspect(context);
    double aspect = 0;
    if (preset == framemodel::FramePreset::sequence) {
        const framemodel::SequenceConfiguration sequence = asSequence(context.sequence);
        const double card = sequence.cardAspectRatio(image);
        const double count = double(sequence.cardCount());
        // The cards stand side by side or on top of each other: three cards of aspect 0.8 make 2.4
        // in a row and about 0.27 in a column.
        aspect = sequence.direction == framemodel::SequenceDirection::horizontal ? card * count : card / count;
    } else {
        aspect = configuration.canvasAspectRatio(image, framemodel::canvasPhotoFacts(configuration, context.photo));
    }
    return RenderPlan::build(context.photo, configuration, presetPreviewExportSettings(),
                             previewCanvas(targetLength, aspect), 1, QLocale().name(), RenderPlanColorIntent::sRGB,
                             RenderPlanOutputKind::draft, std::nullopt);
}

QString sequenceFingerprint(const framemodel::SequenceConfiguration& sequence)
{
    QByteArray bytes;
    try {
        bytes = platform::json::dumpBytes(platform::json::Json(sequence));
    } catch (const std::exception&) {
        // Settings that cannot be written as JSON get the hash of no bytes, so the result still
        // has its 64 digits and the caller sees no exception.
        bytes.clear();
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

FramePresetPreviewTaskID presetPreviewTaskID(const FramePresetPreviewContext& context, framemodel::FramePreset preset,
                                             qint64 targetLength)
{
    const RenderPlan plan = makePresetPreviewPlan(context, preset, targetLength);
    // Other presets leave the fingerprint empty, so editing the sequence settings does not change
    // their identity.
    return {RenderedPreviewCacheKey::fromPlan(plan),
            preset == framemodel::FramePreset::sequence ? sequenceFingerprint(context.sequence) : QString()};
}

QImage presetPreviewSource(const QImage& source, qint64 targetLength)
{
    const qint64 longSide = std::max(source.width(), source.height());
    // A target below 1 counts as 1. For a target of 160 the copy's long side is 320, so a 6000 x
    // 4000 source is scaled by about 0.053 to 320 x 213.
    const qint64 wanted = 2 * std::max<qint64>(targetLength, 1);
    if (source.isNull() || longSide <= wanted) return source;
    const double scale = double(wanted) / double(longSide);
    const QSize size(std::max(1, int(std::lround(source.width() * scale))),
                     std::max(1, int(std::lround(source.height() * scale))));
    const QImage shrunk = platform::imageops::resized(source, size);
    // When resizing fails, the full source stands in: slower to draw from, but still a picture.
    return shrunk.isNull() ? source : shrunk;
}

PresetPreviewDrawer standardPresetPreviewDrawer()
{
    return [](const FramePresetPreviewContext& context, const framemodel::FrameConfiguration& configuration,
              const framemodel::SequenceConfiguration* sequence, QSize size) -> QImage {
        view::Node body;
        if (sequence) {
            const composition::SequenceCompositionView cards{context.image, context.photo, configuration, *sequence};
            // The first child lies at the bottom, so black shows wherever the cards leave the
            // canvas uncovered.
            body = view::ZStack({view::Color(Qt::black), cards.body()});
        } else {
            // A framed thumbnail is drawn from the very content the export renders.
            body = makeFramedRenderView(context.image, context.photo, configuration);
        }
        const view::Node content = body.frame(double(size.width()), double(size.height()));
        try {
            return renderContent(content, size);
        } catch (const FrameRenderError&) {
            // Only a FrameRenderError turns into a null image, which renderPresetPreview reports
            // as no thumbnail; other exceptions pass on to the caller.
            return {};
        }
    };
}

QCoro::Task<std::optional<QImage>> renderPresetPreview(FramePresetPreviewContext context,
                                                       framemodel::FramePreset preset, qint64 targetLength)
{
    auto render = renderPresetPreview(std::move(context), preset, targetLength, standardPresetPreviewDrawer(),
                                      RenderedPreviewCache::shared());
    std::optional<QImage> image = co_await std::move(render);
    co_return image;
}

// The by-value parameters live in the coroutine's frame across each suspension. `cache` is only a
// reference, so it must outlive the task.
QCoro::Task<std::optional<QImage>> renderPresetPreview(FramePresetPreviewContext context,
                                                       framemodel::FramePreset preset, qint64 targetLength,
                                                       PresetPreviewDrawer draw, RenderedPreviewCache& cache)
{
    if (context.image.isNull() || !draw) co_return std::nullopt;
    const RenderPlan plan = makePresetPreviewPlan(context, preset, targetLength);
    // The sides are capped at 32768 while still 64-bit, so narrowing them to int cannot overflow.
    const QSize size(int(std::min<qint64>(plan.canvasSize.width, 1 << 15)),
                     int(std::min<qint64>(plan.canvasSize.height, 1 << 15)));
    framemodel::FrameConfiguration configuration = context.configuration;
    configuration.preset = preset;
    // Drawn on a worker (the view engine needs no widgets), so the window keeps taking input.
    auto drawOffMainThread = [&](std::optional<framemodel::SequenceConfiguration> sequence) {
        // The job captures copies, so the worker reads nothing from the coroutine's frame. The
        // sequence pointer given to `draw` points into the job's own copy and is valid only during
        // that call; copying the context shares the image's pixels rather than duplicating them.
        auto job = [draw, context, configuration, sequence, size] {
            return draw(context, configuration, sequence ? &*sequence : nullptr, size);
        };
        return platform::awaitJob(platform::paintingPool(), job);
    };

    // Sequence settings affect the plan only through its canvas size, so two different settings
    // can have the same key. Looking them up in the cache could return the picture of the other
    // one.
    if (preset == framemodel::FramePreset::sequence) {
        auto drawing = drawOffMainThread(asSequence(context.sequence));
        const QImage drawn = co_await std::move(drawing);
        if (drawn.isNull()) co_return std::nullopt;
        co_return drawn;
    }

    const RenderedPreviewCacheKey key = RenderedPreviewCacheKey::fromPlan(plan);
    auto lookup = cache.image(key);
    const std::optional<QImage> cached = co_await lookup;
    if (cached) co_return cached;
    auto drawing = drawOffMainThread(std::nullopt);
    const QImage drawn = co_await std::move(drawing);
    // Leaving before the store keeps a failed drawing out of the cache, so the next request draws
    // again.
    if (drawn.isNull()) co_return std::nullopt;
    auto store = cache.store(drawn, key);
    co_await store;
    co_return drawn;
}

} // namespace borealith::render
