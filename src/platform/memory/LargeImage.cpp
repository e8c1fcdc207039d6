#include "platform/memory/LargeImage.h"

#include <sys/mman.h>

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace borealith::platform {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr qint64 kHugePageThreshold = qint64(8) << 20;

std::uintptr_t alignedToHugePage(void* address)
{
    return (reinterpret_cast<std::uintptr_t>(address) + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
}

struct Mapping {
    void* address;
    std::size_t length;
};

// Freed mappings kept while a batch runs. A kept mapping serves a bitmap that needs at least
// four fifths of it, so a page of a smaller photo does not pin a much larger one.
class SpareMappings {
public:
    // Never destroyed: a bitmap may still be freed while the process exits.
    static SpareMappings& shared()
    {
        static auto* spares = new SpareMappings;
        return *spares;
    }

    void hold()
    {
        std::lock_guard lock(m_mutex);
        ++m_holders;
    }

    void release()
    {
        std::vector<Mapping> returned;
        {
            std::lock_guard lock(m_mutex);
            if (--m_holders > 0) return;
            returned.swap(m_spares);
        }
        for (const Mapping& mapping : returned) ::munmap(mapping.address, mapping.length);
    }

    std::optional<Mapping> take(std::size_t length)
    {
        std::lock_guard lock(m_mutex);
        auto best = m_spares.end();
        for (auto it = m_spares.begin(); it != m_spares.end(); ++it) {
            const bool fits = it->length >= length && it->length / 5 * 4 <= length;
            if (fits && (best == m_spares.end() || it->length < best->length)) best = it;
        }
        if (best == m_spares.end()) return std::nullopt;
        const Mapping mapping = *best;
        m_spares.erase(best);
        return mapping;
    }

    // Takes `mapping` and keeps it when a batch runs; false when the caller unmaps it.
    bool keep(Mapping mapping)
    {
        std::optional<Mapping> oldest;
        {
            std::lock_guard lock(m_mutex);
            if (m_holders == 0) return false;
            m_spares.push_back(mapping);
            if (m_spares.size() > kMaxSpares) {
                oldest = m_spares.front();
                m_spares.erase(m_spares.begin());
            }
        }
        if (oldest) ::munmap(oldest->address, oldest->length);
        return true;
    }

private:
    static constexpr std::size_t kMaxSpares = 4;

    std::mutex m_mutex;
    int m_holders = 0;
    std::vector<Mapping> m_spares;
};

void unmapOrKeep(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    if (!SpareMappings::shared().keep(*mapping)) ::munmap(mapping->address, mapping->length);
    delete mapping;
}

std::optional<Mapping> mapHugePages(std::size_t length)
{
    void* address = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED) return std::nullopt;
    ::madvise(reinterpret_cast<void*>(alignedToHugePage(address)), length - kHugePage, MADV_HUGEPAGE);
    return Mapping{address, length};
}

} // namespace

QImage allocateLargeImage(QSize size, QImage::Format format)
{
    if (size.isEmpty()) return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows padded to 32 bits, as QImage lays them out.
    const qint64 bytesPerLine = ((qint64(size.width()) * depth + 31) / 32) * 4;
    const qint64 bytes = bytesPerLine * size.height();
    if (bytesPerLine > std::numeric_limits<int>::max() || bytes <= 0) return {};
    if (bytes < kHugePageThreshold) return QImage(size, format);

    // One spare huge page so the bitmap can start on a huge-page boundary.
    const std::size_t length = (std::size_t(bytes) + kHugePage - 1) / kHugePage * kHugePage + kHugePage;
    std::optional<Mapping> mapping = SpareMappings::shared().take(length);
    if (!mapping) mapping = mapHugePages(length);
    if (!mapping) return {};
    return QImage(reinterpret_cast<uchar*>(alignedToHugePage(mapping->address)), size.width(), size.height(),
                  qsizetype(bytesPerLine), format, unmapOrKeep, new Mapping(*mapping));
}

LargeImageRecycling::LargeImageRecycling()
{
    SpareMappings::shared().hold();
}

LargeImageRecycling::~LargeImageRecycling()
{
    SpareMappings::shared().release();
}

} // namespace borealith::platform
