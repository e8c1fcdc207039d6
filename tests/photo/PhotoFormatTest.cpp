/*
 * Tests how file extensions and stored names map to photo formats, and which formats count as raw.
 * Extensions are matched in any case and fall back to unknown, while stored names must match
 * exactly and give no value otherwise. The lists of formats and extensions are pinned by size and
 * order, so adding a format means updating the numbers here.
 */
#include "photo/PhotoFormat.h"

#include <gtest/gtest.h>

using namespace borealith::photo;

TEST(PhotoFormatTest, ExtensionsMapToFormatsInAnyCase)
{
    const std::pair<const char*, PhotoFormat> cases[] = {
        {"HEIF", PhotoFormat::heic}, {"heic", PhotoFormat::heic},    {"JPG", PhotoFormat::jpeg},
        {"jpeg", PhotoFormat::jpeg}, {"Tif", PhotoFormat::tiff},     {"tiff", PhotoFormat::tiff},
        {"png", PhotoFormat::png},   {"3FR", PhotoFormat::threeFR},  {"3fr", PhotoFormat::threeFR},
        {"ARW", PhotoFormat::arw},   {"srw", PhotoFormat::srw},      {"gif", PhotoFormat::unknown},
        {"", PhotoFormat::unknown},  {"FILE", PhotoFormat::unknown},
    };
    for (const auto& [extension, format] : cases)
        EXPECT_EQ(PhotoFormats::fromFileExtension(QString::fromLatin1(extension)), format) << extension;
    EXPECT_EQ(PhotoFormats::fromFileName(QStringLiteral("README")), PhotoFormat::unknown);
    EXPECT_EQ(PhotoFormats::rawValue(PhotoFormat::unknown), QStringLiteral("FILE"));
}

// FILE is the stored name of the unknown format, so it reads as a value, while a wrong spelling
// gives none.
TEST(PhotoFormatTest, RawValuesAreExactAndCaseSensitive)
{
    EXPECT_EQ(PhotoFormats::fromRawValue(QStringLiteral("3FR")), PhotoFormat::threeFR);
    EXPECT_EQ(PhotoFormats::fromRawValue(QStringLiteral("FILE")), PhotoFormat::unknown);
    EXPECT_FALSE(PhotoFormats::fromRawValue(QStringLiteral("jpeg")));
    EXPECT_FALSE(PhotoFormats::fromRawValue(QStringLiteral("3fr")));
}

TEST(PhotoFormatTest, RawFormatsAreTheFirstFifteenCases)
{
    EXPECT_EQ(PhotoFormats::rawExtensions().size(), 15);
    // Beyond the 15 raw extensions this leaves seven, as many as the spellings of HEIC, JPEG, TIFF
    // and PNG in the first test.
    EXPECT_EQ(PhotoFormats::supportedExtensions().size(), 22);
    // Stops the test on a wrong size, since front and back of an empty list are undefined.
    ASSERT_EQ(PhotoFormats::rawFormats().size(), 15u);
    EXPECT_EQ(PhotoFormats::rawFormats().front(), PhotoFormat::arw);
    EXPECT_EQ(PhotoFormats::rawFormats().back(), PhotoFormat::srw);
    EXPECT_TRUE(PhotoFormats::isRaw(PhotoFormat::threeFR));
    EXPECT_FALSE(PhotoFormats::isRaw(PhotoFormat::jpeg));
    EXPECT_FALSE(PhotoFormats::isRaw(PhotoFormat::unknown));
    EXPECT_EQ(
        PhotoFormats::rawFormatList(),
        QStringLiteral("ARW · CR2 · CR3 · DNG · NEF · NRW · RAF · ORF · RW2 · PEF · RWL · 3FR · IIQ · SR2 · SRW"));
}

TEST(PhotoFormatTest, SupportedFileNamesNeedAKnownExtension)
{
    EXPECT_TRUE(PhotoFormats::isSupportedFileName(QStringLiteral("A.JPG")));
    EXPECT_TRUE(PhotoFormats::isSupportedFileName(QStringLiteral("b.Heif")));
    // The last dot decides, so a leading dot does no harm.
    EXPECT_TRUE(PhotoFormats::isSupportedFileName(QStringLiteral(".hidden.dng")));
    EXPECT_FALSE(PhotoFormats::isSupportedFileName(QStringLiteral("notes.txt")));
    // A name without a dot has no extension, even if it spells one, and a closing dot leaves an
    // empty one.
    EXPECT_FALSE(PhotoFormats::isSupportedFileName(QStringLiteral("jpg")));
    EXPECT_FALSE(PhotoFormats::isSupportedFileName(QStringLiteral("photo.")));
}
