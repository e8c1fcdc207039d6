/*
 * Each call to load registers a waiter under its key and suspends on a OneShot, which is settled
 * when the load ends, the waiter leaves or the broker is destroyed. A key has an entry in
 * m_entries from registration until its load completes, fails or loses its last waiter. The
 * entry's generation separates the current load from replaced ones, whose late reports and results
 * are dropped. State changes pass through setState, which records them, tells observers and, for
 * terminal states, starts the bounded retention that keeps the maps from growing without end.
 */
#pragma once

// Runs loads of photo resources for many callers and loads each key once however many ask at
// the same time: later callers join the running load as waiters, each with its own timeout and
// cancellation; a more urgent caller restarts the load; a key that failed is refused for a
// while (the negative cache). Publishes each key's load state to observers.
//
// The broker's state lives on the main thread, which serialises its operations: `load` is
// called there, and timeouts, cancellations from other threads, progress reports and the ends
// of loads hop back onto it before they touch anything. Loaders are coroutines that run on the
// main thread and hand their heavy work to the worker pool.

#include "imaging/OneShot.h"
#include "imaging/PhotoResourceBrokerError.h"
#include "imaging/PhotoResourceKey.h"
#include "imaging/PhotoResourceLoadState.h"
#include "platform/tasks/CancellationError.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clock.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/MainThread.h"
#include "platform/tasks/Sleep.h"

#include <QHash>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace borealith::imaging {

template <class T>
class PhotoResourceBroker {
public:
    // Callable from any thread.
    using ProgressReporter = std::function<void(const PhotoResourceProgress&)>;
    // Produces the value; may throw. Should stop early once its token is cancelled.
    using Loader = std::function<QCoro::Task<T>(ProgressReporter, platform::CancellationToken)>;
    using StateObserver = std::function<void(const PhotoResourceLoadState&)>;

    // A negativeCacheDuration of zero or less turns the negative cache off. terminalRetentionLimit
    // bounds two lists separately: the finished keys whose state is kept and the refused keys. The
    // clock is held by reference and must outlive the broker.
    explicit PhotoResourceBroker(platform::Clock::Duration negativeCacheDuration = platform::seconds(5),
                                 int terminalRetentionLimit = 128, platform::Clock& clock = platform::Clock::system())
        : m_negativeCacheDuration(negativeCacheDuration),
          m_terminalRetentionLimit(terminalRetentionLimit),
          m_clock(clock)
    {}

    ~PhotoResourceBroker()
    {
        // Callers still suspended in load would otherwise never resume. No state is published
        // here, so observers do not hear of these cancellations.
        for (auto& [key, entry] : m_entries) {
            entry.loadToken.cancel();
            for (auto& [id, waiter] : entry.waiters)
                waiter.continuation.fail(std::make_exception_ptr(error(PhotoResourceBrokerError::Case::cancelled)));
        }
    }

    // Posted work captures the broker's address, so the object can be neither copied nor moved.
    PhotoResourceBroker(const PhotoResourceBroker&) = delete;
    PhotoResourceBroker& operator=(const PhotoResourceBroker&) = delete;

    // The value of `key`, loaded by `loader` unless a load of the key is running already.
    // Throws PhotoResourceBrokerError (cancelled, timedOut, negativeCache) or the load's error.
    // A timeout that is absent, zero or negative never elapses.
    QCoro::Task<T> load(PhotoResourceKey key, std::optional<platform::Clock::Duration> timeout,
                        PhotoResourceRetryPolicy retryPolicy, int priority, Loader loader,
                        platform::CancellationToken caller = {})
    {
        // A QCoro task starts running when it is called, so the waiter is registered before load
        // returns its task, not when the caller first awaits it.
        platform::assertMainThread();
        const std::uint64_t waiterID = m_nextWaiterID++;
        OneShot<T> continuation;
        const std::weak_ptr<int> alive = m_alive;
        // The cancellation is posted rather than handled in place, because it may fire on another
        // thread. If it arrives after the waiter has been settled, removeWaiter finds no such ID
        // and does nothing.
        platform::CancellationRegistration registration = caller.onCancel([this, alive, waiterID, key] {
            platform::postToMainThread([this, alive, waiterID, key] {
                if (alive.lock()) cancelWaiter(waiterID, key);
            });
        });
        // The OneShot is passed by value while this coroutine awaits its own copy, so copies have
        // to share one result.
        registerWaiter(key, waiterID, timeout, retryPolicy, priority, std::move(loader), continuation, caller);
        co_return co_await continuation;
    }

    // Forgets the key's negative-cache entry and, unless a load of it is running, everything
    // else recorded about it.
    void invalidate(const PhotoResourceKey& key)
    {
        // Lifted even while a load is running, whose entry, state and progress are then left
        // alone.
        removeNegativeEntry(key);
        if (m_entries.contains(key)) return;
        m_progressByKey.remove(key);
        m_states.remove(key);
        eraseFrom(m_terminalKeyOrder, key);
        // Observers are told of the idle state, and the record this call makes is removed again on
        // the next line, so state() returns nothing for the key. Idle is not terminal here, so the
        // observers stay registered.
        setState(PhotoResourceLoadState::idle(), key, false);
        m_states.remove(key);
    }

    // Calls `observer` with every state published for the key until a terminal one (included).
    std::uint64_t observe(const PhotoResourceKey& key, StateObserver observer)
    {
        // The current state is not replayed to a new observer. IDs are unique across all keys of
        // this broker, but removal still needs the key under which the observer was added.
        const std::uint64_t id = m_nextObserverID++;
        m_observers[key].emplace(id, std::move(observer));
        return id;
    }
    void removeObserver(const PhotoResourceKey& key, std::uint64_t id)
    {
        if (auto found = m_observers.find(key); found != m_observers.end()) found->erase(id);
    }

    // Empty for a key that was never requested, was invalidated, or whose finished state has been
    // pushed out by newer ones.
    std::optional<PhotoResourceLoadState> state(const PhotoResourceKey& key) const
    {
        const auto found = m_states.constFind(key);
        return found == m_states.cend() ? std::nullopt : std::optional(*found);
    }
    std::optional<PhotoResourceProgress> progress(const PhotoResourceKey& key) const
    {
        const auto found = m_progressByKey.constFind(key);
        return found == m_progressByKey.cend() ? std::nullopt : std::optional(*found);
    }
    // Also true before the loader has first run and during the pause between two attempts.
    bool isLoading(const PhotoResourceKey& key) const { return m_entries.contains(key); }
    int negativeCacheCount() const { return int(m_negativeCache.size()); }
    int recordedStateCount() const { return int(m_states.size()); }

private:
    // One caller suspended in load. completeLoad, failLoad and removeWaiter take it out of
    // m_entries before settling it, so a late timeout or cancellation cannot settle it a second
    // time.
    struct Waiter {
        OneShot<T> continuation;
        platform::ScheduledCall timeout;
    };
    // One running load and everyone waiting for it. Waiter IDs only grow and the map is ordered,
    // so waiters are settled in the order they arrived. If generation 7 is restarted as 8, a
    // result still arriving from 7 no longer matches and is ignored.
    struct Entry {
        std::uint64_t generation = 0;
        platform::CancellationToken loadToken;
        int priority = 0;
        std::map<std::uint64_t, Waiter> waiters;
    };

    static PhotoResourceBrokerError error(PhotoResourceBrokerError::Case value)
    {
        return PhotoResourceBrokerError(value);
    }

    // Cancellation comes in two types, the platform's own error and the broker's cancelled case.
    // An exception_ptr reveals its type only by being rethrown.
    static bool isCancellation(const std::exception_ptr& failure)
    {
        try {
            std::rethrow_exception(failure);
        } catch (const platform::CancellationError&) {
            return true;
        } catch (const PhotoResourceBrokerError& brokerError) {
            return brokerError.errorCase() == PhotoResourceBrokerError::Case::cancelled;
        } catch (...) {
            return false;
        }
    }

    // Gives the text carried by a failed state. For a broker error this is its case name, such as
    // "unavailable".
    static QString describe(const std::exception_ptr& failure)
    {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& exception) {
            return QString::fromUtf8(exception.what());
        } catch (...) {
            return QStringLiteral("unknown error");
        }
    }

    // Decides between refusing the caller, joining a running load and starting a new one. The
    // refusals come first, so a refused caller neither schedules a timeout nor creates an entry.
    void registerWaiter(const PhotoResourceKey& key, std::uint64_t waiterID,
                        std::optional<platform::Clock::Duration> timeout, const PhotoResourceRetryPolicy& retryPolicy,
                        int priority, Loader loader, OneShot<T> continuation, const platform::CancellationToken& caller)
    {
        // Checked before anything is changed, so a caller that arrives cancelled publishes no
        // state and starts no load.
        if (caller.isCancelled()) {
            continuation.fail(std::make_exception_ptr(error(PhotoResourceBrokerError::Case::cancelled)));
            return;
        }
        // Takes the key off the list of finished keys, so that trimming the list later cannot
        // discard the state of the load about to start.
        forgetTerminalState(key);
        pruneExpiredNegativeEntries();
        if (const auto found = m_negativeCache.find(key); found != m_negativeCache.end()) {
            // With a duration of 5 seconds, a key that failed at 100 s is refused until just
            // before 105 s and loads again from 105 s on. A refusal does not extend that time. The
            // clock is read anew after the pruning, so the entry may have expired in between.
            if (m_clock.now() < found->second) {
                setState(PhotoResourceLoadState::negativeCached(), key, true);
                continuation.fail(std::make_exception_ptr(error(PhotoResourceBrokerError::Case::negativeCache)));
                return;
            }
            removeNegativeEntry(key);
        }
        Waiter waiter{continuation, {}};
        // Each waiter's time runs from its own registration. Joining a load already under way or
        // having it restarted neither shortens nor extends it.
        if (timeout && timeout->count() > 0) {
            const std::weak_ptr<int> alive = m_alive;
            waiter.timeout = m_clock.schedule(*timeout, [this, alive, waiterID, key] {
                if (alive.lock()) timeOutWaiter(waiterID, key);
            });
        }
        if (auto found = m_entries.find(key); found != m_entries.end()) {
            Entry& entry = found->second;
            entry.waiters.emplace(waiterID, std::move(waiter));
            // Only a strictly higher priority restarts. With a load running at 1, a caller at 1 or
            // 0 just joins and its loader and retry policy go unused, while a caller at 3 replaces
            // the load with its own loader and policy.
            if (entry.priority < priority) {
                // A more urgent caller: start over for it, keeping every waiter.
                entry.loadToken.cancel();
                // The replaced load keeps the cancelled token; the new one needs a fresh token or
                // it would stop before its first attempt. Token and generation must both be set
                // before startLoad, which copies them from the entry.
                entry.loadToken = platform::CancellationToken();
                entry.generation = ++m_nextGeneration;
                entry.priority = priority;
                setState(PhotoResourceLoadState::loading({}), key, false);
                startLoad(key, entry, std::move(loader), retryPolicy);
            }
            return;
        }
        Entry entry;
        entry.generation = ++m_nextGeneration;
        entry.priority = priority;
        entry.waiters.emplace(waiterID, std::move(waiter));
        Entry& stored = m_entries.emplace(key, std::move(entry)).first->second;
        setState(PhotoResourceLoadState::loading({}), key, false);
        startLoad(key, stored, std::move(loader), retryPolicy);
    }

    // The load task starts on the next turn of the main loop, after its registration is complete.
    void startLoad(const PhotoResourceKey& key, const Entry& entry, Loader loader, PhotoResourceRetryPolicy retryPolicy)
    {
        // Generation and token are copied because the entry may be gone or restarted by the time
        // the posted work runs.
        const std::weak_ptr<int> alive = m_alive;
        platform::postToMainThread([this, alive, key, generation = entry.generation, token = entry.loadToken,
                                    loader = std::move(loader), retryPolicy]() mutable {
            if (!alive.lock()) return;
            platform::detach(performLoad(this, alive, key, generation, std::move(loader), retryPolicy, token));
        });
    }

    // Static, with the broker passed as a plain pointer, because this coroutine can outlive the
    // broker. After each suspension, alive must be checked before self is used again. The
    // parameters are taken by value so that they live in the coroutine frame.
    static QCoro::Task<void> performLoad(PhotoResourceBroker* self, std::weak_ptr<int> alive, PhotoResourceKey key,
                                         std::uint64_t generation, Loader loader, PhotoResourceRetryPolicy retryPolicy,
                                         platform::CancellationToken token)
    {
        const auto cancelled = [] { return std::make_exception_ptr(platform::CancellationError()); };
        std::exception_ptr failure;
        // Attempts count from 1. With maxAttempts of 2, a first failure publishes retry 2 of 2 and
        // a second one ends the load. The limit is tested after an attempt, so a value of zero or
        // less still gives one attempt.
        for (int attempt = 1;; ++attempt) {
            // Catches a cancellation that came before the first attempt or between two attempts
            // without a pause.
            if (token.isCancelled()) {
                failure = cancelled();
                break;
            }
            // Bound to this load's generation, so reports that arrive after a restart or after the
            // end of the load are dropped by updateProgress.
            const ProgressReporter reporter = [self, alive, key, generation](const PhotoResourceProgress& progress) {
                platform::postToMainThread([self, alive, key, generation, progress] {
                    if (alive.lock()) self->updateProgress(progress, key, generation);
                });
            };
            std::exception_ptr attemptFailure;
            bool retryable = false;
            try {
                // The loader is called inside the try block, so an exception thrown by the call
                // itself is treated like one from its task.
                auto attemptLoad = loader(reporter, token);
                T value = co_await std::move(attemptLoad);
                if (alive.lock()) self->completeLoad(key, generation, std::move(value));
                co_return;
            } catch (const platform::CancellationError&) {
                attemptFailure = std::make_exception_ptr(error(PhotoResourceBrokerError::Case::cancelled));
            } catch (const PhotoResourceBrokerError& brokerError) {
                attemptFailure = std::current_exception();
                // Of the broker's own errors only unavailable is worth another attempt; the others
                // end the load at once.
                retryable = brokerError.errorCase() == PhotoResourceBrokerError::Case::unavailable;
            } catch (...) {
                attemptFailure = std::current_exception();
                // Errors of unknown type are retried as long as attempts remain.
                retryable = true;
            }
            if (!retryable || attempt >= retryPolicy.maxAttempts) {
                failure = attemptFailure;
                break;
            }
            if (!alive.lock()) co_return;
            self->publishRetry(key, generation, attempt + 1, retryPolicy.maxAttempts);
            if (retryPolicy.backoff.count() > 0) {
                try {
                    auto pause = platform::sleep(retryPolicy.backoff, token, self->m_clock);
                    co_await std::move(pause);
                } catch (...) {
                    // Any exception out of the pause counts as a cancellation, which keeps the key
                    // out of the negative cache.
                    failure = cancelled();
                    break;
                }
            }
        }
        // For a replaced load this does nothing, since its generation no longer matches; its
        // waiters now belong to the newer load.
        if (alive.lock()) self->failLoad(key, generation, failure);
    }

    void publishRetry(const PhotoResourceKey& key, std::uint64_t generation, int attempt, int maxAttempts)
    {
        const auto found = m_entries.find(key);
        if (found != m_entries.end() && found->second.generation == generation)
            setState(PhotoResourceLoadState::retrying(attempt, maxAttempts), key, false);
    }

    void updateProgress(const PhotoResourceProgress& progress, const PhotoResourceKey& key, std::uint64_t generation)
    {
        // Without the generation check, a report from a replaced load could overwrite the progress
        // of its successor.
        const auto found = m_entries.find(key);
        if (found == m_entries.end() || found->second.generation != generation) return;
        m_progressByKey.insert(key, progress);
        setState(PhotoResourceLoadState::loading(progress), key, false);
    }

    void completeLoad(const PhotoResourceKey& key, std::uint64_t generation, T value)
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end() || found->second.generation != generation) return;
        // The entry leaves the map before waiters and observers hear of the result, so isLoading
        // is already false for them and a new request for the key starts a fresh load.
        Entry entry = std::move(found->second);
        m_entries.erase(found);
        for (auto& [id, waiter] : entry.waiters) {
            waiter.timeout.cancel();
            // Passed without a move, because the next waiter needs the same value.
            waiter.continuation.resolve(value);
        }
        m_progressByKey.insert(key, PhotoResourceProgress{1, 1, std::nullopt});
        setState(PhotoResourceLoadState::loaded(), key, true);
    }

    void failLoad(const PhotoResourceKey& key, std::uint64_t generation, const std::exception_ptr& failure)
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end() || found->second.generation != generation) return;
        Entry entry = std::move(found->second);
        m_entries.erase(found);
        // Determined once, as it decides both the error the waiters get and whether the key is
        // refused afterwards. A cancelled load is not, so the key can be requested again at once.
        const bool cancellation = isCancellation(failure);
        // Every waiter gets the same error; a cancellation of the platform's kind reaches them as ours.
        const std::exception_ptr delivered =
            cancellation ? std::make_exception_ptr(error(PhotoResourceBrokerError::Case::cancelled)) : failure;
        for (auto& [id, waiter] : entry.waiters) {
            waiter.timeout.cancel();
            waiter.continuation.fail(delivered);
        }
        if (cancellation) {
            setState(PhotoResourceLoadState::cancelled(), key, true);
            return;
        }
        if (m_negativeCacheDuration.count() > 0) {
            pruneExpiredNegativeEntries();
            m_negativeCache[key] = m_clock.now() + m_negativeCacheDuration;
            // A key that fails again moves to the back, so it appears only once and the front
            // stays the oldest failure, the one trimNegativeCache drops first.
            eraseFrom(m_negativeCacheKeyOrder, key);
            m_negativeCacheKeyOrder.push_back(key);
            trimNegativeCache();
        }
        setState(PhotoResourceLoadState::failed(describe(failure)), key, true);
    }

    // A waiter leaves by its own cancellation or timeout; the load ends with its last waiter.
    void removeWaiter(std::uint64_t waiterID, const PhotoResourceKey& key, PhotoResourceBrokerError::Case reason)
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end()) return;
        Entry& entry = found->second;
        const auto waiter = entry.waiters.find(waiterID);
        if (waiter == entry.waiters.end()) return;
        // Moved out first, because erasing the waiter destroys what the map holds.
        Waiter leaving = std::move(waiter->second);
        entry.waiters.erase(waiter);
        // After a timeout the scheduled call has already fired, so there is nothing left to
        // cancel.
        if (reason != PhotoResourceBrokerError::Case::timedOut) leaving.timeout.cancel();
        leaving.continuation.fail(std::make_exception_ptr(error(reason)));
        // The load goes on for the remaining waiters, at the priority it already has, and no state
        // is published.
        if (!entry.waiters.empty()) return;
        // Cancelled before the erase, which destroys the entry that this reference points to.
        // Whatever the loader still delivers then finds no entry and is dropped.
        entry.loadToken.cancel();
        m_entries.erase(found);
        setState(reason == PhotoResourceBrokerError::Case::timedOut ? PhotoResourceLoadState::timedOut()
                                                                    : PhotoResourceLoadState::cancelled(),
                 key, true);
    }
    void cancelWaiter(std::uint64_t waiterID, const PhotoResourceKey& key)
    {
        removeWaiter(waiterID, key, PhotoResourceBrokerError::Case::cancelled);
    }
    void timeOutWaiter(std::uint64_t waiterID, const PhotoResourceKey& key)
    {
        removeWaiter(waiterID, key, PhotoResourceBrokerError::Case::timedOut);
    }

    void setState(const PhotoResourceLoadState& state, const PhotoResourceKey& key, bool terminal)
    {
        // Recorded before the observers run, so one that asks for the key's state sees the value
        // it was just given.
        m_states.insert(key, state);
        if (const auto found = m_observers.constFind(key); found != m_observers.cend()) {
            const auto observers = *found; // an observer may add or remove observers
            for (const auto& [id, observer] : observers) observer(state);
        }
        // Observers last for one load: after a terminal state they are dropped and must be added
        // again to follow the next one.
        if (!terminal) return;
        recordTerminalState(key);
        m_observers.remove(key);
    }

    void recordTerminalState(const PhotoResourceKey& key)
    {
        eraseFrom(m_terminalKeyOrder, key);
        m_terminalKeyOrder.push_back(key);
        // With a limit of 128, the 129th finished key pushes out the one that finished first. A
        // limit of 0 forgets each state right after its observers were told.
        while (int(m_terminalKeyOrder.size()) > m_terminalRetentionLimit) {
            const PhotoResourceKey oldest = m_terminalKeyOrder.front();
            m_terminalKeyOrder.pop_front();
            // A key that is loading again loses only its place in the list; its state and progress
            // belong to the running load.
            if (m_entries.contains(oldest)) continue;
            m_states.remove(oldest);
            m_progressByKey.remove(oldest);
        }
    }

    void forgetTerminalState(const PhotoResourceKey& key)
    {
        eraseFrom(m_terminalKeyOrder, key);
        // A caller joining a running load must not wipe the state and progress that load has
        // published.
        if (m_entries.contains(key)) return;
        m_states.remove(key);
        m_progressByKey.remove(key);
    }

    // Rebuilds the order list with the keys still refused, in their old order. An entry whose time
    // equals now counts as expired, matching the strict comparison in registerWaiter.
    void pruneExpiredNegativeEntries()
    {
        const platform::Clock::TimePoint now = m_clock.now();
        std::deque<PhotoResourceKey> survivors;
        for (const PhotoResourceKey& key : m_negativeCacheKeyOrder) {
            const auto found = m_negativeCache.find(key);
            if (found == m_negativeCache.end()) continue;
            if (found->second <= now) {
                m_negativeCache.erase(found);
                continue;
            }
            survivors.push_back(key);
        }
        m_negativeCacheKeyOrder.swap(survivors);
    }

    // Uses the same limit as the finished states. A key dropped here may be loaded again before
    // its refusal time has passed.
    void trimNegativeCache()
    {
        while (int(m_negativeCacheKeyOrder.size()) > m_terminalRetentionLimit) {
            m_negativeCache.erase(m_negativeCacheKeyOrder.front());
            m_negativeCacheKeyOrder.pop_front();
        }
    }

    // The map and the order list must change together, or trimming would count keys that are no
    // longer refused.
    void removeNegativeEntry(const PhotoResourceKey& key)
    {
        m_negativeCache.erase(key);
        eraseFrom(m_negativeCacheKeyOrder, key);
    }

    // Scans the whole list, which the retention limit keeps short. A key that is absent leaves it
    // unchanged.
    static void eraseFrom(std::deque<PhotoResourceKey>& order, const PhotoResourceKey& key)
    {
        order.erase(std::remove(order.begin(), order.end(), key), order.end());
    }

    std::unordered_map<PhotoResourceKey, Entry> m_entries;
    // Holds the time at which each refusal ends, not the time of the failure.
    std::unordered_map<PhotoResourceKey, platform::Clock::TimePoint> m_negativeCache;
    QHash<PhotoResourceKey, PhotoResourceLoadState> m_states;
    QHash<PhotoResourceKey, PhotoResourceProgress> m_progressByKey;
    QHash<PhotoResourceKey, std::map<std::uint64_t, StateObserver>> m_observers;
    const platform::Clock::Duration m_negativeCacheDuration;
    const int m_terminalRetentionLimit;
    // Oldest at the front, each key at most once.
    std::deque<PhotoResourceKey> m_terminalKeyOrder;
    std::deque<PhotoResourceKey> m_negativeCacheKeyOrder;
    std::uint64_t m_nextGeneration = 0;
    std::uint64_t m_nextWaiterID = 1;
    std::uint64_t m_nextObserverID = 1;
    platform::Clock& m_clock;
    // Hops that arrive after the broker is gone find this expired and drop their work.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace borealith::imaging
