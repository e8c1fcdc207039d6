#pragma once

// The memory one photo of an export holds while it is prepared: its decoded source, the source
// resampled to the size it is drawn at, the canvas (or the band of it being painted) and the
// encoder's buffers and file. The stages say what they take and give back as they go; a batch
// admits photos by what they hold, and the export benchmark reports the most each held at once.
// Any thread.

#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace borealith::render {

class ExportFootprint {
public:
    enum class Part { source, resampled, canvas, encoder };
    static constexpr int kParts = 4;

    struct Bytes {
        qint64 total = 0;
        std::array<qint64, kParts> parts{};
        qint64 part(Part which) const { return parts[size_t(which)]; }
    };

    void hold(Part part, qint64 bytes);
    void release(Part part, qint64 bytes);

    qint64 current() const;
    // The parts as they stood when the total was at its largest.
    Bytes peak() const;

    // Says that the photo is loaded and what it will hold of its own at most (a photo decoded as it
    // is painted holds only some of its rows), then tells the listener on this thread.
    void sourceLoaded(qint64 bytes);
    std::optional<qint64> loadedSourceBytes() const;
    void setOnSourceLoaded(std::function<void()> listener);

    // Bytes held for as long as it lives (moved with what it stands for); nothing without a
    // footprint.
    class Held {
    public:
        Held() = default;
        Held(std::shared_ptr<ExportFootprint> footprint, Part part, qint64 bytes);
        Held(Held&& other) noexcept;
        Held& operator=(Held&& other) noexcept;
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

        void reset();

    private:
        std::shared_ptr<ExportFootprint> m_footprint;
        Part m_part = Part::source;
        qint64 m_bytes = 0;
    };

private:
    mutable std::mutex m_mutex;
    Bytes m_now;
    Bytes m_peak;
    std::optional<qint64> m_loadedSource;
    std::function<void()> m_onSourceLoaded;
};

} // namespace borealith::render
