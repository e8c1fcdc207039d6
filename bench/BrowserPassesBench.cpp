// borealith-bench browser-passes [--photos N] [--width W] [--height H] [--repeats R] [--dir DIR]
// The grid browser's hot paths over a large library, as a person scrolls it: the layout of N
// photos (justified and waterfall), then tile passes (range query, placements and the tile
// renderer's pass) while scrolling the whole wall in wheel steps, and jumps between its top and
// bottom. Prints the median and the 99th percentile of each in milliseconds, the most live tiles
// and the peak RSS. Images come from a warm in-memory source unless --dir names a folder of
// photos to load through the image loader (cold, decoded off the main thread).
#include "BenchCommand.h"
#include "BenchOutput.h"

#include "browser/GridLayout.h"
#include "browser/GridPass.h"
#include "browser/GridSettings.h"
#include "browser/TileCounters.h"
#include "browser/TileHost.h"
#include "browser/TileImageSource.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace borealith::bench {

namespace {

using namespace borealith::browser;

// A warm thumbnail cache: every request is answered at once with a small image.
class WarmThumbnails final : public TileImageSource {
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

std::vector<photo::PhotoAsset> libraryOf(int count, const QString& folder)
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

int run(const QStringList& arguments)
{
    int count = 20000;
    int width = 1280;
    int height = 860;
    int repeats = 30;
    QString folder;
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == "--photos")
            count = value.toInt();
        else if (name == "--width")
            width = value.toInt();
        else if (name == "--height")
            height = value.toInt();
        else if (name == "--repeats")
            repeats = value.toInt();
        else if (name == "--dir")
            folder = value;
    }
    if (arguments.size() % 2 != 0 || count < 1 || width < 100 || height < 100 || repeats < 1) {
        std::fprintf(stderr,
                     "usage: borealith-bench browser-passes [--photos N] [--width W] [--height H] "
                     "[--repeats R] [--dir DIR]\n");
        return 2;
    }
    if (!folder.isEmpty() && !QDir(folder).exists()) {
        reportFailure("browser-passes", folder, QStringLiteral("is not a folder"));
        return 1;
    }

    const auto photos = std::make_shared<const std::vector<photo::PhotoAsset>>(libraryOf(count, folder));
    std::vector<double> ratios;
    std::vector<QString> keys;
    for (const photo::PhotoAsset& photo : *photos) {
        ratios.push_back(gridAspectRatio(photo.metadata));
        keys.push_back(photo.id.toString(QUuid::WithoutBraces));
    }

    Figures justifiedLayout;
    Figures waterfallLayout;
    GridLayout layout;
    for (int i = 0; i < repeats; ++i) {
        justifiedLayout.time([&] {
            layout = GridLayout::justified(ratios, width, GridMetrics::defaultRowHeight, GridMetrics::spacing,
                                           GridMetrics::insets);
        });
        waterfallLayout.time([&] {
            GridLayout::waterfall(ratios, width, GridMetrics::defaultRowHeight, GridMetrics::spacing,
                                  GridMetrics::insets);
        });
    }

    WarmThumbnails warm;
    TileCounters counters;
    TileEnvironment environment;
    environment.images = folder.isEmpty() ? static_cast<TileImageSource*>(&warm) : &TileImageSource::standard();
    environment.clock = &platform::Clock::system();
    environment.counters = &counters;
    TileHost host(environment);
    host.setPhotos(photos);

    const double bottom = std::max(0.0, layout.contentHeight - height);
    const auto passAt = [&](double y) {
        host.applyPass(gridTilePass(layout, keys, QRectF(0, y, width, height), 2, false));
    };
    // Wheel steps of 120 points, top to bottom, as many times as asked (at least one full wall).
    Figures scrolling;
    const int sweeps = std::max(1, repeats / 10);
    for (int sweep = 0; sweep < sweeps; ++sweep)
        for (double y = 0; y <= bottom; y += 120) scrolling.time([&] { passAt(y); });
    Figures jumps;
    for (int i = 0; i < repeats * 4; ++i) jumps.time([&] { passAt(i % 2 == 0 ? bottom : 0); });

    printJson({{"command", "browser-passes"},
               {"photos", count},
               {"viewport", {{"width", width}, {"height", height}}},
               {"images", folder.isEmpty() ? "warm-memory" : "image-loader"},
               {"layout_justified", justifiedLayout.json()},
               {"layout_waterfall", waterfallLayout.json()},
               {"scroll_pass", scrolling.json()},
               {"jump_pass", jumps.json()},
               {"content_height", layout.contentHeight},
               {"max_live_tiles", counters.maxLiveTiles},
               {"pooled_tiles", host.pooledCount()},
               {"peak_rss_bytes", peakResidentBytes()}});
    return 0;
}

} // namespace

BOREALITH_BENCH_COMMAND(browserPasses, "browser-passes",
                        "[--photos N] [--width W] [--height H] [--repeats R] [--dir DIR]", run);

} // namespace borealith::bench
