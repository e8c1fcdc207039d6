/*
 * Checks template thumbnails from plan to pixels: the canvas size and identity worked out for a
 * preset, the drawing and caching of the image, and the shrunk photo it may be drawn from. The
 * plan and cache tests use plain filled images and a drawer that counts its calls, so sizes, keys
 * and the number of draws matter there. The tests of the standard drawer look at real pixels
 * instead, comparing a thumbnail with a finished export or with one drawn from the whole photo.
 */
#include "render/TemplatePreviews.h"

#include "framemodel/RawValue.h"
#include "platform/imageio/ImageSource.h"
#include "render/FramedPhotoExport.h"
#include "render/RenderedPreviewCache.h"
#include "support/ExportFixtures.h"
#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace borealith::render {
namespace {

using framemodel::FramePreset;
using framemodel::SequenceDirection;
using framemodel::SequencePieceCount;

// Each call makes a new photo id, so two contexts count as different photos until one photo is
// copied over the other. An empty size leaves the image null.
FramePresetPreviewContext context(QSize image = QSize(3000, 2000))
{
    FramePresetPreviewContext c;
    c.photo.id = QUuid::createUuid();
    c.photo.fileURL = QUrl::fromLocalFile("/photos/IMG_9.jpg");
    c.photo.metadata.pixelWidth = image.width();
    c.photo.metadata.pixelHeight = image.height();
    if (!image.isEmpty()) {
        // Fills a tenth of the size and scales it up. QImage::scaled ignores the aspect ratio
        // unless told otherwise, so the result has exactly the requested size even where the tenth
        // was rounded: 2200 by 1467 goes through 220 by 147.
        c.image = QImage(image / 10, QImage::Format_RGB32);
        c.image.fill(Qt::darkCyan);
        c.image = c.image.scaled(image); // keep the aspect exact
    }
    return c;
}

TEST(PresetPreviewPlan, CanvasFollowsTheImage)
{
    // The length is that of the long edge. 3000 by 2000 is 1.5 to 1, so 336 wide gives 336 / 1.5 =
    // 224 high, and a portrait photo swaps the two.
    EXPECT_EQ(makePresetPreviewPlan(context(), FramePreset::original, 336).canvasSize, (RenderPlanPixelSize{336, 224}));
    EXPECT_EQ(makePresetPreviewPlan(context(QSize(2000, 3000)), FramePreset::original, 336).canvasSize,
              (RenderPlanPixelSize{224, 336}));
    // A length of zero still yields one pixel each way, so a plan never has an empty canvas here.
    EXPECT_EQ(makePresetPreviewPlan(context(), FramePreset::original, 0).canvasSize, (RenderPlanPixelSize{1, 1}));
    EXPECT_EQ(makePresetPreviewPlan(context(QSize()), FramePreset::original, 336).canvasSize,
              (RenderPlanPixelSize{336, 224})); // no image: aspect 1.5
}

TEST(PresetPreviewPlan, SequenceCanvasHoldsAllCards)
{
    FramePresetPreviewContext c = context();
    // The sizes fit cards four wide by five high set edge to edge, whatever the photo's shape.
    // Three in a row are 2.4 times as wide as high, 336 / 2.4 = 140; four are 3.2 times, giving
    // 105. Three stacked are 3.75 times as high as wide, and 336 / 3.75 = 89.6 rounds to 90.
    EXPECT_EQ(makePresetPreviewPlan(c, FramePreset::sequence, 336).canvasSize, (RenderPlanPixelSize{336, 140}));
    c.sequence.pieceCount = SequencePieceCount::four;
    EXPECT_EQ(makePresetPreviewPlan(c, FramePreset::sequence, 336).canvasSize, (RenderPlanPixelSize{336, 105}));
    c.sequence.pieceCount = SequencePieceCount::three;
    c.sequence.direction = SequenceDirection::vertical;
    EXPECT_EQ(makePresetPreviewPlan(c, FramePreset::sequence, 336).canvasSize, (RenderPlanPixelSize{90, 336}));
}

TEST(PresetPreviewPlan, TheUsersExportSettingsNeverReachAThumbnail)
{
    FramePresetPreviewContext c = context();
    // Taken before the configuration changes and compared again at the end. The preset passed as
    // an argument decides, so choosing another template leaves this thumbnail's id as it was.
    const auto before = presetPreviewTaskID(c, FramePreset::border, 336);
    EXPECT_EQ(makePresetPreviewPlan(c, FramePreset::border, 336).output.format, "JPEG");
    EXPECT_EQ(makePresetPreviewPlan(c, FramePreset::border, 336).output.metadataPolicy, "removeLocation");
    c.configuration.preset = FramePreset::galleryLabel; // the strip replaces the preset anyway
    EXPECT_EQ(presetPreviewTaskID(c, FramePreset::border, 336), before);
}

TEST(PresetPreviewTaskID, CaptionsTellSequenceThumbnailsApart)
{
    FramePresetPreviewContext a = context(), b = context();
    // Copying the photo and the configuration leaves the caption as the difference under test;
    // otherwise the new photo id alone would set the two apart.
    b.photo = a.photo;
    b.configuration = a.configuration;
    b.sequence.captions[0] = "Day one";
    const auto idA = presetPreviewTaskID(a, FramePreset::sequence, 336);
    const auto idB = presetPreviewTaskID(b, FramePreset::sequence, 336);
    // The plan key does not see captions, so on its own it would treat both thumbnails as one. The
    // fingerprint carries the difference, and a preset other than sequence leaves it empty.
    EXPECT_EQ(idA.planKey, idB.planKey);
    EXPECT_NE(idA, idB);
    EXPECT_EQ(idA.sequenceFingerprint.size(), 64);
    EXPECT_TRUE(presetPreviewTaskID(a, FramePreset::border, 336).sequenceFingerprint.isEmpty());
}

class RenderPresetPreviewTest : public ::testing::Test {
protected:
    // Counts each call and notes what it was asked for, then returns a plain image of the
    // requested size, or a null one when fail is set. The function captures the fixture, so it
    // must not be used after the test ends. A null sequence pointer means a single framed photo.
    PresetPreviewDrawer drawer()
    {
        return [this](const FramePresetPreviewContext&, const framemodel::FrameConfiguration& configuration,
                      const framemodel::SequenceConfiguration* sequence, QSize size) {
            ++draws;
            lastPreset = configuration.preset;
            drewSequence = sequence != nullptr;
            if (fail) return QImage();
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            return image;
        };
    }
    // Takes the cache as a parameter so that a test can render through a second cache on the same
    // folder.
    std::optional<QImage> render(const FramePresetPreviewContext& c, FramePreset preset, RenderedPreviewCache& cache)
    {
        return testing::awaitTask(renderPresetPreview(c, preset, 336, drawer(), cache));
    }

    testing::TempFolder folder;
    RenderedPreviewCache cache{folder.file("previews")};
    int draws = 0;
    bool fail = false;
    bool drewSequence = false;
    FramePreset lastPreset = FramePreset::original;
};

TEST_F(RenderPresetPreviewTest, DrawsOnceThenServesFromTheCacheAndAfterARestartFromDisk)
{
    const FramePresetPreviewContext c = context();
    const auto first = render(c, FramePreset::border, cache);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size().width(), 336);
    EXPECT_EQ(lastPreset, FramePreset::border);
    EXPECT_EQ(render(c, FramePreset::border, cache)->size(), first->size());
    EXPECT_EQ(draws, 1);
    // A new cache object has nothing in memory yet, so an unchanged draw count means the image
    // came from the file the first cache left in the folder.
    RenderedPreviewCache restarted(folder.file("previews"));
    EXPECT_TRUE(render(c, FramePreset::border, restarted).has_value());
    EXPECT_EQ(draws, 1);
}

TEST_F(RenderPresetPreviewTest, SequenceThumbnailsAreDrawnEveryTime)
{
    const FramePresetPreviewContext c = context();
    EXPECT_TRUE(render(c, FramePreset::sequence, cache).has_value());
    EXPECT_TRUE(render(c, FramePreset::sequence, cache).has_value());
    // Two requests, two draws: the sequence path neither reads nor fills the cache, and the folder
    // holds no files afterwards.
    EXPECT_EQ(draws, 2);
    EXPECT_TRUE(drewSequence);
    EXPECT_TRUE(QDir(folder.file("previews")).entryList(QDir::Files).isEmpty());
}

TEST_F(RenderPresetPreviewTest, NoImageOrAFailedDrawGivesNothing)
{
    // Without an image the request ends before the drawer is called, which the count of zero
    // confirms. The later case does reach the drawer and gets a null image back.
    EXPECT_FALSE(render(context(QSize()), FramePreset::border, cache).has_value());
    EXPECT_EQ(draws, 0);
    fail = true;
    EXPECT_FALSE(render(context(), FramePreset::galleryLabel, cache).has_value());
    // A failed draw must not be stored; not even the cache folder has been created.
    EXPECT_FALSE(QFileInfo::exists(folder.file("previews")));
}

// The strip's thumbnail of a template is the export of that template, only smaller: drawn at the
// export's canvas size, the two agree pixel for pixel.
TEST(StandardPresetPreviewDrawer, DrawsWhatTheExportRenders)
{
    const QImage picture = testing::exportFixturePicture(900, 600);
    FramePresetPreviewContext c = context();
    // 900 by 600 has the same 3 to 2 shape as the 3000 by 2000 in the metadata, so the picture and
    // the facts about it agree.
    c.image = picture;
    c.photo.filename = QStringLiteral("IMG_9.jpg");
    // Location and signature give the templates that print text something to print, so lettering
    // is compared along with the picture.
    c.photo.metadata.location = QStringLiteral("Lisbon");
    c.configuration.showsLocation = true;
    c.configuration.signature = QStringLiteral("A. Fixture");
    const PresetPreviewDrawer draw = standardPresetPreviewDrawer();
    for (const FramePreset preset : {FramePreset::original, FramePreset::border, FramePreset::galleryLabel,
                                     FramePreset::cinema, FramePreset::exhibitCaption}) {
        framemodel::FrameConfiguration configuration = c.configuration;
        configuration.preset = preset;
        framemodel::ExportConfiguration settings;
        // PNG is lossless. A JPEG would change pixel values on saving and an exact comparison
        // could not hold.
        settings.format = framemodel::ExportFormat::png;
        settings.longEdge = 640;
        settings.metadataPolicy = framemodel::MetadataExportPolicy::removeAll;
        // The loader ignores the length it is asked for and hands over the very picture the
        // context holds, so export and thumbnail start from identical pixels.
        auto job = renderFramedExport(
            c.photo, configuration, settings, {},
            [picture](photo::PhotoAsset, int, platform::CancellationToken) -> QCoro::Task<std::optional<QImage>> {
                co_return picture;
            });
        const RenderedExport file = testing::awaitTask(std::move(job));
        // A failed decode becomes a null image, stays null through the conversion and is caught by
        // the assertion below. The conversion gives the rows a known 32-bit layout.
        const QImage exported = platform::ImageSource::thumbnailFromData(file.data, 1 << 15)
                                    .value_or(QImage())
                                    .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(exported.isNull()) << qPrintable(framemodel::rawValueOf(preset));
        // Drawn at the export's own size, because only then does each pixel have a counterpart.
        const QImage thumbnail = draw(c, configuration, nullptr, exported.size());
        ASSERT_EQ(thumbnail.size(), exported.size());
        // Compares whole rows as bytes and reports one number per preset instead of a failure per
        // pixel. The thumbnail is used as returned, without conversion, so its layout must already
        // match Format_RGB32.
        int differingRows = 0;
        for (int y = 0; y < exported.height(); ++y)
            differingRows += std::memcmp(thumbnail.constScanLine(y), exported.constScanLine(y),
                                         size_t(exported.bytesPerLine())) != 0;
        EXPECT_EQ(differingRows, 0) << qPrintable(framemodel::rawValueOf(preset));
    }
}

TEST(PresetPreviewSource, ShrinksToTwiceTheThumbnailLengthKeepingTheShape)
{
    struct Case {
        QSize source;
        QSize expected;
    };
    // The long edge comes down to 2 * 336 = 672 and the other follows: 1467 * 672 / 2200 is 448.1,
    // so 448, and 40 * 672 / 3000 is 8.96, so 9. The last source is already 672 long and stays as
    // it is.
    const Case cases[] = {
        {{2200, 1467}, {672, 448}}, {{1467, 2200}, {448, 672}}, {{3000, 40}, {672, 9}}, {{672, 300}, {672, 300}}};
    for (const Case& c : cases) {
        QImage source(c.source, QImage::Format_RGB32);
        source.fill(Qt::darkCyan);
        const QImage copy = presetPreviewSource(source, 336);
        EXPECT_EQ(copy.size(), c.expected) << c.source.width() << "x" << c.source.height();
        EXPECT_FALSE(copy.hasAlphaChannel()); // an opaque photo stays cheap to draw
        if (c.expected == c.source) {
            // Equal cache keys mean both QImage objects share the same pixel data.
            EXPECT_EQ(copy.cacheKey(), source.cacheKey()); // no copy made
        }
    }
    EXPECT_TRUE(presetPreviewSource(QImage(), 336).isNull());
}

// Thumbnails drawn from the shrunk copy look like those drawn from the whole photo: the same
// size, and pixels that differ only where resampling twice rounds a little differently.
TEST(PresetPreviewSource, ThumbnailsFromTheCopyMatchThoseFromTheWholePhoto)
{
    FramePresetPreviewContext whole = context(QSize(2200, 1467));
    whole.image = testing::exportFixturePicture(2200, 1467);
    FramePresetPreviewContext shrunk = whole;
    shrunk.image = presetPreviewSource(whole.image, 336);
    // Travels with the shrunk image to keep the true size known. The copy's 672 by 448 is exactly
    // 1.5 to 1, the photo's 2200 by 1467 slightly less, so the copy alone would not give the exact
    // shape.
    shrunk.shrunkFrom = whole.image.size();
    const PresetPreviewDrawer draw = standardPresetPreviewDrawer();
    for (const FramePreset preset : {FramePreset::original, FramePreset::border, FramePreset::blurBackdrop,
                                     FramePreset::filmEdge, FramePreset::slideMount, FramePreset::nightSky}) {
        framemodel::FrameConfiguration configuration = whole.configuration;
        configuration.preset = preset;
        // The canvas comes from the whole photo's plan, and the shrunk one must arrive at the same
        // size before pixels can be compared.
        const RenderPlanPixelSize canvas = makePresetPreviewPlan(whole, preset, 336).canvasSize;
        ASSERT_EQ(makePresetPreviewPlan(shrunk, preset, 336).canvasSize, canvas);
        const QSize size(int(canvas.width), int(canvas.height));
        const QImage expected = draw(whole, configuration, nullptr, size).convertToFormat(QImage::Format_RGB32);
        const QImage actual = draw(shrunk, configuration, nullptr, size).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(actual.size(), expected.size());
        double difference = 0;
        for (int y = 0; y < size.height(); ++y) {
            // Reading rows as QRgb relies on the conversion to RGB32 above, which stores one
            // 32-bit value per pixel.
            const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
            const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                difference += std::abs(qRed(a[x]) - qRed(e[x])) + std::abs(qGreen(a[x]) - qGreen(e[x])) +
                              std::abs(qBlue(a[x]) - qBlue(e[x]));
        }
        // The sum covers three channels of each pixel, so this is the mean difference per channel:
        // less than one step on the scale of 0 to 255. Single pixels along edges may differ by
        // more.
        EXPECT_LT(difference / (3.0 * size.width() * size.height()), 1.0) << qPrintable(framemodel::rawValueOf(preset));
    }
}

TEST(StandardPresetPreviewDrawer, DrawsTheSequenceComposition)
{
    FramePresetPreviewContext c = context();
    framemodel::SequenceConfiguration sequence;
    sequence.outputMode = framemodel::SequenceOutputMode::sequence;
    framemodel::FrameConfiguration configuration = c.configuration;
    configuration.preset = FramePreset::sequence;
    // 336 by 140 is the canvas the plan gives for three cards in a row.
    const QImage image = standardPresetPreviewDrawer()(c, configuration, &sequence, QSize(336, 140));
    ASSERT_EQ(image.size(), QSize(336, 140));
    // Pixel (168, 70) is the middle of the canvas. The photo is filled with dark cyan, so black
    // there would mean it was not drawn.
    EXPECT_NE(image.pixelColor(168, 70), QColor(Qt::black)); // the photo shows through
}

} // namespace
} // namespace borealith::render
