/*
 * Ties the canvas proportion computed by the frame model to the bands the info-bar templates
 * really draw. For each preset, photo proportion and location setting it computes a canvas, dumps
 * the template on it and measures the slot left for the photo. The two sides calculate band
 * heights separately, so a height changed in only one of them shows up here.
 */
#include "framemodel/CanvasAspectRatio.h"

#include "InfoBarFixtures.h"

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

class InfoBarCanvasRatioTest : public InfoBarTest {};

// A canvas that follows the photo leaves, inside the bands the template draws, an area of the
// photo's own proportion: the photo is neither cropped nor given side bars.
TEST_F(InfoBarCanvasRatioTest, AreaInsideTheBandsKeepsThePhotoProportion)
{
    struct Case {
        const char* name;
        FramePreset preset;
        double paddingBottom;
        bool paddingInside;
    };
    const Case cases[] = {
        {"info strip", FramePreset::info, 0, false},
        {"info strip with extra padding", FramePreset::info, 200, false},
        {"info strip ignores padding inside", FramePreset::info, 0, true},
        {"data bar", FramePreset::dataBar, 100, false},
        {"data bar below its floor", FramePreset::dataBar, 20, false},
        {"data bar with the padding inside", FramePreset::dataBar, 100, true},
        {"metadata bar", FramePreset::metadataBar, 150, false},
        {"metadata bar with a tall band", FramePreset::metadataBar, 500, false},
        {"metadata bar ignores padding inside", FramePreset::metadataBar, 150, true},
    };
    for (const Case& c : cases) {
        for (const double photo : {3.0 / 2.0, 2.0 / 3.0, 1.0, 4.0 / 5.0, 16.0 / 9.0}) {
            for (const bool location : {true, false}) {
                auto view = infoBarComposition(c.preset);
                // The image stays 3:2 throughout; the proportion under test is the number passed
                // to the ratio function, and the slot must match that number.
                view.image = flatPhoto(60, 40);
                // Set before the photo facts are taken below, because a shown location makes the
                // data bar's band 72 units taller.
                view.configuration.showsLocation = location;
                auto& o = storedOptions(view);
                o.paddingBottom = c.paddingBottom;
                o.paddingInside = c.paddingInside;
                const double ratio = framemodel::canvasAspectRatio(
                    0, true, &o, c.preset, photo, framemodel::canvasPhotoFacts(view.configuration, view.photo));
                // The long side is fixed at 4096 to keep the scale at 1. A square photo over a
                // 172-unit data bar gives a portrait canvas, 3924 × 4096, whose slot is 3924 ×
                // 3924.
                const QSizeF canvas = ratio >= 1 ? QSizeF(4096, 4096 / ratio) : QSizeF(4096 * ratio, 4096);
                const QRectF slot = photoSlotFrame(dumpOf(view, canvas));
                EXPECT_NEAR(slot.width() / slot.height(), photo, 1e-9)
                    << c.name << ", photo " << photo << (location ? ", location" : "") << ", canvas " << canvas.width()
                    << "×" << canvas.height();
            }
        }
    }
}

} // namespace
