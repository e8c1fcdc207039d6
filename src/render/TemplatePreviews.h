#pragma once

// The small thumbnails of the template strip: the current photo framed by each preset. Each has a
// render plan whose cache key identifies it, and is drawn through the rendered-preview cache so
// a thumbnail whose plan did not change comes from memory or disk instead of being drawn again.

#include "framemodel/FrameConfiguration.h"
#include "framemodel/SequenceConfiguration.h"
#include "photo/PhotoAsset.h"
#include "render/RenderPlan.h"
#include "render/RenderedPreviewCacheKey.h"

#include <QImage>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace borealith::render {

class RenderedPreviewCache;

struct FramePresetPreviewContext {
    photo::PhotoAsset photo;
    QImage image; // the decoded source; null while it is not loaded
    framemodel::FrameConfiguration configuration;
    framemodel::SequenceConfiguration sequence;
    // The size of the picture `image` was shrunk from (presetPreviewSource), whose proportions
    // the thumbnail's canvas keeps; empty when `image` is the source itself.
    QSize shrunkFrom{};
};

// The identity of one thumbnail job: its plan's key and, for the sequence preset, the
// fingerprint of the sequence settings (which reach the plan only through its canvas size).
struct FramePresetPreviewTaskID {
    RenderedPreviewCacheKey planKey;
    QString sequenceFingerprint;
    friend bool operator==(const FramePresetPreviewTaskID&, const FramePresetPreviewTaskID&) = default;
};
size_t qHash(const FramePresetPreviewTaskID& id, size_t seed = 0);

// The export settings of every thumbnail plan: the user's own never reach a thumbnail.
framemodel::ExportConfiguration presetPreviewExportSettings();

// The plan of the thumbnail of `preset` with the long side `targetLength` (main thread).
RenderPlan makePresetPreviewPlan(const FramePresetPreviewContext& context, framemodel::FramePreset preset,
                                 qint64 targetLength);

// 64 lower-case hexadecimal digits over the sequence settings' JSON with sorted keys.
QString sequenceFingerprint(const framemodel::SequenceConfiguration& sequence);

FramePresetPreviewTaskID presetPreviewTaskID(const FramePresetPreviewContext& context, framemodel::FramePreset preset,
                                             qint64 targetLength);

// Draws a thumbnail's content over black at `size` pixels: the frame composition of the
// configuration, or, when `sequence` is given, the sequence composition. Null when it fails.
using PresetPreviewDrawer =
    std::function<QImage(const FramePresetPreviewContext& context, const framemodel::FrameConfiguration& configuration,
                         const framemodel::SequenceConfiguration* sequence, QSize size)>;

// The drawer of the app: black under the frame or sequence composition, rendered in one pass.
PresetPreviewDrawer standardPresetPreviewDrawer();

// The copy of `source` that thumbnails with the long side `targetLength` are drawn from: shrunk
// (Lanczos) to twice that length on its long side, which still leaves a photo filled into a
// thumbnail room to be cropped and resampled sharply, while every thumbnail then resamples a small
// picture instead of the whole source. The source itself when it is no larger. Draw from it with
// the source's size as the context's `shrunkFrom`. Any thread; slow
// for a large source, so call it once per source and share the copy.
QImage presetPreviewSource(const QImage& source, qint64 targetLength);

// The thumbnail, or none when the context has no image or drawing fails. Sequence thumbnails are
// drawn every time; the others are looked up in `cache` first and stored there once drawn.
// `draw` runs on a worker thread; the task resumes on the caller's thread.
QCoro::Task<std::optional<QImage>> renderPresetPreview(FramePresetPreviewContext context,
                                                       framemodel::FramePreset preset, qint64 targetLength,
                                                       PresetPreviewDrawer draw, RenderedPreviewCache& cache);
// The same with the standard drawer and the shared rendered-preview cache.
QCoro::Task<std::optional<QImage>> renderPresetPreview(FramePresetPreviewContext context,
                                                       framemodel::FramePreset preset, qint64 targetLength);

} // namespace borealith::render
