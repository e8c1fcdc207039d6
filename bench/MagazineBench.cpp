// borealith-bench magazine PHOTO… --out DIR [--template RAW|all] [--ratio RAW|all]
//                          [--format jpeg|png|heic|tiff] [--long-edge N] [--quality Q]
//                          [--policy preserve|removeLocation|removeAll] [--config FILE.json]
// Runs the app's magazine cover export (decode, cover render, encode with the metadata policy)
// for every photo, cover template and output ratio asked for (all of them by default), and
// writes each file into DIR as "<template>-<ratio>-<export name>" without replacing anything.
// --config starts from a stored magazine configuration, whose template and ratio the flags
// replace. Prints one JSON line per cover and a summary with the median milliseconds per cover
// and the peak resident set size.
#include "BenchCommand.h"
#include "BenchOutput.h"
#include "ExportFlags.h"

#include "framemodel/BundledFontRegistry.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/RawValue.h"
#include "library/PhotoMetadataReader.h"
#include "platform/files/FileIO.h"
#include "platform/json/Json.h"
#include "render/ExportFileWriting.h"
#include "render/FramedPhotoExport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

namespace borealith::bench {

namespace {

using framemodel::MagazineOutputRatio;
using framemodel::MagazineTemplate;

// The app registers its fonts once, at launch, while the user works: this loader decodes like
// the app's and waits for that registration after the first decode.
render::ExportSourceLoader loadThenWaitForFonts()
{
    // The photo and the token are taken by value, so the coroutine frame owns them while the
    // decode is suspended; the lambda itself captures nothing that could go out of scope.
    return [](photo::PhotoAsset photo, int decodeSize,
              platform::CancellationToken token) -> QCoro::Task<std::optional<QImage>> {
        // Held as a named local so that the callable stays alive in this frame until the decode it
        // started has finished.
        const render::ExportSourceLoader standard = render::standardExportSourceLoader();
        auto load = standard(std::move(photo), decodeSize, token);
        std::optional<QImage> image = co_await std::move(load);
        // A blocking wait, not a co_await: the thread that resumed here stops until the fonts are
        // registered. Decoding comes first so that the two overlap, and whatever registration time
        // is left counts towards the cover being timed.
        framemodel::waitForBundledFonts();
        co_return image;
    };
}

// Runs one cover export to its end on a nested event loop; none, with the failure reported, when
// it throws.
std::optional<render::RenderedExport> exportCover(const photo::PhotoAsset& photo, const QString& path,
                                                  const framemodel::MagazineConfiguration& magazine,
                                                  const framemodel::ExportConfiguration& settings)
{
    QEventLoop loop;
    std::optional<render::RenderedExport> result;
    bool done = false;
    // The closure and the locals it refers to must outlive the coroutine, which reads them again
    // after each suspension; waiting below before returning ensures that.
    auto run = [&]() -> QCoro::Task<void> {
        try {
            auto job = render::renderMagazineExport(photo, magazine, {}, settings, {}, loadThenWaitForFonts());
            result = co_await std::move(job);
        } catch (const std::exception& error) {
            // The error ends inside the coroutine, so the lines that release the waiting loop
            // still run, and `result` stays empty to tell the caller.
            reportFailure("magazine", path, QString::fromUtf8(error.what()));
        }
        // Set before quit() because quitting a loop that is not running yet has no effect; the
        // flag is what records an early finish.
        done = true;
        loop.quit();
    };
    // The task starts running at the call. If it finishes without suspending, exec() would wait
    // for a quit that has already happened, so the loop is entered only while the work is pending.
    auto task = run();
    if (!done) loop.exec();
    return result;
}

template <class E>
std::vector<E> everyCase()
{
    const auto cases = framemodel::allCasesOf<E>();
    return {cases.begin(), cases.end()};
}

// The lists start out with every case, so leaving out --template or --ratio means the same as
// passing "all". An empty `config` means a default configuration.
struct MagazineArguments {
    QStringList photos;
    std::vector<MagazineTemplate> templates = everyCase<MagazineTemplate>();
    std::vector<MagazineOutputRatio> ratios = everyCase<MagazineOutputRatio>();
    framemodel::ExportConfiguration exportSettings;
    QString out;
    QString config;
};

// Printed when parsing fails. The command's registration at the end repeats these flags, so a new
// flag has to be added in both places.
constexpr const char* kUsage =
    "usage: borealith-bench magazine PHOTO… --out DIR [--template RAW|all] [--ratio RAW|all] "
    "[--format jpeg|png|heic|tiff] [--long-edge N] [--quality Q] [--policy preserve|removeLocation|removeAll] "
    "[--config FILE.json]\n";

// "all" or one raw value.
template <class E>
bool parseChoice(const QString& text, std::vector<E>& into)
{
    if (text == QLatin1String("all")) {
        into = everyCase<E>();
        return true;
    }
    const std::optional<E> value = framemodel::fromRawValue<E>(text);
    // Replaces the list and does not add to it: of two --ratio flags the last one counts. An
    // unknown value leaves the list as it was and returns false.
    if (value) into = {*value};
    return value.has_value();
}

std::optional<MagazineArguments> parse(const QStringList& arguments)
{
    MagazineArguments parsed;
    // Set before the flags are walked, so --format and --long-edge can override them.
    parsed.exportSettings.format = framemodel::ExportFormat::png;
    parsed.exportSettings.longEdge = 3840;
    // The callback gives two answers: its return value says whether the flag is known, `ok`
    // whether its value was accepted. Flags not matched here go on to the export flags shared
    // through parseExportFlag.
    const bool good =
        walkArguments("magazine", arguments, parsed.photos, [&](const QString& flag, const QString& value, bool& ok) {
            if (flag == QLatin1String("--template"))
                ok = parseChoice(value, parsed.templates);
            else if (flag == QLatin1String("--ratio"))
                ok = parseChoice(value, parsed.ratios);
            else if (flag == QLatin1String("--out"))
                parsed.out = value;
            else if (flag == QLatin1String("--config"))
                parsed.config = value;
            else
                return parseExportFlag(flag, value, parsed.exportSettings, ok);
            return true;
        });
    if (!good) return std::nullopt;
    if (parsed.photos.isEmpty() || parsed.out.isEmpty()) {
        std::fprintf(stderr, "magazine: at least one PHOTO and --out are required\n");
        return std::nullopt;
    }
    return parsed;
}

// An empty path gives the defaults; no value means a failure that has already been reported, so
// the caller only has to exit.
std::optional<framemodel::MagazineConfiguration> readMagazineConfiguration(const QString& path)
{
    if (path.isEmpty()) return framemodel::MagazineConfiguration{};
    const auto bytes = platform::files::readFile(path, qint64(1) << 24);
    if (!bytes) {
        reportFailure("magazine", path, QStringLiteral("cannot be read"));
        return std::nullopt;
    }
    // Covers both malformed JSON and JSON that does not convert to a configuration.
    try {
        return platform::json::Json::parse(bytes->toStdString()).get<framemodel::MagazineConfiguration>();
    } catch (const std::exception& error) {
        reportFailure("magazine", path, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

// Sorts its own copy. For 40, 10, 30, 20 `mid` is 2 and the result is (20 + 30) / 2 = 25; for 30,
// 10, 20 it is 20. The empty case, when no cover succeeded, must return early because there is no
// element to read.
double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Exits with 2 for bad arguments, with 1 for an unusable configuration or output folder or when
// any cover failed, and otherwise with 0.
int run(const QStringList& rawArguments)
{
    const auto arguments = parse(rawArguments);
    if (!arguments) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const auto stored = readMagazineConfiguration(arguments->config);
    if (!stored) return 1;
    if (!prepareOutputFolder(arguments->out, "magazine")) return 1;
    // Not waited for here: the source loader does that during an export.
    framemodel::bundledFontRegistration();

    int failures = 0;
    std::vector<double> times;
    QElapsedTimer timer;
    for (const QString& path : arguments->photos) {
        const photo::PhotoAsset photo = library::PhotoMetadataReader::readAsset(path);
        for (const MagazineTemplate templ : arguments->templates) {
            for (const MagazineOutputRatio ratio : arguments->ratios) {
                // A fresh copy for each cover. The loops set template and ratio every time, so
                // only the other stored fields carry through.
                framemodel::MagazineConfiguration magazine = *stored;
                magazine.templ = templ;
                magazine.outputRatio = ratio;
                timer.restart();
                const auto file = exportCover(photo, path, magazine, arguments->exportSettings);
                // Read before the file is written, so disk time is left out; 2,500,000 ns gives
                // 2.5 ms.
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                if (!file) {
                    // exportCover has already reported the reason, so this only counts it.
                    ++failures;
                    continue;
                }
                const QString name =
                    framemodel::rawValueOf(templ) + u'-' + framemodel::rawValueOf(ratio) + u'-' + file->filename;
                QString written;
                try {
                    // The returned path, not `name`, is what gets printed as the file's location.
                    written = render::writeExportWithoutReplacing(name, arguments->out, file->data);
                } catch (const std::exception& error) {
                    reportFailure("magazine", QDir(arguments->out).filePath(name), QString::fromUtf8(error.what()));
                    ++failures;
                    continue;
                }
                // Reached only once the file is written, so covers and failures add up to photos ×
                // templates × ratios: 2 × 3 × 4 = 24 with one failure gives 23 covers and exit
                // code 1.
                times.push_back(ms);
                printJson({{"command", "magazine"},
                           {"photo", path.toStdString()},
                           {"template", framemodel::rawValueOf(templ).toStdString()},
                           {"ratio", framemodel::rawValueOf(ratio).toStdString()},
                           {"ms", ms},
                           {"bytes", qint64(file->data.size())},
                           {"out", written.toStdString()}});
            }
        }
    }
    printJson({{"command", "magazine"},
               {"covers", qint64(times.size())},
               {"failures", failures},
               {"median_ms_per_cover", median(times)},
               {"peak_rss_bytes", peakResidentBytes()}});
    return failures == 0 ? 0 : 1;
}

} // namespace

BOREALITH_BENCH_COMMAND(magazineCommand, "magazine",
                        "magazine PHOTO… --out DIR [--template RAW|all] [--ratio RAW|all] "
                        "[--format jpeg|png|heic|tiff] [--long-edge N] [--quality Q] "
                        "[--policy preserve|removeLocation|removeAll] [--config FILE.json]",
                        run);

} // namespace borealith::bench
