#pragma once

// Writes a file's newest contents on a thread of its own, so whoever changes the contents never
// waits for the disk (an atomic write syncs it, which costs tens of milliseconds on a busy
// machine). Writes asked for while one runs collapse into one: only the newest contents reach
// the file. waitForWrites() returns once everything asked for so far is written; the destructor
// waits too, so nothing asked for is lost.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace borealith::platform::files {

class BackgroundFileWriter {
public:
    // `writeNewest` runs on the writer's thread: it takes the contents as they are then and
    // writes them.
    explicit BackgroundFileWriter(std::function<void()> writeNewest);
    ~BackgroundFileWriter();

    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Returns at once; the write follows on the writer's thread.
    void requestWrite();
    // Blocks until every write requested before the call has run.
    void waitForWrites();

private:
    void run();

    std::function<void()> m_writeNewest;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_requested = 0;
    std::uint64_t m_written = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace borealith::platform::files
