/*
 * Measures how long a run of template previews takes, one group at a time. For each group a
 * coroutine shrinks the source on the painting pool, then awaits one preview after another and
 * notes the time after each. The caller blocks until that coroutine ends before it starts the next
 * group, so groups never compete for the pool.
 */
#include "StripFillTiming.h"

#include "framemodel/RawValue.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/PaintingPool.h"
#include "render/RenderedPreviewCache.h"
#include "render/TemplatePreviews.h"

#include <QDir>
#include <QElapsedTimer>

#include <qcoro/qcorotask.h>

namespace borealith::bench {

namespace {

// The strip's previews: 336 pixels on the longer side.
constexpr qint64 kStripPreviewLength = 336;

// The context is a copy, so replacing its image here leaves the caller's full-size source for the
// next group. The cache is a reference and must outlive the task.
QCoro::Task<StripFill> fillStrip(framemodel::FrameTemplateGroup group, render::FramePresetPreviewContext context,
                                 render::RenderedPreviewCache& cache)
{
    StripFill fill{group};
    QElapsedTimer timer;
    timer.start();
    auto shrink = [source = context.image] { return render::presetPreviewSource(source, kStripPreviewLength); };
    auto shrinking = platform::awaitJob(platform::paintingPool(), shrink);
    // Taken before the image is replaced, as the comparison below needs the size from before
    // shrinking.
    const QSize sourceSize = context.image.size();
    context.image = co_await std::move(shrinking);
    if (context.image.size() != sourceSize) context.shrunkFrom = sourceSize;
    for (const framemodel::FrameTemplateFamily& family : framemodel::FrameTemplateFamily::families(group)) {
        auto drawing = render::renderPresetPreview(context, family.variants.front().preset, kStripPreviewLength,
                                                   render::standardPresetPreviewDrawer(), cache);
        const std::optional<QImage> image = co_await std::move(drawing);
        // Counted from the start of the fill, not of this preview: 12,500,000 ns gives 12.5. A
        // preview without an image still counts as a cell and moves fillMs.
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        if (fill.cells == 0) fill.firstCellMs = elapsed;
        ++fill.cells;
        if (image && !image->isNull()) ++fill.drawn;
        fill.fillMs = elapsed;
    }
    co_return fill;
}

} // namespace

std::optional<framemodel::FrameTemplateGroup> stripGroupFromName(const QString& name)
{
    return framemodel::fromRawValue<framemodel::FrameTemplateGroup>(name);
}

std::vector<StripFill> timeStripFills(const QImage& source, const photo::PhotoAsset& photo,
                                      const framemodel::FrameConfiguration& configuration,
                                      const std::vector<framemodel::FrameTemplateGroup>& groups,
                                      const QString& cacheRoot)
{
    std::vector<StripFill> fills;
    // Previews always use the default sequence settings, as the strip's do.
    const render::FramePresetPreviewContext context{photo, source, configuration, framemodel::SequenceConfiguration()};
    for (const framemodel::FrameTemplateGroup group : groups) {
        render::RenderedPreviewCache cache(QDir(cacheRoot).filePath(framemodel::rawValueOf(group)));
        auto filling = fillStrip(group, context, cache);
        fills.push_back(QCoro::waitFor(filling));
    }
    return fills;
}

} // namespace borealith::bench
