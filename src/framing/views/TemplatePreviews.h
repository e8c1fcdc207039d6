#pragma once

// What the template strip's previews are made of: for each item a job (a frame preset over the
// session's photo, a recipe's settings, or a magazine cover) and a render key over the job's
// inputs, so a preview whose inputs did not change is never drawn twice; the strip's cache of
// finished previews (48, first in first out); and the drawing of one job by the view engine,
// the same compositions the stage and the export draw.
//
// Keys start from the source image's cache key, which Qt never hands to another image in the
// same run, so a key can never name a preview of an image that was freed and replaced.

#include "framemodel/FramePreset.h"
#include "framemodel/MagazineConfiguration.h"
#include "framing/TemplateCategory.h"
#include "render/TemplatePreviews.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace borealith::framing {

class FramingSession;

inline constexpr int kTemplatePreviewLength = 336;

struct TemplatePreviewJob {
    enum class Kind { frame, magazine };
    Kind kind = Kind::frame;
    render::FramePresetPreviewContext context; // frame jobs
    framemodel::FramePreset preset = framemodel::FramePreset::info; // frame jobs
    framemodel::MagazineConfiguration magazine; // magazine jobs
};

struct PlannedPreview {
    TemplateItem item;
    quint64 key = 0;
    TemplatePreviewJob job;
};

// The jobs and keys of `items` for the session's current photo and source image; recipes that
// no longer exist are left out. Previews always use the default sequence settings.
std::vector<PlannedPreview> planTemplatePreviews(const FramingSession& session, const photo::PhotoAsset& photo,
                                                 const QImage& source, const std::vector<TemplateItem>& items);

// 336 high; the width follows the cover's output ratio (269, 336, 189 or 238).
QSize magazinePreviewSize(framemodel::MagazineOutputRatio ratio);

// Draws one job on a worker thread (call it from the main thread; it resumes there); none when
// it fails.
QCoro::Task<std::optional<QImage>> renderTemplatePreview(TemplatePreviewJob job);

// Finished previews by key; the 49th evicts the first stored (reading does not refresh).
class TemplatePreviewCache {
public:
    static constexpr int kLimit = 48;

    std::optional<QImage> find(quint64 key) const;
    void store(quint64 key, QImage image);
    int size() const { return int(m_order.size()); }

private:
    QHash<quint64, QImage> m_images;
    QList<quint64> m_order;
};

// The copy of the session's source every preview is drawn from (render::presetPreviewSource at
// the previews' length), kept for the last source it was made of, so a strip shrinks each source
// once instead of every cell resampling the whole of it.
class TemplatePreviewSource {
public:
    // The copy made of `source`, or none when it was made of another image.
    std::optional<QImage> find(const QImage& source) const;
    void store(const QImage& source, QImage copy);

private:
    qint64 m_sourceKey = 0;
    QImage m_copy;
};

// The copy, shrunk on the painting pool (call it from the main thread; it resumes there).
QCoro::Task<QImage> makeTemplatePreviewSource(QImage source);

// The downscaled stand-in (at most 240 pixels on its long side) shown while previews render.
QImage templatePlaceholderImage(const QImage& source);

// The stand-in, shrunk on the painting pool (call it from the main thread; it resumes there):
// a photo's source is a few thousand pixels wide, and Qt's smooth scaling on the main thread
// hands it to the threads of Qt's pool and waits for them.
QCoro::Task<QImage> makeTemplatePlaceholder(QImage source);

// The stand-in made for the latest source image; made once per source image.
class TemplatePlaceholder {
public:
    // The stand-in made of `source`, or none when it was made of another image.
    std::optional<QImage> find(const QImage& source) const;
    void store(const QImage& source, QImage image);

private:
    qint64 m_sourceKey = 0;
    QImage m_image;
};

} // namespace borealith::framing
