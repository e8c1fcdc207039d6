#pragma once

// Where tile faces are drawn and how they come back, in batches. A paint pass may ask for a
// hundred faces: started one pool job each, they would take the pool's lock and wake a worker a
// hundred times from the main thread, and posted back one event each, they would wake the main
// loop a hundred times; on a busy machine every wake may hand the processor to the woken thread
// and keep the main thread waiting. Here drawings wait in one list that a few jobs drain, and
// finished faces wait in another that one main-thread event applies whole.

#include <functional>
#include <memory>

namespace borealith::browser {

class TileFaceQueue {
public:
    using Job = std::function<void()>;
    // Runs a job on another thread, or on the main thread from its event loop.
    using Runner = std::function<void(Job)>;

    // Drain jobs that may run at once. Two draw a pass's faces side by side for at most two wakes
    // a pass; more would wake more workers to compete with the main thread, and with the
    // thumbnail loads the faces wait for, on a machine that is already busy.
    static constexpr int kStandardDrainJobs = 2;

    // `startJob` starts a drain job (on a worker pool); `post` runs a batch of landed results on
    // the main thread.
    TileFaceQueue(Runner startJob, int drainJobs, Runner post);
    ~TileFaceQueue();
    TileFaceQueue(const TileFaceQueue&) = delete;
    TileFaceQueue& operator=(const TileFaceQueue&) = delete;

    // The queue every tile face uses: drain jobs on the shared worker pool.
    static TileFaceQueue& shared();

    // Queues `drawing` and starts a drain job unless the limit already runs. The newest drawing
    // runs first: it is for a tile just painted, while the older ones may be for tiles scrolled
    // away since (those cleared skip their drawing, the others wait their turn). Any thread.
    void start(Job drawing);

    // Runs `apply` on the main thread, in one event with every other result that lands before
    // that event runs. Any thread.
    void land(Job apply);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace borealith::browser
