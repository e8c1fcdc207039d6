// borealith-bench export PHOTO… --preset RAW --format jpeg|png|heic|tiff --long-edge N --quality Q
//                        --policy preserve|removeLocation|removeAll --out DIR [--config FILE.json]
// Runs the app's framed-photo export (decode through the image loader, off-screen render, encode
// with the metadata policy) for each photo and writes the files into DIR without replacing
// anything. Prints one JSON line per photo and a summary with the milliseconds per photo and
// the peak resident set size.
#include "BenchCommand.h"
#include "BenchFrameConfiguration.h"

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
    framemodel::ExportConfiguration settings;
    QString out;
    QString config;
};

std::optional<ExportArguments> parse(const QStringList& arguments)
{
    ExportArguments parsed;
    parsed.settings.longEdge = 3840;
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
            if (ok) parsed.settings.format = *format;
        } else if (a == QLatin1String("--policy") && hasValue) {
            const auto policy = framemodel::fromRawValue<framemodel::MetadataExportPolicy>(arguments[++i]);
            ok = policy.has_value();
            if (ok) parsed.settings.metadataPolicy = *policy;
        } else if (a == QLatin1String("--long-edge") && hasValue) {
            parsed.settings.longEdge = arguments[++i].toLongLong(&ok);
        } else if (a == QLatin1String("--quality") && hasValue) {
            parsed.settings.quality = arguments[++i].toDouble(&ok);
            ok = ok && parsed.settings.quality >= 0 && parsed.settings.quality <= 1;
        } else if (a == QLatin1String("--out") && hasValue) {
            parsed.out = arguments[++i];
        } else if (a == QLatin1String("--config") && hasValue) {
            parsed.config = arguments[++i];
        } else if (!a.startsWith(QLatin1String("--"))) {
            parsed.photos.append(a);
        } else {
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if (parsed.photos.isEmpty() || parsed.out.isEmpty()) return std::nullopt;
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
            std::fprintf(stderr, "export: %s: %s\n", qPrintable(photo.filename), error.what());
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
        std::fprintf(stderr,
                     "usage: borealith-bench export PHOTO… --preset RAW --format jpeg|png|heic|tiff "
                     "--long-edge N --quality Q --policy preserve|removeLocation|removeAll --out DIR "
                     "[--config FILE.json]\n");
        return 2;
    }
    auto configuration = readFrameConfiguration(arguments->config, "export");
    if (!configuration) return 1;
    configuration->preset = arguments->preset;
    if (!QDir().mkpath(arguments->out)) return 1;

    QElapsedTimer total;
    total.start();
    framemodel::bundledFontRegistration();

    int failures = 0;
    QElapsedTimer timer;
    for (const QString& path : arguments->photos) {
        timer.restart();
        const library::PhotoAsset photo = library::PhotoMetadataReader::readAsset(path);
        const std::optional<render::RenderedExport> file = exportOne(photo, *configuration, arguments->settings);
        const double exportMs = double(timer.nsecsElapsed()) / 1e6;
        if (!file) {
            ++failures;
            continue;
        }
        QString written;
        try {
            written = render::writeExportWithoutReplacing(file->filename, arguments->out, file->data);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "export: %s\n", error.what());
            ++failures;
            continue;
        }
        std::printf("{\"command\":\"export\",\"photo\":\"%s\",\"ms\":%.3f,\"bytes\":%lld,\"out\":\"%s\"}\n",
                    qPrintable(path), exportMs, qint64(file->data.size()), qPrintable(written));
    }
    const double totalMs = double(total.nsecsElapsed()) / 1e6;
    const qsizetype exported = arguments->photos.size() - failures;
    std::printf("{\"command\":\"export\",\"photos\":%lld,\"failures\":%d,\"ms_per_photo\":%.3f,"
                "\"peak_rss_bytes\":%lld}\n",
                qint64(exported), failures, exported > 0 ? totalMs / double(exported) : 0.0, peakResidentBytes());
    return failures == 0 ? 0 : 1;
}

} // namespace

BOREALITH_BENCH_COMMAND(exportCommand, "export",
                        "export PHOTO… --preset RAW --format jpeg|png|heic|tiff --long-edge N --quality Q "
                        "--policy preserve|removeLocation|removeAll --out DIR [--config FILE.json]",
                        run);

} // namespace borealith::bench
