// borealith-bench render PHOTO --preset RAW|all --long-edge N --out PATH [--config FILE.json] [--layout FILE.json]
//                        [--set KEY=VALUE]… [--repeat N] [--cold] [--strip-fill GROUP|all]
// Renders the framed composition of PHOTO off screen at the export's canvas size and writes it
// as PNG. With `--preset all` PATH is a folder that receives one "<preset>.png" per preset (and
// "<preset>.json" layouts when --layout names a folder). `--set` changes one configuration
// field or option of the preset on top of the configuration. Prints one JSON line per render
// with the layout and paint times (the medians of N runs with --repeat) and `first_ms`, the
// layout and paint of the first run: in a fresh process with one preset, what a user's first
// preview of it costs; `cpu_ms` and `first_cpu_ms` are the same in CPU time of the whole
// process. Before timing, the process does what the app does at launch (the painting warm-up,
// "warm_up": "launch"); --cold leaves it out ("warm_up": "none").
// --strip-fill also times the template strip's first fill of a frame category (or of each in
// the strip's order), after the renders: one JSON line per category with the time from the
// request to the first and to the last cell's preview, the strip's pause before drawing left out.
#include "BenchCommand.h"
#include "BenchFrameConfiguration.h"
#include "BenchOutput.h"
#include "FrameSettings.h"
#include "StripFillTiming.h"

#include "composition/FrameCompositionView.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FramePreset.h"
#include "framemodel/RawValue.h"
#include "framing/FramingSession.h"
#include "library/PhotoMetadataReader.h"
#include "platform/files/FileIO.h"
#include "platform/imageio/ImageSource.h"
#include "platform/json/Json.h"
#include "platform/tasks/PaintingPool.h"
#include "render/FrameCanvasSize.h"
#include "render/PaintingWarmUp.h"
#include "view/LayoutDump.h"
#include "view/View.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <future>
#include <vector>

namespace borealith::bench {

namespace {

using framemodel::FramePreset;

struct RenderArguments {
    QString photo;
    QString preset;
    qint64 longEdge = 0;
    QString out;
    QString config;
    QString layout;
    QStringList settings;
    int repeat = 1; // layout and paint this many times; the medians are reported
    bool cold = false; // without the app's launch warm-up
    double warmUpMs = 0; // how long the warm-up took here (measured, not an argument)
    QString stripFill; // a frame category, "all", or empty for none
};

constexpr const char* kUsage = "usage: borealith-bench render PHOTO --preset RAW|all --long-edge N --out PATH "
                               "[--config FILE.json] [--layout FILE.json] [--set KEY=VALUE]… [--repeat N] [--cold] "
                               "[--strip-fill GROUP|all]\n";

// The arguments, or nothing after naming what is wrong with them.
std::optional<RenderArguments> parse(const QStringList& arguments)
{
    RenderArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == QLatin1String("--preset") && hasValue)
            parsed.preset = arguments[++i];
        else if (a == QLatin1String("--long-edge") && hasValue)
            parsed.longEdge = arguments[++i].toLongLong();
        else if (a == QLatin1String("--out") && hasValue)
            parsed.out = arguments[++i];
        else if (a == QLatin1String("--config") && hasValue)
            parsed.config = arguments[++i];
        else if (a == QLatin1String("--layout") && hasValue)
            parsed.layout = arguments[++i];
        else if (a == QLatin1String("--set") && hasValue)
            parsed.settings.append(arguments[++i]);
        else if (a == QLatin1String("--repeat") && hasValue)
            parsed.repeat = arguments[++i].toInt();
        else if (a == QLatin1String("--cold"))
            parsed.cold = true;
        else if (a == QLatin1String("--strip-fill") && hasValue)
            parsed.stripFill = arguments[++i];
        else if (!a.startsWith(QLatin1String("--")) && parsed.photo.isEmpty())
            parsed.photo = a;
        else {
            reportFailure("render", a,
                          hasValue || !a.startsWith(QLatin1String("--")) ? QStringLiteral("unexpected argument")
                                                                         : QStringLiteral("needs a value"));
            return std::nullopt;
        }
    }
    if (parsed.photo.isEmpty() || parsed.preset.isEmpty() || parsed.out.isEmpty()) {
        std::fprintf(stderr, "render: PHOTO, --preset and --out are required\n");
        return std::nullopt;
    }
    if (parsed.repeat < 1 || parsed.repeat > 1000) {
        std::fprintf(stderr, "render: --repeat must be a whole number from 1 to 1000\n");
        return std::nullopt;
    }
    // The canvas is painted in one image: keep it inside what QImage can hold.
    if (parsed.longEdge < 1 || parsed.longEdge > 16384) {
        std::fprintf(stderr, "render: --long-edge must be a whole number from 1 to 16384\n");
        return std::nullopt;
    }
    return parsed;
}

bool writePng(const QImage& image, const QString& path, QString* error)
{
    if (image.isNull()) {
        *error = QStringLiteral("the canvas could not be painted");
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    return platform::files::writeAtomically(path, png, error);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The CPU time of the whole process so far, every thread's: a render's helper threads count, and
// on a busy machine it is steadier than the time on the clock.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool renderOne(const RenderArguments& arguments, const QImage& image, const photo::PhotoAsset& photo,
               framemodel::FrameConfiguration configuration, FramePreset preset, const QString& outPath,
               const QString& layoutPath)
{
    configuration.preset = preset;
    const framemodel::FrameTemplateOptions options = configuration.options(preset);
    render::FrameShape shape{preset,
                             configuration.ratio,
                             configuration.customRatioWidth,
                             configuration.customRatioHeight,
                             &options,
                             framemodel::canvasPhotoFacts(configuration, photo)};
    const QSize canvas = render::frameCanvasSize(image.size(), shape, arguments.longEdge);

    composition::FrameCompositionView view;
    view.image = image;
    view.photo = photo;
    view.configuration = configuration;
    std::vector<double> layoutTimes, paintTimes, cpuTimes;
    view::LayoutResult layout;
    QImage framed;
    // Measured where the app paints frames, on the painting pool (see PaintingPool.h).
    auto measure = [&] {
        for (int run = 0; run < arguments.repeat; ++run) {
            const double cpuBefore = processCpuMs();
            QElapsedTimer timer;
            timer.start();
            const view::Node body = view.body();
            layout = view::layout(body, QSizeF(canvas));
            layoutTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            // The layout just timed is the one painted: the paint time holds no second layout.
            framed = view::renderLayout(layout);
            paintTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            cpuTimes.push_back(processCpuMs() - cpuBefore);
        }
    };
    std::promise<void> measured;
    platform::paintingPool().start([&] {
        try {
            measure();
            measured.set_value();
        } catch (...) {
            measured.set_exception(std::current_exception());
        }
    });
    measured.get_future().get();
    const double layoutMs = median(layoutTimes);
    const double paintMs = median(paintTimes);

    QString error;
    if (!writePng(framed, outPath, &error)) {
        reportFailure("render", outPath, error);
        return false;
    }
    if (!layoutPath.isEmpty()) {
        const std::string dump = platform::json::dump(view::layoutDump(layout), 2);
        if (!platform::files::writeAtomically(layoutPath, QByteArray::fromStdString(dump), &error)) {
            reportFailure("render", layoutPath, error);
            return false;
        }
    }
    printJson({{"command", "render"},
               {"preset", framemodel::rawValueOf(preset).toStdString()},
               {"width", canvas.width()},
               {"height", canvas.height()},
               {"layout_ms", layoutMs},
               {"paint_ms", paintMs},
               {"first_ms", layoutTimes.front() + paintTimes.front()},
               {"cpu_ms", median(cpuTimes)},
               {"first_cpu_ms", cpuTimes.front()},
               {"runs", arguments.repeat},
               {"warm_up", arguments.cold ? "none" : "launch"},
               {"warm_up_ms", arguments.warmUpMs},
               {"out", outPath.toStdString()}});
    return true;
}

// The strip draws from the session's source image, decoded at the size a framing session asks.
bool reportStripFills(const RenderArguments& arguments, const photo::PhotoAsset& photo,
                      const framemodel::FrameConfiguration& configuration,
                      const std::vector<framemodel::FrameTemplateGroup>& groups)
{
    const auto source =
        platform::ImageSource::thumbnail(arguments.photo, framing::FramingSession::kSourceImagePixelSize);
    QTemporaryDir cacheRoot;
    if (!source || source->isNull() || !cacheRoot.isValid()) {
        reportFailure("render", arguments.photo, QStringLiteral("cannot be decoded for the template strip"));
        return false;
    }
    for (const StripFill& fill : timeStripFills(*source, photo, configuration, groups, cacheRoot.path())) {
        printJson({{"command", "render"},
                   {"strip_fill", framemodel::rawValueOf(fill.group).toStdString()},
                   {"cells", fill.cells},
                   {"drawn", fill.drawn},
                   {"first_cell_ms", fill.firstCellMs},
                   {"fill_ms", fill.fillMs},
                   {"source_long_edge", std::max(source->width(), source->height())},
                   {"warm_up", arguments.cold ? "none" : "launch"},
                   {"warm_up_ms", arguments.warmUpMs}});
    }
    return true;
}

int run(const QStringList& rawArguments)
{
    auto arguments = parse(rawArguments);
    if (!arguments) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    std::vector<FramePreset> presets;
    const bool all = arguments->preset == QLatin1String("all");
    if (all) {
        presets.assign(framemodel::kAllFramePresets.begin(), framemodel::kAllFramePresets.end());
    } else if (const auto preset = framemodel::framePresetFromRawValue(arguments->preset)) {
        presets.push_back(*preset);
    } else {
        reportFailure("render", arguments->preset, QStringLiteral("unknown preset"));
        return 2;
    }
    std::vector<framemodel::FrameTemplateGroup> stripGroups;
    if (arguments->stripFill == QLatin1String("all")) {
        for (const auto& [group, name] : platform::json::EnumTraits<framemodel::FrameTemplateGroup>::values)
            stripGroups.push_back(group);
    } else if (!arguments->stripFill.isEmpty()) {
        const auto group = stripGroupFromName(arguments->stripFill);
        if (!group) {
            reportFailure("render", arguments->stripFill, QStringLiteral("unknown template category"));
            return 2;
        }
        stripGroups.push_back(*group);
    }
    auto configuration = readFrameConfiguration(arguments->config, "render");
    if (!configuration) return 1;
    for (const FramePreset preset : presets) {
        if (const auto error = applyFrameSettings(*configuration, preset, arguments->settings)) {
            std::fprintf(stderr, "render: %s\n", qPrintable(*error));
            return 2;
        }
    }

    // Decode at the canvas' long edge: the photo is never drawn larger than that.
    const auto image = platform::ImageSource::thumbnail(arguments->photo, int(arguments->longEdge));
    if (!image || image->isNull()) {
        reportFailure("render", arguments->photo, QStringLiteral("cannot be decoded"));
        return 1;
    }
    const photo::PhotoAsset photo = library::PhotoMetadataReader::readAsset(arguments->photo);

    if (all && !prepareOutputFolder(arguments->out, "render")) return 1;
    if (all && !arguments->layout.isEmpty() && !prepareOutputFolder(arguments->layout, "render")) return 1;

    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    if (!arguments->cold) {
        QElapsedTimer warmUp;
        warmUp.start();
        render::paintingWarmUp().waitForFinished();
        arguments->warmUpMs = double(warmUp.nsecsElapsed()) / 1e6;
    }

    bool ok = true;
    for (const FramePreset preset : presets) {
        const QString name = framemodel::rawValueOf(preset);
        const QString outPath = all ? QDir(arguments->out).filePath(name + QStringLiteral(".png")) : arguments->out;
        QString layoutPath = arguments->layout;
        if (all && !layoutPath.isEmpty()) layoutPath = QDir(layoutPath).filePath(name + QStringLiteral(".json"));
        ok = renderOne(*arguments, *image, photo, *configuration, preset, outPath, layoutPath) && ok;
    }
    if (!stripGroups.empty()) ok = reportStripFills(*arguments, photo, *configuration, stripGroups) && ok;
    return ok ? 0 : 1;
}

} // namespace

BOREALITH_BENCH_COMMAND(render, "render",
                        "render PHOTO --preset RAW|all --long-edge N --out PATH [--config FILE.json] "
                        "[--layout FILE.json] [--set KEY=VALUE]… [--repeat N] [--cold] [--strip-fill GROUP|all]",
                        run);

} // namespace borealith::bench
