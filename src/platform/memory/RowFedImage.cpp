#include "platform/memory/RowFedImage.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace borealith::platform {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr int kRowsPerFill = 256;

struct Feed {
    std::mutex mutex;
    RowFill fill;
    void* mapping = nullptr;
    std::size_t length = 0;
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int height = 0;
    int filledEnd = 0; // rows [0, filledEnd) have been made
    int releasedEnd = 0; // rows [0, releasedEnd) were given back
    std::size_t releasedBytes = 0; // the bytes given back from the first, whole huge pages
    int firstAsked = std::numeric_limits<int>::max(); // since rows were last given back
    bool whole = false; // asked for whole once: kept whole from then on
    bool failed = false;
    std::shared_ptr<std::atomic<qint64>> resident = std::make_shared<std::atomic<qint64>>(0);

    void updateResidency() { resident->store(qint64(filledEnd - releasedEnd) * stride); }

    // Gives back the whole pages below row `end`; they read as zero from then on. Pages go a whole
    // huge page at a time, so the pages stay whole.
    void releaseTo(int end)
    {
        const std::size_t to = std::size_t(qsizetype(end) * stride) & ~(kHugePage - 1);
        if (end <= releasedEnd || to <= releasedBytes) return;
        ::madvise(bits + releasedBytes, to - releasedBytes, MADV_DONTNEED);
        releasedBytes = to;
        // A row the page's end cuts through went with it.
        releasedEnd = int((qsizetype(to) + stride - 1) / stride);
        updateResidency();
    }
};

// The feeds of the row-fed images alive, by their pixels' address.
struct Registry {
    std::mutex mutex;
    std::unordered_map<const uchar*, Feed*> feeds;
    std::atomic<int> count{0};

    static Registry& shared()
    {
        static auto* registry = new Registry; // images may still be freed while the process exits
        return *registry;
    }

    Feed* find(const QImage& image)
    {
        if (count.load(std::memory_order_acquire) == 0 || image.isNull()) return nullptr;
        const std::lock_guard lock(mutex);
        const auto it = feeds.find(image.constBits());
        return it == feeds.end() ? nullptr : it->second;
    }
};

void freeFeed(void* info)
{
    auto* feed = static_cast<Feed*>(info);
    Registry& registry = Registry::shared();
    {
        const std::lock_guard lock(registry.mutex);
        registry.feeds.erase(feed->bits);
        registry.count.fetch_sub(1, std::memory_order_release);
    }
    ::munmap(feed->mapping, feed->length);
    feed->resident->store(0);
    delete feed;
}

} // namespace

QImage makeRowFedImage(QSize size, RowFill fill)
{
    if (size.isEmpty() || !fill) return {};
    const qint64 stride = qint64(size.width()) * 4;
    const qint64 bytes = stride * size.height();
    if (stride > std::numeric_limits<int>::max() || bytes <= 0) return {};
    // One spare huge page so the pixels can start on a huge-page boundary.
    const std::size_t length = (std::size_t(bytes) + kHugePage - 1) / kHugePage * kHugePage + kHugePage;
    void* mapping = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) return {};
    const std::uintptr_t aligned = (reinterpret_cast<std::uintptr_t>(mapping) + kHugePage - 1) & ~(kHugePage - 1);
    // Huge pages: rows are written once each, and a few dozen faults cost less than thousands.
    ::madvise(reinterpret_cast<void*>(aligned), length - kHugePage, MADV_HUGEPAGE);

    auto* feed = new Feed;
    feed->fill = std::move(fill);
    feed->mapping = mapping;
    feed->length = length;
    feed->bits = reinterpret_cast<uchar*>(aligned);
    feed->stride = qsizetype(stride);
    feed->height = size.height();
    Registry& registry = Registry::shared();
    {
        const std::lock_guard lock(registry.mutex);
        registry.feeds.emplace(feed->bits, feed);
        registry.count.fetch_add(1, std::memory_order_release);
    }
    // Read-only pixels: anything that would write to them works on a copy instead.
    return QImage(static_cast<const uchar*>(feed->bits), size.width(), size.height(), feed->stride,
                  QImage::Format_RGB32, freeFeed, feed);
}

bool isRowFed(const QImage& image)
{
    return Registry::shared().find(image) != nullptr;
}

void ensureRows(const QImage& image, int first, int end)
{
    Feed* feed = Registry::shared().find(image);
    if (!feed) return;
    first = std::clamp(first, 0, feed->height);
    end = std::clamp(end, 0, feed->height);
    if (end <= first) return;
    const std::lock_guard lock(feed->mutex);
    if (feed->failed) throw RowFedImageError("the photo's rows could not be made");
    if (first < feed->releasedEnd) throw RowFedImageError("the photo's rows were asked for again after they went");
    feed->firstAsked = std::min(feed->firstAsked, first);
    if (first == 0 && end == feed->height) feed->whole = true;
    while (end > feed->filledEnd) {
        // A few hundred rows at a time, so the decoder's own buffers stay small.
        const int from = feed->filledEnd;
        const int to = std::min(end, from + kRowsPerFill);
        if (!feed->fill(from, to, feed->bits + qsizetype(from) * feed->stride, feed->stride)) {
            feed->failed = true;
            feed->fill = {};
            throw RowFedImageError("the photo's rows could not be made");
        }
        feed->filledEnd = to;
        // The decoder and what it holds go with the last row.
        if (to == feed->height) feed->fill = {};
        feed->updateResidency();
    }
}

void releaseRowsAboveAsked(const QImage& image)
{
    Feed* feed = Registry::shared().find(image);
    if (!feed) return;
    const std::lock_guard lock(feed->mutex);
    if (!feed->whole && feed->firstAsked != std::numeric_limits<int>::max()) feed->releaseTo(feed->firstAsked);
    feed->firstAsked = std::numeric_limits<int>::max();
}

qint64 rowFedHeldBytes(const QImage& image)
{
    if (!isRowFed(image)) return image.sizeInBytes();
    const qint64 rows = kRowsPerFill + (qint64(kHugePage) + image.bytesPerLine() - 1) / image.bytesPerLine();
    return std::min<qint64>(image.sizeInBytes(), rows * image.bytesPerLine());
}

std::shared_ptr<const std::atomic<qint64>> rowFedResidency(const QImage& image)
{
    Feed* feed = Registry::shared().find(image);
    if (!feed) return nullptr;
    const std::lock_guard lock(feed->mutex);
    return feed->resident;
}

} // namespace borealith::platform
