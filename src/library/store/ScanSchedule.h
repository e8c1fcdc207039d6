#pragma once

// When a folder scan shows its growing photo list and its progress: publications are spaced
// geometrically (each waits for as many new records as are already gathered, 96 to 2048 more),
// progress moves every 24 records and once at the end. The scan consults it after every
// kBatchSize new records (and at the end), however many reads finished at once, so both land
// on the same counts on any machine.

#include <algorithm>
#include <cstddef>

namespace borealith::library {

class ScanSchedule {
public:
    static constexpr std::size_t kBatchSize = 4;
    static constexpr std::size_t kProgressStep = 24;
    static constexpr std::size_t kFirstPublication = 24;

    static std::size_t clampStep(std::size_t count) { return std::clamp<std::size_t>(count, 96, 2048); }

    // `total` files were found; `reusable` of them keep their stored records.
    ScanSchedule(std::size_t total, std::size_t reusable) : m_total(total), m_lastProgress(reusable)
    {
        m_threshold =
            reusable == 0 ? std::min(total, kFirstPublication) : std::min(total, reusable + clampStep(reusable));
    }

    struct Step {
        bool publishProgress = false;
        bool publishPhotos = false;
    };

    // Called once `gathered` records are known after a batch.
    Step afterBatch(std::size_t gathered)
    {
        Step step;
        if (gathered == m_total || gathered - m_lastProgress >= kProgressStep) {
            step.publishProgress = true;
            m_lastProgress = gathered;
        }
        if (gathered < m_total && gathered >= m_threshold) {
            step.publishPhotos = true;
            m_threshold = std::min(m_total, gathered + clampStep(gathered));
        }
        return step;
    }

    std::size_t total() const { return m_total; }

private:
    std::size_t m_total;
    std::size_t m_lastProgress;
    std::size_t m_threshold;
};

} // namespace borealith::library
