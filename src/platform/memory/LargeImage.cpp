#include "platform/memory/LargeImage.h"

#include <sys/mman.h>

#include <cstdint>
#include <limits>

namespace borealith::platform {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr qint64 kHugePageThreshold = qint64(8) << 20;

struct Mapping {
    void* address;
    std::size_t length;
};

void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->address, mapping->length);
    delete mapping;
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
    void* address = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED) return {};
    const auto aligned = (reinterpret_cast<std::uintptr_t>(address) + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
    ::madvise(reinterpret_cast<void*>(aligned), length - kHugePage, MADV_HUGEPAGE);
    return QImage(reinterpret_cast<uchar*>(aligned), size.width(), size.height(), qsizetype(bytesPerLine), format,
                  unmap, new Mapping{address, length});
}

} // namespace borealith::platform
