// A canvas that follows the photo must hold, inside the bands each template draws around the
// photo, an area of the photo's own proportion: no template may leave strips of ground beside a
// photo that was meant to reach its edges.
#include "render/FrameCanvasSize.h"

#include "framemodel/BundledFontRegistry.h"
#include "support/TemplateFixtures.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

class CanvasBandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        framemodel::bundledFontRegistration();
        framemodel::waitForBundledFonts();
    }
};

struct Paddings {
    const char* name;
    std::optional<double> top, left, right, bottom;
};

// The presets whose canvas follows the photo and grows by the bands they draw. The rest have a
// shape of their own, or (film, film glow) inset the photo inside the photo's own frame.
bool growsByItsBands(FramePreset preset)
{
    switch (preset) {
    case FramePreset::film:
    case FramePreset::filmGlow:
    case FramePreset::cinema:
    case FramePreset::filmEdge:
    case FramePreset::filmRecord:
    case FramePreset::exhibitCaption:
    case FramePreset::slideMount: return false;
    default: return true;
    }
}

TEST_F(CanvasBandsTest, EveryBandLeavesAnAreaOfThePhotosProportion)
{
    const Paddings paddings[] = {
        {"defaults", {}, {}, {}, {}},
        {"no bottom padding", {}, {}, {}, 0.0},
        {"tall bottom padding", {}, {}, {}, 500.0},
        {"padded all round", 120.0, 80.0, 160.0, 150.0},
    };
    // Landscape, square, a 2:3 portrait (800 × 1200), a 4:5 portrait and a 9:16 portrait.
    const QSize photos[] = {{1200, 800}, {1000, 1000}, {800, 1200}, {800, 1000}, {900, 1600}};
    for (const FramePreset preset : framemodel::kAllFramePresets) {
        if (!growsByItsBands(preset)) continue;
        for (const Paddings& p : paddings) {
            for (const QSize& photo : photos) {
                for (const bool location : {false, true}) {
                    auto view = templateComposition(preset);
                    view.image = flatPhoto(photo.width(), photo.height());
                    view.photo.metadata.pixelWidth = photo.width();
                    view.photo.metadata.pixelHeight = photo.height();
                    view.configuration.showsLocation = location;
                    auto options = framemodel::FrameTemplateOptions::defaults(preset);
                    if (p.top) options.paddingTop = *p.top;
                    if (p.left) options.paddingLeft = *p.left;
                    if (p.right) options.paddingRight = *p.right;
                    if (p.bottom) options.paddingBottom = *p.bottom;
                    view.configuration.optionsByPreset[preset] = options;

                    const render::FrameShape shape{preset,
                                                   view.configuration.ratio,
                                                   view.configuration.customRatioWidth,
                                                   view.configuration.customRatioHeight,
                                                   &options,
                                                   framemodel::canvasPhotoFacts(view.configuration, view.photo)};
                    const QSize canvas = render::frameCanvasSize(photo, shape, 4096);
                    const QRectF slot = photoSlotFrame(dumpOf(view, QSizeF(canvas)));
                    const double photoAspect = double(photo.width()) / photo.height();
                    // The canvas' short side is rounded to whole pixels: allow that much.
                    EXPECT_NEAR(slot.width() / slot.height(), photoAspect, photoAspect * 2.0 / slot.height())
                        << framemodel::rawValueOf(preset).toStdString() << ", " << p.name << ", photo " << photo.width()
                        << "×" << photo.height() << (location ? ", location" : "") << ": canvas " << canvas.width()
                        << "×" << canvas.height() << ", photo slot " << slot.x() << "," << slot.y() << " "
                        << slot.width() << "×" << slot.height();
                }
            }
        }
    }
}

} // namespace
