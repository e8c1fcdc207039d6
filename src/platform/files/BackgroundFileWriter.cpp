#include "platform/files/BackgroundFileWriter.h"

#include <utility>

namespace borealith::platform::files {

BackgroundFileWriter::BackgroundFileWriter(std::function<void()> writeNewest)
    : m_writeNewest(std::move(writeNewest)),
      m_thread([this] { run(); })
{}

BackgroundFileWriter::~BackgroundFileWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void BackgroundFileWriter::requestWrite()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_requested;
    }
    m_changed.notify_all();
}

void BackgroundFileWriter::waitForWrites()
{
    std::unique_lock lock(m_mutex);
    const std::uint64_t wanted = m_requested;
    m_changed.wait(lock, [&] { return m_written >= wanted; });
}

void BackgroundFileWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_requested > m_written || m_stopping; });
        if (m_requested == m_written) return; // stopping, with nothing left to write
        // Every request made up to here is served by this one write: the contents are taken
        // after this point.
        const std::uint64_t serving = m_requested;
        lock.unlock();
        m_writeNewest();
        lock.lock();
        m_written = serving;
        m_changed.notify_all();
    }
}

} // namespace borealith::platform::files
