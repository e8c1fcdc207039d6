// borealith-bench browser-passes [--photos N] [--width W] [--height H] [--repeats R] [--dir DIR]
// The grid browser's hot paths over a large library, as a person scrolls it: the layout of N
// photos (justified and waterfall), then tile passes (range query, placements and the tile
// renderer's pass) while scrolling the whole wall in wheel steps, and jumps between its top and
// bottom. Prints the median and the 99th percentile of each in milliseconds, the most live tiles
// and the peak RSS. Images come from a warm in-memory source unless --dir names a folder of
// photos to load through the image loader (cold, decoded off the main thread).
#include "BenchCommand.h"
#include "BenchOutput.h"
#include "BrowserBenchLibrary.h"

#include "browser/grid/GridLayout.h"
#include "browser/grid/GridPass.h"
#include "browser/grid/GridSettings.h"
#include "browser/model/GridPreferences.h"
#include "browser/tiles/TileCounters.h"
#include "browser/tiles/TileHost.h"
#include "browser/tiles/TileImageSource.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace borealith::bench {

namespace {

using namespace borealith::browser;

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
            layout = GridLayout::justified(ratios, width, GridPreferences::defaultRowHeight, GridMetrics::spacing,
                                           GridMetrics::insets);
        });
        waterfallLayout.time([&] {
            GridLayout::waterfall(ratios, width, GridPreferences::defaultRowHeight, GridMetrics::spacing,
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
