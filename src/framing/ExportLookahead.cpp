#include "framing/ExportLookahead.h"

#include <algorithm>
#include <exception>

namespace borealith::framing {

// What one photo in flight is reckoned to hold and holds.
struct ExportLookahead::Slot {
    std::shared_ptr<render::ExportFootprint> footprint = std::make_shared<render::ExportFootprint>();
    qint64 reckoned = 0;
    qint64 reckonedSource = 0; // the decoded photo's part of it
    bool prepared = false;

    qint64 held() const
    {
        const qint64 now = footprint->current();
        if (prepared) return now;
        qint64 peak = reckoned;
        // Once loaded, the photo says what it holds of its own.
        if (const std::optional<qint64> source = footprint->loadedSourceBytes(); source && reckonedSource > 0)
            peak = reckoned - std::min(reckonedSource, reckoned) + std::min(*source, reckonedSource);
        return std::max(peak, now);
    }
};

namespace {

qint64 fileBytes(const QList<render::RenderedExport>& outputs)
{
    qint64 bytes = 0;
    for (const render::RenderedExport& output : outputs) bytes += output.data.size();
    return bytes;
}

QCoro::Task<PreparedPhoto> preparePhoto(FramingLibrary& library, FramingRenderer& renderer,
                                        std::shared_ptr<const ExportPlan> plan, QUuid id,
                                        std::shared_ptr<render::ExportFootprint> footprint,
                                        platform::CancellationToken token)
{
    token.throwIfCancelled();
    auto load = library.loadMetadata(id);
    co_await std::move(load);
    token.throwIfCancelled();
    std::optional<photo::PhotoAsset> photo = library.photo(id);
    // A photo the library no longer holds is skipped; its outputs stay counted as planned.
    if (!photo) co_return PreparedPhoto{};
    auto render = renderExports(renderer, std::move(plan), *photo, token, footprint);
    QList<render::RenderedExport> outputs = co_await std::move(render);
    render::ExportFootprint::Held files(footprint, render::ExportFootprint::Part::encoder, fileBytes(outputs));
    co_return PreparedPhoto{std::move(photo), std::move(outputs), std::move(files)};
}

// The photo prepared, then its slot marked and the lookahead told, whatever the outcome.
QCoro::Task<PreparedPhoto>
prepareAndReport(FramingLibrary& library, FramingRenderer& renderer, std::shared_ptr<const ExportPlan> plan, QUuid id,
                 std::shared_ptr<bool> prepared, std::shared_ptr<render::ExportFootprint> footprint,
                 std::weak_ptr<std::function<void()>> onPrepared, platform::CancellationToken token)
{
    PreparedPhoto result;
    std::exception_ptr failure;
    try {
        auto preparing = preparePhoto(library, renderer, std::move(plan), id, std::move(footprint), token);
        result = co_await std::move(preparing);
    } catch (...) {
        failure = std::current_exception();
    }
    *prepared = true;
    if (const std::shared_ptr<std::function<void()>> tell = onPrepared.lock()) (*tell)();
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

} // namespace

ExportLookahead::ExportLookahead(FramingLibrary& library, FramingRenderer& renderer,
                                 std::shared_ptr<const ExportPlan> plan, int maxInFlight, qint64 budget,
                                 PhotoBytes photoBytes, platform::CancellationToken token, PhotoBytes sourceBytes)
    : m_library(library),
      m_renderer(renderer),
      m_plan(std::move(plan)),
      m_maxInFlight(std::max(maxInFlight, 1)),
      m_budget(budget),
      m_photoBytes(std::move(photoBytes)),
      m_sourceBytes(std::move(sourceBytes)),
      m_token(token.child()),
      m_onPrepared(std::make_shared<std::function<void()>>([this] { startMore(); }))
{}

ExportLookahead::~ExportLookahead()
{
    // Photos still running stop at their next check; their results are never used.
    m_onPrepared.reset();
    m_token.cancel();
}

qint64 ExportLookahead::heldBytes() const
{
    qint64 held = m_lastSlot ? m_lastSlot->held() : 0;
    for (const Running& running : m_running) held += running.slot->held();
    return held;
}

int ExportLookahead::inFlight() const
{
    // A photo prepared ahead of its turn only holds its files: it takes no core.
    int preparing = m_lastSlot && !m_lastSlot->prepared ? 1 : 0;
    for (const Running& running : m_running) preparing += running.slot->prepared ? 0 : 1;
    return preparing;
}

void ExportLookahead::startMore()
{
    // A photo prepared while one is being started (it may be prepared at once) only asks again.
    if (m_starting) {
        m_startAgain = true;
        return;
    }
    m_starting = true;
    do {
        m_startAgain = false;
        while (!m_token.isCancelled() && inFlight() < m_maxInFlight && m_nextToStart < m_plan->targetIDs.size()) {
            const QUuid id = m_plan->targetIDs[m_nextToStart];
            const std::optional<photo::PhotoAsset> photo = m_library.photo(id);
            const qint64 reckoned = m_photoBytes ? m_photoBytes(photo) : 0;
            if (inFlight() > 0 && heldBytes() + reckoned > m_budget) break;
            ++m_nextToStart;
            auto slot = std::make_shared<Slot>();
            slot->reckoned = reckoned;
            slot->reckonedSource = m_sourceBytes ? m_sourceBytes(photo) : 0;
            // A photo that holds less than reckoned once loaded leaves room for the next.
            slot->footprint->setOnSourceLoaded([tell = std::weak_ptr(m_onPrepared)] {
                if (const std::shared_ptr<std::function<void()>> startMore = tell.lock()) (*startMore)();
            });
            auto prepared = std::shared_ptr<bool>(slot, &slot->prepared);
            auto task = prepareAndReport(m_library, m_renderer, m_plan, id, std::move(prepared), slot->footprint,
                                         m_onPrepared, m_token);
            m_running.push_back(Running{std::move(task), std::move(slot)});
        }
    } while (m_startAgain);
    m_starting = false;
}

QCoro::Task<PreparedPhoto> ExportLookahead::next()
{
    m_lastSlot.reset();
    startMore();
    if (m_running.empty()) co_return PreparedPhoto{};
    Running front = std::move(m_running.front());
    m_running.pop_front();
    m_lastSlot = front.slot;
    PreparedPhoto prepared = co_await std::move(front.task);
    co_return prepared;
}

QCoro::Task<void> ExportLookahead::finish()
{
    m_token.cancel();
    while (!m_running.empty()) {
        QCoro::Task<PreparedPhoto> task = std::move(m_running.front().task);
        m_running.pop_front();
        try {
            co_await std::move(task);
        } catch (...) {
            // A photo after the end of the export: its outcome no longer matters.
        }
    }
}

} // namespace borealith::framing
