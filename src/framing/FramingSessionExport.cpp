// What an export of a framing session takes from it: the settings as they are when it starts.

#include "framing/FramingSession.h"

#include "platform/tasks/MainThread.h"

namespace borealith::framing {

int FramingSession::cardsPerPhoto() const
{
    if (m_mode.get() == framemodel::EditorMode::magazine || !outputsSequence()) return 1;
    return m_sequence.get().cardCount();
}

void FramingSession::startExport(bool share)
{
    platform::assertMainThread();
    if (m_exporter.isExporting()) return;
    saveDraft();

    auto plan = std::make_shared<ExportPlan>();
    plan->mode = m_mode.peek();
    plan->configuration = m_configuration.peek();
    plan->sequence = m_sequence.peek();
    plan->magazine = m_magazine.peek();
    plan->exportSettings = m_export.peek();
    plan->targetIDs = m_targetIDs.peek();
    for (const QUuid& id : plan->targetIDs) plan->specifics[id] = specificsFor(id);

    // The run shares the session's ownership: a running export keeps the session alive.
    FramingExport::start(std::shared_ptr<FramingExport>(shared_from_this(), &m_exporter), std::move(plan), share);
}

} // namespace borealith::framing
