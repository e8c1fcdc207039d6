// borealith-bench export PHOTO… --preset RAW --format jpeg|png|heic|tiff --long-edge N --quality Q
//                        --policy preserve|removeLocation|removeAll --out DIR [--config FILE.json]
//                        [--set KEY=VALUE]… [--in-flight N]
// Exports the photos the way the framing workspace's Export button does: one framing session over
// the photos runs its export (metadata read, decode, off-screen render, encode with the metadata
// policy, the batch writer into DIR without replacing anything, framed marks), several photos in
// flight at once, or N (1: one photo at a time). `--set` changes one configuration field or
// option of the preset on top of the configuration. Prints one JSON line per photo (when its
// files were written, since the export started) and a summary with the session's notice, the
// seconds, the milliseconds per photo and the peak resident set size.
#include "BenchCommand.h"
#include "BenchFrameConfiguration.h"
#include "BenchOutput.h"
#include "ExportFlags.h"
#include "FrameSettings.h"

#include "appcore/AppPreferences.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FramePreset.h"
#include "framemodel/FrameRecipeStore.h"
#include "framing/ExportMemoryBudget.h"
#include "framing/FolderExportPanels.h"
#include "framing/FramingSession.h"
#include "framing/PhotoFileLibrary.h"
#include "platform/defaults/UserDefaults.h"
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

#include <cstdio>
#include <exception>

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
};

constexpr const char* kUsage = "usage: borealith-bench export PHOTO… --preset RAW --format jpeg|png|heic|tiff "
                               "--long-edge N --quality Q --policy preserve|removeLocation|removeAll --out DIR "
                               "[--config FILE.json] [--set KEY=VALUE]… [--in-flight N]\n";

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
    // N photos in flight decode N - 2 at once (one renders, one encodes), at least one.
    const int decodeSlots = arguments->inFlight > 0
        ? std::max(1, arguments->inFlight - framing::StandardFramingRenderer::kPhotosBeyondDecodes)
        : 0;
    framing::StandardFramingRenderer renderer(decodeSlots, arguments->inFlight);
    auto session = framing::FramingSession::create(
        {library, preferences, recipes},
        {renderer, panels.panels(), render::ShareFileWriter::shared(), platform::Clock::system(),
         render::ExportFileWriter::standard()},
        library.ids(), library.ids().front());
    session->setConfiguration(*configuration);
    session->setExportSettings(arguments->exportSettings);

    const int photosInFlight = framing::photosWithinBudget(arguments->exportSettings, library.ids(), library,
                                                           renderer.photosInFlight());
    QEventLoop loop;
    clock.start();
    session->startExport(false);
    platform::ObservationToken finished([&] {
        if (!session->isExporting()) loop.quit();
    });
    if (session->isExporting()) loop.exec();
    const double totalMs = double(clock.nsecsElapsed()) / 1e6;

    qint64 files = 0;
    for (const auto& photo : library.marked) {
        files += photo.files.size();
        printJson({{"command", "export"},
                   {"photo", photo.path.toStdString()},
                   {"ms", photo.ms},
                   {"bytes", photo.bytes},
                   {"out", photo.files.isEmpty() ? std::string() : photo.files.front().toStdString()}});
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
    printJson({{"command", "export"},
               {"photos", qint64(exported)},
               {"failures", qint64(failures)},
               {"files", files},
               {"notice", notice.toStdString()},
               {"photos_in_flight", photosInFlight},
               {"seconds", totalMs / 1000},
               {"ms_per_photo", exported > 0 ? totalMs / double(exported) : 0.0},
               {"peak_rss_bytes", peakResidentBytes()}});
    return failures == 0 ? 0 : 1;
}

} // namespace

BOREALITH_BENCH_COMMAND(exportCommand, "export",
                        "export PHOTO… --preset RAW --format jpeg|png|heic|tiff --long-edge N --quality Q "
                        "--policy preserve|removeLocation|removeAll --out DIR [--config FILE.json] [--set KEY=VALUE]… "
                        "[--in-flight N]",
                        run);

} // namespace borealith::bench
