/*
 * Exports magazine covers and checks their pixel size, their file name and the error raised when
 * no cover builder is installed. The builder is state that outlasts a single export, so the
 * fixture installs one before each test and clears it afterwards. Every test exports through one
 * helper, which feeds in a small grey picture and waits for the finished file; the size and name
 * tests then decode its bytes to measure the result.
 */
#include "render/FramedPhotoExport.h"

#include "platform/imageio/ImageSource.h"
#include "render/FrameRenderError.h"
#include "render/MagazineRenderContent.h"
#include "support/AwaitTask.h"

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using framemodel::ExportFormat;
using framemodel::MagazineOutputRatio;

ExportSourceLoader fixedSource(QImage picture)
{
    // Ignores the decode size asked for, so the export receives the picture at its full 600 × 400.
    return [picture](photo::PhotoAsset, int, platform::CancellationToken) -> QCoro::Task<std::optional<QImage>> {
        co_return picture;
    };
}

class RenderMagazineExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installMagazineCoverBuilder([](const QImage&, const photo::PhotoAsset&,
                                       const framemodel::MagazineConfiguration&) { return view::Color(Qt::red); });
    }
    void TearDown() override { installMagazineCoverBuilder({}); }

    static RenderedExport cover(MagazineOutputRatio ratio, qint64 longEdge, qint64 customLongEdge,
                                ExportFormat format = ExportFormat::png, const QString& filename = "IMG_7.DNG")
    {
        photo::PhotoAsset photo;
        photo.filename = filename;
        framemodel::ExportConfiguration s;
        s.format = format;
        s.longEdge = longEdge;
        s.customLongEdge = customLongEdge;
        s.metadataPolicy = framemodel::MetadataExportPolicy::removeAll;
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        auto job =
            renderMagazineExport(photo, framemodel::MagazineConfiguration({}, ratio), {}, s, {}, fixedSource(picture));
        return testing::awaitTask(std::move(job), std::chrono::seconds(30));
    }

    static QImage decoded(const RenderedExport& file)
    {
        // The limit of 32768 pixels is far above any cover here, so decoding does not shrink it;
        // undecodable data gives a null image, which fails the size checks.
        return platform::ImageSource::thumbnailFromData(file.data, 1 << 15).value_or(QImage());
    }
};

TEST_F(RenderMagazineExportTest, CoverSizesFollowTheOutputRatio)
{
    struct Row {
        MagazineOutputRatio ratio;
        qint64 longEdge, customLongEdge;
        QSize size;
    };
    // A long edge of -1 takes the custom one: 300 is raised to 512, and 512 × 4 / 5 = 409.6 rounds
    // to 410. Zero takes the picture's own long side, 600, giving 480 × 600.
    const Row rows[] = {
        {MagazineOutputRatio::portrait45, 1000, 0, {800, 1000}}, {MagazineOutputRatio::story916, 1000, 0, {563, 1000}},
        {MagazineOutputRatio::a4, 1000, 0, {708, 1000}},         {MagazineOutputRatio::square, 1000, 0, {1000, 1000}},
        {MagazineOutputRatio::portrait45, -1, 300, {410, 512}},  {MagazineOutputRatio::portrait45, 0, 0, {480, 600}},
    };
    for (const Row& row : rows) {
        const QImage image = decoded(cover(row.ratio, row.longEdge, row.customLongEdge));
        EXPECT_EQ(image.size(), row.size) << int(row.ratio) << " " << row.longEdge;
        // Red can only come from the installed builder, as the source is grey; PNG is lossless, so
        // the colour must match exactly.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    }
}

TEST_F(RenderMagazineExportTest, NamedAfterTheSourceWithTheMagazineSuffix)
{
    const RenderedExport file = cover(MagazineOutputRatio::square, 512, 0, ExportFormat::heic);
    EXPECT_EQ(file.filename, "IMG_7_magazine.heic");
    EXPECT_EQ(file.contentType, "image/heic");
    EXPECT_EQ(decoded(file).size(), QSize(512, 512));
}

TEST_F(RenderMagazineExportTest, WithoutACoverCompositionNothingIsRendered)
{
    // Undoes what SetUp installed, leaving the export without a builder.
    installMagazineCoverBuilder({});
    try {
        cover(MagazineOutputRatio::square, 512, 0);
        ADD_FAILURE() << "no error";
    } catch (const FrameRenderError& error) {
        EXPECT_EQ(error.which(), FrameRenderError::Case::renderFailed);
    }
}

} // namespace
} // namespace borealith::render
