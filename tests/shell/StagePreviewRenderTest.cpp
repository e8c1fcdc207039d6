// A sequence's card on the stage is the card the export writes: same caption size and wrapping,
// same metadata line, pixel for pixel at the same size.

#include "shell/stage/StagePreviewRender.h"

#include "render/FramedPhotoExport.h"
#include "render/OffscreenRender.h"
#include "render/SequenceCardContent.h"
#include "support/AwaitTask.h"
#include "support/ExportFixtures.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace borealith::shell {
namespace {

using framemodel::SequenceFrameMode;

// Both renderings in the test get the same asset, because each call makes a fresh id. The camera,
// lens, exposure values and capture date give a metadata line something to show, and the pixel
// size matches the 1500 by 1000 fixture picture.
photo::PhotoAsset capturedPhoto()
{
    photo::PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.filename = QStringLiteral("harbour.jpg");
    photo.metadata.camera = QStringLiteral("Fixture FX-1");
    photo.metadata.lens = QStringLiteral("35mm F1.4");
    photo.metadata.iso = 200;
    photo.metadata.aperture = 2.8;
    photo.metadata.shutter = QStringLiteral("1/250");
    photo.metadata.focalLength = 35;
    photo.metadata.captureDate = platform::Date::fromUnixSeconds(1700000000);
    photo.metadata.pixelWidth = 1500;
    photo.metadata.pixelHeight = 1000;
    return photo;
}

// Converts to RGB32, the format the stage strip is also brought to, so that comparing the two
// images compares colours and not storage formats. Data that fails to load leaves a null image of
// size 0 by 0, which the caller's size check catches.
QImage decoded(const render::RenderedExport& file)
{
    QImage image;
    image.loadFromData(file.data, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(StagePreviewRender, ASequenceCardOnTheStageIsTheCardTheExportWrites)
{
    const QImage picture = testing::exportFixturePicture(1500, 1000);
    const photo::PhotoAsset photo = capturedPhoto();
    framemodel::FrameConfiguration frame;
    frame.preset = framemodel::FramePreset::border;
    frame.showsDate = true;
    // Used both for the stage's geometry and as the export's custom long edge; the two must agree
    // for the cards to match pixel for pixel.
    constexpr int kCardLength = 1400;

    for (const SequenceFrameMode mode : {SequenceFrameMode::continuous, SequenceFrameMode::independent}) {
        SCOPED_TRACE(int(mode));
        framemodel::SequenceConfiguration sequence;
        sequence.outputMode = framemodel::SequenceOutputMode::sequence;
        sequence.pieceCount = framemodel::SequencePieceCount::three;
        sequence.frameMode = mode;
        // A short caption, a longer one and an empty one fall to indices 0 to 2; the fourth entry
        // lies beyond the three pieces.
        sequence.captions = {QStringLiteral("First light"), QStringLiteral("Boats going out past the breakwater"),
                             QString(), QStringLiteral("Home")};

        // The stage lays its canvas out in the export's geometry.
        const StagePreviewInputs inputs{framemodel::EditorMode::frame, picture, photo, frame, sequence, {}};
        const framemodel::SequenceGeometry geometry(QSizeF(picture.size()), sequence, kCardLength);
        const QSize canvas = stagePreviewCanvas(inputs, int(geometry.masterSize.width()));
        EXPECT_EQ(stageSequenceGeometry(inputs, canvas), geometry);
        // A small stage draws its cards no narrower than the width at which they keep the
        // export's proportions.
        const QSize small = stagePreviewCanvas(inputs, 600);
        // Allows the card to be up to one pixel narrower than the minimum.
        EXPECT_GE(stageSequenceGeometry(inputs, small).cardSize.width(), kSequenceStageCardWidth - 1);

        // The stage's strip, without its cut lines and numbers.
        const QImage stage =
            render::renderContent(render::sequenceStripContent(picture, photo, frame, sequence, geometry, false),
                                  geometry.masterSize.toSize())
                .convertToFormat(QImage::Format_RGB32);

        // PNG is lossless, so the decoded files can be compared exactly.
        framemodel::ExportConfiguration settings;
        settings.format = framemodel::ExportFormat::png;
        settings.longEdge = framemodel::ExportConfiguration::kCustomLongEdge;
        settings.customLongEdge = kCardLength;
        settings.metadataPolicy = framemodel::MetadataExportPolicy::removeAll;
        // Hands back the same picture whatever photo or size is asked for. The picture is captured
        // in the closure, not the coroutine's frame, so the closure must outlive each task it
        // starts.
        render::ExportSourceLoader source = [picture](photo::PhotoAsset, int, platform::CancellationToken)
            -> QCoro::Task<std::optional<QImage>> { co_return picture; };
        const QList<render::RenderedExport> files = testing::awaitTask(
            render::renderSequenceExports(photo, frame, sequence, settings, {}, source), std::chrono::seconds(30));
        // Stops here on a wrong count, since the loop indexes files 0 to 2.
        ASSERT_EQ(files.size(), 3);

        const QSize card = geometry.cardSize.toSize();
        for (int index = 0; index < 3; ++index) {
            const QImage written = decoded(files[index]);
            ASSERT_EQ(written.size(), card) << index;
            // Cards lie side by side without gaps, so card 2 is cut from the strip starting at
            // twice the card width.
            EXPECT_EQ(stage.copy(QRect(QPoint(index * card.width(), 0), card)), written) << "card " << index;
        }
    }
}

} // namespace
} // namespace borealith::shell
