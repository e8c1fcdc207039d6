/*
 * Checks the camera as a plain value: a centre on the plane and a scale in view points per plane
 * unit, with the centre shown in the middle of the view. Zooming, panning and the mappings between
 * plane and view all rest on that one relation, plane = centre + (view point - half the view) /
 * scale. The tests also cover the limits that keep the numbers finite and the text and JSON forms
 * that a camera is turned into.
 */
#include "browser/spatial/SpatialCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace borealith::browser {
namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// For results that went through a division and may be off in the last digits. Tests of values that
// must come through unchanged compare exactly instead.
void expectCamera(const SpatialCamera& actual, const SpatialCamera& expected)
{
    EXPECT_NEAR(actual.centerX, expected.centerX, 1e-9);
    EXPECT_NEAR(actual.centerY, expected.centerY, 1e-9);
    EXPECT_NEAR(actual.scale, expected.scale, 1e-12);
}

TEST(SpatialCameraTest, Normalised)
{
    struct Case {
        SpatialCamera camera;
        SpatialCamera normalised;
    };
    // A number that is not finite gets the default and not the nearest limit: an infinite centre
    // becomes 0, not 1e9, and a scale of -inf becomes 1, not 0.06. Finite numbers are clamped to
    // ±1e9 for the centre and 0.06 to 8 for the scale.
    const std::vector<Case> cases{
        {{nan, inf, nan}, {0, 0, 1}}, {{-3e9, 2e9, 0.01}, {-1e9, 1e9, 0.06}}, {{1, 2, 100}, {1, 2, 8}},
        {{1, 2, -inf}, {1, 2, 1}},    {{-5, 7, 0.5}, {-5, 7, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.camera.centerX << "," << c.camera.centerY << "," << c.camera.scale);
        EXPECT_EQ(c.camera.normalized(), c.normalised);
    }
}

TEST(SpatialCameraTest, ZoomKeepsThePlanePointUnderTheAnchor)
{
    const QSizeF view(800, 600);
    const SpatialCamera start{0, 0, 1};

    expectCamera(start.zoomed(2, QPointF(400, 300), view), {0, 0, 2});

    // At scale 1 the view's corner shows -400, -300. To keep that point there at scale 2, the
    // centre must lie half as far from it as before: -400 + 400 / 2 = -200 and -300 + 300 / 2 =
    // -150.
    const SpatialCamera corner = start.zoomed(2, QPointF(0, 0), view);
    expectCamera(corner, {-200, -150, 2});
    EXPECT_EQ(corner.canvasPoint(QPointF(0, 0), view), QPointF(-400, -300));
    EXPECT_EQ(start.canvasPoint(QPointF(0, 0), view), QPointF(-400, -300));

    // The result is already within the limits, so a caller need not normalise it again. A factor
    // of 100 stops at scale 8.
    expectCamera(start.zoomed(100, QPointF(10, 10), view).normalized(), start.zoomed(100, QPointF(10, 10), view));
    EXPECT_EQ(start.zoomed(100, QPointF(400, 300), view).scale, 8);
}

TEST(SpatialCameraTest, ZoomIgnoresInputThatIsNotUsable)
{
    // Differs from the default in all three fields, so a zoom that fell back to the default camera
    // would be noticed.
    const SpatialCamera camera{12, -7, 1.5};
    struct Case {
        const char* name;
        double factor;
        QPointF anchor;
        QSizeF view;
    };
    const std::vector<Case> cases{
        {"factor 0", 0, {10, 10}, {800, 600}},
        {"negative factor", -1, {10, 10}, {800, 600}},
        {"factor not a number", nan, {10, 10}, {800, 600}},
        {"anchor not finite", 2, {inf, 10}, {800, 600}},
        {"view of width 0", 2, {10, 10}, {0, 600}},
        {"view not finite", 2, {10, 10}, {800, nan}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(camera.zoomed(c.factor, c.anchor, c.view), camera);
    }
}

TEST(SpatialCameraTest, PanMovesThePlaneWithThePointer)
{
    // The centre moves against the pointer, by the distance divided by the scale: 10 points to the
    // right at scale 2 give -5, and 10 points up at scale 0.5 give +20. One unusable coordinate
    // cancels the whole pan, even if the other is finite.
    expectCamera(SpatialCamera{0, 0, 2}.panned(QPointF(10, 0)), {-5, 0, 2});
    expectCamera(SpatialCamera{0, 0, 0.5}.panned(QPointF(0, -10)), {0, 20, 0.5});
    EXPECT_EQ(SpatialCamera({3, 4, 2}).panned(QPointF(nan, 1)), SpatialCamera({3, 4, 2}));
}

TEST(SpatialCameraTest, VisibleAndViewRectanglesMapPlaneAndView)
{
    const SpatialCamera camera{100, 50, 2};
    const QSizeF view(800, 600);
    // At scale 2 the view covers 800 / 2 by 600 / 2 units around 100, 50, so its origin is 100 -
    // 200 and 50 - 150.
    EXPECT_EQ(camera.visibleRect(view), QRectF(-100, -100, 400, 300));
    // The visible part of the plane fills the view.
    EXPECT_EQ(camera.viewRect(camera.visibleRect(view), view), QRectF(0, 0, 800, 600));
    EXPECT_EQ(camera.viewRect(QRectF(100, 50, 10, 5), view), QRectF(400, 300, 20, 10));

    // Input that cannot be mapped gives a null rectangle, so callers can test for that instead of
    // meeting not-a-number in the result.
    EXPECT_TRUE(camera.visibleRect(QSizeF(0, 600)).isNull());
    EXPECT_TRUE(SpatialCamera({nan, 0, 1}).visibleRect(view).isNull());
    EXPECT_TRUE(camera.viewRect(QRectF(0, 0, -1, 5), view).isNull());
    EXPECT_TRUE(camera.viewRect(QRectF(nan, 0, 1, 5), view).isNull());
    // The edge of the plane: the origin stays within ±1e9.
    EXPECT_EQ(SpatialCamera({1e9, 0, 1}).visibleRect(view).left(), 1e9 - 400);
    // Unclamped, the left edge would lie another 400 / 0.06, about 6667 units, beyond the limit.
    EXPECT_EQ(SpatialCamera({-1e9, 0, 0.06}).visibleRect(view).left(), -1e9);
}

TEST(SpatialCameraTest, SignatureText)
{
    // Whole numbers keep their ".0" and large ones are written out without an exponent.
    EXPECT_EQ(SpatialCamera().signature(), QStringLiteral("0.0,0.0,1.0"));
    EXPECT_EQ(SpatialCamera({-200, 1.5, 0.06}).signature(), QStringLiteral("-200.0,1.5,0.06"));
    EXPECT_EQ(SpatialCamera({1e9, 0.1, 8}).signature(), QStringLiteral("1000000000.0,0.1,8.0"));
}

TEST(SpatialCameraTest, ReadingStoredJson)
{
    struct Case {
        const char* json;
        std::optional<SpatialCamera> camera;
    };
    // Null counts as missing and takes the default, while a string or a boolean makes the whole
    // camera unreadable; true is not read as 1. Numbers out of range are clamped, not rejected.
    const std::vector<Case> cases{
        {R"({"centerX":12.5,"centerY":-3,"scale":2})", SpatialCamera{12.5, -3, 2}},
        {R"({"scale":2})", SpatialCamera{0, 0, 2}},
        {R"({"centerX":null,"centerY":4,"scale":null})", SpatialCamera{0, 4, 1}},
        {R"({"centerX":5,"other":"ignored"})", SpatialCamera{5, 0, 1}},
        {R"({"scale":20})", SpatialCamera{0, 0, 8}},
        {R"({"scale":0.01})", SpatialCamera{0, 0, 0.06}},
        {R"({"centerX":5e9})", SpatialCamera{1e9, 0, 1}},
        {R"({"centerX":"a"})", std::nullopt},
        {R"({"scale":true})", std::nullopt},
        {R"([1,2,3])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(cameraFromJson(platform::json::parse(QByteArray(c.json))), c.camera);
    }
}

TEST(SpatialCameraTest, JsonRoundTrip)
{
    // 0.1 + 0.2 is not the double nearest to 0.3, so the exact comparison fails if writing drops
    // even the last digits.
    const SpatialCamera camera{0.1 + 0.2, -1234.5678, 0.37};
    EXPECT_EQ(cameraFromJson(platform::json::parse(platform::json::dumpBytes(cameraJson(camera)))), camera);
}

} // namespace
} // namespace borealith::browser
