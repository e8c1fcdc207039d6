/*
 * Pins how a photo, a frame configuration and export settings become a RenderPlan, and what makes
 * two plans or two option fingerprints equal. Most tests go through buildPlan, which fixes scale,
 * locale and colour intent, and then read single fields of the result; tests of clamping and
 * canvas size call RenderPlan::build themselves to vary the export settings. Expected numbers are
 * exact results for small canvases, so a change to a layout rule shows up here as a changed
 * number.
 */
#include "render/RenderPlan.h"

#include "photo/PhotoAsset.h"

#include <QHash>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace borealith::render {
namespace {

using framemodel::ExportConfiguration;
using framemodel::FrameConfiguration;
using framemodel::FramePreset;
using platform::json::Json;

// The id, name and metadata are fixed, so plans built from separate calls describe the same photo.
// The 3:2 size and the two exposure values feed the canvas and text expectations further down.
photo::PhotoAsset photo(qint64 width = 6000, qint64 height = 4000)
{
    photo::PhotoAsset asset;
    asset.id = QUuid("{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}");
    asset.filename = "IMG_1.jpg";
    asset.fileURL = QUrl::fromLocalFile("/photos/IMG_1.jpg");
    asset.metadata.pixelWidth = width;
    asset.metadata.pixelHeight = height;
    asset.metadata.iso = 200;
    asset.metadata.shutter = "1/250";
    return asset;
}

// Passing no canvas makes the plan work out its own size from the export settings; a given canvas
// is taken as it is.
RenderPlan buildPlan(const FrameConfiguration& configuration, std::optional<RenderPlanPixelSize> canvas,
                     RenderPlanOutputKind kind = RenderPlanOutputKind::draft, const photo::PhotoAsset& asset = photo())
{
    return RenderPlan::build(asset, configuration, ExportConfiguration{}, canvas, 1, "en_US",
                             RenderPlanColorIntent::sRGB, kind, std::nullopt);
}

// Rounding comes first and the floor of 1 after it: 335.5 becomes 336, 0.2 becomes 0 and then 1,
// and -2.5 becomes -3 and then 1. NaN also ends at 1, so a plan gets no zero or negative side from
// this conversion.
TEST(RenderPlanPixelSize, RoundsHalvesAwayAndFloorsAtOne)
{
    EXPECT_EQ(RenderPlanPixelSize::fromSize(QSizeF(335.5, 0.2)), (RenderPlanPixelSize{336, 1}));
    EXPECT_EQ(RenderPlanPixelSize::fromSize(QSizeF(-3, std::nan(""))), (RenderPlanPixelSize{1, 1}));
    EXPECT_EQ(RenderPlanPixelSize::fromSize(QSizeF(-2.5, 0.49)), (RenderPlanPixelSize{1, 1}));
    EXPECT_EQ(RenderPlanPixelSize::fromSize(QSizeF(2.5, 1.5)), (RenderPlanPixelSize{3, 2}));
}

TEST(RenderPlanJson, RoundTripsAndLeavesOutAnAbsentLogo)
{
    const RenderPlan plan = buildPlan(FrameConfiguration{}, RenderPlanPixelSize{336, 224});
    const Json json = plan;
    EXPECT_FALSE(json.contains("logoID"));
    // The exact key count makes a field that is added to or dropped from the JSON fail here, even
    // if it would still round-trip.
    EXPECT_EQ(json.size(), 22u);
    EXPECT_EQ(json.get<RenderPlan>(), plan);
    // An explicit null reads the same as a missing key, although writing leaves the key out.
    Json withNull = json;
    withNull["logoID"] = nullptr;
    EXPECT_EQ(withNull.get<RenderPlan>(), plan);
    RenderPlan logo = plan;
    logo.logoID = "canon";
    EXPECT_EQ(Json(logo).get<RenderPlan>(), logo);
}

// An unknown enum name, a missing key and a number given as a string must each throw instead of
// falling back to a default. An unknown extra key is tolerated. Each case edits its own copy of
// valid JSON, so one fault is tested at a time.
TEST(RenderPlanJson, DecodingIsStrict)
{
    const Json json = buildPlan(FrameConfiguration{}, RenderPlanPixelSize{336, 224});
    Json badKind = json;
    badKind["output"]["kind"] = "final";
    EXPECT_ANY_THROW(badKind.get<RenderPlan>());
    Json missing = json;
    missing.erase("fitsPhoto");
    EXPECT_ANY_THROW(missing.get<RenderPlan>());
    Json wrongType = json;
    wrongType["scale"] = "1";
    EXPECT_ANY_THROW(wrongType.get<RenderPlan>());
    Json extra = json;
    extra["unknown"] = 3;
    EXPECT_NO_THROW(extra.get<RenderPlan>());
}

TEST(RenderPlanEquality, FieldByFieldWithoutNormalising)
{
    const RenderPlan plan = buildPlan(FrameConfiguration{}, RenderPlanPixelSize{336, 224});
    RenderPlan scaled = plan;
    // A difference of 0.00001 already separates two plans, while the preview cache key rounds the
    // scale to four decimals and treats them as one.
    scaled.scale = 1.00001;
    EXPECT_NE(plan, scaled);
    EXPECT_NE(qHash(plan), qHash(scaled));

    RenderPlan zero = plan, negativeZero = plan;
    // 0.0 and -0.0 compare equal but differ in their bits, so a hash over the raw bits would break
    // the rule that equal plans have equal hashes.
    zero.photoPosition.x = 0.0;
    negativeZero.photoPosition.x = -0.0;
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(qHash(zero), qHash(negativeZero));

    RenderPlan twoBlocks = plan;
    // The same blocks in another order make another plan.
    twoBlocks.textBlocks = {RenderPlanTextBlock{"a"}, RenderPlanTextBlock{"b"}};
    RenderPlan swapped = twoBlocks;
    std::swap(swapped.textBlocks[0], swapped.textBlocks[1]);
    EXPECT_NE(twoBlocks, swapped);

    // Comparison follows floating point rules, so a plan that holds a NaN is not even equal to
    // itself and could not be found again as a hash key.
    RenderPlan notANumber = plan;
    notANumber.textAlpha = std::nan("");
    EXPECT_NE(notANumber, notANumber);
}

// Leaves the exposure switch as the one text source, so a plan built from this has at most a
// single metadata block. The options are read, changed and written back because the map entry is
// what carries the font size into the plan.
FrameConfiguration originalWithFont(double fontSize)
{
    FrameConfiguration configuration;
    configuration.preset = FramePreset::original;
    configuration.showsCameraMaker = configuration.showsCameraModel = configuration.showsLensModel = false;
    configuration.showsDate = configuration.showsLocation = false;
    configuration.showsExposure = true;
    auto options = configuration.options(FramePreset::original);
    options.fontSize = fontSize;
    configuration.optionsByPreset[FramePreset::original] = options;
    return configuration;
}

TEST(RenderPlanBuilder, UnitsFontAndTheMetadataBlock)
{
    const RenderPlan plan = buildPlan(originalWithFont(100), RenderPlanPixelSize{336, 224});
    EXPECT_DOUBLE_EQ(plan.font.pointSize, 12);
    ASSERT_EQ(plan.textBlocks.size(), 1);
    // The block sits on the bottom edge of the canvas: 224 - 15 = 209.
    EXPECT_DOUBLE_EQ(plan.textBlocks[0].rect.height, 15);
    EXPECT_DOUBLE_EQ(plan.textBlocks[0].rect.y, 209);
    EXPECT_EQ(plan.textBlocks[0].text, QStringLiteral("ISO 200 \u00B7 1/250"));
    EXPECT_DOUBLE_EQ(plan.textBlocks[0].minimumScaleFactor, 0.25);
    EXPECT_EQ(plan.fallbackFonts, QList<QString>({"SF Pro Text", "Helvetica Neue", "Arial"}));
    // Two separators are in play: parts within the exposure text have one space on either side of
    // the dot, this one has two.
    EXPECT_EQ(plan.metadataFormat.metadataSeparator, QStringLiteral("  \u00B7  "));
    EXPECT_EQ(plan.metadataFormat.missingValue, QStringLiteral("\u2014"));
}

// A block needs both a switch that is on and a value to show. With the switch off, or with ISO and
// shutter both unset, the list is empty rather than holding a blank block.
TEST(RenderPlanBuilder, NoSwitchesNoBlocks)
{
    FrameConfiguration configuration = originalWithFont(70);
    configuration.showsExposure = false;
    EXPECT_TRUE(buildPlan(configuration, RenderPlanPixelSize{336, 224}).textBlocks.isEmpty());
    configuration.showsExposure = true;
    photo::PhotoAsset bare = photo();
    bare.metadata.iso.reset();
    bare.metadata.shutter.reset();
    EXPECT_TRUE(buildPlan(configuration, RenderPlanPixelSize{336, 224}, RenderPlanOutputKind::draft, bare)
                    .textBlocks.isEmpty());
}

// Out of range input is pulled to the nearest limit instead of being refused. Weight stays within
// 100 to 900, so 950 gives 900 and 40 gives 100; quality stays within 0 to 1; a scale of 0 becomes
// 0.01.
TEST(RenderPlanBuilder, ClampsWeightScaleQualityAndAlpha)
{
    FrameConfiguration configuration = originalWithFont(70);
    auto options = configuration.options(FramePreset::original);
    options.fontWeight = 950;
    options.textAlpha = 2;
    configuration.optionsByPreset[FramePreset::original] = options;
    ExportConfiguration exportSettings;
    exportSettings.quality = 1.2;
    RenderPlan plan = RenderPlan::build(photo(), configuration, exportSettings, RenderPlanPixelSize{10, 10}, 0, "",
                                        RenderPlanColorIntent::sRGB, RenderPlanOutputKind::draft, std::nullopt);
    EXPECT_DOUBLE_EQ(plan.font.weight, 900);
    EXPECT_DOUBLE_EQ(plan.textAlpha, 1);
    EXPECT_DOUBLE_EQ(plan.output.quality, 1);
    EXPECT_DOUBLE_EQ(plan.scale, 0.01);
    // An empty locale identifier falls back to the locale Qt uses by default, so the expected
    // value depends on the machine.
    EXPECT_EQ(plan.localeIdentifier, QLocale().name());
    EXPECT_EQ(plan.output.format, "JPEG");
    EXPECT_EQ(plan.output.metadataPolicy, "removeLocation");
    options.fontWeight = 40;
    configuration.optionsByPreset[FramePreset::original] = options;
    exportSettings.quality = -0.5;
    plan = RenderPlan::build(photo(), configuration, exportSettings, RenderPlanPixelSize{10, 10}, 2, "en_US",
                             RenderPlanColorIntent::sRGB, RenderPlanOutputKind::draft, std::nullopt);
    EXPECT_DOUBLE_EQ(plan.font.weight, 100);
    EXPECT_DOUBLE_EQ(plan.output.quality, 0);
}

TEST(RenderPlanBuilder, PaddingsAndTheCinemaBand)
{
    FrameConfiguration border;
    border.preset = FramePreset::border;
    RenderPlan plan = buildPlan(border, RenderPlanPixelSize{4096, 2048});
    // A padding of 100 on each side: 4096 - 200 = 3896 and 2048 - 200 = 1848.
    EXPECT_EQ(plan.imageRect, (RenderPlanRect{100, 100, 3896, 1848}));
    auto options = border.options(FramePreset::border);
    options.paddingInside = true;
    border.optionsByPreset[FramePreset::border] = options;
    // With the padding inside, the photo keeps the full canvas.
    EXPECT_EQ(buildPlan(border, RenderPlanPixelSize{336, 224}).imageRect, (RenderPlanRect{0, 0, 336, 224}));

    FrameConfiguration cinema;
    cinema.preset = FramePreset::cinema;
    plan = buildPlan(cinema, RenderPlanPixelSize{336, 224});
    EXPECT_DOUBLE_EQ(plan.imageRect.width, 336);
    // The band is 2.35 times as wide as it is high and centred: 336 / 2.35 is about 142.978, and
    // (224 - 142.978) / 2 is about 40.51.
    EXPECT_NEAR(plan.imageRect.height, 142.978, 1e-3);
    EXPECT_NEAR(plan.imageRect.y, 40.51, 1e-2);
    // On a very wide canvas the band is higher than the canvas. 1000 / 2.35 is about 425.5, so y
    // is about -162.8; the negative offset is kept and the band stays centred.
    EXPECT_LT(buildPlan(cinema, RenderPlanPixelSize{1000, 100}).imageRect.y, 0);
}

// A long edge of 0 means the size of the photo, which the output kind then caps: 1600 for a draft,
// 3200 for a settled preview, while the export keeps 6000. The short side follows the ratio, as in
// 4000 * 1600 / 6000 = 1066.67, rounded to 1067.
TEST(RenderPlanBuilder, CanvasFromTheExportEdgeCappedByKind)
{
    FrameConfiguration configuration;
    configuration.preset = FramePreset::original;
    ExportConfiguration photoSize;
    photoSize.longEdge = 0;
    auto canvasOf = [&](RenderPlanOutputKind kind, const ExportConfiguration& settings) {
        return RenderPlan::build(photo(), configuration, settings, std::nullopt, 1, "en_US",
                                 RenderPlanColorIntent::sRGB, kind, std::nullopt)
            .canvasSize;
    };
    EXPECT_EQ(canvasOf(RenderPlanOutputKind::draft, photoSize), (RenderPlanPixelSize{1600, 1067}));
    EXPECT_EQ(canvasOf(RenderPlanOutputKind::export_, photoSize), (RenderPlanPixelSize{6000, 4000}));
    EXPECT_EQ(canvasOf(RenderPlanOutputKind::settled, photoSize), (RenderPlanPixelSize{3200, 2133}));
    ExportConfiguration custom;
    // -1 selects customLongEdge, and its 100 is raised to the minimum of 512.
    custom.longEdge = -1;
    custom.customLongEdge = 100;
    EXPECT_EQ(canvasOf(RenderPlanOutputKind::export_, custom).width, 512);
}

TEST(RenderPlanBuilder, IdentityFields)
{
    photo::PhotoAsset asset = photo();
    // Without a modification date the revision is "0"; with one it is the Unix time with six
    // decimals, so a file changed within the same second still gets a new revision.
    EXPECT_EQ(
        buildPlan(FrameConfiguration{}, RenderPlanPixelSize{1, 1}, RenderPlanOutputKind::draft, asset).sourceRevision,
        "0");
    asset.sourceModifiedAt = platform::Date::fromUnixSeconds(1.5);
    const RenderPlan plan =
        buildPlan(FrameConfiguration{}, RenderPlanPixelSize{1, 1}, RenderPlanOutputKind::draft, asset);
    EXPECT_EQ(plan.sourceRevision, "1.500000");
    EXPECT_EQ(plan.photoIdentity, photo::favoriteKey(asset));
    EXPECT_EQ(plan.presetID, "strap");
    EXPECT_EQ(plan.templateID, plan.presetID);
}

// The fingerprint must change with whatever affects the output and stay put otherwise. Editing the
// options of a preset that is not selected leaves it alone; editing those of the selected one does
// not.
TEST(OptionsFingerprint, OnlyTheOwnPresetsOptionsCount)
{
    FrameConfiguration configuration;
    configuration.preset = FramePreset::border;
    const ExportConfiguration exportSettings;
    const QString base = optionsFingerprint(configuration, exportSettings);
    EXPECT_EQ(base.size(), 64);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(base).hasMatch());

    FrameConfiguration otherPreset = configuration;
    auto gallery = otherPreset.options(FramePreset::galleryLabel);
    gallery.fontSize = 999;
    otherPreset.optionsByPreset[FramePreset::galleryLabel] = gallery;
    EXPECT_EQ(optionsFingerprint(otherPreset, exportSettings), base);

    // A missing map entry counts the same as default options, so a configuration that has not been
    // edited keeps its fingerprint whether or not the entry exists.
    FrameConfiguration withoutEntry = configuration;
    withoutEntry.optionsByPreset.clear();
    EXPECT_EQ(optionsFingerprint(withoutEntry, exportSettings), base);

    FrameConfiguration ownPreset = configuration;
    auto own = ownPreset.options(FramePreset::border);
    own.paddingTop = 101;
    ownPreset.optionsByPreset[FramePreset::border] = own;
    EXPECT_NE(optionsFingerprint(ownPreset, exportSettings), base);

    FrameConfiguration field = configuration;
    field.showsDate = !field.showsDate;
    EXPECT_NE(optionsFingerprint(field, exportSettings), base);

    // Starts from default settings on each call, so a differing fingerprint can be put down to the
    // one field the lambda changed.
    const auto changedExport = [&](auto change) {
        ExportConfiguration settings;
        change(settings);
        return optionsFingerprint(configuration, settings);
    };
    EXPECT_NE(changedExport([](ExportConfiguration& s) { s.format = framemodel::ExportFormat::png; }), base);
    EXPECT_NE(changedExport([](ExportConfiguration& s) { s.longEdge = 2048; }), base);
    EXPECT_NE(changedExport([](ExportConfiguration& s) { s.customLongEdge = 1; }), base);
    EXPECT_NE(changedExport([](ExportConfiguration& s) { s.quality = 0.5; }), base);
    EXPECT_NE(
        changedExport([](ExportConfiguration& s) { s.metadataPolicy = framemodel::MetadataExportPolicy::removeAll; }),
        base);
}

} // namespace
} // namespace borealith::render
