// borealith-bench export PHOTO… --preset RAW --format jpeg|png|heic|tiff --long-edge N --quality Q
//                        --policy preserve|removeLocation|removeAll --out DIR [--config FILE.json]
//                        [--set KEY=VALUE]…
// Runs the app's framed-photo export (decode through the image loader, off-screen render, encode
// with the metadata policy) for each photo and writes the files into DIR without replacing
// anything. `--set` changes one configuration field or option of the preset on top of the
// configuration. Prints one JSON line per photo and a summary with the milliseconds per photo
// and the peak resident set size.
#include "BenchCommand.h"
#include "BenchFrameConfiguration.h"
#include "BenchOutput.h"
#include "FrameSettings.h"

#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FramePreset.h"
#include "library/PhotoMetadataReader.h"
#include "platform/files/FileIO.h"
#include "platform/json/Json.h"
#include "render/ExportFileWriting.h"
#include "render/FramedPhotoExport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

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
};

constexpr const char* kUsage = "usage: borealith-bench export PHOTO… --preset RAW --format jpeg|png|heic|tiff "
                               "--long-edge N --quality Q --policy preserve|removeLocation|removeAll --out DIR "
                               "[--config FILE.json] [--set KEY=VALUE]…\n";

std::optional<ExportArguments> parse(const QStringList& arguments)
{
    ExportArguments parsed;
    parsed.exportSettings.longEdge = 3840;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        bool ok = true;
        if (a == QLatin1String("--preset") && hasValue) {
            const auto preset = framemodel::framePresetFromRawValue(arguments[++i]);
            ok = preset.has_value();
            if (ok) parsed.preset = *preset;
        } else if (a == QLatin1String("--format") && hasValue) {
            // The stored raw values are upper case ("JPEG"); the command line takes either case.
            const auto format = framemodel::fromRawValue<framemodel::ExportFormat>(arguments[++i].toUpper());
            ok = format.has_value();
            if (ok) parsed.exportSettings.format = *format;
        } else if (a == QLatin1String("--policy") && hasValue) {
            const auto policy = framemodel::fromRawValue<framemodel::MetadataExportPolicy>(arguments[++i]);
            ok = policy.has_value();
            if (ok) parsed.exportSettings.metadataPolicy = *policy;
        } else if (a == QLatin1String("--long-edge") && hasValue) {
            parsed.exportSettings.longEdge = arguments[++i].toLongLong(&ok);
        } else if (a == QLatin1String("--quality") && hasValue) {
            parsed.exportSettings.quality = arguments[++i].toDouble(&ok);
            ok = ok && parsed.exportSettings.quality >= 0 && parsed.exportSettings.quality <= 1;
        } else if (a == QLatin1String("--out") && hasValue) {
            parsed.out = arguments[++i];
        } else if (a == QLatin1String("--config") && hasValue) {
            parsed.config = arguments[++i];
        } else if (a == QLatin1String("--set") && hasValue) {
            parsed.settings.append(arguments[++i]);
        } else if (!a.startsWith(QLatin1String("--"))) {
            parsed.photos.append(a);
        } else {
            reportFailure("export", a,
                          hasValue ? QStringLiteral("unexpected argument") : QStringLiteral("needs a value"));
            return std::nullopt;
        }
        if (!ok) {
            reportFailure("export", a, QStringLiteral("bad value %1").arg(arguments[i]));
            return std::nullopt;
        }
    }
    if (parsed.photos.isEmpty() || parsed.out.isEmpty()) {
        std::fprintf(stderr, "export: at least one PHOTO and --out are required\n");
        return std::nullopt;
    }
    return parsed;
}

// The app registers its fonts once, at launch, while the user works: here the registration runs
// alongside the first decode, and the render waits for it.
render::ExportSourceLoader loadThenWaitForFonts()
{
    return [](library::PhotoAsset photo, int decodeSize,
              platform::CancellationToken token) -> QCoro::Task<std::optional<QImage>> {
        const render::ExportSourceLoader standard = render::standardExportSourceLoader();
        auto load = standard(std::move(photo), decodeSize, token);
        std::optional<QImage> image = co_await std::move(load);
        framemodel::waitForBundledFonts();
        co_return image;
    };
}

// Runs one export to its end on a nested event loop.
std::optional<render::RenderedExport> exportOne(const library::PhotoAsset& photo,
                                                const framemodel::FrameConfiguration& configuration,
                                                const framemodel::ExportConfiguration& settings)
{
    QEventLoop loop;
    std::optional<render::RenderedExport> result;
    bool done = false;
    auto run = [&]() -> QCoro::Task<void> {
        try {
            auto job = render::renderFramedExport(photo, configuration, settings, {}, loadThenWaitForFonts());
            result = co_await std::move(job);
        } catch (const std::exception& error) {
            reportFailure("export", photo.fileURL ? photo.fileURL->toLocalFile() : photo.filename,
                          QString::fromUtf8(error.what()));
        }
        done = true;
        loop.quit();
    };
    auto task = run();
    if (!done) loop.exec();
    return result;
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

    QElapsedTimer total;
    total.start();
    framemodel::bundledFontRegistration();

    int failures = 0;
    QElapsedTimer timer;
    for (const QString& path : arguments->photos) {
        timer.restart();
        const library::PhotoAsset photo = library::PhotoMetadataReader::readAsset(path);
        const std::optional<render::RenderedExport> file = exportOne(photo, *configuration, arguments->exportSettings);
        const double exportMs = double(timer.nsecsElapsed()) / 1e6;
        if (!file) {
            ++failures;
            continue;
        }
        QString written;
        try {
            written = render::writeExportWithoutReplacing(file->filename, arguments->out, file->data);
        } catch (const std::exception& error) {
            reportFailure("export", QDir(arguments->out).filePath(file->filename), QString::fromUtf8(error.what()));
            ++failures;
            continue;
        }
        printJson({{"command", "export"},
                   {"photo", path.toStdString()},
                   {"ms", exportMs},
                   {"bytes", qint64(file->data.size())},
                   {"out", written.toStdString()}});
    }
    const double totalMs = double(total.nsecsElapsed()) / 1e6;
    const qsizetype exported = arguments->photos.size() - failures;
    printJson({{"command", "export"},
               {"photos", qint64(exported)},
               {"failures", failures},
               {"ms_per_photo", exported > 0 ? totalMs / double(exported) : 0.0},
               {"peak_rss_bytes", peakResidentBytes()}});
    return failures == 0 ? 0 : 1;
}

} // namespace

BOREALITH_BENCH_COMMAND(exportCommand, "export",
                        "export PHOTO… --preset RAW --format jpeg|png|heic|tiff --long-edge N --quality Q "
                        "--policy preserve|removeLocation|removeAll --out DIR [--config FILE.json] [--set KEY=VALUE]…",
                        run);

} // namespace borealith::bench
