/*
 * Checks how a SpatialCameraState looks after one camera per mode and scope: which steps ask for a
 * new pass, how the zoom is held in the mode's range, and when the camera reaches storage. The
 * fixture owns the defaults, the in-process memory and the clock and hands them to the states, so
 * a test can plant a stored camera first and read the result back without going through the state.
 * setMode() comes before setCamera() in these tests, because it picks the scope key that the
 * camera is restored from and saved under. Time moves through clock.advance(), so delayed writes
 * need no real waiting.
 */
#include "browser/spatial/SpatialCameraState.h"

#include "platform/defaults/UserDefaults.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace borealith::browser {
namespace {

using platform::seconds;

// The members outlive the states, which are locals of the test bodies. That order matters: a state
// with a pending camera still writes it while it is being destroyed.
class SpatialCameraStateTest : public ::testing::Test {
protected:
    // Each call builds a new persistence over the same defaults and memory, so a later state can
    // find what an earlier one left. The first argument stands for the program name; a test of a
    // launch flag passes the name and then the flag.
    SpatialCameraPersistence persistence(QStringList arguments = {QStringLiteral("borealith")})
    {
        return SpatialCameraPersistence(*defaults, platform::LaunchArguments(std::move(arguments)), memory);
    }

    // Reads straight from the defaults, past the state and its memory. A missing entry and one
    // that cameraFromJson() rejects both give nullopt. A readable one comes back clamped to the
    // camera's own range, so a stored scale of 0.01 would show here as 0.06.
    std::optional<SpatialCamera> storedCamera(const QString& scopeKey) const
    {
        const auto data = defaults->dataValue(spatialCameraDefaultsKey(scopeKey));
        if (!data) return std::nullopt;
        return cameraFromJson(platform::json::parse(*data));
    }

    // Takes raw text instead of a camera, so that a test can plant broken JSON or numbers out of
    // range.
    void store(const QString& scopeKey, const char* json)
    {
        defaults->setData(spatialCameraDefaultsKey(scopeKey), QByteArray(json));
    }

    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    SpatialCameraMemory memory;
    borealith::testing::TestClock clock;
};

TEST_F(SpatialCameraStateTest, PassesFollowPanDistanceAndZoomChange)
{
    const SpatialCamera last{0, 0, 1};
    struct Case {
        const char* name;
        SpatialCamera next;
        std::optional<SpatialPassRequest> pass;
    };
    // A pan asks for a pass from some distance between 50 and 120 points, with the flag false as
    // long as the zoom stays. A changed zoom sets the flag: 60 units at zoom 2 are 120 points on
    // screen, but the step from zoom 1 to 2 makes it true. The tolerance for zoom lies between
    // 0.05 % and 5 %, so a tiny drift in the scale asks for nothing.
    const std::vector<Case> cases{
        {"pan of 50 points", {50, 0, 1}, std::nullopt},
        {"pan of 120 points", {120, 0, 1}, SpatialPassRequest{false}},
        {"pan of 60 plane units at zoom 2", {60, 0, 2}, SpatialPassRequest{true}},
        {"zoom by 5 %", {0, 0, 1.05}, SpatialPassRequest{true}},
        {"zoom by 0.05 %", {0, 0, 1.0005}, std::nullopt},
        {"zoom out by 20 %", {0, 0, 0.8}, SpatialPassRequest{true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spatialPassAfterCameraChange(last, c.next), c.pass);
    }
    // Without an earlier camera there is nothing to measure from, so even the default camera asks
    // for a pass with the flag set.
    EXPECT_EQ(spatialPassAfterCameraChange(std::nullopt, last), SpatialPassRequest{true});
}

TEST_F(SpatialCameraStateTest, CameraStepsAskForPassesOnlyPastTheThresholds)
{
    SpatialCameraState state(persistence(), clock);
    state.setMode(SpatialBrowserMode::canvas, QStringLiteral("all"));
    EXPECT_EQ(state.setCamera(0, 0, 1), SpatialPassRequest{true}); // no pass yet
    // Ends the "no pass yet" condition. Without this call the step to 50 would again be answered
    // with the flag set instead of nullopt.
    state.notePass();
    EXPECT_EQ(state.setCamera(50, 0, 1), std::nullopt);
    EXPECT_EQ(state.setCamera(120, 0, 1), SpatialPassRequest{false});
}

TEST_F(SpatialCameraStateTest, EachModeKeepsItsZoomRange)
{
    struct Case {
        SpatialBrowserMode mode;
        double requested;
        double stored;
    };
    // The wall's zoom runs from 1 to 8, while the canvas goes down to 0.1, so 0.5 is raised to 1
    // on the wall and kept on the canvas. Not-a-number has no nearest bound and falls back to 1.
    // Clamping yields the bound itself, which is why the exact comparison below holds.
    const std::vector<Case> cases{
        {SpatialBrowserMode::infinity, 0.5, 1.0},
        {SpatialBrowserMode::canvas, 0.05, 0.1},
        {SpatialBrowserMode::canvas, 0.5, 0.5},
        {SpatialBrowserMode::infinity, 20, 8},
        {SpatialBrowserMode::canvas, std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << rawValue(c.mode).toStdString() << " " << c.requested);
        SpatialCameraState state(persistence(), clock);
        state.setMode(c.mode, QStringLiteral("all"));
        state.setCamera(0, 0, c.requested);
        EXPECT_EQ(state.camera().scale, c.stored);
    }
}

TEST_F(SpatialCameraStateTest, ABurstOfStepsIsWrittenOnceWithTheLastCamera)
{
    SpatialCameraState state(persistence(), clock);
    state.setMode(SpatialBrowserMode::canvas, QStringLiteral("all"));
    const QString key = QStringLiteral("canvas|all");
    // Every step restarts a delay of 0.4 s. The steps fall at 0, 0.3 and 0.6 s: a delay counted
    // from the first would have written at 0.4 s, yet at 0.99 s the defaults are still empty, and
    // the last 0.01 s brings the write.
    state.setCamera(10, 0, 1);
    clock.advance(seconds(0.3));
    state.setCamera(20, 0, 1);
    clock.advance(seconds(0.3));
    state.setCamera(30, 5, 2);
    clock.advance(seconds(0.39));
    EXPECT_FALSE(storedCamera(key));
    clock.advance(seconds(0.01));
    EXPECT_EQ(storedCamera(key), SpatialCamera({30, 5, 2}));
    EXPECT_EQ(memory.value(key), SpatialCamera({30, 5, 2}));
}

TEST_F(SpatialCameraStateTest, SwitchingModeWritesTheOldScopeFirstAndRestoresTheNewOne)
{
    store(QStringLiteral("infinity|folder"), R"({"centerX":7,"centerY":8,"scale":3})");
    SpatialCameraState state(persistence(), clock);
    EXPECT_TRUE(state.setMode(SpatialBrowserMode::canvas, QStringLiteral("folder")));
    state.setCamera(100, 200, 0.5);

    // The clock has not moved since setCamera(), so it is this call that writes the pending canvas
    // camera. It must do so under the old key: written after the switch, the camera would replace
    // 7, 8, 3 under infinity|folder.
    EXPECT_TRUE(state.setMode(SpatialBrowserMode::infinity, QStringLiteral("folder")));
    EXPECT_EQ(storedCamera(QStringLiteral("canvas|folder")), SpatialCamera({100, 200, 0.5}));
    EXPECT_EQ(state.scopeKey(), QStringLiteral("infinity|folder"));
    EXPECT_EQ(state.camera(), SpatialCamera({7, 8, 3}));

    // And back: the canvas camera comes from the memory of this process.
    EXPECT_TRUE(state.setMode(SpatialBrowserMode::canvas, QStringLiteral("folder")));
    EXPECT_EQ(state.camera(), SpatialCamera({100, 200, 0.5}));
}

TEST_F(SpatialCameraStateTest, SettingTheModeInForceDoesNothing)
{
    SpatialCameraState state(persistence(), clock);
    state.setMode(SpatialBrowserMode::canvas, QStringLiteral("all"));
    state.setCamera(40, 0, 1);
    EXPECT_FALSE(state.setMode(SpatialBrowserMode::canvas, QStringLiteral("all")));
    // Nothing was flushed: the write still waits for its delay.
    EXPECT_FALSE(storedCamera(QStringLiteral("canvas|all")));
    EXPECT_EQ(state.camera(), SpatialCamera({40, 0, 1}));
}

TEST_F(SpatialCameraStateTest, StoredCamerasAreReadWithinTheModesRange)
{
    struct Case {
        const char* name;
        SpatialBrowserMode mode;
        const char* stored;
        SpatialCamera restored;
    };
    // Reading clamps twice, first to the camera's own range and then to the mode's: 0.01 becomes
    // 0.06 and then 0.1 on the canvas or 1 on the wall. A missing field takes its default, but a
    // field of the wrong type discards the whole entry.
    const std::vector<Case> cases{
        {"nothing stored", SpatialBrowserMode::canvas, nullptr, {0, 0, 1}},
        {"scale only", SpatialBrowserMode::canvas, R"({"scale":2})", {0, 0, 2}},
        {"unreadable", SpatialBrowserMode::canvas, R"({"centerX":"a"})", {0, 0, 1}},
        {"not JSON", SpatialBrowserMode::infinity, "{\"centerX\":", {0, 0, 1}},
        {"tiny scale on the canvas", SpatialBrowserMode::canvas, R"({"scale":0.01})", {0, 0, 0.1}},
        {"tiny scale on the wall", SpatialBrowserMode::infinity, R"({"scale":0.01})", {0, 0, 1}},
        {"far centre", SpatialBrowserMode::canvas, R"({"centerX":5e9,"scale":20})", {1e9, 0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases share the key canvas|x, so a camera left by one could answer for the next.
        // The previous state is already destroyed here, so anything it wrote on its way out is
        // cleared too.
        memory.clear();
        defaults->clear();
        // A null pointer means no entry at all, which is a different case from an entry with empty
        // data.
        if (c.stored) store(spatialScopeKey(c.mode, QStringLiteral("x")), c.stored);
        SpatialCameraState state(persistence(), clock);
        state.setMode(c.mode, QStringLiteral("x"));
        EXPECT_EQ(state.camera(), c.restored);
    }
}

TEST_F(SpatialCameraStateTest, FixtureRunsKeepCamerasInMemoryOnly)
{
    store(QStringLiteral("canvas|all"), R"({"centerX":9,"scale":2})");
    for (const char* flag : {"-BorealithPerfFixtureCount", "-BorealithUITestFixtureLibrary"}) {
        SCOPED_TRACE(flag);
        // Without this the second flag's run would start from the 50, 60, 2 that the first run
        // left in memory.
        memory.clear();
        SpatialCameraState state(persistence({QStringLiteral("borealith"), QString::fromLatin1(flag)}), clock);
        state.setMode(SpatialBrowserMode::canvas, QStringLiteral("all"));
        EXPECT_EQ(state.camera(), SpatialCamera()); // the stored one is not read
        state.setCamera(50, 60, 2);
        // In an ordinary run this switch would write the canvas camera to the defaults. Here it
        // has to stay in memory, where the switch back finds it.
        state.setMode(SpatialBrowserMode::infinity, QStringLiteral("all"));
        state.setMode(SpatialBrowserMode::canvas, QStringLiteral("all"));
        EXPECT_EQ(state.camera(), SpatialCamera({50, 60, 2}));
        EXPECT_EQ(storedCamera(QStringLiteral("canvas|all")), SpatialCamera({9, 0, 2})); // untouched
    }
}

TEST_F(SpatialCameraStateTest, APendingCameraIsWrittenWhenTheStateGoes)
{
    {
        // The inner block ends the state's life before the check. The clock stands still, so the
        // write can come only from the destruction.
        SpatialCameraState state(persistence(), clock);
        state.setMode(SpatialBrowserMode::canvas, QStringLiteral("all"));
        state.setCamera(3, 4, 5);
    }
    EXPECT_EQ(storedCamera(QStringLiteral("canvas|all")), SpatialCamera({3, 4, 5}));
}

TEST_F(SpatialCameraStateTest, ScopesWithSlashesGetKeysOfTheirOwn)
{
    struct Case {
        QString scope;
        QString key;
    };
    // A slash becomes %2F, and the percent sign is escaped as well. If it were not, the scope
    // 2024%2F06 would get the same key as 2024/06. Bars, quotes and non-ASCII letters stay as they
    // are.
    const std::vector<Case> cases{
        {QStringLiteral("all|Trips"), QStringLiteral("borealith.mac.camera.v2.canvas|all|Trips")},
        {QStringLiteral("all|2024/06"), QStringLiteral("borealith.mac.camera.v2.canvas|all|2024%2F06")},
        {QStringLiteral("all|2024%2F06"), QStringLiteral("borealith.mac.camera.v2.canvas|all|2024%252F06")},
        {QStringLiteral("sample(\"夜景\")|/"), QStringLiteral("borealith.mac.camera.v2.canvas|sample(\"夜景\")|%2F")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope.toStdString());
        EXPECT_EQ(spatialCameraDefaultsKey(spatialScopeKey(SpatialBrowserMode::canvas, c.scope)), c.key);
    }

    // Two folders whose names differ only by an escaped slash keep two cameras.
    SpatialCameraState state(persistence(), clock);
    state.setMode(SpatialBrowserMode::canvas, cases[1].scope);
    state.setCamera(1, 1, 1);
    state.setMode(SpatialBrowserMode::canvas, cases[2].scope);
    state.setCamera(2, 2, 2);
    // The switch of scope already wrote the first camera; the second is still waiting for its
    // delay.
    state.flushWrite();
    EXPECT_EQ(storedCamera(spatialScopeKey(SpatialBrowserMode::canvas, cases[1].scope)), SpatialCamera({1, 1, 1}));
    EXPECT_EQ(storedCamera(spatialScopeKey(SpatialBrowserMode::canvas, cases[2].scope)), SpatialCamera({2, 2, 2}));
}

} // namespace
} // namespace borealith::browser
