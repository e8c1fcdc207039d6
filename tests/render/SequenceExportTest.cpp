/*
 * Tests the export of a photo as a row of cards, from file names and sizes down to the pixels and
 * caption of a card. exportSequence drives the whole job with a loader that hands out a prepared
 * picture, so no photo file is read. The later tests skip the job: one renders the card view
 * directly and compares it with the undivided master picture, the other checks the caption text
 * alone.
 */
#include "render/FramedPhotoExport.h"

#include "composition/PositionableFrameImage.h"
#include "platform/imageio/ImageSource.h"
#include "platform/tasks/CancellationError.h"
#include "render/FrameRenderError.h"
#include "render/OffscreenRender.h"
#include "render/SequenceBorderlessRenderView.h"
#include "support/AwaitTask.h"
#include "support/ExportFixtures.h"
#include "support/TemplateFixtures.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using framemodel::ExportFormat;
using framemodel::SequenceConfiguration;
using framemodel::SequenceDirection;
using framemodel::SequenceFrameMode;
using framemodel::SequenceOutputMode;
using framemodel::SequencePieceCount;

// Ignores the asset and the requested size and returns the given picture; a null picture plays the
// part of a source that fails to load. With cancels set, it cancels the given token from inside
// the load, which places the cancel at a known point of the job. The lambda is a coroutine that
// reads its captures from the closure, so the closure has to stay alive while the body runs.
ExportSourceLoader fixedSource(QImage picture, platform::CancellationToken cancelWhileLoading = {},
                               bool cancels = false)
{
    return [picture, cancelWhileLoading, cancels](photo::PhotoAsset, int,
                                                  platform::CancellationToken) -> QCoro::Task<std::optional<QImage>> {
        if (cancels) cancelWhileLoading.cancel();
        co_return picture;
    };
}

// The recorded size is 600 x 400 whatever picture the loader returns, which lets a test tell the
// recorded size from the decoded one. Export names are built from "stem", without the old
// extension.
photo::PhotoAsset photo()
{
    photo::PhotoAsset p;
    p.id = QUuid::createUuid();
    p.filename = QStringLiteral("stem.JPG");
    p.metadata.pixelWidth = 600;
    p.metadata.pixelHeight = 400;
    return p;
}

framemodel::ExportConfiguration settings(qint64 longEdge, ExportFormat format = ExportFormat::jpeg)
{
    framemodel::ExportConfiguration s;
    s.format = format;
    s.longEdge = longEdge;
    s.metadataPolicy = framemodel::MetadataExportPolicy::removeAll;
    return s;
}

SequenceConfiguration sequenceOf(SequencePieceCount count, SequenceFrameMode mode = SequenceFrameMode::continuous)
{
    SequenceConfiguration sequence;
    sequence.outputMode = SequenceOutputMode::sequence;
    sequence.pieceCount = count;
    sequence.frameMode = mode;
    return sequence;
}

// Takes the same path as a real export and waits up to 30 seconds for it. The loader is moved in
// because the job is what uses it.
QList<RenderedExport> exportSequence(const SequenceConfiguration& sequence, const framemodel::ExportConfiguration& s,
                                     ExportSourceLoader loader)
{
    framemodel::FrameConfiguration frame;
    frame.preset = framemodel::FramePreset::border;
    auto job = renderSequenceExports(photo(), frame, sequence, s, {}, std::move(loader));
    return testing::awaitTask(std::move(job), std::chrono::seconds(30));
}

// The limit of 32768 is far above the card sizes used here, so the decoded picture is not scaled
// down. Data that does not decode gives a size of 0 x 0, which fails the comparison.
QSize sizeOf(const RenderedExport& file)
{
    return platform::ImageSource::thumbnailFromData(file.data, 1 << 15).value_or(QImage()).size();
}

TEST(RenderSequenceExports, OneFilePerCardInOrder)
{
    const QImage picture = testing::exportFixturePicture(600, 400);
    struct Row {
        SequencePieceCount count;
        SequenceFrameMode mode;
        QStringList names;
    };
    const Row rows[] = {
        {SequencePieceCount::three, SequenceFrameMode::continuous, {"stem_01.jpeg", "stem_02.jpeg", "stem_03.jpeg"}},
        {SequencePieceCount::four,
         SequenceFrameMode::independent,
         {"stem_01.jpeg", "stem_02.jpeg", "stem_03.jpeg", "stem_04.jpeg"}},
    };
    for (const Row& row : rows) {
        const QList<RenderedExport> files =
            exportSequence(sequenceOf(row.count, row.mode), settings(512), fixedSource(picture));
        QStringList names;
        for (const RenderedExport& file : files) {
            names.append(file.filename);
            EXPECT_EQ(file.contentType, "image/jpeg");
            // 512 * 4 / 5 = 409.6, rounded to 410.
            EXPECT_EQ(sizeOf(file), QSize(410, 512)); // 4 : 5 cards, 512 long
        }
        EXPECT_EQ(names, row.names);
    }
}

TEST(RenderSequenceExports, TheSingleOutputModeIsTheFramedPhoto)
{
    SequenceConfiguration sequence = sequenceOf(SequencePieceCount::three);
    // The piece count of three is still set, but in single mode it has no effect: one file comes
    // out, with the _framed suffix instead of a number.
    sequence.outputMode = SequenceOutputMode::single;
    const QList<RenderedExport> files = exportSequence(sequence, settings(512, ExportFormat::png),
                                                       fixedSource(testing::exportFixturePicture(600, 400)));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].filename, "stem_framed.png");
}

TEST(RenderSequenceExports, ThePhotosOwnSizeIsTheDecodedLongSideEvenBelow512)
{
    // A long edge of 0 asks for the photo's own size. The decoded picture is 300 wide while the
    // metadata says 600, and the card comes out 300 high and 300 * 4 / 5 = 240 wide, so the
    // decoded size counts and it is not raised to 512.
    const QList<RenderedExport> files = exportSequence(sequenceOf(SequencePieceCount::three), settings(0),
                                                       fixedSource(testing::exportFixturePicture(300, 200)));
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(sizeOf(files[0]), QSize(240, 300));
}

// A source without a picture is an error of the render, while a cancel has its own exception type,
// so a caller can tell the two apart.
TEST(RenderSequenceExports, FailuresAndCancels)
{
    EXPECT_THROW(exportSequence(sequenceOf(SequencePieceCount::three), settings(512), fixedSource(QImage())),
                 FrameRenderError);
    // A cancel while the source loads is the user's, and ends quietly.
    platform::CancellationToken token;
    framemodel::FrameConfiguration frame;
    // The job and the loader hold copies of one token, so the cancel made during the load reaches
    // the job. The loader still returns a valid picture, which rules out a missing source as the
    // cause.
    auto job = renderSequenceExports(photo(), frame, sequenceOf(SequencePieceCount::three), settings(512), token,
                                     fixedSource(testing::exportFixturePicture(60, 40), token, true));
    EXPECT_THROW(testing::awaitTask(std::move(job)), platform::CancellationError);
}

// A picture whose every column has its own colour, so a card's window onto it can be located.
QImage columnPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red repeats after 256 columns and green tells the repeats apart: column 300 gives red 44 and
    // green 40. Blue grows with the row, so a vertical shift is visible as well.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, (x / 256) * 40, (y * 255) / height));
    return image;
}

// The master is the whole picture laid out once at the full sequence size, and card k must show
// the part that starts k card lengths along the chosen direction. Checking both directions catches
// an offset applied to the wrong axis.
TEST(SequenceBorderlessRenderView, EachCardIsAWindowOntoTheMaster)
{
    const QImage picture = columnPicture(900, 300);
    for (const SequenceDirection direction : {SequenceDirection::horizontal, SequenceDirection::vertical}) {
        SequenceConfiguration sequence = sequenceOf(SequencePieceCount::three);
        sequence.direction = direction;
        sequence.fitMode = framemodel::SequenceFitMode::fullImage;
        const framemodel::SequenceGeometry geometry(QSizeF(picture.size()), sequence, 240);
        composition::PositionableFrameImage masterSlot;
        masterSlot.image = picture;
        masterSlot.fitsPhoto = true;
        const QSize master = geometry.masterSize.toSize();
        // The reference is painted through the same renderContent call as the cards, so both go
        // through the same scaling of the picture.
        const QImage masterImage = renderContent(masterSlot.body().frame(master.width(), master.height()), master);
        const QSize card = geometry.cardSize.toSize();
        // Index 3 is past the last card and shows the last card's window.
        for (int index = 0; index < 4; ++index) {
            const SequenceBorderlessRenderView view{picture, photo(), {}, sequence, geometry, index};
            const QImage image = renderContent(view.body(), card);
            ASSERT_EQ(image.size(), card);
            // Mirrors the clamp expected of the view: with three cards, index 3 is compared with
            // the window of card 2.
            const int k = std::min(index, 2);
            const QPoint origin =
                direction == SequenceDirection::horizontal ? QPoint(k * card.width(), 0) : QPoint(0, k * card.height());
            // The two upper corners catch a window that is shifted or scaled, and the third point
            // checks the inside. The tolerance of 4 allows for small differences in resampling.
            for (const QPoint p :
                 {QPoint(0, 0), QPoint(card.width() - 1, 0), QPoint(card.width() / 2, card.height() / 3)})
                EXPECT_TRUE(testing::sameColour(image.pixelColor(p), masterImage.pixelColor(origin + p), 4))
                    << int(direction) << " card " << index << " at " << p.x() << "," << p.y();
        }
    }
}

// The caption joins the parts that are switched on and known. Maker and model form one part with a
// single space between them; the other parts are set apart by a dot with two spaces on either
// side.
TEST(SequenceCardMetadataText, ShowsWhatTheSwitchesAllowWithoutPlaceholders)
{
    framemodel::ResolvedFrameMetadata metadata;
    metadata.maker = "Fixture";
    metadata.cameraModel = "FX-1";
    metadata.lens = "35mm";
    metadata.location = "Lisbon";
    framemodel::FrameConfiguration frame;
    frame.showsCameraMaker = frame.showsCameraModel = frame.showsLensModel = frame.showsExposure = true;
    frame.showsLocation = true;
    frame.showsDate = false;
    // No exposure is known: its placeholder stays out.
    EXPECT_EQ(sequenceCardMetadataText(metadata, frame), "Fixture FX-1  ·  35mm  ·  Lisbon");
    // This is the placeholder text for an unknown location, and it is dropped even though the
    // location switch is on. With the ISO value now known, the exposure part appears and holds
    // just that value.
    metadata.location = QStringLiteral("未记录地点");
    metadata.iso = 200;
    EXPECT_EQ(sequenceCardMetadataText(metadata, frame), "Fixture FX-1  ·  35mm  ·  ISO 200");
    frame.showsCameraMaker = frame.showsCameraModel = frame.showsLensModel = frame.showsExposure = false;
    // The location switch is still on here, but its placeholder does not count, so the result is
    // empty and carries no stray separator.
    EXPECT_EQ(sequenceCardMetadataText(metadata, frame), "");
}

} // namespace
} // namespace borealith::render
