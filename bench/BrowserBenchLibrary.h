#pragma once

// What the browser benchmarks share: a warm thumbnail source, timing figures (median and 99th
// percentile) and a library of photos shaped as a camera roll is.

#include "BenchOutput.h"

#include "browser/tiles/TileImageSource.h"
#include "photo/PhotoAsset.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace borealith::bench {

// A warm thumbnail cache: every request is answered at once with a small image.
class WarmThumbnails final : public browser::TileImageSource {
public:
    QCoro::Task<std::optional<QImage>> thumbnail(photo::PhotoAsset, int pixelSize, imaging::PhotoImageLoadPriority,
                                                 platform::CancellationToken) override
    {
        co_return pixelSize <= 256 ? m_small : m_large;
    }

private:
    QImage m_small = filled(256, 171);
    QImage m_large = filled(512, 341);
    static QImage filled(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
};

struct Figures {
    std::vector<double> milliseconds;

    void time(const std::function<void()>& work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    double at(double fraction) const
    {
        if (milliseconds.empty()) return 0;
        std::vector<double> sorted = milliseconds;
        const auto rank = std::size_t(std::ceil(fraction * double(sorted.size()))) - 1;
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(rank), sorted.end());
        return sorted[rank];
    }
    platform::json::Json json() const
    {
        return {{"count", qint64(milliseconds.size())},
                {"median_ms", at(0.5)},
                {"p99_ms", at(0.99)},
                {"max_ms", milliseconds.empty() ? 0.0 : *std::max_element(milliseconds.begin(), milliseconds.end())}};
    }
};

// `count` photos of camera-roll shapes; with a folder, their files cycle through its JPEGs.
inline std::vector<photo::PhotoAsset> libraryOf(int count, const QString& folder)
{
    QStringList files;
    if (!folder.isEmpty())
        for (const QString& name : QDir(folder).entryList({"*.jpg", "*.jpeg"}, QDir::Files, QDir::Name))
            files << QDir(folder).filePath(name);
    // Photo shapes as a camera roll has them: mostly landscape 3:2, portraits, squares, panoramas.
    const std::pair<int, int> shapes[] = {{6000, 4000}, {4000, 6000}, {4000, 3000}, {3000, 4000},
                                          {4000, 4000}, {6000, 4000}, {8000, 2700}, {6000, 4000}};
    std::mt19937 random(7);
    std::vector<photo::PhotoAsset> photos;
    photos.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        photo::PhotoAsset photo;
        photo.id = QUuid::createUuid();
        photo.filename = QString("IMG_%1.jpg").arg(i, 5, 10, QChar('0'));
        if (!files.isEmpty()) photo.fileURL = QUrl::fromLocalFile(files[i % files.size()]);
        const auto& [width, height] = shapes[random() % 8];
        photo.metadata.pixelWidth = width;
        photo.metadata.pixelHeight = height;
        photo.isFavorite = i % 11 == 0;
        photos.push_back(std::move(photo));
    }
    return photos;
}

} // namespace borealith::bench
