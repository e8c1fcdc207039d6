/*
 * Sends blur requests through one shared Memory, which looks for an equal earlier request and runs
 * the supplied blur function only when it finds none. The lock covers the list and its byte total
 * but not the blur itself, so threads can blur at the same time; two that miss on the same layer
 * both compute it and both store it.
 */
#include "view/RecentBlurs.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <list>
#include <mutex>

namespace borealith::view::RecentBlurs {

namespace {

using platform::imageops::BlurEdges;

// A layer of a 900-pixel preview is under 3 MB; an export's layers are drawn once and not kept.
constexpr qsizetype kLargestLayerBytes = 8 << 20;
constexpr qsizetype kMostBytes = 32 << 20; // the layers and their blurs together
constexpr size_t kMostEntries = 12;

// Keeps the colour blur and the alpha blur of one layer apart, since their results differ.
enum class Kind { colour, alpha };

struct Entry {
    Kind kind;
    double sigma;
    BlurEdges edges;
    QImage layer;
    QImage blurred;
    qsizetype bytes() const { return layer.sizeInBytes() + blurred.sizeInBytes(); }
};

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.bytesPerLine() != b.bytesPerLine()) return false;
    // Copies of a QImage share their pixels until one is written to, so equal pointers spare the
    // full comparison.
    if (a.constBits() == b.constBits()) return true;
    return std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}

class Memory {
public:
    QImage blurred(Kind kind, const QImage& layer, double sigma, BlurEdges edges, const std::function<QImage()>& blur)
    {
        if (layer.isNull() || layer.sizeInBytes() > kLargestLayerBytes) {
            ++computed_;
            return blur();
        }
        {
            std::lock_guard lock(mutex_);
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                if (it->kind != kind || it->sigma != sigma || it->edges != edges || !samePixels(it->layer, layer))
                    continue;
                // Splicing moves the entry to the front without copying it, and `it` stays valid
                // for the return.
                entries_.splice(entries_.begin(), entries_, it);
                return it->blurred;
            }
        }
        QImage result = blur();
        ++computed_;
        if (result.isNull()) return result;
        std::lock_guard lock(mutex_);
        // The entry shares pixels with the caller's images; a later write through a QImage
        // detaches that copy and leaves the entry as it was.
        entries_.push_front({kind, sigma, edges, layer, result});
        bytes_ += entries_.front().bytes();
        // Two entries of 8 MB layers with 8 MB blurs fill the 32 MB exactly; a third pushes out
        // the least recently used.
        while (entries_.size() > kMostEntries || bytes_ > kMostBytes) {
            bytes_ -= entries_.back().bytes();
            entries_.pop_back();
        }
        return result;
    }

    int computed() const { return computed_.load(); }
    void countComputed() { ++computed_; }

private:
    std::mutex mutex_;
    std::list<Entry> entries_; // most recently used first
    qsizetype bytes_ = 0;
    std::atomic<int> computed_{0};
};

Memory& memory()
{
    static Memory instance;
    return instance;
}

} // namespace

QImage gaussianBlur(const QImage& layer, double sigma, BlurEdges edges)
{
    return memory().blurred(Kind::colour, layer, sigma, edges,
                            [&] { return platform::imageops::gaussianBlur(layer, sigma, edges); });
}

bool blurLayer(QImage& layer, double sigma, BlurEdges edges)
{
    if (layer.sizeInBytes() > kLargestLayerBytes && platform::imageops::gaussianBlurInPlace(layer, sigma, edges)) {
        // Counted only on success, because the fallback below does its own counting.
        memory().countComputed();
        return true;
    }
    QImage blurred = RecentBlurs::gaussianBlur(layer, sigma, edges);
    if (blurred.isNull()) return false;
    layer = std::move(blurred);
    return true;
}

QImage blurredAlpha(const QImage& layer, double sigma)
{
    return memory().blurred(Kind::alpha, layer, sigma, BlurEdges::transparent,
                            [&] { return platform::imageops::blurredAlpha(layer, sigma); });
}

int computedCount()
{
    return memory().computed();
}

} // namespace borealith::view::RecentBlurs
