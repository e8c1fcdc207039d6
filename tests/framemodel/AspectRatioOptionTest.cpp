/*
 * Checks the numbers behind the aspect ratio choices, the turning of print ratios to match a
 * photo, and the JSON form of a photo position. Ratios are width over height, so values above 1
 * are landscape.
 */
#include "framemodel/AspectRatioOption.h"
#include "framemodel/FramePhotoPosition.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

TEST(AspectRatioOptionTest, FixedRatios)
{
    EXPECT_EQ(fixedAspectRatio(AspectRatioOption::original, 4, 5), std::nullopt);
    // Custom sides are raised to at least 0.01 before dividing: 0 by 5 gives 0.01 / 5 = 0.002, and
    // -3 by -1 gives 0.01 / 0.01 = 1, not 3.
    EXPECT_EQ(fixedAspectRatio(AspectRatioOption::custom, 0, 5), 0.01 / 5);
    EXPECT_EQ(fixedAspectRatio(AspectRatioOption::custom, 3, 0), 300);
    EXPECT_EQ(fixedAspectRatio(AspectRatioOption::custom, -3, -1), 1);
    EXPECT_EQ(fixedAspectRatio(AspectRatioOption::custom, 4, 5), 0.8);
    EXPECT_EQ(fixedAspectRatio(AspectRatioOption::printA, 4, 5), 0.7071067811865475);
    EXPECT_EQ(fixedAspectRatio(AspectRatioOption::print810, 1, 1),
              fixedAspectRatio(AspectRatioOption::portrait45, 1, 1));
    for (const auto& row : kAspectRatioOptionTable) {
        EXPECT_EQ(fromRawValue<AspectRatioOption>(rawValueOf(row.option)), row.option);
        EXPECT_FALSE(title(row.option).isEmpty());
    }
    EXPECT_EQ(title(AspectRatioOption::custom), QStringLiteral("自定义…"));
}

// A square photo counts as landscape, so 2:3 becomes 1.5. The ratio passed in is the one turned:
// 1.5 for a portrait photo gives 1 / 1.5. 4:5 stays at 0.8 although 8:10, the same number, turns
// to 1.25.
TEST(AspectRatioOptionTest, PrintRatiosTurnToThePhoto)
{
    struct Row {
        AspectRatioOption option;
        double fixed, photo, expected;
    };
    for (const Row& row :
         {Row{AspectRatioOption::print23, 2.0 / 3.0, 1.5, 1.5},
          Row{AspectRatioOption::print23, 2.0 / 3.0, 0.75, 2.0 / 3.0},
          Row{AspectRatioOption::print23, 2.0 / 3.0, 1.0, 1.5}, Row{AspectRatioOption::printA, 1.5, 0.5, 1 / 1.5},
          Row{AspectRatioOption::print810, 0.8, 2, 1.25}, Row{AspectRatioOption::portrait45, 0.8, 2, 0.8},
          Row{AspectRatioOption::wide169, 16.0 / 9.0, 0.5, 16.0 / 9.0}})
        EXPECT_DOUBLE_EQ(orientedFixedRatio(row.option, row.fixed, row.photo), row.expected);
    for (const auto& row : kAspectRatioOptionTable)
        EXPECT_EQ(matchesPhotoOrientation(row.option),
                  row.option == AspectRatioOption::print23 || row.option == AspectRatioOption::print57 ||
                      row.option == AspectRatioOption::print810 || row.option == AspectRatioOption::printA);
}

TEST(AspectRatioOptionTest, PhotoPositionJson)
{
    FramePhotoPosition position{-0.25, 1.0 / 3.0};
    EXPECT_EQ(Json(position).get<FramePhotoPosition>(), position);
    // A missing coordinate, a string and a boolean are each refused, not read as 0 or 1. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_THROW((Json{{"x", 0.5}}.get<FramePhotoPosition>()), Json::exception);
    EXPECT_THROW((Json{{"x", 0.5}, {"y", "0"}}.get<FramePhotoPosition>()), Json::exception);
    EXPECT_THROW((Json{{"x", true}, {"y", 0}}.get<FramePhotoPosition>()), Json::exception);
}
