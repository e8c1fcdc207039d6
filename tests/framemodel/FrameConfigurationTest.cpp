/*
 * Checks the complete frame configuration: its JSON form, its fallbacks for presets without stored
 * options, and the values derived from it. The two helpers supply one richly filled configuration
 * and one default in JSON form; the decoding tests copy such a document, alter a single part and
 * either decode it or expect an exception. The remaining tests call the methods for ratios,
 * signature and metadata directly, without going through JSON.
 */
#include "framemodel/FrameConfiguration.h"

#include "photo/PhotoAsset.h"

#include <gtest/gtest.h>

#include <set>

using namespace borealith::framemodel;
using borealith::platform::Date;
using borealith::platform::json::Json;
namespace json = borealith::platform::json;

namespace {

// Sets all six optional keys, so that tests can remove them one at a time. The values are chosen
// to strain the round trip: a fraction without a finite decimal form, a negative date, surrounding
// spaces and non-ASCII text.
FrameConfiguration everyFieldSet()
{
    FrameConfiguration c;
    c.preset = FramePreset::filmEdge;
    c.ratio = AspectRatioOption::custom;
    c.customRatioWidth = 1.0 / 3.0;
    c.customRatioHeight = 7;
    c.fitsPhoto = false;
    c.photoPosition = FramePhotoPosition{-1, 0.125};
    c.showsLocation = true;
    c.showsDate = false;
    c.metadataOverrides.maker = QStringLiteral(" Leica ");
    c.metadataOverrides.captureDate = Date{-1.5e9};
    c.metadataOverrides.usesCustomCaptureDate = true;
    c.optionsByPreset[FramePreset::filmEdge].filmEdgeFrameNumber = 12;
    c.optionsByPreset[FramePreset::filmEdge].label = QStringLiteral("「胶片」");
    c.signature = QStringLiteral("— A. Adams");
    c.dateFormat = FrameDateFormat::filmStamp;
    c.showsMakerLogo = false;
    c.signatureFont = TextFontFamily::systemSlab;
    c.captionFont = TextFontFamily::notoSansCJK;
    return c;
}

Json storedDefault()
{
    FrameConfiguration c;
    // A fixed date keeps the document independent of the date that a default configuration holds.
    c.metadataOverrides.captureDate = Date{0};
    return c;
}

} // namespace

TEST(FrameConfigurationTest, DefaultJson)
{
    Json stored = storedDefault();
    std::set<std::string> keys;
    for (const auto& [key, value] : stored.items()) keys.insert(key);
    // Only required keys appear: an optional that has no value is left out, not written as null.
    EXPECT_EQ(keys,
              (std::set<std::string>{"preset", "ratio", "customRatioWidth", "customRatioHeight", "fitsPhoto",
                                     "showsCameraMaker", "showsCameraModel", "showsLensModel", "showsExposure",
                                     "showsDate", "showsLocation", "metadataOverrides", "optionsByPreset"}));
    EXPECT_EQ(stored["preset"], "strap");
    EXPECT_EQ(stored["ratio"], "original");
    EXPECT_EQ(stored["customRatioWidth"], 4.0);
    EXPECT_EQ(stored["showsLocation"], false);
    ASSERT_TRUE(stored["optionsByPreset"].is_array());
    // The map is stored as a flat list that alternates preset and options, so 58 entries stand for
    // 29 presets.
    EXPECT_EQ(stored["optionsByPreset"].size(), 58u);
    // Stored names can differ from the enumerators: "no_frame" is followed by the options of
    // FramePreset::original.
    EXPECT_EQ(stored["optionsByPreset"][0], "no_frame");
    EXPECT_EQ(stored["optionsByPreset"][1], Json(FrameTemplateOptions::defaults(FramePreset::original)));
}

TEST(FrameConfigurationTest, EveryStoredValueRoundTripsByteForByte)
{
    FrameConfiguration plain;
    // The plain configuration covers absent optionals, the other one present optionals.
    for (const FrameConfiguration& original : {plain, everyFieldSet()}) {
        std::string first = json::dump(Json(original));
        auto decoded = json::parse(QByteArray::fromStdString(first)).get<FrameConfiguration>();
        EXPECT_EQ(decoded, original);
        EXPECT_EQ(json::dump(Json(decoded)), first);
    }
}

TEST(FrameConfigurationTest, OptionalKeysMayBeMissingOrNull)
{
    Json stored = everyFieldSet();
    for (const char* key :
         {"photoPosition", "signature", "dateFormat", "showsMakerLogo", "signatureFont", "captionFont"}) {
        Json missing = stored;
        missing.erase(key);
        Json null = stored;
        null[key] = nullptr;
        EXPECT_EQ(Json(missing.get<FrameConfiguration>()), missing) << key;
        // Null reads as absent and is not written back, so the result is compared with the
        // document that lacks the key.
        EXPECT_EQ(Json(null.get<FrameConfiguration>()), missing) << key;
    }
}

TEST(FrameConfigurationTest, StrictDecodingFailures)
{
    const Json good = everyFieldSet();
    struct Row {
        const char* name;
        std::function<void(Json&)> spoil;
    };
    // An optional key may be absent, but a value of the wrong type or an unknown name in it still
    // fails the whole decode. Removing the last list entry leaves 57, so one preset has no
    // options. The spoiled options of a single preset are likewise not replaced by defaults.
    std::vector<Row> rows{
        {"case name as preset", [](Json& j) { j["preset"] = "info"; }},
        {"unknown ratio", [](Json& j) { j["ratio"] = "golden"; }},
        {"ratio case", [](Json& j) { j["ratio"] = "Square"; }},
        {"odd options list", [](Json& j) { j["optionsByPreset"].erase(j["optionsByPreset"].size() - 1); }},
        {"options list as object", [](Json& j) { j["optionsByPreset"] = Json::object(); }},
        {"unknown preset key", [](Json& j) { j["optionsByPreset"][0] = "filmEdge"; }},
        {"unreadable options", [](Json& j) { j["optionsByPreset"][1].erase("textColor"); }},
        {"unknown date format", [](Json& j) { j["dateFormat"] = "DOTTED"; }},
        {"unknown font", [](Json& j) { j["signatureFont"] = "Barlow"; }},
        {"mistyped position",
         [](Json& j) {
             j["photoPosition"] = Json{{"x", 0}};
         }},
        {"mistyped logo switch", [](Json& j) { j["showsMakerLogo"] = 1; }},
        {"mistyped signature", [](Json& j) { j["signature"] = 7; }},
        {"mistyped custom term", [](Json& j) { j["customRatioWidth"] = "4"; }},
        {"overrides missing a key", [](Json& j) { j["metadataOverrides"].erase("captureDate"); }},
        {"not an object", [](Json& j) { j = Json::array(); }},
    };
    for (const char* key : {"preset", "ratio", "customRatioWidth", "customRatioHeight", "fitsPhoto", "showsCameraMaker",
                            "showsCameraModel", "showsLensModel", "showsExposure", "showsDate", "showsLocation",
                            "metadataOverrides", "optionsByPreset"})
        rows.push_back({key, [key](Json& j) { j.erase(key); }});
    for (const Row& row : rows) {
        // Start from a fresh copy, so that damage from one row does not carry over to the next.
        Json bad = good;
        row.spoil(bad);
        EXPECT_THROW(bad.get<FrameConfiguration>(), Json::exception) << row.name;
    }
}

TEST(FrameConfigurationTest, MissingPresetsUseTheirDefaults)
{
    FrameTemplateOptions custom = FrameTemplateOptions::defaults(FramePreset::film);
    custom.fontSize = 120;
    Json stored = storedDefault();
    stored["optionsByPreset"] = Json::array({"film", custom});
    auto decoded = stored.get<FrameConfiguration>();
    // Decoding keeps just the stored pair; the defaults of other presets are supplied on lookup by
    // options() and not added to the map.
    EXPECT_EQ(decoded.optionsByPreset.size(), 1u);
    EXPECT_EQ(decoded.options(FramePreset::film).fontSize, 120);
    EXPECT_EQ(decoded.options(FramePreset::info), FrameTemplateOptions::defaults(FramePreset::info));
    // The stored document keeps the default preset, which has no entry in this list, so
    // currentOptions() falls back as well.
    EXPECT_EQ(decoded.currentOptions(), FrameTemplateOptions::defaults(FramePreset::info));
}

TEST(FrameConfigurationTest, NormalisingClearsLegacySamplesAndKeepsThePresetSet)
{
    FrameConfiguration c;
    // Begin with only two presets, to show that normalising does not fill in the others.
    c.optionsByPreset = {{FramePreset::poster, FrameTemplateOptions::defaults(FramePreset::poster)},
                         {FramePreset::border, FrameTemplateOptions::defaults(FramePreset::border)}};
    c.optionsByPreset[FramePreset::poster].text2 = QStringLiteral("Quiet Light");
    c.optionsByPreset[FramePreset::poster].text3 = QStringLiteral("My own subtitle");
    c.normalizeTemplateOptions();
    EXPECT_EQ(c.optionsByPreset.size(), 2u);
    EXPECT_TRUE(c.optionsByPreset.contains(FramePreset::border));
    // The sample text is cleared while the user's text in the neighbouring field stays. QString
    // treats null and empty as equal, so either would pass.
    EXPECT_EQ(c.optionsByPreset[FramePreset::poster].text2, QString());
    EXPECT_EQ(c.optionsByPreset[FramePreset::poster].text3, QStringLiteral("My own subtitle"));
}

TEST(FrameConfigurationTest, FixedAndCanvasRatios)
{
    FrameConfiguration c;
    c.ratio = AspectRatioOption::custom;
    c.customRatioWidth = 0;
    c.customRatioHeight = 5;
    // Each custom term is raised to at least 0.01, which avoids a zero ratio and a division by
    // zero: 0.01 / 5 = 0.002, and 3 / 0.01 = 300 below.
    EXPECT_EQ(c.fixedAspectRatio(), 0.002);
    c.customRatioWidth = 3;
    c.customRatioHeight = 0;
    EXPECT_EQ(c.fixedAspectRatio(), 300);

    c.preset = FramePreset::border;
    c.ratio = AspectRatioOption::print23;
    // A print ratio follows the photo's orientation: 1.5 for landscape, inverted to 2/3 for
    // portrait, and a square photo counts as landscape.
    EXPECT_DOUBLE_EQ(c.canvasAspectRatio(1.5), 1.5);
    EXPECT_DOUBLE_EQ(c.canvasAspectRatio(0.75), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(c.canvasAspectRatio(1.0), 1.5);
    c.ratio = AspectRatioOption::original;
    // With the original ratio the canvas need not match the photo: 1.5 becomes about 1.464 under
    // this preset.
    EXPECT_DOUBLE_EQ(c.canvasAspectRatio(1.5), 1.4642516682554814);
    c.preset = FramePreset::cinema;
    // Even a portrait photo gets a landscape canvas here. EXPECT_EQ allows no rounding difference,
    // so reordering the arithmetic can break this line.
    EXPECT_EQ(c.canvasAspectRatio(0.5), 1.7913292043830396);
}

TEST(FrameConfigurationTest, SignatureText)
{
    struct Row {
        std::optional<QString> signature;
        const char* fallback;
        const char* expected;
    };
    // The signature is trimmed first, and if nothing remains, the trimmed fallback is used. A
    // signature of blanks therefore behaves like a missing one, and the result is empty only when
    // both are blank.
    for (const Row& row : {Row{std::nullopt, "  Ansel  ", "Ansel"}, Row{QStringLiteral("  "), "", ""},
                           Row{QStringLiteral(" Mine\n"), "Ansel", "Mine"}, Row{QString(), "x", "x"}}) {
        FrameConfiguration c;
        c.signature = row.signature;
        EXPECT_EQ(c.signatureText(QString::fromUtf8(row.fallback)), QString::fromUtf8(row.expected));
    }
}

TEST(FrameConfigurationTest, ResolvesMetadataOfAPhotoWithItsOverrides)
{
    borealith::photo::PhotoAsset photo;
    photo.metadata.camera = QStringLiteral("Canon EOS R5");
    photo.metadata.cameraCode = QStringLiteral("EOS R5");
    photo.metadata.iso = 100;
    FrameConfiguration c;
    // The override is text, while the resolved value is a number: "800" is parsed and wins over
    // the photo's 100.
    c.metadataOverrides.iso = QStringLiteral("800");
    c.showsCameraMaker = false; // switches are the templates' business
    auto resolved = c.resolvedMetadata(photo);
    // No maker is set on the photo; the name appears only within the camera string.
    EXPECT_EQ(resolved.maker, QStringLiteral("Canon"));
    EXPECT_EQ(resolved.iso, 800);
}
