// borealith-bench index DIR [--repeat N]: the library store's first index of a folder and an
// unchanged rescan, with the app's own index folder (so XDG_DATA_HOME decides where it goes).
// Memory: the resident size of the empty library (the store made, nothing indexed yet), the
// resident size with the folder indexed and shown (the store still holding its photos), and the
// peak; per photo, each above the empty library's.
#include "BenchCommand.h"
#include "BenchOutput.h"

#include "library/PhotoLibraryStore.h"
#include "library/store/CanonicalPath.h"
#include "library/store/LibraryServicesDefaults.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/json/Json.h"
#include "platform/tasks/SerialExecutor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThreadPool>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace borealith::bench {

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int runIndex(const QStringList& arguments)
{
    QString folder;
    int repeat = 1;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--repeat") && i + 1 < arguments.size())
            repeat = std::max(1, arguments[++i].toInt());
        else if (folder.isEmpty())
            folder = arguments[i];
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: borealith-bench index DIR [--repeat N]\n");
        return 2;
    }
    if (!QFileInfo(folder).isDir()) {
        reportFailure("index", folder, QStringLiteral("is not a folder"));
        return 1;
    }

    // Folder list and favourites stay in memory: the bench never touches the user's settings.
    auto defaults = platform::UserDefaults::inMemory();
    library::LibraryServices services = library::defaultLibraryServices();
    services.directoryChangeMonitorFactory = nullptr; // nothing to watch while measuring
    services.thumbnailCache = nullptr; // the storage figures of thumbnails are not measured
    library::PhotoLibraryStore store({}, *defaults, services);
    const qint64 emptyLibraryBytes = residentBytes();

    std::vector<double> firsts;
    std::vector<double> rescans;
    std::size_t photos = 0;
    for (int run = 0; run < repeat; ++run) {
        if (!store.directories().empty())
            QCoro::waitFor(services.indexStore->removeIndex(store.directories().front().id));
        QElapsedTimer timer;
        timer.start();
        if (store.directories().empty())
            QCoro::waitFor(store.addDirectory(folder));
        else
            QCoro::waitFor(store.openDirectory(store.directories().front().id));
        firsts.push_back(double(timer.nsecsElapsed()) / 1e9);
        photos = store.photos().size();
        if (store.directories().empty()) {
            reportFailure("index", folder, store.importError().value_or(QStringLiteral("no photos")));
            return 1;
        }
        timer.restart();
        QCoro::waitFor(store.openDirectory(store.directories().front().id));
        rescans.push_back(double(timer.nsecsElapsed()) / 1e9);
    }

    // The store gives the pages a scan freed back to the system on a worker once the scan has
    // ended: the library's size is read after that.
    QCoreApplication::processEvents();
    platform::SerialExecutor::sharedPool().waitForDone();
    const qint64 indexedBytes = residentBytes();
    const qint64 peakBytes = peakResidentBytes();
    auto perPhoto = [&](qint64 bytes) {
        return photos > 0 ? double(bytes - emptyLibraryBytes) / double(photos) : 0.0;
    };
    const double first = median(firsts);
    const double rescan = median(rescans);
    platform::json::Json report{{"command", "index"},
                                {"folder", library::canonicalPath(folder).toStdString()},
                                {"photos", photos},
                                {"repeat", repeat},
                                {"first_index_seconds", first},
                                {"rescan_seconds", rescan},
                                {"photos_per_second", first > 0 ? double(photos) / first : 0.0},
                                {"peak_rss_bytes", peakBytes},
                                {"empty_library_rss_bytes", emptyLibraryBytes},
                                {"indexed_rss_bytes", indexedBytes},
                                {"indexed_rss_bytes_per_photo", perPhoto(indexedBytes)},
                                {"peak_rss_bytes_per_photo", perPhoto(peakBytes)}};
    printJson(report);
    return 0;
}

} // namespace

BOREALITH_BENCH_COMMAND(index, "index", "DIR [--repeat N]  first index and unchanged rescan of a folder", runIndex);

} // namespace borealith::bench
