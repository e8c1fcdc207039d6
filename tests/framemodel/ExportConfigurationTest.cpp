/*
 * Pins down how export settings are spelled, stored as JSON, compared and resolved to a long edge.
 * Enum values go through rawValueOf and fromRawValue, and whole configurations through a dump,
 * parse and get cycle, so a changed key, spelling or default shows up as a failed comparison. The
 * remaining cases work on configurations in memory and check clamping and equality.
 */
#include "framemodel/ExportConfiguration.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;
using borealith::platform::json::Json;
namespace json = borealith::platform::json;

TEST(ExportConfigurationTest, FormatsHaveUpperCaseRawValuesAndLowerCaseExtensions)
{
    struct Row {
        ExportFormat format;
        const char* raw;
        const char* extension;
        bool quality;
    };
    for (const Row& row :
         {Row{ExportFormat::jpeg, "JPEG", "jpeg", true}, Row{ExportFormat::heic, "HEIC", "heic", true},
          Row{ExportFormat::png, "PNG", "png", false}, Row{ExportFormat::tiff, "TIFF", "tiff", false}}) {
        EXPECT_EQ(rawValueOf(row.format), QString::fromLatin1(row.raw));
        EXPECT_EQ(fromRawValue<ExportFormat>(QString::fromLatin1(row.raw)), row.format);
        EXPECT_EQ(fileExtension(row.format), QString::fromLatin1(row.extension));
        EXPECT_EQ(supportsQuality(row.format), row.quality);
    }
    // Matching is exact: the lower-case extension "jpeg" is not a raw value, and an unknown
    // spelling yields nullopt, not a fallback format.
    EXPECT_EQ(fromRawValue<ExportFormat>(QStringLiteral("jpeg")), std::nullopt);
    EXPECT_EQ(fromRawValue<ExportFormat>(QStringLiteral("JPG")), std::nullopt);
    EXPECT_EQ(fromRawValue<MetadataExportPolicy>(QStringLiteral("removeLocation")),
              MetadataExportPolicy::removeLocation);
    EXPECT_EQ(fromRawValue<MetadataExportPolicy>(QStringLiteral("removelocation")), std::nullopt);
}

TEST(ExportConfigurationTest, DefaultsAndJsonKeys)
{
    ExportConfiguration configuration;
    // Comparing the whole dump fixes the alphabetical key order, the enum spellings and the number
    // format together with the default values.
    EXPECT_EQ(
        json::dump(Json(configuration)),
        R"({"customLongEdge":5000,"format":"JPEG","longEdge":3840,"metadataPolicy":"removeLocation","quality":0.92})");
}

TEST(ExportConfigurationTest, RoundTripIsByteExact)
{
    // One third has no finite decimal form, so equality after decoding shows that quality is
    // written with enough digits to restore the same double.
    ExportConfiguration configuration{ExportFormat::tiff, -1, 7000, 1.0 / 3.0, MetadataExportPolicy::removeAll};
    std::string first = json::dump(Json(configuration));
    ExportConfiguration decoded = json::parse(QByteArray::fromStdString(first)).get<ExportConfiguration>();
    EXPECT_EQ(decoded, configuration);
    EXPECT_EQ(json::dump(Json(decoded)), first);
}

TEST(ExportConfigurationTest, StrictDecodingFailures)
{
    const Json good = Json(ExportConfiguration{});
    auto with = [&](const char* key, Json value) {
        // Work on a copy, so that each bad document differs from the good one in a single key.
        Json copy = good;
        copy[key] = std::move(value);
        return copy;
    };
    auto without = [&](const char* key) {
        Json copy = good;
        copy.erase(key);
        return copy;
    };
    for (const Json& bad : {with("format", "jpeg"), with("format", "JPG"), with("metadataPolicy", "RemoveAll"),
                            with("longEdge", 2048.5), with("longEdge", "2048"), with("longEdge", true),
                            with("quality", "0.9"), with("quality", false), without("format"), without("longEdge"),
                            without("customLongEdge"), without("quality"), without("metadataPolicy"), Json::array()})
        EXPECT_THROW(bad.get<ExportConfiguration>(), Json::exception) << bad.dump();
    // A whole number written as a float is accepted; a fractional part, as in 2048.5 above, is
    // refused.
    EXPECT_EQ(with("longEdge", 2048.0).get<ExportConfiguration>().longEdge, 2048);
}

TEST(ExportConfigurationTest, ResolvedLongEdgeIsClamped)
{
    struct Row {
        qint64 longEdge, custom, photo, expected;
    };
    // A longEdge of -1 selects the custom value and 0 the photo's own edge; the result is then
    // held within 512 to 15000. So -1 with custom 300 gives 512, while custom 6000 stays 6000
    // although the photo has only 4000.
    for (const Row& row : {Row{-1, 300, 4000, 512}, Row{20000, 5000, 4000, 15000}, Row{2048, 6000, 4000, 2048},
                           Row{-1, 6000, 4000, 6000}, Row{0, 6000, 4000, 4000}, Row{0, 6000, 100000, 15000}}) {
        ExportConfiguration configuration;
        configuration.longEdge = row.longEdge;
        configuration.customLongEdge = row.custom;
        EXPECT_EQ(configuration.resolvedLongEdge(row.photo), row.expected);
    }
}

TEST(ExportConfigurationTest, EqualityComparesQuality)
{
    // PNG does not support quality, yet two PNG configurations that differ only in quality are
    // still unequal.
    ExportConfiguration png{ExportFormat::png, 3840, 5000, 0.5, MetadataExportPolicy::preserve};
    EXPECT_EQ(png, png);
    ExportConfiguration other = png;
    other.quality = 0.6;
    EXPECT_NE(png, other);
}
