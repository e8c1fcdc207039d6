#include "library/store/MetadataReadQueue.h"

#include "platform/tasks/ApplicationQuit.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <coroutine>
#include <mutex>

namespace borealith::library {

namespace {

// Reads have a pool of their own: a folder of slow files (a network share, huge RAW files) must
// not hold the shared pool's threads that the rest of the app waits on.
QThreadPool& readPool()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(MetadataReadQueue::defaultWidth());
        pool.setObjectName(QStringLiteral("borealith-metadata"));
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    (void)configured;
    return pool;
}

} // namespace

struct MetadataReadQueue::State {
    std::vector<PhotoFileFingerprint> files; // each taken by exactly one worker, through `next`
    QString folderPath;
    ReadAsset readAsset;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    platform::CancellationToken quitting = platform::applicationQuitToken();

    std::mutex mutex;
    std::vector<PhotoIndexRecord> finished; // not yet taken
    std::size_t done = 0; // records finished, taken or not
    std::size_t taken = 0;
    // The one waiting take, resumed on its context's thread once `done` reaches `wanted`.
    std::coroutine_handle<> waiter;
    QObject* context = nullptr;
    std::size_t wanted = 0;

    void wakeLocked()
    {
        QObject* receiver = std::exchange(context, nullptr);
        std::coroutine_handle<> awaiting = std::exchange(waiter, {});
        QMetaObject::invokeMethod(
            receiver,
            [receiver, awaiting] {
                receiver->deleteLater(); // never deleted inside its own event delivery
                awaiting.resume();
            },
            Qt::QueuedConnection);
    }

    void work()
    {
        while (!stopped.load(std::memory_order_relaxed) && !quitting.isCancelled()) {
            const std::size_t index = next.fetch_add(1);
            if (index >= files.size()) return;
            PhotoFileFingerprint file = std::move(files[index]);
            const QString path = folderPath + QLatin1Char('/') + file.relativePath;
            PhotoIndexRecord record{std::move(file), readAsset(path)};
            if (!record.asset.fileURL) record.asset.fileURL = QUrl::fromLocalFile(path);
            std::lock_guard lock(mutex);
            finished.push_back(std::move(record));
            ++done;
            if (waiter && done >= wanted) wakeLocked();
        }
    }
};

struct MetadataReadQueue::Arrival {
    std::shared_ptr<State> state;
    std::size_t wanted;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto* receiver = new QObject(); // lives in the awaiting thread
        std::lock_guard lock(state->mutex);
        state->waiter = awaiting;
        state->context = receiver;
        state->wanted = wanted;
        if (state->done >= wanted) state->wakeLocked();
    }
    void await_resume() const noexcept {}
};

MetadataReadQueue::MetadataReadQueue(std::vector<PhotoFileFingerprint> files, QString folderPath, ReadAsset readAsset,
                                     int width)
    : m_state(std::make_shared<State>())
{
    m_state->files = std::move(files);
    m_state->folderPath = std::move(folderPath);
    m_state->readAsset = std::move(readAsset);
    m_state->finished.reserve(m_state->files.size());
    const std::size_t workers =
        std::min<std::size_t>(m_state->files.size(), std::size_t(width > 0 ? width : defaultWidth()));
    for (std::size_t i = 0; i < workers; ++i) readPool().start([state = m_state] { state->work(); });
}

MetadataReadQueue::~MetadataReadQueue()
{
    m_state->stopped = true;
}

std::size_t MetadataReadQueue::total() const
{
    return m_state->files.size();
}

int MetadataReadQueue::defaultWidth()
{
    return std::max(2, QThread::idealThreadCount());
}

QCoro::Task<std::vector<PhotoIndexRecord>> MetadataReadQueue::take(std::size_t count)
{
    std::shared_ptr<State> state = m_state;
    std::size_t wanted = 0;
    {
        std::lock_guard lock(state->mutex);
        wanted = std::min(state->taken + std::max<std::size_t>(count, 1), state->files.size());
    }
    Arrival arrival{state, wanted}; // named: a temporary in a co_await expression is destroyed twice by g++ 12
    co_await arrival;
    std::vector<PhotoIndexRecord> records;
    std::lock_guard lock(state->mutex);
    records.swap(state->finished);
    state->taken += records.size();
    co_return records;
}

} // namespace borealith::library
