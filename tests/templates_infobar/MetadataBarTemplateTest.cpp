/*
 * Checks the metadata bar's rules apart from its text layout: which layout a size selects and how
 * much room it leaves below the photo, how the camera line is joined, and which background colour
 * is painted. The first test uses both the rule function and a layout dump, the second calls the
 * line builder alone, and the third renders pixels.
 */
#include "templates/infobar/MetadataBar.h"

#include "InfoBarFixtures.h"

#include "view/Render.h"

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

class MetadataBarTemplateTest : public InfoBarTest {};

TEST_F(MetadataBarTemplateTest, CompactRuleChoosesTheBandBelowThePhoto)
{
    struct Case {
        const char* name;
        QSizeF size;
        double paddingBottom;
        bool compact;
        double bottomInset; // design units (scale 1 in every case)
    };
    // The limit is a width of 2800 at scale 1, exclusive: 2799.9 is compact, 2800 is not. Compact
    // raises the bottom inset to at least 340, so 150 becomes 340 while 400 stays. Wide takes the
    // padding as it is, even 0.
    const Case cases[] = {
        {"square is wide", {4096, 4096}, 150, false, 150},
        {"landscape is wide", {4096, 2731}, 150, false, 150},
        {"2:3 portrait is compact", {2731, 4096}, 150, true, 340},
        {"compact keeps a taller padding", {2731, 4096}, 400, true, 400},
        {"2800 wide is wide", {2800, 4096}, 150, false, 150},
        {"just narrower is compact", {2799.9, 4096}, 150, true, 340},
        {"wide applies no minimum", {4096, 2731}, 0, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(templates::infobar::isCompactMetadataBar(1, c.size.width(), c.size.height()), c.compact) << c.name;
        auto view = infoBarComposition(FramePreset::metadataBar);
        view.image = flatPhoto(30, 20);
        storedOptions(view).paddingBottom = c.paddingBottom;
        const QRectF slot = photoSlotFrame(dumpOf(view, c.size));
        // For 2731 × 4096 with padding 150 the slot is 2731 - 100 = 2631 wide and 4096 - 50 - 340
        // = 3706 high.
        EXPECT_EQ(slot, QRectF(50, 50, c.size.width() - 100, c.size.height() - 50 - c.bottomInset)) << c.name;
    }
    // The clamped scale serves the rule only: at scale 0 the insets are 0.
    EXPECT_TRUE(templates::infobar::isCompactMetadataBar(0, 0.2, 0.3));
}

TEST_F(MetadataBarTemplateTest, CameraLineJoinsShownPartsWithFourSpaces)
{
    struct Case {
        const char* name;
        bool maker, model, lens;
        QString cameraModel;
        QString line;
    };
    const Case cases[] = {
        {"all shown", true, true, true, QStringLiteral("Model X"), QStringLiteral("Acme    Model X    Lens 35mm F1.4")},
        {"lens alone", false, false, true, QStringLiteral("Model X"), QStringLiteral("Lens 35mm F1.4")},
        {"empty model leaves one separator", true, true, true, QString(), QStringLiteral("Acme    Lens 35mm F1.4")},
        {"nothing shown", false, false, false, QStringLiteral("Model X"), QString()},
    };
    for (const Case& c : cases) {
        auto view = infoBarComposition(FramePreset::metadataBar);
        view.configuration.showsCameraMaker = c.maker;
        view.configuration.showsCameraModel = c.model;
        view.configuration.showsLensModel = c.lens;
        // Maker and model are overridden but the lens is not, so the expected lens text comes from
        // the fixture's composition.
        view.configuration.metadataOverrides.maker = QStringLiteral("Acme");
        view.configuration.metadataOverrides.cameraModel = c.cameraModel;
        if (c.cameraModel.isEmpty()) {
            // No camera recorded: the maker comes from the override alone and the model is empty.
            view.photo.metadata.camera.clear();
            view.photo.metadata.cameraCode.clear();
        }
        EXPECT_EQ(templates::infobar::metadataBarCameraLine(view), c.line) << c.name;
    }
}

TEST_F(MetadataBarTemplateTest, BackgroundFollowsTheOption)
{
    // Both pairs need the same type for the list to be deduced, hence the explicit
    // QColor(Qt::black). "fff" lacks the leading # and has to come out black, not white.
    for (const auto& [hex, colour] : {std::pair{QStringLiteral("#1f1f1f"), QColor(0x1f, 0x1f, 0x1f)},
                                      std::pair{QStringLiteral("fff"), QColor(Qt::black)}}) {
        auto view = infoBarComposition(FramePreset::metadataBar);
        view.configuration.showsExposure = view.configuration.showsDate = view.configuration.showsLocation = false;
        view.configuration.showsCameraMaker = view.configuration.showsCameraModel = false;
        view.configuration.showsLensModel = false;
        storedOptions(view).backgroundColor = hex;
        // At 400 wide the 50-unit top padding is 50 × 400 / 4096 = 4.88 pixels, so the four rows
        // checked lie above the photo. The local variable view does not hide the namespace,
        // because lookup before :: ignores variables.
        const QImage image = view::renderImage(view.body(), {400, 300});
        EXPECT_TRUE(isFlat(image, QRect(0, 0, 400, 4), colour)) << hex.toStdString();
    }
}

} // namespace
