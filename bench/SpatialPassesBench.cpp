// borealith-bench spatial-passes [--photos N] [--width W] [--height H] [--repeats R]
// The spatial browser's hot paths over a large library: the canvas layout of N photos and its
// bin index, viewport queries of the index as a person pans across the canvas at three zooms (the
// widest thinned to 640 tiles), whole canvas passes (query, placements and the tile renderer's
// pass) and endless-wall passes while panning. Prints the median and the 99th percentile of each
// in milliseconds, the most live tiles and the peak RSS. Images come from a warm in-memory source.

#include "BenchCommand.h"
#include "BrowserBenchLibrary.h"

#include "browser/spatial/CanvasLayout.h"
#include "browser/spatial/InfinityLayout.h"
#include "browser/spatial/SpatialCamera.h"
#include "browser/spatial/SpatialPhotoIndex.h"
#include "browser/tiles/TileCounters.h"
#include "browser/tiles/TileHost.h"

#include <cstdio>

namespace borealith::bench {

namespace {

using namespace borealith::browser;

constexpr int kQueryLimit = 640;

// The pass the spatial browser makes for a camera: placements within 1.5 views around it (the
// wall 0.75), images within 0.75 (the wall 0.5).
TilePass spatialPass(std::vector<TilePlacement> placements, const QRectF& visible, double scale, bool wall)
{
    const double materialize = wall ? 0.5 : 0.75;
    TilePass pass;
    pass.placements = std::move(placements);
    pass.visibleRect = visible;
    pass.materializeRect = visible.adjusted(-materialize * visible.width(), -materialize * visible.height(),
                                            materialize * visible.width(), materialize * visible.height());
    pass.pixelsPerUnit = 2 * scale;
    pass.cornerRadius = 6 / scale;
    pass.ringWidth = 2 / scale;
    return pass;
}

QRectF grown(const QRectF& rect, double fraction)
{
    return rect.adjusted(-fraction * rect.width(), -fraction * rect.height(), fraction * rect.width(),
                         fraction * rect.height());
}

int run(const QStringList& arguments)
{
    int count = 20000;
    int width = 1280;
    int height = 860;
    int repeats = 30;
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const int value = arguments[i + 1].toInt();
        if (name == "--photos")
            count = value;
        else if (name == "--width")
            width = value;
        else if (name == "--height")
            height = value;
        else if (name == "--repeats")
            repeats = value;
    }
    if (arguments.size() % 2 != 0 || count < 1 || width < 100 || height < 100 || repeats < 1) {
        std::fprintf(stderr,
                     "usage: borealith-bench spatial-passes [--photos N] [--width W] [--height H] "
                     "[--repeats R]\n");
        return 2;
    }

    const auto photos = std::make_shared<const std::vector<photo::PhotoAsset>>(libraryOf(count, {}));
    std::vector<QUuid> ids;
    std::vector<double> ratios;
    for (const photo::PhotoAsset& photo : *photos) {
        ids.push_back(photo.id);
        ratios.push_back(double(photo.metadata.pixelWidth) / double(photo.metadata.pixelHeight));
    }

    Figures layoutFigures;
    Figures indexFigures;
    std::vector<SpatialPhotoPlacement> placements;
    SpatialPhotoIndex index;
    for (int i = 0; i < repeats; ++i) {
        layoutFigures.time([&] { placements = canvasLayout(ids, ratios, {}); });
        indexFigures.time([&] { index = SpatialPhotoIndex::build(placements); });
    }

    // Pans across the block from its top-left to its bottom-right corner in steps of a third of
    // a view, at each zoom.
    QRectF block;
    for (const SpatialPhotoPlacement& placement : placements) block |= placement.frame;
    const QSizeF view(width, height);
    struct Zoom {
        const char* name;
        double scale;
        Figures queries;
    };
    std::vector<Zoom> zooms{{"query_scale_1", 1.0, {}}, {"query_scale_0_3", 0.3, {}}, {"query_scale_0_1", 0.1, {}}};
    std::size_t widestCount = 0;
    const auto cameras = [&](double scale) {
        std::vector<SpatialCamera> list;
        const double stepX = width / scale / 3;
        const double stepY = height / scale / 3;
        for (double y = block.top(); y <= block.bottom(); y += stepY * 7)
            for (double x = block.left(); x <= block.right(); x += stepX) list.push_back({x, y, scale});
        return list;
    };
    for (Zoom& zoom : zooms) {
        for (const SpatialCamera& camera : cameras(zoom.scale)) {
            const QRectF rect = grown(camera.visibleRect(view), 1.5);
            std::vector<SpatialPhotoPlacement> found;
            zoom.queries.time(
                [&] { found = querySpatialIndex(placements, index.bins, kQueryLimit, index.binSize, rect); });
            widestCount = std::max(widestCount, found.size());
        }
    }

    WarmThumbnails warm;
    TileCounters counters;
    TileEnvironment environment;
    environment.images = &warm;
    environment.clock = &platform::Clock::system();
    environment.counters = &counters;
    TileHost host(environment);
    host.setPhotos(photos);
    Figures canvasPasses;
    for (const double scale : {1.0, 0.3}) {
        for (const SpatialCamera& camera : cameras(scale)) {
            canvasPasses.time([&] {
                const QRectF visible = camera.visibleRect(view);
                const auto found =
                    querySpatialIndex(placements, index.bins, kQueryLimit, index.binSize, grown(visible, 1.5));
                std::vector<TilePlacement> tiles;
                tiles.reserve(found.size());
                for (const SpatialPhotoPlacement& placement : found)
                    tiles.push_back({placement.id, placement.photoIndex, placement.frame});
                host.applyPass(spatialPass(std::move(tiles), visible, scale, false));
            });
        }
    }
    host.recycleAllTiles();
    Figures wallPasses;
    for (int i = 0; i < repeats * 10; ++i) {
        const SpatialCamera camera{double(i) * 140, double(i) * 37, 1};
        wallPasses.time([&] {
            const QRectF visible = camera.visibleRect(view);
            host.applyPass(
                spatialPass(infinityLayout(count, ratios, InfinityLayoutMetrics::maximumCells, grown(visible, 0.75)),
                            visible, 1, true));
        });
    }

    platform::json::Json queries = platform::json::Json::object();
    for (const Zoom& zoom : zooms) queries[zoom.name] = zoom.queries.json();
    printJson({{"command", "spatial-passes"},
               {"photos", count},
               {"viewport", {{"width", width}, {"height", height}}},
               {"canvas_layout", layoutFigures.json()},
               {"index_build", indexFigures.json()},
               {"queries", queries},
               {"most_placements_per_query", qint64(widestCount)},
               {"canvas_pass", canvasPasses.json()},
               {"wall_pass", wallPasses.json()},
               {"max_live_tiles", counters.maxLiveTiles},
               {"peak_rss_bytes", peakResidentBytes()}});
    return 0;
}

} // namespace

BOREALITH_BENCH_COMMAND(spatialPasses, "spatial-passes", "[--photos N] [--width W] [--height H] [--repeats R]", run);

} // namespace borealith::bench
