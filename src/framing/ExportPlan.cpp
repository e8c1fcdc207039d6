/*
 * Counts the outputs of a planned export and renders those of one photo. renderExports merges the
 * photo's own parts into the shared configuration through configurationFor, then hands the result
 * to one of three renderer calls. It tests magazine mode first and sequence output second, in the
 * same order as cardsPerPhoto, so counting and rendering pick the same case.
 */
#include "framing/ExportPlan.h"

namespace borealith::framing {

int ExportPlan::cardsPerPhoto() const
{
    // Magazine mode wins over the sequence settings: with 3 targets and a 5-card sequence the
    // total is still 3, not 15.
    if (mode == framemodel::EditorMode::magazine) return 1;
    if (sequence.outputMode != framemodel::SequenceOutputMode::sequence) return 1;
    return sequence.cardCount();
}

framemodel::FrameConfiguration ExportPlan::configurationFor(const QUuid& photoID) const
{
    auto own = specifics.find(photoID);
    return own == specifics.end() ? configuration : withSpecifics(configuration, own->second);
}

QCoro::Task<QList<render::RenderedExport>> renderExports(FramingRenderer& renderer,
                                                         std::shared_ptr<const ExportPlan> plan,
                                                         photo::PhotoAsset photo, platform::CancellationToken token,
                                                         std::shared_ptr<render::ExportFootprint> footprint)
{
    // Looked up before the photo is moved into a renderer call, while its id can still be read.
    framemodel::FrameConfiguration configuration = plan->configurationFor(photo.id);
    if (plan->mode == framemodel::EditorMode::magazine) {
        auto job = renderer.renderMagazine(std::move(photo), plan->magazine, std::move(configuration),
                                           plan->exportSettings, token);
        render::RenderedExport cover = co_await std::move(job);
        co_return QList<render::RenderedExport>{std::move(cover)};
    }
    if (plan->sequence.outputMode == framemodel::SequenceOutputMode::sequence) {
        auto job = renderer.renderSequence(std::move(photo), std::move(configuration), plan->sequence,
                                           plan->exportSettings, token);
        QList<render::RenderedExport> cards = co_await std::move(job);
        co_return cards;
    }
    // Only this path passes the footprint on; a cover or a sequence reports nothing through it.
    auto job = renderer.renderFramed(std::move(photo), std::move(configuration), plan->exportSettings, token,
                                     std::move(footprint));
    render::RenderedExport framed = co_await std::move(job);
    co_return QList<render::RenderedExport>{std::move(framed)};
}

} // namespace borealith::framing
