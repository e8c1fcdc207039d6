// borealith-bench render PHOTO --preset RAW|all --long-edge N --out PATH [--config FILE.json] [--layout FILE.json]
//                        [--set KEY=VALUE]… [--repeat N]
// Renders the framed composition of PHOTO off screen at the export's canvas size and writes it
// as PNG. With `--preset all` PATH is a folder that receives one "<preset>.png" per preset (and
// "<preset>.json" layouts when --layout names a folder). `--set` changes one configuration
// field or option of the preset on top of the configuration. Prints one JSON line per render
// with the layout and paint times (the medians of N runs with --repeat).
#include "BenchCommand.h"
#include "BenchFrameConfiguration.h"
#include "BenchOutput.h"
#include "FrameSettings.h"

#include "composition/FrameCompositionView.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FramePreset.h"
#include "framemodel/RawValue.h"
#include "library/PhotoMetadataReader.h"
#include "platform/files/FileIO.h"
#include "platform/imageio/ImageSource.h"
#include "platform/json/Json.h"
#include "platform/tasks/PaintingPool.h"
#include "render/FrameCanvasSize.h"
#include "view/LayoutDump.h"
#include "view/View.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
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
};

constexpr const char* kUsage = "usage: borealith-bench render PHOTO --preset RAW|all --long-edge N --out PATH "
                               "[--config FILE.json] [--layout FILE.json] [--set KEY=VALUE]… [--repeat N]\n";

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
    std::vector<double> layoutTimes, paintTimes;
    view::LayoutResult layout;
    QImage framed;
    // Measured where the app paints frames, on the painting pool (see PaintingPool.h).
    auto measure = [&] {
        for (int run = 0; run < arguments.repeat; ++run) {
            QElapsedTimer timer;
            timer.start();
            const view::Node body = view.body();
            layout = view::layout(body, QSizeF(canvas));
            layoutTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            // The layout just timed is the one painted: the paint time holds no second layout.
            framed = view::renderLayout(layout);
            paintTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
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
               {"runs", arguments.repeat},
               {"out", outPath.toStdString()}});
    return true;
}

int run(const QStringList& rawArguments)
{
    const auto arguments = parse(rawArguments);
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

    bool ok = true;
    for (const FramePreset preset : presets) {
        const QString name = framemodel::rawValueOf(preset);
        const QString outPath = all ? QDir(arguments->out).filePath(name + QStringLiteral(".png")) : arguments->out;
        QString layoutPath = arguments->layout;
        if (all && !layoutPath.isEmpty()) layoutPath = QDir(layoutPath).filePath(name + QStringLiteral(".json"));
        ok = renderOne(*arguments, *image, photo, *configuration, preset, outPath, layoutPath) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace

BOREALITH_BENCH_COMMAND(render, "render",
                        "render PHOTO --preset RAW|all --long-edge N --out PATH [--config FILE.json] "
                        "[--layout FILE.json] [--set KEY=VALUE]… [--repeat N]",
                        run);

} // namespace borealith::bench
