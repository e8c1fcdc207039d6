#pragma once

// Named intervals on the app's hot paths, emitted as USDT probes so a tracer can time them:
//
//   sudo bpftrace -e 'usdt:./borealith:borealith:interval_begin { … }'
//
// The probes are single no-op instructions until a tracer attaches. Each begin carries the
// category, the interval's name and an id unique in the process; the matching end carries the
// same three, so intervals of concurrent operations can overlap freely.
//
//   auto interval = Signposter::library().scoped("LibraryIndex");   // ends on every way out
//
// Names must be string literals (the probe records the pointer's text). Thread-safe.

#include <cstdint>
#include <functional>

namespace borealith::platform {

struct SignpostInterval {
    const char* name = nullptr;
    std::uint64_t id = 0;
};

class SignpostScope;

class Signposter {
public:
    // The reverse-DNS name shared by every signposter of the app.
    static constexpr const char* subsystem = "app.borealith";

    explicit constexpr Signposter(const char* category) : m_category(category) {}

    // Category "LibraryPerformance": "LibraryIndex", "ExportRender", "SequenceExport".
    static const Signposter& library();
    // Category "Performance": the performance monitor's intervals ("StagePreviewRender").
    static const Signposter& performance();

    SignpostInterval begin(const char* name) const;
    void end(const SignpostInterval& interval) const;
    // An interval that ends when the returned scope is destroyed.
    [[nodiscard]] SignpostScope scoped(const char* name) const;

    const char* category() const { return m_category; }

    // Tests: sees every begin and end as it is emitted. Pass nullptr to stop.
    enum class Phase { begin, end };
    using Observer = std::function<void(Phase, const char* category, const SignpostInterval&)>;
    static void setObserverForTesting(Observer observer);

private:
    const char* m_category;
};

class SignpostScope {
public:
    SignpostScope(const Signposter& signposter, SignpostInterval interval)
        : m_signposter(&signposter),
          m_interval(interval)
    {}
    SignpostScope(SignpostScope&& other) noexcept : m_signposter(other.m_signposter), m_interval(other.m_interval)
    {
        other.m_signposter = nullptr;
    }
    SignpostScope(const SignpostScope&) = delete;
    SignpostScope& operator=(const SignpostScope&) = delete;
    SignpostScope& operator=(SignpostScope&&) = delete;
    ~SignpostScope() { end(); }

    // Ends the interval now (once).
    void end()
    {
        if (m_signposter) m_signposter->end(m_interval);
        m_signposter = nullptr;
    }

    const SignpostInterval& interval() const { return m_interval; }

private:
    const Signposter* m_signposter;
    SignpostInterval m_interval;
};

} // namespace borealith::platform
