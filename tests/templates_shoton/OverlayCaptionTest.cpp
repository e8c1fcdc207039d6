/*
 * Checks the text lines and logo that the overlay caption derives from a composition, and the
 * limits on its sizes, without laying anything out. Each content case starts from the shared
 * fixture composition, changes a few switches or options, and goes through contentOf, which picks
 * the separator that belongs to the preset. Expected logos are looked up by maker name and
 * compared as images.
 */
#include "ShotOnFixtures.h"

#include "templates/shoton/OverlayCaption.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using templates::shoton::overlayCaptionContent;
using templates::shoton::OverlayCaptionContent;
namespace logos = composition::PluginMakerLogo;

namespace {

OverlayCaptionContent contentOf(const composition::FrameCompositionView& view)
{
    // The separator goes between the exposure values: two spaces for overlayMark, giving "23 mm
    // F2", and one for the other preset used here, giving "23 mm F2".
    const bool overlay = view.configuration.preset == FramePreset::overlayMark;
    return overlayCaptionContent(view, view.templateOptions(), overlay ? QStringLiteral("  ") : QStringLiteral(" "));
}

// The logo a maker and model give on their own, to compare the caption's logo with.
QImage logoOf(const QString& maker, const QString& model = QString())
{
    const auto logo = logos::overlayLogo(maker, model);
    // A maker without a logo gives a null image, so callers that compare two results have to rule
    // out null first.
    return logo ? logo->image : QImage();
}

// A preset, a change applied to its fixture composition before the content is built, and the
// expected result. An empty string for a line means that the line must come out empty.
struct ContentCase {
    const char* name;
    FramePreset preset;
    std::function<void(composition::FrameCompositionView&)> change;
    QString cameraLine;
    QString exposureLine;
    QString logoMaker; // empty: no logo
};

class OverlayCaptionContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(OverlayCaptionContentTest, LinesAndLogo)
{
    const ContentCase& c = GetParam();
    auto view = shotOnComposition(c.preset);
    c.change(view);
    const OverlayCaptionContent content = contentOf(view);
    EXPECT_EQ(content.cameraLine, c.cameraLine);
    EXPECT_EQ(content.exposureLine, c.exposureLine);
    // Presence is settled first, so a missing or surplus logo ends the case here and the image is
    // compared only when there is one.
    ASSERT_EQ(content.overlayLogo.has_value(), !c.logoMaker.isEmpty());
    if (content.overlayLogo) {
        EXPECT_EQ(content.overlayLogo->image, logoOf(c.logoMaker));
    }
}

const QString kCamera = QStringLiteral("FUJIFILM X100V");
const QString kOverlayExposure = QStringLiteral("23 mm  F2  1/250  ISO 160");
// Unlike the overlayMark line, this one ends with the date after a bar. The bar belongs to the
// pair: with the date or the exposure hidden, the remaining part stands alone without it.
const QString kBackdropExposure = QStringLiteral("23 mm F2 1/250 ISO 160 | 2024.05.01");
const QString kFuji = QStringLiteral("FUJIFILM");

INSTANTIATE_TEST_SUITE_P(
    Switches, OverlayCaptionContentTest,
    ::testing::Values(
        ContentCase{"OverlayDefaults", FramePreset::overlayMark, [](auto&) {}, kCamera, kOverlayExposure, kFuji},
        ContentCase{"BackdropDefaults", FramePreset::blurBackdrop, [](auto&) {}, kCamera, kBackdropExposure, kFuji},
        ContentCase{"BackdropWithoutDateDropsTheBar", FramePreset::blurBackdrop,
                    [](auto& v) { v.configuration.showsDate = false; }, kCamera,
                    QStringLiteral("23 mm F2 1/250 ISO 160"), kFuji},
        ContentCase{"BackdropDateAlone", FramePreset::blurBackdrop,
                    [](auto& v) { v.configuration.showsExposure = false; }, kCamera, QStringLiteral("2024.05.01"),
                    kFuji},
        ContentCase{"MakerHiddenHidesTheLogoEvenWithABrand", FramePreset::overlayMark,
                    [](auto& v) {
                        // Hiding the maker outranks an explicit brand: the camera line shrinks to
                        // the model and no logo appears, although a brand with a known logo is
                        // set.
                        v.configuration.showsCameraMaker = false;
                        presetOptions(v).overlayLogoBrand = QStringLiteral("Leica");
                    },
                    QStringLiteral("X100V"), kOverlayExposure, QString()},
        ContentCase{"LogoSwitchedOff", FramePreset::overlayMark,
                    [](auto& v) { presetOptions(v).overlayShowsLogo = false; }, kCamera, kOverlayExposure, QString()},
        ContentCase{"LogoSwitchAbsentMeansOn", FramePreset::overlayMark,
                    [](auto& v) { presetOptions(v).overlayShowsLogo.reset(); }, kCamera, kOverlayExposure, kFuji},
        ContentCase{"BlankBrandIsAbsent", FramePreset::blurBackdrop,
                    [](auto& v) { presetOptions(v).overlayLogoBrand = QStringLiteral(" \t\n"); }, kCamera,
                    kBackdropExposure, kFuji},
        ContentCase{"BrandReplacesTheLogoOnly", FramePreset::overlayMark,
                    [](auto& v) { presetOptions(v).overlayLogoBrand = QStringLiteral(" Leica "); }, kCamera,
                    kOverlayExposure, QStringLiteral("Leica")},
        ContentCase{"UnknownBrandHasNoLogo", FramePreset::overlayMark,
                    [](auto& v) { presetOptions(v).overlayLogoBrand = QStringLiteral("Acme Optics"); }, kCamera,
                    kOverlayExposure, QString()},
        ContentCase{"UnknownMakerHasNoLogo", FramePreset::overlayMark,
                    [](auto& v) {
                        // The name and the code change together; otherwise the fixture's camera
                        // code would stay beside the new name. The caption still shows the unknown
                        // maker's name, only without a logo.
                        v.photo.metadata.camera = QStringLiteral("Acme Model X"),
                        v.photo.metadata.cameraCode = QStringLiteral("Model X");
                    },
                    QStringLiteral("Acme Model X"), kOverlayExposure, QString()},
        ContentCase{"EverythingOff", FramePreset::blurBackdrop,
                    [](auto& v) {
                        // With every switch off both lines are empty, and the bar before the date
                        // must not be left behind.
                        auto& c = v.configuration;
                        c.showsCameraMaker = c.showsCameraModel = c.showsLensModel = c.showsExposure = c.showsDate =
                            false;
                    },
                    QString(), QString(), QString()},
        ContentCase{"LensAndUnknownPlaceholders", FramePreset::overlayMark,
                    [](auto& v) {
                        // Plain words in a template are kept, along with their single spaces:
                        // "{LENS} on {BODY}" becomes "23mm F2 on X100V".
                        presetOptions(v).template1 = QStringLiteral("{LENS} on {BODY}");
                        // An unknown placeholder stays in the text as written. The single space of
                        // the template becomes the two-space separator in the exposure line, hence
                        // "{FOO}  ISO 160".
                        presetOptions(v).template2 = QStringLiteral("{FOO} {ISO}");
                    },
                    QStringLiteral("23mm F2 on X100V"), QStringLiteral("{FOO}  ISO 160"), kFuji},
        ContentCase{"NoMetadata", FramePreset::overlayMark,
                    [](auto& v) { v = shotOnComposition(FramePreset::overlayMark, Metadata::none); }, QString(),
                    QString(), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OverlayCaptionTest, ModelChoosesTheLogoOnlyWhileShown)
{
    auto view = shotOnComposition(FramePreset::overlayMark);
    view.photo.metadata.camera = QStringLiteral("RICOH PENTAX K-3 Mark III");
    view.photo.metadata.cameraCode = QStringLiteral("PENTAX K-3 Mark III");
    // The maker and the model point to different logos here, which is what lets the test see which
    // of the two decides.
    view.configuration.metadataOverrides.maker = QStringLiteral("RICOH");
    view.configuration.metadataOverrides.cameraModel = QStringLiteral("PENTAX K-3 Mark III");
    const QImage pentax = logoOf(QStringLiteral("PENTAX"));
    const QImage ricoh = logoOf(QStringLiteral("RICOH"));
    // If either logo were null, or both were the same picture, the comparisons below could pass
    // without showing anything.
    ASSERT_FALSE(pentax.isNull());
    ASSERT_FALSE(ricoh.isNull());
    ASSERT_NE(pentax, ricoh);

    EXPECT_EQ(contentOf(view).overlayLogo->image, pentax);
    // Once the model is hidden it no longer takes part in the choice, and the logo falls back to
    // the maker's.
    view.configuration.showsCameraModel = false;
    EXPECT_EQ(contentOf(view).overlayLogo->image, ricoh);
}

// Title and detail sizes are held within 12..320 and the spacing within 0..400. In the second row
// 5 and 1 both rise to 12 and -10 becomes 0; the last row sits on the limits themselves, which
// must pass unchanged.
TEST(OverlayCaptionTest, SizesAreLimited)
{
    struct Case {
        double fontSize, detailSize, margin;
        double title, detail, spacing;
    };
    const Case cases[] = {
        {96, 76, 36, 96, 76, 36},
        {5, 1, -10, 12, 12, 0},
        {500, 1000, 1000, 320, 320, 400},
        {12, 320, 0, 12, 320, 0},
    };
    for (const Case& c : cases) {
        auto options = framemodel::FrameTemplateOptions::defaults(FramePreset::overlayMark);
        options.fontSize = c.fontSize;
        options.detailSize = c.detailSize;
        options.margin = c.margin;
        const auto sizes = templates::shoton::overlayCaptionSizes(options);
        // Exact comparison is fine here, as the inputs and limits are whole numbers that a double
        // holds exactly.
        EXPECT_EQ(sizes.title, c.title);
        EXPECT_EQ(sizes.detail, c.detail);
        EXPECT_EQ(sizes.spacing, c.spacing);
    }
}

} // namespace
