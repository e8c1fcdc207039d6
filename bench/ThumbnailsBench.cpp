// borealith-bench thumbnails DIR --size N [--cold] [--concurrency K]
// Loads the thumbnail of every photo in DIR through the image loader, as the library's tiles
// do, and prints per-photo latency (median, p95), throughput and peak RSS. `--cold` empties the
// memory and disk caches first; without it a second run reads the files the first one wrote.
// `--concurrency K` keeps K requests in flight (default 1: one photo at a time).
#include "BenchCommand.h"
#include "BenchOutput.h"

#include "imaging/PhotoImageLoader.h"
#include "photo/PhotoAsset.h"

#include <QCoroTask>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace borealith::bench {

namespace {

using namespace borealith::imaging;

QList<photo::PhotoAsset> photosIn(const QString& folder)
{
    // Lower case only, because the suffix is lowered before the lookup: IMG_1.JPG gives "jpg" and
    // is taken.
    static const QSet<QString> extensions{"jpg", "jpeg", "png", "tif", "tiff", "heic", "heif", "dng",
                                          "cr2", "cr3",  "nef", "arw", "raf",  "orf",  "rw2",  "webp"};
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (extensions.contains(QFileInfo(path).suffix().toLower())) paths.append(path);
    }
    // The directory iterator promises no order; sorting makes runs over the same folder visit the
    // photos in the same sequence.
    paths.sort();
    QList<photo::PhotoAsset> photos;
    for (const QString& path : paths) {
        photo::PhotoAsset photo;
        photo.id = QUuid::createUuid();
        photo.filename = QFileInfo(path).fileName();
        photo.fileURL = QUrl::fromLocalFile(path);
        photos.append(photo);
    }
    return photos;
}

// Results shared by the coroutines of one run. Times stand in order of completion, and a load that
// gives no image adds one too, so there can be more times than loaded photos.
struct Run {
    std::vector<double> milliseconds;
    int loaded = 0;
};

// The photo and the shared pointer are taken by value so that the coroutine frame owns them while
// suspended; the loader is a reference and must outlive the task.
QCoro::Task<void> loadOne(PhotoImageLoader& loader, photo::PhotoAsset photo, int size, std::shared_ptr<Run> run)
{
    QElapsedTimer timer;
    timer.start();
    auto load = loader.image(photo, size, PhotoResourceKind::thumbnail, PhotoImageLoadPriority::userInitiated, true);
    const std::optional<QImage> image = co_await std::move(load);
    run->milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    if (image) ++run->loaded;
}

QCoro::Task<void> loadAll(PhotoImageLoader& loader, QList<photo::PhotoAsset> photos, int size, int concurrency,
                          std::shared_ptr<Run> run)
{
    // QCoro tasks start running when called, so filling the batch puts its requests in flight
    // together. The next batch starts once the slowest of this one is done: 10 photos at
    // concurrency 4 go as 4, 4 and 2. A concurrency below 1 would keep start from advancing.
    for (qsizetype start = 0; start < photos.size(); start += concurrency) {
        std::vector<QCoro::Task<void>> batch;
        for (qsizetype i = start; i < std::min<qsizetype>(start + concurrency, photos.size()); ++i)
            batch.push_back(loadOne(loader, photos[i], size, run));
        for (auto& task : batch) co_await std::move(task);
    }
}

// Nearest-rank pick without interpolation, on a copy so the caller's order stays. For 20 values
// and 0.95 the index is 0.95 * 19 + 0.5 = 18.55, cut to 18, the second largest. The empty check
// also keeps size() - 1 from wrapping around.
double percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}

// Returns 2 for wrong usage, 1 when the folder is not one or some photo gave no image, and 0
// otherwise. An empty folder passes, as 0 loaded equals 0 photos.
int run(const QStringList& arguments)
{
    QString folder;
    int size = 256;
    int concurrency = 1;
    bool cold = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--size") && i + 1 < arguments.size())
            size = arguments[++i].toInt();
        else if (argument == QLatin1String("--concurrency") && i + 1 < arguments.size())
            concurrency = std::max(1, arguments[++i].toInt());
        else if (argument == QLatin1String("--cold"))
            cold = true;
        else
            folder = argument;
    }
    // toInt gives 0 for text that is no number, so a bad size is refused here, while a bad
    // concurrency has already been raised to 1.
    if (folder.isEmpty() || size < 1) {
        std::fprintf(stderr, "usage: borealith-bench thumbnails DIR --size N [--cold] [--concurrency K]\n");
        return 2;
    }
    if (!QFileInfo(folder).isDir()) {
        reportFailure("thumbnails", folder, QStringLiteral("is not a folder"));
        return 1;
    }
    const QList<photo::PhotoAsset> photos = photosIn(folder);
    PhotoImageLoader& loader = PhotoImageLoader::shared();
    // Done before the wall clock starts, so the clearing does not count in the throughput.
    if (cold) {
        QCoro::waitFor(loader.thumbnailCache().removeAll());
        loader.previewCache().purgeMemory();
    }
    auto results = std::make_shared<Run>();
    QElapsedTimer wall;
    wall.start();
    QCoro::waitFor(loadAll(loader, photos, size, concurrency, results));
    // Read before the wait for disk writes, which therefore stays out of photos_per_second.
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    // The thumbnails written now are what the next run reads back.
    loader.thumbnailCache().waitForDiskWrites();

    printJson({{"command", "thumbnails"},
               {"photos", qint64(photos.size())},
               {"loaded", results->loaded},
               {"size", size},
               {"cold", cold},
               {"concurrency", concurrency},
               {"median_ms", percentile(results->milliseconds, 0.5)},
               {"p95_ms", percentile(results->milliseconds, 0.95)},
               {"photos_per_second", seconds > 0 ? double(photos.size()) / seconds : 0.0},
               {"decodes", loader.decodeCount()},
               {"peak_rss_bytes", peakResidentBytes()}});
    return results->loaded == photos.size() ? 0 : 1;
}

} // namespace

// Defines a static object whose constructor adds the command to the registry before main looks it
// up.
BOREALITH_BENCH_COMMAND(thumbnails, "thumbnails", "DIR --size N [--cold] [--concurrency K]", run);

} // namespace borealith::bench
