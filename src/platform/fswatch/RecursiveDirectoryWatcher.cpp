/*
 * Watches a folder tree with inotify and calls back once a burst of changes has settled. The
 * constructor walks the tree on the calling thread, then starts a worker that polls the inotify
 * descriptor and an eventfd used for waking it. Events feed a ChangeCoalescer, whose deadlines set
 * the poll timeout and decide when onChange runs, on the worker thread. Watcher and worker share
 * one State; the destructor marks it stopped, wakes the worker and joins it, or detaches it when
 * running on that very thread.
 */
#include "platform/fswatch/RecursiveDirectoryWatcher.h"

#include "platform/fswatch/ChangeCoalescer.h"

#include <QFile>
#include <QHash>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace borealith::platform {

namespace {

// IN_ONLYDIR is no event: it makes adding the watch fail when the path is not a folder.
constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
    IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

struct RecursiveDirectoryWatcher::State {
    int inotifyFd = -1;
    int wakeFd = -1;
    std::function<void()> onChange;
    ChangeCoalescer coalescer;
    QByteArray root;
    QHash<int, QByteArray> folderByWatch; // worker thread only (after construction)
    // Follows the size of `folderByWatch`, so other threads can ask without touching the map.
    std::atomic<int> watchedCount{0};
    std::atomic<bool> pending{false};
    std::mutex mutex; // guards `stopped` against the decision to call onChange
    bool stopped = false;
    std::thread worker;

    State(std::function<void()> callback, Timing timing)
        : onChange(std::move(callback)),
          coalescer(timing.latency, timing.quietPeriod)
    {}
    // Runs when the last owner lets go, which is the worker itself if the watcher was destroyed
    // inside onChange.
    ~State()
    {
        if (inotifyFd >= 0) ::close(inotifyFd);
        if (wakeFd >= 0) ::close(wakeFd);
    }

    // Watches `folder` and its non-hidden subfolders without following links. False when the
    // kernel refused a watch for lack of room, which the caller may count as a change.
    bool watchTree(const QByteArray& folder, bool isRoot)
    {
        const uint32_t mask = kFolderEvents | (isRoot ? 0 : IN_DONT_FOLLOW);
        // The watch comes before the listing, so a subfolder created in between shows up in the
        // listing, as an event, or both. Adding a folder already watched returns its old number,
        // and the insert below then just refreshes its path.
        const int wd = ::inotify_add_watch(inotifyFd, folder.constData(), mask);
        if (wd < 0) return errno != ENOSPC;
        if (!folderByWatch.contains(wd)) ++watchedCount;
        folderByWatch.insert(wd, folder);
        bool allWatched = true;
        DIR* dir = ::opendir(folder.constData());
        if (!dir) return true;
        while (dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.') continue; // ".", ".." and hidden folders
            if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) continue;
            const QByteArray child = folder + '/' + entry->d_name;
            // Some file systems give no entry type, so lstat() settles it without following links.
            if (entry->d_type == DT_UNKNOWN) {
                struct stat info {};
                if (::lstat(child.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
            }
            // The recursive call stands first in the &&, so the remaining folders are still walked
            // after one was refused.
            allWatched = watchTree(child, false) && allWatched;
        }
        ::closedir(dir);
        return allWatched;
    }

    // Reads what the kernel has; true when anything counts as a change.
    bool drainEvents()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        bool changed = false;
        bool overflowed = false;
        for (;;) {
            const ssize_t length = ::read(inotifyFd, buffer, sizeof buffer);
            // The descriptor does not block, so an empty queue ends the loop with -1.
            if (length <= 0) break;
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Events vary in length: a 16-byte header with `len` 16 for the padded name moves
                // on by 32.
                at += sizeof(inotify_event) + event->len;
                changed = true;
                if (event->mask & IN_Q_OVERFLOW) overflowed = true;
                // The kernel has dropped this watch, as it does once the folder is deleted, so its
                // entry goes too.
                if (event->mask & IN_IGNORED) {
                    if (folderByWatch.remove(event->wd)) --watchedCount;
                    continue;
                }
                const bool newFolder = (event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO));
                // The new folder is walked, not just watched: for a/b/c made in one go, b and c
                // may exist before a has a watch.
                if (newFolder && event->len > 0 && event->name[0] != '.' && folderByWatch.contains(event->wd))
                    watchTree(folderByWatch.value(event->wd) + '/' + event->name, false);
            }
        }
        // Events were lost, folders created meanwhile among them: look for unwatched ones.
        if (overflowed) watchTree(root, true);
        return changed;
    }

    void run()
    {
        for (;;) {
            int timeout = -1;
            if (auto deadline = coalescer.nextDeadline()) {
                // Rounded up, so a deadline 0.4 ms away waits 1 ms instead of spinning at 0. One
                // already past gives 0, since a negative timeout would wait without end.
                const auto wait =
                    std::chrono::ceil<std::chrono::milliseconds>(*deadline - ChangeCoalescer::Clock::now());
                timeout = int(std::max<qint64>(0, wait.count()));
            }
            pollfd fds[2] = {{inotifyFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
            const int ready = ::poll(fds, 2, timeout);
            if (ready < 0 && errno != EINTR) return;
            {
                // Checked after each wake-up, which is why `wakeFd` never needs to be read.
                std::lock_guard lock(mutex);
                if (stopped) return;
            }
            if (ready > 0 && (fds[0].revents & POLLIN) && drainEvents())
                coalescer.noteEvent(ChangeCoalescer::Clock::now());
            // With a latency of 100 ms and a quiet period of 500, an event at 0 closes its batch
            // at 100 and is reported at 600; another at 400 closes at 500 and moves the report to
            // 1000.
            const bool report = coalescer.advance(ChangeCoalescer::Clock::now());
            pending = coalescer.nextDeadline().has_value();
            if (!report) continue;
            std::unique_lock lock(mutex);
            if (stopped) return;
            // Released before the callback, because a destructor run inside it locks the same
            // mutex.
            lock.unlock();
            // The destructor waits for this call unless it is made from inside it.
            onChange();
        }
    }
};

RecursiveDirectoryWatcher::RecursiveDirectoryWatcher(const QString& path, std::function<void()> onChange)
    : RecursiveDirectoryWatcher(path, std::move(onChange), Timing{})
{}

RecursiveDirectoryWatcher::RecursiveDirectoryWatcher(const QString& path, std::function<void()> onChange, Timing timing)
    : m_state(std::make_shared<State>(std::move(onChange), timing))
{
    State& state = *m_state;
    state.inotifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    state.wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Without both descriptors no worker starts and isWatching() stays false; ~State closes the
    // one that opened.
    if (state.inotifyFd < 0 || state.wakeFd < 0) return;
    state.root = QFile::encodeName(path);
    state.watchTree(state.root, true);
    if (state.folderByWatch.isEmpty()) return;
    // The worker owns a reference, so a watcher destroyed from inside onChange leaves the
    // state alive until the worker has returned.
    state.worker = std::thread([keep = m_state] { keep->run(); });
}

RecursiveDirectoryWatcher::~RecursiveDirectoryWatcher()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopped = true;
    }
    // No worker was started, so there is nothing to wake or wait for.
    if (!m_state->worker.joinable()) return;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_state->wakeFd, &one, sizeof one);
    // A thread cannot join itself, so inside onChange the worker is let go and ends at its next
    // check of `stopped`.
    if (m_state->worker.get_id() == std::this_thread::get_id())
        m_state->worker.detach();
    else
        m_state->worker.join();
}

bool RecursiveDirectoryWatcher::isWatching() const
{
    // The count can drop to 0 while the worker still runs, once the watched folders are gone.
    return m_state->watchedCount > 0 && m_state->worker.joinable();
}

int RecursiveDirectoryWatcher::watchedFolderCount() const
{
    return m_state->watchedCount;
}

// True from when the worker notes an event until just before onChange is called for it.
bool RecursiveDirectoryWatcher::hasPendingChange() const
{
    return m_state->pending;
}

} // namespace borealith::platform
