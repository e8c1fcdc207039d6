#include "browser/tiles/TileFaceQueue.h"

#include "platform/tasks/MainThread.h"
#include "platform/tasks/SerialExecutor.h"

#include <QThreadPool>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace borealith::browser {

namespace {

// Above the image loads' priorities: a face is wanted by a tile on screen now.
constexpr int kDrawingPriority = 3;

} // namespace

// Shared with the drain jobs and the posted batch, which may outlive the queue.
struct TileFaceQueue::State {
    Runner startJob;
    Runner post;
    int drainJobs = 1;

    std::mutex mutex;
    std::vector<Job> drawings; // taken from the back: newest first
    int draining = 0;
    std::vector<Job> landed;

    static void drain(const std::shared_ptr<State>& state)
    {
        for (;;) {
            Job drawing;
            {
                const std::lock_guard lock(state->mutex);
                if (state->drawings.empty()) {
                    // Under the same lock as start()'s count, so a drawing queued now either
                    // is taken by this loop or starts a job of its own.
                    --state->draining;
                    return;
                }
                drawing = std::move(state->drawings.back());
                state->drawings.pop_back();
            }
            // A drawing that throws loses its face, not the queue's count of running jobs.
            try {
                drawing();
            } catch (...) {
            }
        }
    }

    static void applyLanded(const std::shared_ptr<State>& state)
    {
        std::vector<Job> batch;
        {
            const std::lock_guard lock(state->mutex);
            batch.swap(state->landed);
        }
        for (Job& apply : batch) apply();
    }
};

TileFaceQueue::TileFaceQueue(Runner startJob, int drainJobs, Runner post) : m_state(std::make_shared<State>())
{
    m_state->startJob = std::move(startJob);
    m_state->post = std::move(post);
    m_state->drainJobs = std::max(1, drainJobs);
}

TileFaceQueue::~TileFaceQueue() = default;

TileFaceQueue& TileFaceQueue::shared()
{
    static TileFaceQueue queue(
        [](Job job) { platform::SerialExecutor::sharedPool().start(std::move(job), kDrawingPriority); },
        kStandardDrainJobs, [](Job job) { platform::postToMainThread(std::move(job)); });
    return queue;
}

void TileFaceQueue::start(Job drawing)
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->drawings.push_back(std::move(drawing));
        if (m_state->draining >= m_state->drainJobs) return;
        ++m_state->draining;
    }
    m_state->startJob([state = m_state] { State::drain(state); });
}

void TileFaceQueue::land(Job apply)
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->landed.push_back(std::move(apply));
        // A batch already posted takes this result too.
        if (m_state->landed.size() > 1) return;
    }
    m_state->post([state = m_state] { State::applyLanded(state); });
}

} // namespace borealith::browser
