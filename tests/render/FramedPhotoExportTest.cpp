#include "render/FramedPhotoExport.h"

#include "framemodel/RawValue.h"
#include "platform/imageio/ImageSource.h"
#include "platform/imageops/ImageOps.h"
#include "platform/memory/RowFedImage.h"
#include "platform/tasks/CancellationError.h"
#include "render/FrameImageEncoder.h"
#include "render/FrameRenderError.h"
#include "render/FramedRenderContent.h"
#include "render/OffscreenRender.h"
#include "support/AwaitTask.h"
#include "support/ExportFixtures.h"
#include "support/TempFolder.h"
#include "support/TemplateFixtures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstring>

namespace borealith::render {
namespace {

using framemodel::ExportFormat;
using framemodel::FramePreset;
using framemodel::MetadataExportPolicy;

// Hands out a fixed picture scaled to the decode size asked for, and remembers what was asked.
struct FakeSource {
    QImage picture;
    std::optional<int> askedDecodeSize{};
    platform::CancellationToken cancelWhileLoading{}; // cancelled during the load when set
    bool cancels = false;

    ExportSourceLoader loader()
    {
        return [this](photo::PhotoAsset, int decodeSize,
                      platform::CancellationToken) -> QCoro::Task<std::optional<QImage>> {
            askedDecodeSize = decodeSize;
            if (cancels) cancelWhileLoading.cancel();
            if (picture.isNull()) co_return std::nullopt;
            const QSize size = picture.size();
            if (std::max(size.width(), size.height()) <= decodeSize) co_return picture;
            co_return picture.scaled(size.scaled(decodeSize, decodeSize, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
        };
    }
};

// Hands out the whole picture resized to the size the export answers, as a decoder that scales
// while it decodes would; remembers the question and the answer.
struct FakeDrawnSource {
    QImage picture;
    bool declines = false;
    std::optional<QSize> askedWith{};
    std::optional<QSize> answered{};

    DrawnExportSourceLoader loader()
    {
        return [this](photo::PhotoAsset, platform::ImageSource::DrawnSizeFor drawnSize, platform::CancellationToken,
                      bool) -> QCoro::Task<std::optional<platform::ImageSource::DrawnImage>> {
            askedWith = picture.size();
            answered = drawnSize(picture.size());
            if (declines || !answered) co_return std::nullopt;
            co_return platform::ImageSource::DrawnImage{platform::imageops::resized(picture, *answered),
                                                        picture.size()};
        };
    }
};

// The export of IMG_9.jpg fails naming the file as damaged, in both languages.
void expectNamedAsDamaged(QCoro::Task<RenderedExport> job)
{
    try {
        testing::awaitTask(std::move(job));
        ADD_FAILURE() << "no error";
    } catch (const FrameRenderError& error) {
        EXPECT_EQ(error.sourceProblem(), platform::ImageSource::SourceProblem::damaged);
        EXPECT_EQ(error.localizedMessage(l10n::AppLanguage::english),
                  QStringLiteral("Could not read “IMG_9.jpg”: the file is damaged or incomplete."));
        EXPECT_EQ(error.localizedMessage(l10n::AppLanguage::simplifiedChinese),
                  QStringLiteral("无法读取“IMG_9.jpg”：文件已损坏或不完整。"));
    }
}

photo::PhotoAsset photoNamed(const QString& filename, qint64 width = 6000, qint64 height = 4000)
{
    photo::PhotoAsset photo;
    photo.id = QUuid::fromString(QStringLiteral("{8D0F3C1A-1B2C-4D5E-8F90-A1B2C3D4E5F6}"));
    photo.filename = filename;
    photo.metadata.pixelWidth = width;
    photo.metadata.pixelHeight = height;
    return photo;
}

framemodel::ExportConfiguration settings(ExportFormat format, qint64 longEdge, qint64 customLongEdge = 5000)
{
    framemodel::ExportConfiguration s;
    s.format = format;
    s.longEdge = longEdge;
    s.customLongEdge = customLongEdge;
    s.quality = 0.9;
    s.metadataPolicy = MetadataExportPolicy::removeAll;
    return s;
}

framemodel::FrameConfiguration frame(FramePreset preset)
{
    framemodel::FrameConfiguration configuration;
    configuration.preset = preset;
    return configuration;
}

QImage decoded(const RenderedExport& file)
{
    return platform::ImageSource::thumbnailFromData(file.data, 1 << 15).value_or(QImage());
}

TEST(RenderFramedExport, DecodeSizeFollowsTheWantedLongEdge)
{
    struct Row {
        qint64 longEdge, customLongEdge, photoWidth, photoHeight;
        int decodeSize;
    };
    const Row rows[] = {
        {3840, 0, 6000, 4000, 7680},    {800, 0, 6000, 4000, 2400}, {100, 0, 6000, 4000, 2400},
        {-1, 20000, 6000, 4000, 15000}, {0, 0, 0, 0, 15000},        {0, 0, 3000, 2000, 6000},
        {9000, 0, 6000, 4000, 15000},
    };
    for (const Row& row : rows) {
        FakeSource source; // no picture: the export stops as soon as the load has been asked for
        auto job =
            renderFramedExport(photoNamed("a.jpg", row.photoWidth, row.photoHeight), frame(FramePreset::border),
                               settings(ExportFormat::jpeg, row.longEdge, row.customLongEdge), {}, source.loader());
        EXPECT_THROW(testing::awaitTask(std::move(job)), FrameRenderError) << row.longEdge;
        EXPECT_EQ(source.askedDecodeSize, row.decodeSize) << row.longEdge;
    }
}

TEST(RenderFramedExport, NamesTheFileAndSizesTheCanvas)
{
    struct Row {
        QString filename;
        ExportFormat format;
        qint64 longEdge;
        QString expectedName, contentType;
        QSize canvas;
    };
    const Row rows[] = {
        {"IMG_0042.HEIC", ExportFormat::jpeg, 600, "IMG_0042_framed.jpeg", "image/jpeg", {600, 400}},
        {"archive.tar.gif", ExportFormat::png, 100, "archive.tar_framed.png", "image/png", {512, 342}},
        {"Trip/IMG_1.CR3", ExportFormat::tiff, 700, "IMG_1_framed.tiff", "image/tiff", {700, 467}},
        {"",
         ExportFormat::heic,
         640,
         "photo-8D0F3C1A-1B2C-4D5E-8F90-A1B2C3D4E5F6_framed.heic",
         "image/heic",
         {640, 427}},
    };
    for (const Row& row : rows) {
        FakeSource source{testing::exportFixturePicture(900, 600)};
        auto job = renderFramedExport(photoNamed(row.filename), frame(FramePreset::original),
                                      settings(row.format, row.longEdge), {}, source.loader());
        const RenderedExport file = testing::awaitTask(std::move(job));
        EXPECT_EQ(file.filename, row.expectedName);
        EXPECT_EQ(file.contentType, row.contentType);
        EXPECT_EQ(decoded(file).size(), row.canvas) << qPrintable(row.expectedName);
    }
}

// The data bar gives a shown location a row of its own: the export's canvas counts it, so the
// photo keeps its proportion between the bands whether the photo has a location or not.
TEST(RenderFramedExport, TheCanvasCountsTheLocationRowOfTheDataBar)
{
    framemodel::FrameConfiguration configuration = frame(FramePreset::dataBar);
    configuration.showsLocation = true;
    photo::PhotoAsset placed = photoNamed("placed.jpg", 3000, 2000);
    placed.metadata.location = QStringLiteral("Lisbon");
    const photo::PhotoAsset unplaced = photoNamed("unplaced.jpg", 3000, 2000);
    const QImage picture = testing::exportFixturePicture(900, 600);

    const QSize withRow = canvasSize(picture.size(), placed, configuration, 4096);
    const QSize withoutRow = canvasSize(picture.size(), unplaced, configuration, 4096);
    EXPECT_EQ(withRow.width(), withoutRow.width());
    EXPECT_GT(withRow.height(), withoutRow.height());
    for (const auto& [photo, canvas] : {std::pair{placed, withRow}, std::pair{unplaced, withoutRow}}) {
        composition::FrameCompositionView view{picture, photo, configuration};
        const QRectF slot = testing::photoSlotFrame(view::layoutDump(view::layout(view.body(), QSizeF(canvas))));
        EXPECT_NEAR(slot.width() / slot.height(), 1.5, 0.002) << qPrintable(photo.filename);
    }
}

TEST(RenderFramedExport, ThePhotosOwnSizeDrawsThePhotoAtItsOwnWidth)
{
    // A border of 100 units a side leaves the photo 3896 of 4096 units wide: a 900-pixel-wide
    // photo needs a canvas of 900 × 4096 / 3896 = 946 pixels to be drawn at its own width.
    FakeSource source{testing::flatPhoto(900, 600)};
    auto job = renderFramedExport(photoNamed("a.jpg", 0, 0), frame(FramePreset::border), settings(ExportFormat::png, 0),
                                  {}, source.loader());
    const QImage image = decoded(testing::awaitTask(std::move(job)));
    EXPECT_EQ(source.askedDecodeSize, 15000);
    EXPECT_EQ(image.width(), 946);
    // 900 columns of photo across the middle row, the two edge columns blended with the border.
    int photoColumns = 0;
    for (int x = 0; x < image.width(); ++x)
        photoColumns += testing::sameColour(image.pixelColor(x, image.height() / 2), testing::kFlatPhotoColour, 3);
    EXPECT_NEAR(photoColumns, 900, 2);
}

TEST(NativeResolutionLongEdge, FromWhereTheTemplateDrawsThePhoto)
{
    const QImage image = testing::flatPhoto(900, 600);
    const photo::PhotoAsset photo = photoNamed("a.jpg");
    EXPECT_EQ(nativeResolutionLongEdge(image, photo, frame(FramePreset::original), QSizeF(900, 600)), 900);
    EXPECT_EQ(nativeResolutionLongEdge(image, photo, frame(FramePreset::original), QSizeF(3600, 2400)), 3600);
    EXPECT_EQ(nativeResolutionLongEdge(image, photo, frame(FramePreset::border), QSizeF(900, 600)), 946);
    EXPECT_EQ(nativeResolutionLongEdge(image, photo, frame(FramePreset::original), QSizeF(60000, 40000)), 15000);
    EXPECT_EQ(nativeResolutionLongEdge(image, photo, frame(FramePreset::original), QSizeF(0, 0)), std::nullopt);
    EXPECT_EQ(nativeResolutionLongEdge(QImage(), photo, frame(FramePreset::original), QSizeF(900, 600)), std::nullopt);
}

// Without a frame the photo's own size is the photo's long side, whatever its proportions: the
// native edge follows the drawn size itself, not the fraction of a pixel by which a fitted photo
// is stretched to cover a canvas rounded to whole pixels.
TEST(NativeResolutionLongEdge, WithoutAFrameItIsThePhotosOwnLongSide)
{
    const photo::PhotoAsset photo = photoNamed("a.jpg", 0, 0);
    for (const QSize size : {QSize(800, 1200), QSize(1200, 800), QSize(801, 1199), QSize(1000, 1000), QSize(333, 1000),
                             QSize(4000, 2999), QSize(1500, 1001)}) {
        const QImage image = testing::flatPhoto(size.width(), size.height());
        EXPECT_EQ(nativeResolutionLongEdge(image, photo, frame(FramePreset::original), QSizeF(size)),
                  std::max(size.width(), size.height()))
            << size.width() << "×" << size.height();
    }
    // A border of 100 units a side: 1200 × 4096 / 3896 = 1261.6 for an upright 800 × 1200 photo.
    const QImage portrait = testing::flatPhoto(800, 1200);
    EXPECT_EQ(nativeResolutionLongEdge(portrait, photo, frame(FramePreset::border), QSizeF(800, 1200)), 1262);
}

TEST(RenderFramedExport, FailuresAndCancels)
{
    {
        FakeSource source; // the photo cannot be loaded
        auto job = renderFramedExport(photoNamed("a.jpg"), frame(FramePreset::border),
                                      settings(ExportFormat::jpeg, 600), {}, source.loader());
        try {
            testing::awaitTask(std::move(job));
            ADD_FAILURE() << "no error";
        } catch (const FrameRenderError& error) {
            EXPECT_EQ(error.which(), FrameRenderError::Case::sourceUnavailable);
        }
    }
    {
        // A valid 600 MP photo is more than any decoder takes: "too large", not a permissions problem.
        FakeSource source;
        source.picture = testing::flatPhoto(90, 60);
        auto job = renderFramedExport(photoNamed("a.jpg", 30000, 20000), frame(FramePreset::border),
                                      settings(ExportFormat::jpeg, 600), {}, source.loader());
        try {
            testing::awaitTask(std::move(job));
            ADD_FAILURE() << "no error";
        } catch (const FrameRenderError& error) {
            EXPECT_EQ(error.which(), FrameRenderError::Case::sourceTooLarge);
            EXPECT_EQ(error.localizedMessage(l10n::AppLanguage::english),
                      QStringLiteral("Could not read “a.jpg”: the photo is too large, over 500 million pixels."));
        }
    }
    {
        // A file that does not decode is named with what is wrong with it.
        testing::TempFolder folder;
        const QString path = folder.file("IMG_9.jpg");
        ASSERT_TRUE(testing::writeExportFixturePhoto(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
        file.close();
        photo::PhotoAsset photo = photoNamed("IMG_9.jpg", 600, 400);
        photo.fileURL = QUrl::fromLocalFile(path);
        FakeSource source; // the loader fails, as it does for this file
        auto job = renderFramedExport(photo, frame(FramePreset::border), settings(ExportFormat::jpeg, 600), {},
                                      source.loader());
        expectNamedAsDamaged(std::move(job));
    }
    for (const bool pictureArrives : {false, true}) {
        FakeSource source;
        if (pictureArrives) source.picture = testing::flatPhoto(90, 60);
        source.cancels = true;
        auto job = renderFramedExport(photoNamed("a.jpg"), frame(FramePreset::border),
                                      settings(ExportFormat::jpeg, 600), source.cancelWhileLoading, source.loader());
        EXPECT_THROW(testing::awaitTask(std::move(job)), platform::CancellationError) << pictureArrives;
    }
}

TEST(RenderFramedExport, ReadsTheSourceFileWithoutTouchingIt)
{
    testing::TempFolder folder;
    const QString path = folder.file("IMG_7.jpg");
    ASSERT_TRUE(testing::writeExportFixturePhoto(path));
    auto digest = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
    };
    const QByteArray before = digest();
    const QDateTime modified = QFileInfo(path).lastModified();

    photo::PhotoAsset photo = photoNamed("IMG_7.jpg", 400, 600);
    photo.fileURL = QUrl::fromLocalFile(path);
    framemodel::ExportConfiguration s = settings(ExportFormat::jpeg, 600);
    s.metadataPolicy = MetadataExportPolicy::preserve;
    auto job = renderFramedExport(photo, frame(FramePreset::galleryLabel), s); // the app's own loader
    const RenderedExport file = testing::awaitTask(std::move(job), std::chrono::seconds(30));

    EXPECT_EQ(file.filename, "IMG_7_framed.jpeg");
    const QString out = folder.file(file.filename);
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(file.data);
    written.close();
    const QJsonObject tags = testing::readTagsWithExiftool(out);
    EXPECT_EQ(tags.value("EXIF:Make").toString(), "Fixture Optics");
    EXPECT_EQ(tags.value("EXIF:Orientation").toInt(), 1);
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

// "Remove location" takes the places the camera's maker wrote into its note out of every output,
// whatever the template and the format; an outside reader finds none, nor do the file's bytes.
TEST(RenderFramedExport, RemovingTheLocationLeavesNoPlaceOfTheMakersNote)
{
    testing::TempFolder folder;
    for (const auto maker : {testing::FixtureMakerNote::nikon, testing::FixtureMakerNote::panasonic}) {
        const QString path = folder.file(maker == testing::FixtureMakerNote::nikon ? "DSC_1.jpg" : "P100.jpg");
        ASSERT_TRUE(testing::writeExportFixturePhoto(path, {.width = 300, .height = 200, .makerNote = maker}));
        photo::PhotoAsset photo = photoNamed(QFileInfo(path).fileName(), 300, 200);
        photo.fileURL = QUrl::fromLocalFile(path);
        for (const FramePreset preset : {FramePreset::original, FramePreset::info, FramePreset::filmRecord}) {
            for (const ExportFormat format : {ExportFormat::jpeg, ExportFormat::png, ExportFormat::heic, ExportFormat::tiff}) {
                SCOPED_TRACE(path.toStdString() + " " + framemodel::rawValueOf(preset).toStdString() + " " +
                             framemodel::fileExtension(format).toStdString());
                framemodel::ExportConfiguration s = settings(format, 300);
                s.metadataPolicy = MetadataExportPolicy::removeLocation;
                auto job = renderFramedExport(photo, frame(preset), s);
                const RenderedExport file = testing::awaitTask(std::move(job), std::chrono::seconds(30));
                const QString out = folder.file("out." + framemodel::fileExtension(format));
                QFile written(out);
                ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
                written.write(file.data);
                written.close();
                const QJsonObject tags = testing::readTagsWithExiftool(out);
                EXPECT_FALSE(tags.isEmpty());
                for (const QString& place : testing::fixtureMakerNotePlaces(maker)) {
                    EXPECT_FALSE(file.data.contains(place.toUtf8())) << place.toStdString();
                    for (const QString& key : tags.keys())
                        EXPECT_FALSE(tags.value(key).toVariant().toString().contains(place)) << key.toStdString();
                }
                EXPECT_FALSE(tags.contains("EXIF:GPSLatitude"));
            }
        }
    }
}

// An export of 8000 pixels or more is drawn tile by tile; the tiles must meet without seams.
// The label's text and the photo cross the seam between the first two columns of tiles.
TEST(RenderFramedExport, LargeExportsAreTiledWithoutSeams)
{
    const QImage picture = testing::exportFixturePicture(1600, 700);
    framemodel::FrameConfiguration configuration = frame(FramePreset::galleryLabel);
    configuration.signature = QStringLiteral("Tiles meet without seams");
    const photo::PhotoAsset photo = photoNamed("big.jpg");
    const framemodel::ExportConfiguration s = settings(ExportFormat::tiff, 8000);
    const QSize canvas = canvasSize(picture.size(), photo, configuration, 8000);
    ASSERT_EQ(canvas.width(), 8000);
    ASSERT_GT(canvas.height(), 4096);

    // The same content in one pass, through the same encoder and decoder.
    FrameEncodingRequest request;
    request.outputImage =
        renderContent(framedCanvas(makeFramedRenderView(picture, photo, configuration), canvas), canvas);
    request.format = s.format;
    request.metadataPolicy = s.metadataPolicy;
    const QImage onePass = decoded({FrameImageEncoder::encodeNow(request), {}, {}});
    request.outputImage = QImage();

    FakeSource source{picture};
    auto job = renderFramedExport(photo, configuration, s, {}, source.loader());
    const QImage tiled = decoded(testing::awaitTask(std::move(job), std::chrono::seconds(60)));
    ASSERT_EQ(tiled.size(), canvas);
    ASSERT_EQ(onePass.size(), canvas);
    ASSERT_EQ(tiled.format(), onePass.format());
    int differingRows = 0;
    for (int y = 0; y < canvas.height(); ++y)
        differingRows +=
            std::memcmp(tiled.constScanLine(y), onePass.constScanLine(y), size_t(tiled.bytesPerLine())) != 0;
    EXPECT_EQ(differingRows, 0);
}

// JPEG, PNG and TIFF are painted a band at a time as the encoder reads them; every template gives
// the file its canvas painted in one pass gives, whether it paints in bands or through layers.
TEST(RenderFramedExport, EveryTemplatePaintedAsItIsEncodedGivesTheFileOfOnePass)
{
    const QImage picture = testing::exportFixturePicture(1500, 1000);
    const photo::PhotoAsset photo = photoNamed("IMG_5.jpg", 1500, 1000);
    int banded = 0;
    for (const FramePreset preset : framemodel::kAllFramePresets) {
        framemodel::FrameConfiguration configuration = frame(preset);
        configuration.signature = QStringLiteral("Bands meet without seams");
        for (const ExportFormat format : {ExportFormat::png, ExportFormat::jpeg}) {
            SCOPED_TRACE(::testing::Message() << framemodel::englishTitle(preset).toStdString() << " " << int(format));
            const framemodel::ExportConfiguration s = settings(format, 1100);
            const QSize canvas = canvasSize(picture.size(), photo, configuration, 1100);
            FrameEncodingRequest request;
            request.outputImage =
                renderContent(framedCanvas(makeFramedRenderView(picture, photo, configuration), canvas), canvas);
            request.format = s.format;
            request.quality = s.quality;
            request.metadataPolicy = s.metadataPolicy;
            const QByteArray onePass = FrameImageEncoder::encodeNow(request);

            FakeSource source{picture};
            auto job = renderFramedExport(photo, configuration, s, {}, source.loader());
            EXPECT_EQ(testing::awaitTask(std::move(job)).data, onePass);
        }
        const FramedCanvasReading reading = framedCanvasReading(photo, configuration);
        banded += reading.paintsInBands;
        // A canvas painted in bands has no layer to reckon; the blur backdrop's card and its
        // shadow cover most of it.
        if (reading.paintsInBands) {
            EXPECT_EQ(reading.layerShare, 0);
        }
        if (preset == FramePreset::blurBackdrop) {
            EXPECT_GT(reading.layerShare, 0.5);
            EXPECT_LE(reading.layerShare, 1.25);
        }
    }
    // Most templates paint straight onto the canvas.
    EXPECT_GT(banded, int(framemodel::kAllFramePresets.size()) / 2);
}

// Decoding the photo straight at the size it is drawn at gives the file decoding it whole does:
// the same name and canvas, and the same pixels but for resampling noise.
TEST(RenderFramedExport, ThePhotoDecodedAtItsDrawnSizeGivesTheSameFile)
{
    const QImage picture = testing::exportFixturePicture(1800, 1200);
    for (const FramePreset preset : {FramePreset::border, FramePreset::galleryLabel, FramePreset::original}) {
        const photo::PhotoAsset photo = photoNamed("IMG_3.jpg", 1800, 1200);
        const framemodel::ExportConfiguration s = settings(ExportFormat::png, 1000);
        FakeSource whole{picture};
        auto plainJob = renderFramedExport(photo, frame(preset), s, {}, whole.loader());
        const RenderedExport plain = testing::awaitTask(std::move(plainJob));

        FakeSource unused;
        FakeDrawnSource drawn{picture};
        auto drawnJob = renderFramedExport(photo, frame(preset), s, {}, unused.loader(), drawn.loader());
        const RenderedExport file = testing::awaitTask(std::move(drawnJob));
        EXPECT_EQ(unused.askedDecodeSize, std::nullopt);
        EXPECT_EQ(drawn.askedWith, picture.size());
        ASSERT_TRUE(drawn.answered);
        EXPECT_LE(drawn.answered->width(), 1000);

        EXPECT_EQ(file.filename, plain.filename);
        const QImage a = decoded(plain), b = decoded(file);
        ASSERT_EQ(a.size(), b.size());
        int differing = 0;
        for (int y = 0; y < a.height(); y += 7)
            for (int x = 0; x < a.width(); x += 7)
                differing += !testing::sameColour(a.pixelColor(x, y), b.pixelColor(x, y), 3);
        EXPECT_EQ(differing, 0) << framemodel::englishTitle(preset).toStdString();
    }
}

// `picture` decoded as it is drawn at the size the export answers, where the export allows it (with
// `always`, even where it does not); with `failAt`, its data fails from that row on.
DrawnExportSourceLoader rowFedLoader(const QImage& picture, int failAt = -1, bool always = false)
{
    return [picture, failAt, always](photo::PhotoAsset, platform::ImageSource::DrawnSizeFor drawnSize,
                                     platform::CancellationToken,
                                     bool rowFed) -> QCoro::Task<std::optional<platform::ImageSource::DrawnImage>> {
        const std::optional<QSize> answered = drawnSize(picture.size());
        if (!answered) co_return std::nullopt;
        const QImage rgb = platform::imageops::resized(picture, *answered).convertToFormat(QImage::Format_RGB32);
        if (!rowFed && !always) co_return platform::ImageSource::DrawnImage{rgb, picture.size()};
        QImage rows =
            platform::makeRowFedImage(rgb.size(), [rgb, failAt](int first, int end, uchar* into, qsizetype stride) {
                if (failAt >= 0 && end > failAt) return false;
                for (int y = first; y < end; ++y)
                    std::memcpy(into + qsizetype(y - first) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 4);
                return true;
            });
        co_return platform::ImageSource::DrawnImage{rows, picture.size()};
    };
}

// A photo decoded as its bands are painted gives the file of one decoded at once, in every format
// and with every template (HEIC and the compositions that read the photo whole are given it decoded
// at once, and have a row-fed one made whole first); one whose data fails part way is named as
// damaged.
TEST(RenderFramedExport, APhotoDecodedAsItIsPaintedGivesTheSameFile)
{
    const QImage picture = testing::exportFixturePicture(1800, 1200);
    for (const ExportFormat format : {ExportFormat::png, ExportFormat::jpeg, ExportFormat::heic}) {
        for (const qint64 longEdge : {qint64(0), qint64(1000)}) {
            SCOPED_TRACE(::testing::Message() << framemodel::rawValueOf(format).toStdString() << " at " << longEdge);
            // HEIC at its own size is loaded whole.
            FakeSource whole{picture}, wholeAgain{picture};
            FakeDrawnSource drawn{picture};
            auto plainJob = renderFramedExport(photoNamed("a.jpg", 1800, 1200), frame(FramePreset::border),
                                               settings(format, longEdge), {}, whole.loader(), drawn.loader());
            const RenderedExport plain = testing::awaitTask(std::move(plainJob));
            auto fedJob =
                renderFramedExport(photoNamed("a.jpg", 1800, 1200), frame(FramePreset::border),
                                   settings(format, longEdge), {}, wholeAgain.loader(), rowFedLoader(picture));
            const RenderedExport fed = testing::awaitTask(std::move(fedJob));
            EXPECT_EQ(fed.data, plain.data);
        }
    }
    // Every template, whether it reads the photo only where it draws it or (a blurred backdrop) whole.
    int readWhole = 0;
    for (const FramePreset preset : framemodel::kAllFramePresets) {
        SCOPED_TRACE(framemodel::englishTitle(preset).toStdString());
        const photo::PhotoAsset photo = photoNamed("a.jpg", 1800, 1200);
        FakeSource unused;
        FakeDrawnSource drawn{picture};
        auto plainJob = renderFramedExport(photo, frame(preset), settings(ExportFormat::png, 900), {}, unused.loader(),
                                           drawn.loader());
        auto fedJob = renderFramedExport(photo, frame(preset), settings(ExportFormat::png, 900), {}, unused.loader(),
                                         rowFedLoader(picture));
        EXPECT_EQ(testing::awaitTask(std::move(fedJob)).data, testing::awaitTask(std::move(plainJob)).data);
        readWhole += !framedCanvasReadsPhotoOnlyAsDrawn(photo, frame(preset));
    }
    EXPECT_FALSE(framedCanvasReadsPhotoOnlyAsDrawn(photoNamed("a.jpg"), frame(FramePreset::blurBackdrop)));
    EXPECT_FALSE(framedCanvasReadsPhotoOnlyAsDrawn(photoNamed("a.jpg"), frame(FramePreset::slideMount)));
    EXPECT_TRUE(framedCanvasReadsPhotoOnlyAsDrawn(photoNamed("a.jpg"), frame(FramePreset::info)));
    EXPECT_LT(readWhole, 4);

    for (const ExportFormat format : {ExportFormat::jpeg, ExportFormat::heic}) {
        FakeSource unused;
        auto job = renderFramedExport(photoNamed("IMG_9.jpg", 1800, 1200), frame(FramePreset::border),
                                      settings(format, 1000), {}, unused.loader(), rowFedLoader(picture, 300, true));
        expectNamedAsDamaged(std::move(job));
    }
}

// At the photo's own size the drawn decode is asked for the whole photo, and the canvas is measured
// from it; a declined size is loaded whole.
TEST(RenderFramedExport, TheWholePhotoIsLoadedWhenTheDrawnSizeCannotServe)
{
    const QImage picture = testing::exportFixturePicture(1800, 1200);
    for (const bool declines : {false, true}) {
        FakeSource whole{picture};
        FakeDrawnSource drawn{picture, declines};
        auto job = renderFramedExport(photoNamed("a.jpg", 1800, 1200), frame(FramePreset::border),
                                      settings(ExportFormat::png, 0), {}, whole.loader(), drawn.loader());
        EXPECT_EQ(decoded(testing::awaitTask(std::move(job))).width(), 1892);
        EXPECT_EQ(drawn.answered, picture.size());
        // Declined: twice the recorded 1800 pixels.
        EXPECT_EQ(whole.askedDecodeSize, declines ? std::optional(3600) : std::nullopt);
    }
    {
        FakeSource whole{picture};
        FakeDrawnSource drawn{picture, true};
        auto job = renderFramedExport(photoNamed("a.jpg", 1800, 1200), frame(FramePreset::border),
                                      settings(ExportFormat::png, 1000), {}, whole.loader(), drawn.loader());
        EXPECT_EQ(decoded(testing::awaitTask(std::move(job))).width(), 1000);
        EXPECT_EQ(whole.askedDecodeSize, 2400);
    }
}

} // namespace
} // namespace borealith::render
