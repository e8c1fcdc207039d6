// The magazine export with the real cover composition installed, as the app installs it.
#include "magazine/MagazineCompositionView.h"

#include "platform/imageio/ImageSource.h"
#include "render/FramedPhotoExport.h"
#include "render/FramedRenderContent.h"
#include "render/MagazineRenderContent.h"
#include "render/OffscreenRender.h"
#include "support/AwaitTask.h"
#include "support/ExportFixtures.h"
#include "support/TemplateFixtures.h"
#include "MagazineFixtures.h"

#include <gtest/gtest.h>

namespace borealith::magazine {
namespace {

using framemodel::ExportFormat;
using framemodel::MagazineOutputRatio;
using framemodel::MagazineTemplate;

// The export gets its cover from an installed builder. SetUp installs the real one before each
// test and TearDown puts an empty one in its place, so that it does not carry over into other
// tests in the same process.
class MagazineCoverExportTest : public ::testing::Test {
protected:
    void SetUp() override { installMagazineCoverComposition(); }
    void TearDown() override { render::installMagazineCoverBuilder({}); }
};

// Returns a loader that ignores the asset, the requested size and the cancellation token and hands
// back the given picture. The coroutine reads the picture from the lambda's own capture, so the
// loader must stay alive until its task has finished.
render::ExportSourceLoader fixedSource(QImage picture)
{
    return [picture](photo::PhotoAsset, int, platform::CancellationToken) -> QCoro::Task<std::optional<QImage>> {
        co_return picture;
    };
}

// Exports the same cover in each format, decodes the bytes again and samples two points.
TEST_F(MagazineCoverExportTest, EveryFormatCarriesTheDrawnCover)
{
    struct Row {
        ExportFormat format;
        const char* filename;
        int tolerance; // lossy formats shift colours a little
    };
    const Row rows[] = {{ExportFormat::png, "IMG_7_magazine.png", 0},
                        {ExportFormat::jpeg, "IMG_7_magazine.jpeg", 6},
                        {ExportFormat::heic, "IMG_7_magazine.heic", 8},
                        {ExportFormat::tiff, "IMG_7_magazine.tiff", 0}};
    for (const Row& row : rows) {
        photo::PhotoAsset photo;
        photo.filename = QStringLiteral("IMG_7.DNG");
        framemodel::ExportConfiguration settings;
        settings.format = row.format;
        // The long edge is the height of a 4:5 cover, hence 480 × 600 below.
        settings.longEdge = 600;
        settings.metadataPolicy = framemodel::MetadataExportPolicy::removeAll;
        framemodel::MagazineConfiguration magazine(MagazineTemplate::fieldStudy, MagazineOutputRatio::portrait45);
        const QColor blue(0x33, 0x66, 0xcc);
        auto job = render::renderMagazineExport(photo, magazine, {}, settings, {},
                                                fixedSource(testing::flatMagazinePhoto(blue, 1200, 800)));
        const render::RenderedExport file = testing::awaitTask(std::move(job), std::chrono::seconds(60));
        // The name drops the photo's own extension, adds _magazine and ends in the format's.
        EXPECT_EQ(file.filename, QString::fromLatin1(row.filename));

        // The limit of 32768 is far above 600, so the image is decoded without being reduced. Data
        // that cannot be decoded becomes an empty image and fails the size check.
        const QImage image = platform::ImageSource::thumbnailFromData(file.data, 1 << 15).value_or(QImage());
        ASSERT_EQ(image.size(), QSize(480, 600)) << row.filename;
        // Paper around the inset photo, the photo itself, and the hairline under it.
        EXPECT_TRUE(testing::sameColour(image.pixelColor(4, 300), QColor(0xF2, 0xEF, 0xE6), row.tolerance))
            << row.filename;
        // The photo's centre is at 0.42 × 600 = 252, so this point lies well inside it.
        EXPECT_TRUE(testing::sameColour(image.pixelColor(240, 250), blue, row.tolerance)) << row.filename;
    }
}

// The file holds the very cover this thread paints from the same content, pixel for pixel,
// whichever thread the export painted it on: text, photo and paper alike.
TEST_F(MagazineCoverExportTest, TheFileHoldsTheCoverPaintedFromItsContent)
{
    const QImage picture = borealith::testing::exportFixturePicture(1200, 800);
    photo::PhotoAsset photo;
    photo.filename = QStringLiteral("IMG_7.DNG");
    framemodel::ExportConfiguration settings;
    // PNG is lossless, which an exact comparison needs.
    settings.format = ExportFormat::png;
    settings.longEdge = 900;
    settings.metadataPolicy = framemodel::MetadataExportPolicy::removeAll;
    for (const MagazineTemplate templ :
         {MagazineTemplate::pastoralNotes, MagazineTemplate::noirEssay, MagazineTemplate::photoJournal}) {
        const framemodel::MagazineConfiguration magazine(templ, MagazineOutputRatio::portrait45);
        auto job = render::renderMagazineExport(photo, magazine, {}, settings, {}, fixedSource(picture));
        const render::RenderedExport file = testing::awaitTask(std::move(job), std::chrono::seconds(60));
        QImage written;
        ASSERT_TRUE(written.loadFromData(file.data, "PNG")) << int(templ);

        // Must match what the export derives from a long edge of 900 at 4:5: 900 × 4 / 5 = 720.
        const QSize size(720, 900);
        const auto content = render::makeMagazineRenderView(picture, photo, magazine);
        ASSERT_TRUE(content.has_value());
        const QImage painted = render::renderContent(render::framedCanvas(*content, size), size);
        // QImage's comparison also takes the pixel format into account, so the decoded file is
        // first brought to RGB32.
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), painted) << int(templ);
    }
}

} // namespace
} // namespace borealith::magazine
