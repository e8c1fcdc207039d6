/*
 * Checks how a photo's size, a frame preset and an aspect option become a canvas whose longer side
 * is the requested length.
 */
#include "render/FrameCanvasSize.h"

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using framemodel::AspectRatioOption;
using framemodel::FramePreset;

TEST(FrameCanvasSize, PrintRatiosTurnToThePhoto)
{
    // The 2:3 ratio follows the photo's orientation, so the same option gives 3:2 for a landscape
    // photo.
    const FrameShape print23{FramePreset::original, AspectRatioOption::print23};
    EXPECT_EQ(frameCanvasSize(QSize(6000, 4000), print23, 3000), QSize(3000, 2000));
    EXPECT_EQ(frameCanvasSize(QSize(4000, 6000), print23, 3000), QSize(2000, 3000));
    // This ratio stays upright even for a landscape photo: 2048 * 3 / 4 = 1536.
    const FrameShape portrait34{FramePreset::original, AspectRatioOption::portrait34};
    EXPECT_EQ(frameCanvasSize(QSize(6000, 4000), portrait34, 2048), QSize(1536, 2048));
}

TEST(FrameCanvasSize, FollowingThePhotoAddsThePresetsPaddings)
{
    // Border pads 100 units on each side of a 4096-unit long side.
    const FrameShape border{FramePreset::border, AspectRatioOption::original};
    const double photo = 1.5;
    // The photo gets 3896 units of width, so it is about 2597.3 high. With the paddings the frame
    // is about 2797.3 high, an aspect of about 1.464 instead of the photo's 1.5.
    const double width = 4096 - 200;
    const double expected = 4096 / (100 + width / photo + 100);
    EXPECT_DOUBLE_EQ(frameCanvasAspect(QSize(3000, 2000), border), expected);
    EXPECT_EQ(frameCanvasSize(QSize(3000, 2000), border, 4096).width(), 4096);
    const FrameShape original{FramePreset::original, AspectRatioOption::original};
    EXPECT_EQ(frameCanvasSize(QSize(3000, 2000), original, 336), QSize(336, 224));
    // A photo without height still gives a canvas at least one pixel high.
    EXPECT_EQ(frameCanvasSize(QSize(3000, 0), original, 100), QSize(100, 1));
}

} // namespace
} // namespace borealith::render
