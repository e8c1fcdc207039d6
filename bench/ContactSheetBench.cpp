// borealith-bench contactsheet PHOTO… --out DIR [--long-edge N] [--frames-per-strip F] [--runs R] [--cold]
// Exports a contact sheet of the photos as the contact-sheet window does: the photos in sheet
// order, each frame image loaded through the image loader at the page's frame size (never a full
// decode), every page drawn and encoded as JPEG, the files written into DIR without replacing
// anything. The photos' metadata is read first, as the library has it before a window opens.
// `--cold` empties the thumbnail caches (memory and disk) before every run; without it the runs
// after the first find the frames the earlier ones cached. Prints one JSON line per run
// (milliseconds from the export's start until its files are written) and a summary with the
// median, the decodes, how many of them the export runs at once and the peak resident set size.
#include "BenchCommand.h"
#include "BenchOutput.h"

#include "contactsheet/ContactSheetExport.h"
#include "contactsheet/ContactSheetGeometry.h"
#include "contactsheet/ContactSheetImages.h"
#include "contactsheet/ContactSheetOrder.h"
#include "framemodel/BundledFontRegistry.h"
#include "imaging/PhotoImageLoader.h"
#include "library/PhotoMetadataReader.h"
#include "render/ExportFileWriting.h"

#include <QCoroTask>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace borealith::bench {

namespace {

using namespace borealith::contactsheet;
using platform::json::Json;

constexpr const char* kCommand = "contactsheet";
constexpr const char* kUsage =
    "usage: borealith-bench contactsheet PHOTO… --out DIR [--long-edge N] [--frames-per-strip F] [--runs R] [--cold]\n";

struct Arguments {
    QStringList photos;
    QString out;
    qint64 longEdge = ContactSheetConfiguration().longEdge;
    qint64 framesPerStrip = ContactSheetConfiguration().framesPerStrip;
    int runs = 5;
    bool cold = false;
};

std::optional<Arguments> parse(const QStringList& arguments)
{
    Arguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        bool ok = true;
        if (a == QLatin1String("--out") && hasValue)
            parsed.out = arguments[++i];
        else if (a == QLatin1String("--long-edge") && hasValue)
            parsed.longEdge = arguments[++i].toLongLong(&ok);
        else if (a == QLatin1String("--frames-per-strip") && hasValue)
            parsed.framesPerStrip = arguments[++i].toLongLong(&ok);
        else if (a == QLatin1String("--runs") && hasValue)
            parsed.runs = arguments[++i].toInt(&ok);
        else if (a == QLatin1String("--cold"))
            parsed.cold = true;
        else if (!a.startsWith(QLatin1String("--")))
            parsed.photos.append(a);
        else
            ok = false;
        if (!ok) return std::nullopt;
    }
    if (parsed.photos.isEmpty() || parsed.out.isEmpty() || parsed.runs < 1) return std::nullopt;
    return parsed;
}

// Answers the export's dialogs with the output folder and a free name in it.
class OutputFolder : public ContactSheetExportPanels {
public:
    explicit OutputFolder(QString folder) : m_folder(std::move(folder)) {}
    std::optional<QString> chooseSaveFile(const QString& fileName, const render::ExportTargetRules&) override
    {
        return render::uniqueExportPath(fileName, m_folder);
    }
    std::optional<QString> chooseDirectory(const QString&, const QString&) override { return m_folder; }
    void reveal(const QList<QString>& paths) override { written = paths; }

    QList<QString> written;

private:
    QString m_folder;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int run(const QStringList& rawArguments)
{
    const std::optional<Arguments> arguments = parse(rawArguments);
    if (!arguments) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    if (!prepareOutputFolder(arguments->out, kCommand)) return 1;

    ContactSheetExportRequest request;
    for (const QString& path : arguments->photos)
        request.photos.push_back(library::PhotoMetadataReader::readAsset(path));
    sortInSheetOrder(request.photos);
    request.defaults = ContactSheetDefaults::of(request.photos);
    request.configuration.longEdge = arguments->longEdge;
    request.configuration.framesPerStrip = arguments->framesPerStrip;
    // The app registers its fonts at launch, long before a sheet is exported.
    framemodel::waitForBundledFonts();

    imaging::PhotoImageLoader& loader = imaging::PhotoImageLoader::shared();
    const std::vector<photo::PhotoAsset> photos = request.photos;
    ContactSheetExportImages images = ContactSheetImages::exportImages(loader, photos);

    std::vector<double> milliseconds;
    int failures = 0;
    for (int run = 0; run < arguments->runs; ++run) {
        if (arguments->cold) {
            QCoro::waitFor(loader.thumbnailCache().removeAll());
            loader.previewCache().purgeMemory();
        }
        OutputFolder folder(arguments->out);
        QElapsedTimer timer;
        timer.start();
        const ContactSheetExportOutcome outcome = QCoro::waitFor(
            runContactSheetExport(request, images, folder, l10n::AppLanguage::english, platform::CancellationToken()));
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!outcome.written) {
            reportFailure(kCommand, arguments->out, outcome.notice.value_or(QStringLiteral("nothing written")));
            ++failures;
            continue;
        }
        milliseconds.push_back(ms);
        // What this run cached is on disk before the next one starts.
        loader.thumbnailCache().waitForDiskWrites();
        Json files = Json::array();
        for (const QString& path : folder.written) files.push_back(path);
        printJson({{"command", kCommand}, {"run", run + 1}, {"ms", ms}, {"files", files}});
    }

    const int f = ContactSheetRenderer::effectiveFramesPerStrip(arguments->framesPerStrip);
    printJson({{"command", kCommand},
               {"photos", qint64(photos.size())},
               {"pages", qint64(ContactSheetRenderer::pages(qint64(photos.size()), f).size())},
               {"long_edge", ContactSheetRenderer::pagePixelHeight(arguments->longEdge)},
               {"frame_image_pixels", ContactSheetRenderer::thumbnailPixelSize(f, arguments->longEdge)},
               {"runs", qint64(milliseconds.size())},
               {"cold", arguments->cold},
               {"failures", failures},
               {"median_ms", milliseconds.empty() ? 0.0 : median(milliseconds)},
               {"min_ms", milliseconds.empty() ? 0.0 : *std::min_element(milliseconds.begin(), milliseconds.end())},
               {"decodes", loader.decodeCount()},
               {"decodes_in_flight", exportDecodesInFlight()},
               {"peak_rss_bytes", peakResidentBytes()}});
    return failures == 0 ? 0 : 1;
}

} // namespace

BOREALITH_BENCH_COMMAND(contactSheet, "contactsheet",
                        "PHOTO… --out DIR [--long-edge N] [--frames-per-strip F] [--runs R] [--cold]", run);

} // namespace borealith::bench
