// borealith-bench export PHOTO… --preset RAW --format jpeg|png|heic|tiff --long-edge N --quality Q
//                        --policy preserve|removeLocation|removeAll --out DIR [--config FILE.json]
//                        [--set KEY=VALUE]… [--in-flight N] [--reference DIR]
// Exports the photos the way the framing workspace's Export button does: one framing session over
// the photos runs its export (metadata read, decode, off-screen render, encode with the metadata
// policy, the batch writer into DIR without replacing anything, framed marks), several photos in
// flight at once as memory and cores allow, or at most N (1: one photo at a time). `--set`
// changes one configuration field or option of the preset on top of the configuration. Prints one
// JSON line per photo (when its files were written, since the export started, and the most it
// held at once) and a summary: the session's notice, the seconds, the milliseconds per photo, the
// photos in flight (at most and on average), the cores busy (processor seconds over seconds), the
// peak resident set size, and the peak bytes per photo (the largest any photo held, with what it
// was, and the resident set's growth over the batch shared by the most photos in flight). With
// `--reference DIR`, each file is compared, once the batch is over, with the file of its name in
// DIR (an earlier build's export of the same photos): the peak signal-to-noise ratio of their
// decoded pixels in dB per photo, and the least and the median of them ("inf" where equal).
#include "BenchCommand.h"
#include "BenchFrameConfiguration.h"
#include "BenchOutput.h"
#include "ExportFlags.h"
#include "FrameSettings.h"

#include "appcore/AppPreferences.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FramePreset.h"
#include "framemodel/FrameRecipeStore.h"
#include "framing/FolderExportPanels.h"
#include "framing/FramingSession.h"
#include "framing/PhotoFileLibrary.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/imageio/ImageSource.h"
#include "platform/json/Json.h"
#include "platform/observation/ObservationToken.h"
#include "platform/tasks/MainThread.h"
#include "render/ExportFileWriter.h"
#include "render/ShareFileWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <exception>
#include <map>

namespace borealith::bench {

namespace {

struct ExportArguments {
    QStringList photos;
    framemodel::FramePreset preset = framemodel::FramePreset::info;
    framemodel::ExportConfiguration exportSettings;
    QString out;
    QString config;
    QStringList settings;
    int inFlight = 0; // 0: as the app keeps them
    QString reference;
};

constexpr const char* kUsage = "usage: borealith-bench export PHOTO… --preset RAW --format jpeg|png|heic|tiff "
                               "--long-edge N --quality Q --policy preserve|removeLocation|removeAll --out DIR "
                               "[--config FILE.json] [--set KEY=VALUE]… [--in-flight N] [--reference DIR]\n";

std::optional<ExportArguments> parse(const QStringList& arguments)
{
    ExportArguments parsed;
    parsed.exportSettings.longEdge = 3840;
    const bool good =
        walkArguments("export", arguments, parsed.photos, [&](const QString& flag, const QString& value, bool& ok) {
            if (flag == QLatin1String("--preset")) {
                const auto preset = framemodel::framePresetFromRawValue(value);
                ok = preset.has_value();
                if (ok) parsed.preset = *preset;
            } else if (flag == QLatin1String("--out")) {
                parsed.out = value;
            } else if (flag == QLatin1String("--config")) {
                parsed.config = value;
            } else if (flag == QLatin1String("--set")) {
                parsed.settings.append(value);
            } else if (flag == QLatin1String("--reference")) {
                parsed.reference = value;
            } else if (flag == QLatin1String("--in-flight")) {
                parsed.inFlight = value.toInt(&ok);
                ok = ok && parsed.inFlight >= 1;
            } else {
                return parseExportFlag(flag, value, parsed.exportSettings, ok);
            }
            return true;
        });
    if (!good) return std::nullopt;
    if (parsed.photos.isEmpty() || parsed.out.isEmpty()) {
        std::fprintf(stderr, "export: at least one PHOTO and --out are required\n");
        return std::nullopt;
    }
    return parsed;
}

// The photos of the command line as the session's library; each framed mark notes which files
// the export has written for the photo since the previous mark.
class BenchLibrary final : public framing::PhotoFileLibrary {
public:
    struct Marked {
        QString path;
        double ms = 0;
        QStringList files;
        qint64 bytes = 0;
    };

    BenchLibrary(const QStringList& paths, QString out, const QElapsedTimer& clock)
        : PhotoFileLibrary(paths),
          m_out(std::move(out)),
          m_clock(clock),
          m_seen(QDir(m_out).entryList(QDir::Files))
    {}

    QCoro::Task<void> markFramed(photo::PhotoAsset photo) override
    {
        Marked entry{path(photo.id), double(m_clock.nsecsElapsed()) / 1e6, {}, 0};
        for (const QString& name : QDir(m_out).entryList(QDir::Files, QDir::Time | QDir::Reversed)) {
            if (m_seen.contains(name)) continue;
            m_seen.append(name);
            entry.files.append(QDir(m_out).filePath(name));
            entry.bytes += QFileInfo(entry.files.back()).size();
        }
        marked.push_back(std::move(entry));
        co_return;
    }

    std::vector<Marked> marked;

private:
    QString m_out;
    const QElapsedTimer& m_clock;
    QStringList m_seen;
};

// The processor seconds of the whole process so far.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The app's renderer, watched: how many framed photos are being prepared at once (at most, and on
// average over the batch) and what each held at its peak.
class WatchedRenderer final : public framing::FramingRenderer {
public:
    WatchedRenderer(framing::FramingRenderer& renderer, const QElapsedTimer& clock)
        : m_renderer(renderer),
          m_clock(clock)
    {}

    QCoro::Task<std::optional<QImage>> previewImage(photo::PhotoAsset photo, int pixelSize,
                                                    platform::CancellationToken token) override
    {
        return m_renderer.previewImage(std::move(photo), pixelSize, token);
    }
    QCoro::Task<render::RenderedExport> renderFramed(photo::PhotoAsset photo,
                                                     framemodel::FrameConfiguration configuration,
                                                     framemodel::ExportConfiguration exportSettings,
                                                     platform::CancellationToken token,
                                                     std::shared_ptr<render::ExportFootprint> footprint) override
    {
        const QString path = photo.filePath();
        if (!footprint) footprint = std::make_shared<render::ExportFootprint>();
        change(+1);
        std::exception_ptr failure;
        render::RenderedExport file;
        try {
            auto job =
                m_renderer.renderFramed(std::move(photo), std::move(configuration), exportSettings, token, footprint);
            file = co_await std::move(job);
        } catch (...) {
            failure = std::current_exception();
        }
        change(-1);
        peaks[path] = footprint->peak();
        if (failure) std::rethrow_exception(failure);
        co_return file;
    }
    QCoro::Task<QList<render::RenderedExport>> renderSequence(photo::PhotoAsset photo,
                                                              framemodel::FrameConfiguration configuration,
                                                              framemodel::SequenceConfiguration sequence,
                                                              framemodel::ExportConfiguration exportSettings,
                                                              platform::CancellationToken token) override
    {
        return m_renderer.renderSequence(std::move(photo), std::move(configuration), std::move(sequence),
                                         exportSettings, token);
    }
    QCoro::Task<render::RenderedExport> renderMagazine(photo::PhotoAsset photo,
                                                       framemodel::MagazineConfiguration magazine,
                                                       framemodel::FrameConfiguration configuration,
                                                       framemodel::ExportConfiguration exportSettings,
                                                       platform::CancellationToken token) override
    {
        return m_renderer.renderMagazine(std::move(photo), std::move(magazine), std::move(configuration),
                                         exportSettings, token);
    }
    std::optional<qint64> nativeResolutionLongEdge(const QImage& image, const photo::PhotoAsset& photo,
                                                   const framemodel::FrameConfiguration& configuration,
                                                   QSizeF sourceSize) override
    {
        return m_renderer.nativeResolutionLongEdge(image, photo, configuration, sourceSize);
    }
    int photosInFlight() const override { return m_renderer.photosInFlight(); }

    // Photos in flight on average from the start of the clock to now.
    double averageInFlight()
    {
        change(0);
        const double elapsed = double(m_clock.nsecsElapsed());
        return elapsed > 0 ? m_photoNanoseconds / elapsed : 0;
    }

    int mostInFlight = 0;
    std::map<QString, render::ExportFootprint::Bytes> peaks; // by photo path

private:
    void change(int by)
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_photoNanoseconds += double(m_inFlight) * double(now - m_since);
        m_since = now;
        m_inFlight += by;
        mostInFlight = std::max(mostInFlight, m_inFlight);
    }

    framing::FramingRenderer& m_renderer;
    const QElapsedTimer& m_clock;
    int m_inFlight = 0;
    qint64 m_since = 0;
    double m_photoNanoseconds = 0;
};

// The peak signal-to-noise ratio of two files' decoded pixels (R, G and B, 8 bits), in dB;
// infinite where they are equal, none where either cannot be decoded or their sizes differ.
std::optional<double> psnr(const QString& a, const QString& b)
{
    constexpr int kWhole = 1 << 16;
    const std::optional<QImage> first = platform::ImageSource::thumbnail(a, kWhole);
    const std::optional<QImage> second = platform::ImageSource::thumbnail(b, kWhole);
    if (!first || !second || first->size() != second->size()) return std::nullopt;
    double squares = 0;
    for (int y = 0; y < first->height(); ++y) {
        const uchar* p = first->constScanLine(y);
        const uchar* q = second->constScanLine(y);
        for (int x = 0; x < first->width() * 4; ++x) {
            if (x % 4 == 3) continue;
            const double d = double(p[x]) - double(q[x]);
            squares += d * d;
        }
    }
    const double mean = squares / (3.0 * double(first->width()) * double(first->height()));
    return mean == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 / mean);
}

platform::json::Json decibels(double value)
{
    return std::isinf(value) ? platform::json::Json("inf") : platform::json::Json(value);
}

platform::json::Json footprintJson(const render::ExportFootprint::Bytes& bytes)
{
    using Part = render::ExportFootprint::Part;
    return {{"total", bytes.total},
            {"source", bytes.part(Part::source)},
            {"resampled", bytes.part(Part::resampled)},
            {"canvas", bytes.part(Part::canvas)},
            {"encoder", bytes.part(Part::encoder)}};
}

int run(const QStringList& rawArguments)
{
    const auto arguments = parse(rawArguments);
    if (!arguments) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    auto configuration = readFrameConfiguration(arguments->config, "export");
    if (!configuration) return 1;
    configuration->preset = arguments->preset;
    if (const auto error = applyFrameSettings(*configuration, arguments->preset, arguments->settings)) {
        std::fprintf(stderr, "export: %s\n", qPrintable(*error));
        return 2;
    }
    if (!prepareOutputFolder(arguments->out, "export")) return 1;
    // The app registers its fonts at launch, long before an export.
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();

    // A session of its own, with settings in memory: the user's drafts and last frame stay untouched.
    QElapsedTimer clock;
    const auto defaults = platform::UserDefaults::inMemory();
    appcore::AppPreferences preferences(*defaults);
    framemodel::FrameRecipeStore recipes(*defaults);
    BenchLibrary library(arguments->photos, arguments->out, clock);
    framing::FolderExportPanels panels(arguments->out);
    framing::StandardFramingRenderer standard(arguments->inFlight);
    WatchedRenderer renderer(standard, clock);
    auto session = framing::FramingSession::create(
        {library, preferences, recipes},
        {renderer, panels.panels(), render::ShareFileWriter::shared(), platform::Clock::system(),
         render::ExportFileWriter::standard()},
        library.ids(), library.ids().front());
    session->setConfiguration(*configuration);
    session->setExportSettings(arguments->exportSettings);

    const qint64 residentAtStart = residentBytes();
    const double processorAtStart = processorSeconds();
    QEventLoop loop;
    clock.start();
    session->startExport(false);
    platform::ObservationToken finished([&] {
        if (!session->isExporting()) loop.quit();
    });
    if (session->isExporting()) loop.exec();
    const double totalMs = double(clock.nsecsElapsed()) / 1e6;
    const double busy = totalMs > 0 ? (processorSeconds() - processorAtStart) / (totalMs / 1000) : 0;
    const double averageInFlight = renderer.averageInFlight();

    const qint64 peakResident = peakResidentBytes(); // before the comparisons decode anything
    qint64 files = 0;
    render::ExportFootprint::Bytes largest;
    std::vector<double> ratios;
    for (const auto& photo : library.marked) {
        files += photo.files.size();
        const auto peak = renderer.peaks.find(photo.path);
        const render::ExportFootprint::Bytes held =
            peak == renderer.peaks.end() ? render::ExportFootprint::Bytes{} : peak->second;
        if (held.total > largest.total) largest = held;
        platform::json::Json line{{"command", "export"},
                                  {"photo", photo.path.toStdString()},
                                  {"ms", photo.ms},
                                  {"bytes", photo.bytes},
                                  {"peak_bytes", footprintJson(held)},
                                  {"out", photo.files.isEmpty() ? std::string() : photo.files.front().toStdString()}};
        if (!arguments->reference.isEmpty() && !photo.files.isEmpty()) {
            const QString out = photo.files.front();
            const std::optional<double> ratio =
                psnr(out, QDir(arguments->reference).filePath(QFileInfo(out).fileName()));
            line["psnr_db"] = ratio ? decibels(*ratio) : platform::json::Json(nullptr);
            if (ratio) ratios.push_back(*ratio);
        }
        printJson(line);
    }
    const qsizetype exported = qsizetype(library.marked.size());
    const qsizetype failures = arguments->photos.size() - exported;
    const QString notice = session->notice().value_or(QString());
    // Each photo that was not exported is named with the session's reason.
    QSet<QString> exportedPaths;
    for (const auto& photo : library.marked) exportedPaths.insert(photo.path);
    for (const QString& photo : arguments->photos)
        if (!exportedPaths.contains(photo))
            reportFailure("export", photo, notice.isEmpty() ? QStringLiteral("stopped") : notice);
    platform::json::Json summary{
        {"command", "export"},
        {"photos", qint64(exported)},
        {"failures", qint64(failures)},
        {"files", files},
        {"notice", notice.toStdString()},
        {"photos_in_flight", renderer.mostInFlight},
        {"photos_in_flight_average", averageInFlight},
        {"cores_busy", busy},
        {"cores", QThread::idealThreadCount()},
        {"seconds", totalMs / 1000},
        {"ms_per_photo", exported > 0 ? totalMs / double(exported) : 0.0},
        {"peak_rss_bytes", peakResident},
        {"peak_bytes_per_photo", footprintJson(largest)},
        {"rss_growth_per_photo_in_flight", (peakResident - residentAtStart) / std::max(1, renderer.mostInFlight)}};
    if (!arguments->reference.isEmpty()) {
        std::sort(ratios.begin(), ratios.end());
        summary["psnr_compared"] = qint64(ratios.size());
        summary["psnr_min_db"] = ratios.empty() ? platform::json::Json(nullptr) : decibels(ratios.front());
        summary["psnr_median_db"] =
            ratios.empty() ? platform::json::Json(nullptr) : decibels(ratios[ratios.size() / 2]);
    }
    printJson(summary);
    return failures == 0 ? 0 : 1;
}

} // namespace

BOREALITH_BENCH_COMMAND(exportCommand, "export",
                        "export PHOTO… --preset RAW --format jpeg|png|heic|tiff --long-edge N --quality Q "
                        "--policy preserve|removeLocation|removeAll --out DIR [--config FILE.json] [--set KEY=VALUE]… "
                        "[--in-flight N] [--reference DIR]",
                        run);

} // namespace borealith::bench
