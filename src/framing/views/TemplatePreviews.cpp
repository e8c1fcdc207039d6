/*
 * Plans and renders the small pictures for template items and keeps those already made.
 * planTemplatePreviews turns the session's state into jobs, each with a key hashed from its
 * inputs, under which TemplatePreviewCache can hold the result of renderTemplatePreview. Magazine
 * covers, the reduced source and the placeholder are made on the painting pool while the calling
 * coroutine is suspended. Two one-image holders remember the reduced source and the placeholder,
 * matched to their photo by QImage::cacheKey.
 */
#include "framing/views/TemplatePreviews.h"

#include "framemodel/RawValue.h"
#include "framing/FramingSession.h"
#include "platform/json/Json.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/PaintingPool.h"
#include "platform/tasks/MainThread.h"
#include "render/FramedRenderContent.h"
#include "render/FrameRenderError.h"
#include "render/MagazineRenderContent.h"
#include "render/OffscreenRender.h"

#include <QPainter>

#include <cmath>

namespace borealith::framing {

using framemodel::FramePreset;

namespace {

// Collects the inputs of a preview and hashes them. The source's cacheKey comes first, so another
// image, or the same one after its pixels were modified, leads to other input.
class KeyBuilder {
public:
    explicit KeyBuilder(const QImage& source) { add(QByteArray::number(source.cacheKey())); }
    void add(const QByteArray& field)
    {
        // The length in front keeps field borders distinct: "ab" then "c" gives other bytes than
        // "a" then "bc".
        const qint64 size = field.size();
        m_buffer.append(reinterpret_cast<const char*>(&size), sizeof size);
        m_buffer.append(field);
    }
    void add(const QString& field) { add(field.toUtf8()); }
    void add(const render::FramePresetPreviewTaskID& task)
    {
        add(task.planKey.canonicalText());
        add(task.sequenceFingerprint);
    }
    // The fixed seed makes equal fields give equal keys from one plan to the next.
    quint64 key() const { return quint64(qHash(QByteArrayView(m_buffer), 0)); }

private:
    QByteArray m_buffer;
};

QByteArray encodedOrEmpty(const framemodel::MagazineConfiguration& magazine)
{
    try {
        return platform::json::dumpBytes(platform::json::Json(magazine));
    } catch (const platform::json::EncodingError&) {
        // An encoding failure adds an empty field rather than ending the whole plan.
        return {};
    }
}

render::FramePresetPreviewTaskID taskID(const render::FramePresetPreviewContext& context, FramePreset preset,
                                        bool withSequence)
{
    render::FramePresetPreviewTaskID id = render::presetPreviewTaskID(context, preset, kTemplatePreviewLength);
    // Without this, a change to the sequence would alter the keys of previews that do not show it.
    if (!withSequence) id.sequenceFingerprint.clear();
    return id;
}

} // namespace

std::vector<PlannedPreview> planTemplatePreviews(const FramingSession& session, const photo::PhotoAsset& photo,
                                                 const QImage& source, const std::vector<TemplateItem>& items)
{
    const render::FramePresetPreviewContext base{photo, source, session.configuration(),
                                                 framemodel::SequenceConfiguration()};
    std::vector<PlannedPreview> planned;
    for (const TemplateItem& item : items) {
        KeyBuilder key(source);
        TemplatePreviewJob job;
        if (const auto* family = item.asFamily()) {
            const FramePreset preset = session.variant(*family);
            job.context = base;
            job.preset = preset;
            key.add(framemodel::rawValueOf(preset));
            // The sequence fingerprint counts for the sequence preset alone; other family previews
            // keep their key when it changes.
            key.add(taskID(base, preset, preset == FramePreset::sequence));
        } else if (const auto* recipeItem = item.asRecipe()) {
            const auto recipe = session.recipe(recipeItem->id);
            // A recipe the session no longer finds is left out, so the plan can be shorter than
            // `items`. Match results by the item stored in each entry, not by position.
            if (!recipe) continue;
            framemodel::FrameConfiguration configuration = recipe->frame;
            // Works on a copy, and before the preset is read and the key is made, so both see the
            // normalized options.
            configuration.normalizeTemplateOptions();
            // A recipe saved with the sequence preset is previewed as a border, since the context
            // built below carries a default sequence configuration.
            const FramePreset preset =
                configuration.preset == FramePreset::sequence ? FramePreset::border : configuration.preset;
            job.context = {photo, source, configuration, framemodel::SequenceConfiguration()};
            job.preset = preset;
            // The id keeps two recipes with identical settings under separate keys.
            key.add(recipe->id.toString(QUuid::WithoutBraces));
            key.add(taskID(job.context, preset, false));
        } else if (const auto* cover = item.asMagazine()) {
            job.kind = TemplatePreviewJob::Kind::magazine;
            job.context.photo = photo;
            job.context.image = source;
            job.magazine = session.magazine();
            // Takes the session's magazine settings and swaps in this item's template, so each
            // cover shows the current settings in its own layout. The key is made from the result,
            // after the swap.
            job.magazine.templ = *cover;
            key.add(photo.id.toRfc4122());
            key.add(encodedOrEmpty(job.magazine));
        }
        // The key is plain data computed before the job is moved away.
        planned.push_back({item, key.key(), std::move(job)});
    }
    return planned;
}

QSize magazinePreviewSize(framemodel::MagazineOutputRatio ratio)
{
    using framemodel::MagazineOutputRatio;
    double aspect = 0.8;
    switch (ratio) {
    case MagazineOutputRatio::portrait45: aspect = 0.8; break;
    case MagazineOutputRatio::square: aspect = 1; break;
    case MagazineOutputRatio::story916: aspect = 0.5625; break;
    case MagazineOutputRatio::a4: aspect = 0.7070707070707071; break;
    }
    // Height is fixed and width follows the ratio, rounded up: a length of 100 would give a4 a
    // width of ceil(70.7) = 71.
    return QSize(std::max(1, int(std::ceil(aspect * kTemplatePreviewLength))), kTemplatePreviewLength);
}

// Owns its job by value, so the caller's copy may go away while this is suspended. An empty
// optional means no picture could be made.
QCoro::Task<std::optional<QImage>> renderTemplatePreview(TemplatePreviewJob job)
{
    if (job.kind == TemplatePreviewJob::Kind::frame) {
        auto drawing = render::renderPresetPreview(std::move(job.context), job.preset, kTemplatePreviewLength);
        std::optional<QImage> image = co_await std::move(drawing);
        co_return image;
    }
    const QSize size = magazinePreviewSize(job.magazine.outputRatio);
    // Built and drawn on a worker: the view engine needs no widgets, a black-and-white cover
    // turns the source grey as it is built, and the window keeps taking input meanwhile.
    auto draw = [image = job.context.image, photo = job.context.photo, magazine = job.magazine, size] {
        // Caught on the worker, so a failed render reaches the awaiting code as an empty result,
        // like a cover that could not be built.
        try {
            const auto cover = render::makeMagazineRenderView(image, photo, magazine);
            if (!cover) return std::optional<QImage>();
            return std::optional<QImage>(render::renderContent(render::framedCanvas(*cover, size), size));
        } catch (const render::FrameRenderError&) {
            return std::optional<QImage>();
        }
    };
    std::optional<QImage> image = co_await platform::awaitJob(platform::paintingPool(), draw);
    co_return image;
}

std::optional<QImage> TemplatePreviewCache::find(quint64 key) const
{
    // A hit does not change the eviction order, which follows first insertion and not use.
    auto it = m_images.constFind(key);
    if (it == m_images.constEnd()) return std::nullopt;
    return *it;
}

void TemplatePreviewCache::store(quint64 key, QImage image)
{
    // A key must stand in m_order once, or evicting its older entry would drop an image that a
    // later entry still lists. Storing a known key replaces the image but keeps its place: with a
    // limit of 2, storing 1, 2, 1, 3 evicts 1.
    if (!m_images.contains(key)) m_order.append(key);
    m_images.insert(key, std::move(image));
    while (m_order.size() > kLimit) m_images.remove(m_order.takeFirst());
}

std::optional<QImage> TemplatePreviewSource::find(const QImage& source) const
{
    // Holds one copy, valid for the image it was stored with. A null copy counts as nothing
    // stored.
    if (m_copy.isNull() || source.cacheKey() != m_sourceKey) return std::nullopt;
    return m_copy;
}

void TemplatePreviewSource::store(const QImage& source, QImage copy)
{
    // Pass the original image here, not the shrunk one, because find() compares against the
    // original's cacheKey.
    m_sourceKey = source.cacheKey();
    m_copy = std::move(copy);
}

QCoro::Task<QImage> makeTemplatePreviewSource(QImage source)
{
    // The closure holds its own reference to the image; QImage shares its pixels, so nothing is
    // copied for the trip to the worker.
    auto shrink = [source = std::move(source)] { return render::presetPreviewSource(source, kTemplatePreviewLength); };
    QImage copy = co_await platform::awaitJob(platform::paintingPool(), shrink);
    co_return copy;
}

QImage templatePlaceholderImage(const QImage& source)
{
    if (source.isNull()) return {};
    const int longSide = std::max({source.width(), source.height(), 2});
    // The cap at 1 keeps small images from being enlarged. A 6000 by 4000 source gets 0.04 and
    // becomes 240 by 160.
    const double scale = std::min(240.0 / longSide, 1.0);
    // Very narrow images need the lower bound: 10000 by 20 scales to a height of 0.48, which would
    // truncate to 0 and yield a null image.
    const QSize size(std::max(1, int(source.width() * scale)), std::max(1, int(source.height() * scale)));
    // The size already carries the proportions, so the scaler must not adjust it again. RGB32 has
    // no alpha channel.
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

QCoro::Task<QImage> makeTemplatePlaceholder(QImage source)
{
    // Runs the same scaling as a direct call to templatePlaceholderImage, but on the pool, so a
    // large photo does not block the calling thread.
    auto shrink = [source = std::move(source)] { return templatePlaceholderImage(source); };
    QImage image = co_await platform::awaitJob(platform::paintingPool(), shrink);
    co_return image;
}

std::optional<QImage> TemplatePlaceholder::find(const QImage& source) const
{
    if (m_image.isNull() || source.cacheKey() != m_sourceKey) return std::nullopt;
    return m_image;
}

void TemplatePlaceholder::store(const QImage& source, QImage image)
{
    // Replaces whatever was held before; going back to an earlier photo means making its
    // placeholder again.
    m_sourceKey = source.cacheKey();
    m_image = std::move(image);
}

} // namespace borealith::framing
