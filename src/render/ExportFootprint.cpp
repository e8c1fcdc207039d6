/*
 * Keeps a running count of bytes by part and in total, and a copy of that count from when the
 * total was highest. A Held adds its bytes when built and gives the same number back when reset or
 * destroyed. One mutex guards the counts, the loaded-source size and the listener.
 */
#include "render/ExportFootprint.h"

#include <utility>

namespace borealith::render {

void ExportFootprint::hold(Part part, qint64 bytes)
{
    const std::lock_guard lock(m_mutex);
    m_now.parts[size_t(part)] += bytes;
    m_now.total += bytes;
    // The whole record is copied so that the parts belong to one moment. Source 100 plus canvas 50
    // peaks at 150; releasing the source and holding 80 for the encoder makes 130 and leaves that
    // peak alone.
    if (m_now.total > m_peak.total) m_peak = m_now;
}

void ExportFootprint::release(Part part, qint64 bytes)
{
    hold(part, -bytes);
}

qint64 ExportFootprint::current() const
{
    const std::lock_guard lock(m_mutex);
    return m_now.total;
}

ExportFootprint::Bytes ExportFootprint::peak() const
{
    const std::lock_guard lock(m_mutex);
    return m_peak;
}

void ExportFootprint::sourceLoaded(qint64 bytes)
{
    std::function<void()> listener;
    {
        const std::lock_guard lock(m_mutex);
        m_loadedSource = bytes;
        listener = m_onSourceLoaded;
    }
    // Called on a copy after the lock is gone, so the listener can call back into this object
    // without deadlocking.
    if (listener) listener();
}

std::optional<qint64> ExportFootprint::loadedSourceBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_loadedSource;
}

void ExportFootprint::setOnSourceLoaded(std::function<void()> listener)
{
    const std::lock_guard lock(m_mutex);
    m_onSourceLoaded = std::move(listener);
}

ExportFootprint::Held::Held(std::shared_ptr<ExportFootprint> footprint, Part part, qint64 bytes)
    : m_footprint(std::move(footprint)),
      m_part(part),
      m_bytes(m_footprint ? bytes : 0)
{
    if (m_footprint) m_footprint->hold(m_part, m_bytes);
}

ExportFootprint::Held::Held(Held&& other) noexcept
    : m_footprint(std::move(other.m_footprint)),
      m_part(other.m_part),
      m_bytes(std::exchange(other.m_bytes, 0))
{}

ExportFootprint::Held& ExportFootprint::Held::operator=(Held&& other) noexcept
{
    if (this != &other) {
        // Without this, the bytes held so far would stay counted with no owner.
        reset();
        m_footprint = std::move(other.m_footprint);
        m_part = other.m_part;
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

ExportFootprint::Held::~Held()
{
    reset();
}

void ExportFootprint::Held::reset()
{
    if (m_footprint && m_bytes != 0) m_footprint->release(m_part, m_bytes);
    m_footprint.reset();
    m_bytes = 0;
}

} // namespace borealith::render
