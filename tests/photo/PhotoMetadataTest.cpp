/*
 * Checks the texts a photo's metadata is shown as: camera, lens, pixel size and exposure line,
 * along with the lookup of a built-in lens by camera model. The tests fill a PhotoMetadata by hand
 * and compare whole strings, so a changed separator, space or rounding fails here. The exposure
 * test switches the process-wide default locale and has to put it back at its end.
 */
#include "photo/FixedLensTable.h"
#include "photo/PhotoMetadata.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace borealith::photo;

namespace {

PhotoMetadata camera(const QString& text, const QString& code)
{
    PhotoMetadata metadata;
    metadata.camera = text;
    metadata.cameraCode = code;
    return metadata;
}

struct CameraCase {
    const char* camera;
    const char* code;
    const char* maker;
    const char* model;
    const char* display;
};

} // namespace

TEST(PhotoMetadataTest, CameraMakerAndModel)
{
    // The code marks where the model starts in the text, and a maker repeated there is shown once:
    // "Canon Canon EOS R5" gives "Canon" and "EOS R5". With nothing before the model, as for
    // "X100V", the maker stays empty. With an empty code the text alone is split, and tabs or
    // doubled spaces count as one space.
    const CameraCase cases[] = {
        {"NIKON CORPORATION NIKON Z 6", "NIKON Z 6", "NIKON", "Z 6", "NIKON Z 6"},
        {"Canon Canon EOS R5", "Canon EOS R5", "Canon", "EOS R5", "Canon EOS R5"},
        {"SONY ILCE-7M4", "ILCE-7M4", "SONY", "ILCE-7M4", "SONY ILCE-7M4"},
        {"X100V", "X100V", "", "X100V", "X100V"},
        {"Canon\tCanon  EOS R5", "", "Canon", "EOS R5", "Canon EOS R5"},
        {"Canon", "Canon", "", "Canon", "Canon"},
        {"FUJIFILM X-T5", "", "FUJIFILM", "X-T5", "FUJIFILM X-T5"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const PhotoMetadata metadata = camera(QString::fromUtf8(c.camera), QString::fromUtf8(c.code));
        const auto [maker, model] = metadata.cameraMakerAndModel();
        EXPECT_EQ(maker, QString::fromUtf8(c.maker)) << c.camera;
        EXPECT_EQ(model, QString::fromUtf8(c.model)) << c.camera;
        EXPECT_EQ(metadata.displayCamera(), QString::fromUtf8(c.display)) << c.camera;
    }
}

TEST(PhotoMetadataTest, PlaceholderCameraShowsItself)
{
    // A placeholder sits in the same field as a real camera name, so it must be recognised before
    // the split, or its words would turn up as maker and model.
    for (const char16_t* placeholder : {MetadataPlaceholder::cameraNotRead, MetadataPlaceholder::cameraLoadsOnRead}) {
        const PhotoMetadata metadata = camera(QString::fromUtf16(placeholder), QString());
        EXPECT_EQ(metadata.cameraMakerAndModel(), std::make_pair(QString(), QString()));
        EXPECT_EQ(metadata.displayCamera(), QString::fromUtf16(placeholder));
    }
}

TEST(PhotoMetadataTest, DisplayLensFallsBackToTheFixedLensTable)
{
    PhotoMetadata metadata = camera(QStringLiteral("FUJIFILM X100F"), QStringLiteral("x100f"));
    metadata.lens = QStringLiteral("   ");
    EXPECT_EQ(metadata.displayLens(), QStringLiteral("FUJINON 23mm F2"));
    // The loading placeholder counts as no lens, just as blanks do.
    metadata.lens = QString::fromUtf16(MetadataPlaceholder::lensLoadsOnRead);
    EXPECT_EQ(metadata.displayLens(), QStringLiteral("FUJINON 23mm F2"));
    // A lens that was read wins over the table, though the camera is still one with a table entry.
    metadata.lens = QStringLiteral(" XF35mm F1.4 R \n");
    EXPECT_EQ(metadata.displayLens(), QStringLiteral("XF35mm F1.4 R"));
    metadata.lens = QStringLiteral("   ");
    // Only the code changes and the text still says X100F, so the empty result shows that the
    // table is searched by the code.
    metadata.cameraCode = QStringLiteral("X-T5");
    EXPECT_EQ(metadata.displayLens(), QString());
}

TEST(PhotoMetadataTest, FixedLensLookupNormalisesTheModel)
{
    EXPECT_EQ(fixedLensName(QStringLiteral("x100v")), QStringLiteral("FUJINON 23mm F2"));
    EXPECT_EQ(fixedLensName(QStringLiteral("  RICOH   GR\tIII ")), QStringLiteral("GR LENS 18.3mm F2.8"));
    EXPECT_EQ(fixedLensName(QStringLiteral("RICOH GR IIIx")), QStringLiteral("GR LENS 26.1mm F2.8"));
    EXPECT_EQ(fixedLensName(QStringLiteral("X70")), QStringLiteral("FUJINON 18.5mm F2.8"));
    // The whole model must match: "X100VII" begins with the known "X100V" but gets no lens.
    EXPECT_FALSE(fixedLensName(QStringLiteral("X100VII")));
    EXPECT_FALSE(fixedLensName(QString()));
}

TEST(PhotoMetadataTest, PixelSizeText)
{
    PhotoMetadata metadata;
    metadata.pixelWidth = 6000;
    metadata.pixelHeight = 4000;
    EXPECT_EQ(metadata.pixelSizeText(), QStringLiteral("6000 × 4000"));
    metadata.pixelWidth = 0;
    EXPECT_EQ(metadata.pixelSizeText(), QStringLiteral("尺寸未知"));
    metadata.pixelWidth = 10;
    metadata.pixelHeight = -1;
    EXPECT_EQ(metadata.pixelSizeText(), QStringLiteral("尺寸未知"));
}

TEST(PhotoMetadataTest, ExposureSummary)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PhotoMetadata metadata;
    EXPECT_EQ(metadata.exposureSummary(), QStringLiteral("暂无曝光数据"));
    metadata.shutter = QStringLiteral("1/250");
    EXPECT_EQ(metadata.exposureSummary(), QStringLiteral("1/250"));
    // The fields are set in another order than they are shown, and unset ones leave no stray
    // separator.
    metadata.iso = 100;
    metadata.focalLength = 35;
    metadata.aperture = 1.8;
    EXPECT_EQ(metadata.exposureSummary(), QStringLiteral("ISO 100 · 35 mm · ƒ/1.8 · 1/250"));
    metadata = {};
    metadata.aperture = 2;
    metadata.focalLength = 23.0;
    EXPECT_EQ(metadata.exposureSummary(), QStringLiteral("23 mm · ƒ/2.0"));
    metadata.focalLength = 22.5; // ties round to even
    // 2.25 is exact in binary, so this is a true tie too and gives 2.2, not 2.3.
    metadata.aperture = 2.25;
    EXPECT_EQ(metadata.exposureSummary(), QStringLiteral("22 mm · ƒ/2.2"));
    metadata.focalLength = 1200;
    metadata.aperture.reset();
    EXPECT_EQ(metadata.exposureSummary(), QStringLiteral("1,200 mm"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    metadata.aperture = 5.6;
    EXPECT_EQ(metadata.exposureSummary(), QStringLiteral("1.200 mm · ƒ/5,6"));
    // Without this, later tests in the same process would format numbers the German way.
    QLocale::setDefault(QLocale::c());
}
