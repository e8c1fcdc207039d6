// borealith-bench render PHOTO --preset RAW|all --long-edge N --out PATH [--config FILE.json] [--layout FILE.json]
// Renders the framed composition of PHOTO off screen at the export's canvas size and writes it
// as PNG. With `--preset all` PATH is a folder that receives one "<preset>.png" per preset (and
// "<preset>.json" layouts when --layout names a folder). Prints one JSON line per render with
// the layout and paint times.
#include "BenchCommand.h"
#include "BenchFrameConfiguration.h"

#include "composition/FrameCompositionView.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FramePreset.h"
#include "framemodel/RawValue.h"
#include "library/PhotoMetadataReader.h"
#include "platform/files/FileIO.h"
#include "platform/imageio/ImageSource.h"
#include "platform/json/Json.h"
#include "render/FrameCanvasSize.h"
#include "view/LayoutDump.h"
#include "view/View.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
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
};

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
        else if (!a.startsWith(QLatin1String("--")) && parsed.photo.isEmpty())
            parsed.photo = a;
        else
            return std::nullopt;
    }
    // The canvas is painted in one image: keep it inside what QImage can hold.
    if (parsed.photo.isEmpty() || parsed.preset.isEmpty() || parsed.out.isEmpty() || parsed.longEdge < 1 ||
        parsed.longEdge > 16384)
        return std::nullopt;
    return parsed;
}

bool renderOne(const RenderArguments& arguments, const QImage& image, const library::PhotoAsset& photo,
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

    composition::FrameCompositionView view{image, photo, configuration};
    QElapsedTimer timer;
    timer.start();
    const view::Node body = view.body();
    const view::LayoutResult layout = view::layout(body, QSizeF(canvas));
    const double layoutMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    const QImage framed = view::renderImage(body, QSizeF(canvas));
    const double paintMs = double(timer.nsecsElapsed()) / 1e6;

    if (framed.isNull() || !framed.save(outPath, "PNG")) {
        std::fprintf(stderr, "render: cannot write %s\n", qPrintable(outPath));
        return false;
    }
    if (!layoutPath.isEmpty()) {
        const std::string dump = platform::json::dump(view::layoutDump(layout), 2);
        if (!platform::files::writeAtomically(layoutPath, QByteArray::fromStdString(dump))) {
            std::fprintf(stderr, "render: cannot write %s\n", qPrintable(layoutPath));
            return false;
        }
    }
    std::printf("{\"command\":\"render\",\"preset\":\"%s\",\"width\":%d,\"height\":%d,\"layout_ms\":%.3f,"
                "\"paint_ms\":%.3f,\"out\":\"%s\"}\n",
                qPrintable(framemodel::rawValueOf(preset)), canvas.width(), canvas.height(), layoutMs, paintMs,
                qPrintable(outPath));
    return true;
}

int run(const QStringList& rawArguments)
{
    const auto arguments = parse(rawArguments);
    if (!arguments) {
        std::fprintf(stderr,
                     "usage: borealith-bench render PHOTO --preset RAW|all --long-edge N --out PATH "
                     "[--config FILE.json] [--layout FILE.json]\n");
        return 2;
    }
    std::vector<FramePreset> presets;
    const bool all = arguments->preset == QLatin1String("all");
    if (all) {
        presets.assign(framemodel::kAllFramePresets.begin(), framemodel::kAllFramePresets.end());
    } else if (const auto preset = framemodel::framePresetFromRawValue(arguments->preset)) {
        presets.push_back(*preset);
    } else {
        std::fprintf(stderr, "render: unknown preset %s\n", qPrintable(arguments->preset));
        return 2;
    }
    const auto configuration = readFrameConfiguration(arguments->config, "render");
    if (!configuration) return 1;

    // Decode at the canvas' long edge: the photo is never drawn larger than that.
    const auto image = platform::ImageSource::thumbnail(arguments->photo, int(arguments->longEdge));
    if (!image || image->isNull()) {
        std::fprintf(stderr, "render: cannot decode %s\n", qPrintable(arguments->photo));
        return 1;
    }
    const library::PhotoAsset photo = library::PhotoMetadataReader::readAsset(arguments->photo);

    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();

    if (all && !QDir().mkpath(arguments->out)) return 1;
    if (all && !arguments->layout.isEmpty() && !QDir().mkpath(arguments->layout)) return 1;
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
                        "[--layout FILE.json]",
                        run);

} // namespace borealith::bench
