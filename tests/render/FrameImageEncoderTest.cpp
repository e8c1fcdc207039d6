/*
 * Checks that exported files carry the metadata their policy allows. The main test encodes a
 * picture for each pairing of four formats and three policies, writes it to disk and reads the
 * tags back with exiftool, so it judges the finished file and not the encoder's own view of it.
 * Smaller tests cover the conversion of shutter and date texts, exports without source metadata,
 * cancellation and the errors shown to users. The fixture metadata is shared, and its values
 * reappear in the expected tags.
 */
#include "render/FrameImageEncoder.h"

#include "render/FrameRenderError.h"
#include "support/AwaitTask.h"
#include "support/ExportFixtures.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using framemodel::ExportFormat;
using framemodel::MetadataExportPolicy;

TEST(ExifExposureTime, ShutterTexts)
{
    // A trailing s, S or sec is dropped before the number is read. Spaces around the slash, a
    // second slash, a missing numerator, a zero denominator and a unit in another script all give
    // no value, not a guess.
    const std::pair<const char*, std::optional<double>> rows[] = {
        {"1/250", 0.004},
        {"1/250s", 0.004},
        {"1/250 sec", 0.004},
        {"1/250S", 0.004},
        {"0.5", 0.5},
        {"30s", 30.0},
        {"1/0", std::nullopt},
        {"1/2/3", std::nullopt},
        {"1 / 250", std::nullopt},
        {"1/250秒", std::nullopt},
        {"", std::nullopt},
        {"fast", std::nullopt},
        {"/250", std::nullopt},
    };
    for (const auto& [text, expected] : rows) {
        const auto seconds = exifExposureTime(QString::fromUtf8(text));
        // Stops at a mismatch, since the comparison below dereferences the result.
        ASSERT_EQ(seconds.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_DOUBLE_EQ(*seconds, *expected) << text;
        }
    }
    EXPECT_FALSE(exifExposureTime(std::nullopt).has_value());
}

TEST(ExifDateText, LocalWallClock)
{
    // Both the input and the expected text are local time, so the machine's time zone does not
    // matter.
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
    EXPECT_EQ(exifDateText(platform::Date::fromQDateTime(local)), QStringLiteral("2024:03:05 14:07:09"));
}

// The maker appears twice with different values, so the Make tag in the file shows which one won.
// No other field is overridden.
framemodel::ResolvedFrameMetadata resolvedMetadata()
{
    framemodel::ResolvedFrameMetadata m;
    m.maker = "Fixture Optics";
    m.cameraModel = "FX-1";
    m.lens = "Corrected 35mm";
    m.iso = 400;
    m.aperture = 5.6;
    m.shutter = "1/250";
    m.focalLength = 35;
    m.captureDate = platform::Date::fromQDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime));
    m.overriddenMaker = "Override Maker";
    return m;
}

struct PolicyCase {
    ExportFormat format;
    MetadataExportPolicy policy;
};

class FrameImageEncoderPolicies : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(FrameImageEncoderPolicies, WritesWhatThePolicyKeeps)
{
    const auto [format, policy] = GetParam();
    testing::TempFolder folder;
    const QString source = folder.file("source.jpg");
    ASSERT_TRUE(testing::writeExportFixturePhoto(source));

    photo::PhotoAsset photo;
    photo.fileURL = QUrl::fromLocalFile(source);
    FrameEncodingRequest request;
    request.outputImage = testing::exportFixturePicture(320, 200);
    request.format = format;
    // Above 1, and the encoder must still produce a file that exiftool can read; a later test
    // passes a negative quality.
    request.quality = 1.3;
    request.metadataPolicy = policy;
    // The source's tags are read under the same policy as the export. For removeAll there is
    // nothing to carry over, so the result has no value.
    request.sourceProperties = testing::awaitTask(sourceProperties(photo, policy));
    ASSERT_EQ(request.sourceProperties.has_value(), policy != MetadataExportPolicy::removeAll);
    // Set for removeAll too, so the encoder itself has to withhold the maker and the ISO; the
    // check further down relies on the request containing them.
    request.metadata = resolvedMetadata();

    const QByteArray bytes = testing::awaitTask(FrameImageEncoder::shared().encode(request));
    const QString out = folder.file("out." + framemodel::fileExtension(format));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes; exiftool opens the file by its path and would otherwise
    // see a shortened one.
    file.close();
    const QJsonObject tags = testing::readTagsWithExiftool(out);
    // The checks for absent tags would all pass on an empty result, so a failed read has to stop
    // the test here.
    ASSERT_FALSE(tags.isEmpty());

    const bool kept = policy != MetadataExportPolicy::removeAll;
    EXPECT_EQ(tags.contains("EXIF:Software"), kept);
    EXPECT_EQ(tags.contains("EXIF:DateTimeOriginal"), kept);
    // Location goes under removeLocation as well as removeAll. The IPTC city and country code
    // below count as location too, while the keywords stay unless everything is removed.
    EXPECT_EQ(tags.contains("EXIF:GPSLatitude"), policy == MetadataExportPolicy::preserve);
    EXPECT_FALSE(tags.contains("XMP:Title"));
    if (format != ExportFormat::heic) {
        EXPECT_EQ(tags.contains("IPTC:City"), policy == MetadataExportPolicy::preserve);
        EXPECT_EQ(tags.contains("IPTC:Country-PrimaryLocationCode"), policy == MetadataExportPolicy::preserve);
        EXPECT_EQ(tags.contains("IPTC:Keywords"), kept);
    }
    if (!kept) {
        EXPECT_FALSE(tags.contains("EXIF:Make"));
        EXPECT_FALSE(tags.contains("EXIF:ISO"));
        return;
    }
    EXPECT_EQ(tags.value("EXIF:Software").toString(), "Borealith");
    // Orientation 1 means upright, and the dimensions are those of the rendered 320 by 200
    // picture, not of the source photo.
    EXPECT_EQ(tags.value("EXIF:Orientation").toInt(), 1);
    EXPECT_EQ(tags.value("EXIF:ExifImageWidth").toInt(), 320);
    EXPECT_EQ(tags.value("EXIF:ExifImageHeight").toInt(), 200);
    EXPECT_EQ(tags.value("EXIF:Make").toString(), "Override Maker");
    EXPECT_EQ(tags.value("EXIF:Model").toString(), "FX-1"); // no model override: the source's
    EXPECT_EQ(tags.value("EXIF:LensModel").toString(), "Corrected 35mm");
    EXPECT_EQ(tags.value("EXIF:ISO").toInt(), 400);
    // The text "1/250" from the metadata has become a number of seconds.
    EXPECT_DOUBLE_EQ(tags.value("EXIF:ExposureTime").toDouble(), 0.004);
    EXPECT_DOUBLE_EQ(tags.value("EXIF:FNumber").toDouble(), 5.6);
    EXPECT_EQ(tags.value("EXIF:DateTimeOriginal").toString(), "2024:03:05 14:07:09");
}

// GoogleTest accepts letters, digits and underscores in these names and requires them to be
// unique; format and policy together give names such as "jpeg_preserve". The array is indexed by
// the enum's number, so its order must match the order of the policies.
std::string policyCaseName(const ::testing::TestParamInfo<PolicyCase>& info)
{
    static const char* policies[] = {"preserve", "removeLocation", "removeAll"};
    return framemodel::fileExtension(info.param.format).toStdString() + "_" + policies[int(info.param.policy)];
}

// Four formats times three policies gives twelve cases. A new format or policy is not tested until
// it is added to these lists.
std::vector<PolicyCase> allPolicyCases()
{
    std::vector<PolicyCase> cases;
    for (ExportFormat format : {ExportFormat::jpeg, ExportFormat::heic, ExportFormat::png, ExportFormat::tiff})
        for (MetadataExportPolicy policy :
             {MetadataExportPolicy::preserve, MetadataExportPolicy::removeLocation, MetadataExportPolicy::removeAll})
            cases.push_back({format, policy});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFormatAndPolicy, FrameImageEncoderPolicies, ::testing::ValuesIn(allPolicyCases()),
                         policyCaseName);

// The source properties stay unset, as when the photo can't be read. The stamp with the software
// name and pixel size must still be made, and encodeNow must return bytes directly, without a task
// to wait for.
TEST(FrameImageEncoder, AMissingSourceStillExportsWithTheStamp)
{
    FrameEncodingRequest request;
    request.outputImage = testing::exportFixturePicture(64, 64);
    request.metadata = resolvedMetadata();
    request.quality = -0.2;
    const auto stamp = FrameImageEncoder::destinationStamp(request);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->software, "Borealith");
    EXPECT_EQ(stamp->pixelSize, QSize(64, 64));
    EXPECT_FALSE(FrameImageEncoder::encodeNow(request).isEmpty());
}

TEST(FrameImageEncoder, CancelledBeforeEncodingAndEmptyImages)
{
    FrameEncodingRequest request;
    request.outputImage = testing::exportFixturePicture(16, 16);
    // Cancelled before the call and with a valid image, so the exception can come from the
    // cancellation alone. The second half passes no token and an empty image, which must end in
    // encodeFailed instead.
    platform::CancellationToken token;
    token.cancel();
    EXPECT_THROW(testing::awaitTask(FrameImageEncoder::shared().encode(request, token)), platform::CancellationError);
    request.outputImage = QImage();
    try {
        testing::awaitTask(FrameImageEncoder::shared().encode(request));
        FAIL() << "expected encodeFailed";
    } catch (const FrameRenderError& error) {
        EXPECT_EQ(error.which(), FrameRenderError::Case::encodeFailed);
        EXPECT_EQ(error.message(), QStringLiteral("无法编码导出副本。"));
        // The encoder's own words travel with the error instead of being dropped.
        EXPECT_EQ(error.cause(), QStringLiteral("empty image"));
    }
}

// These texts are compared literally, so a change of wording has to be made here as well.
TEST(FrameRenderError, Messages)
{
    EXPECT_EQ(FrameRenderError(FrameRenderError::Case::sourceUnavailable).message(),
              QStringLiteral("无法读取照片。请确认目录权限和 RAW 兼容性。"));
    EXPECT_EQ(FrameRenderError(FrameRenderError::Case::renderFailed).message(), QStringLiteral("无法生成边框图像。"));
}

} // namespace
} // namespace borealith::render
