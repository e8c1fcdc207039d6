#include "framing/ExportLookahead.h"

#include <algorithm>

namespace borealith::framing {

namespace {

QCoro::Task<PreparedPhoto> preparePhoto(FramingLibrary& library, FramingRenderer& renderer,
                                        std::shared_ptr<const ExportPlan> plan, QUuid id,
                                        platform::CancellationToken token)
{
    token.throwIfCancelled();
    auto load = library.loadMetadata(id);
    co_await std::move(load);
    token.throwIfCancelled();
    std::optional<photo::PhotoAsset> photo = library.photo(id);
    // A photo the library no longer holds is skipped; its outputs stay counted as planned.
    if (!photo) co_return PreparedPhoto{};
    auto render = renderExports(renderer, std::move(plan), *photo, token);
    QList<render::RenderedExport> outputs = co_await std::move(render);
    co_return PreparedPhoto{std::move(photo), std::move(outputs)};
}

} // namespace

ExportLookahead::ExportLookahead(FramingLibrary& library, FramingRenderer& renderer,
                                 std::shared_ptr<const ExportPlan> plan, int inFlight,
                                 platform::CancellationToken token)
    : m_library(library),
      m_renderer(renderer),
      m_plan(std::move(plan)),
      m_inFlight(std::max(inFlight, 1)),
      m_token(token.child())
{}

ExportLookahead::~ExportLookahead()
{
    // Photos still running stop at their next check; their results are never used.
    m_token.cancel();
}

void ExportLookahead::startMore()
{
    while (qsizetype(m_running.size()) < m_inFlight && m_nextToStart < m_plan->targetIDs.size()) {
        const QUuid id = m_plan->targetIDs[m_nextToStart++];
        m_running.push_back(preparePhoto(m_library, m_renderer, m_plan, id, m_token));
    }
}

QCoro::Task<PreparedPhoto> ExportLookahead::next()
{
    startMore();
    if (m_running.empty()) co_return PreparedPhoto{};
    QCoro::Task<PreparedPhoto> front = std::move(m_running.front());
    m_running.pop_front();
    PreparedPhoto prepared = co_await std::move(front);
    co_return prepared;
}

QCoro::Task<void> ExportLookahead::finish()
{
    m_token.cancel();
    while (!m_running.empty()) {
        QCoro::Task<PreparedPhoto> task = std::move(m_running.front());
        m_running.pop_front();
        try {
            co_await std::move(task);
        } catch (...) {
            // A photo after the end of the export: its outcome no longer matters.
        }
    }
}

} // namespace borealith::framing
