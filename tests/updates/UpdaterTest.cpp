/*
 * Runs the Updater against a fake framework, a recorded user interface and, for simulated
 * downloads, a clock moved by hand. The updater makes and starts its framework while it is
 * constructed, so a test prepares the fake beforehand and then reads it through a raw pointer that
 * is good only while the updater lives. A check can take three ways here: to the framework if
 * there is one, to the VersionStore's manifest if there is none, or to a simulated download when
 * the launch arguments ask for it. The last test plays the framework's part by calling the driver
 * directly.
 */
#include "updates/Updater.h"

#include "UpdateFakes.h"
#include "appcore/AppPreferences.h"
#include "platform/defaults/UserDefaults.h"
#include "support/TestClock.h"
#include "updates/UpdateDriver.h"
#include "updates/VersionStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace borealith::updates;
using borealith::testing::TestClock;
using borealith::testing::FakeFramework;
using borealith::testing::RecordedUi;

namespace {

// The blanks around the key do not stop it from counting as one, whereas the case below with
// nothing but blanks is refused.
const QString kKey = QStringLiteral("  pZ3kQe1+key\t");
const QString kFeed = QStringLiteral("https://updates.example/appcast.xml");

// A configuration whose framework is `framework` (kept by the test, owned by the updater);
// `prepare` sets the framework up before the updater starts it.
UpdaterConfiguration configuration(FakeFramework*& framework, QString key = kKey, QString feed = kFeed,
                                   std::function<void(FakeFramework&)> prepare = {})
{
    UpdaterConfiguration config{std::move(key), std::move(feed), {}};
    // Writes through the caller's pointer only when the updater calls it, so `framework` stays
    // null if no framework is made. The pointer variable has to outlive the updater's
    // construction, as it is captured by reference.
    config.makeFramework = [&framework, prepare](UpdateUserDriver&) {
        auto made = std::make_unique<FakeFramework>();
        // Taken before the unique_ptr is returned, after which the updater owns the object.
        framework = made.get();
        // An empty std::function tests false; calling it would throw std::bad_function_call.
        if (prepare) prepare(*made);
        return made;
    };
    return config;
}

UpdaterOptions options(RecordedUi& ui, QStringList arguments = {"borealith"}, TestClock* clock = nullptr)
{
    UpdaterOptions options;
    options.launchArguments = std::move(arguments);
    // Off by default here, because a true value keeps the updater from making a framework, as the
    // "test harness" case shows.
    options.testHarnessEnvironment = false;
    options.clock = clock;
    options.ui = ui.ui();
    return options;
}

} // namespace

TEST(Updater, RunsAFrameworkOnlyWithAKeyAnHttpsFeedAndOutsideTestRuns)
{
    struct Case {
        const char* name;
        QString key;
        QString feed;
        bool testRun;
        QStringList arguments;
        bool configured;
    };
    const std::vector<Case> cases = {
        {"key and https feed", kKey, kFeed, false, {"borealith"}, true},
        {"key of spaces and tabs", " \t ", kFeed, false, {"borealith"}, false},
        {"no key", "", kFeed, false, {"borealith"}, false},
        {"http feed", kKey, "http://updates.example/appcast.xml", false, {"borealith"}, false},
        {"upper-case scheme", kKey, "HTTPS://updates.example/appcast.xml", false, {"borealith"}, false},
        {"no feed", kKey, "", false, {"borealith"}, false},
        {"test harness", kKey, kFeed, true, {"borealith"}, false},
        {"UI-test defaults suite", kKey, kFeed, false, {"borealith", "-BorealithUITestDefaultsSuite", "s"}, false},
    };
    for (const Case& c : cases) {
        RecordedUi ui;
        FakeFramework* framework = nullptr;
        UpdaterOptions o = options(ui, c.arguments);
        o.testHarnessEnvironment = c.testRun;
        Updater updater(configuration(framework, c.key, c.feed), o);
        EXPECT_EQ(updater.isConfigured(), c.configured) << c.name;
        EXPECT_EQ(updater.framework() != nullptr, c.configured) << c.name;
        // `framework` is still null in the refused cases and must not be followed there.
        if (c.configured) {
            EXPECT_TRUE(framework->started) << c.name;
        }
    }
    RecordedUi ui;
    // Key and feed are good, but the factory is empty, and that alone leaves the updater
    // unconfigured.
    EXPECT_FALSE(Updater(UpdaterConfiguration{kKey, kFeed, {}}, options(ui)).isConfigured())
        << "no framework to run on this platform";
    // Later tests rely on this: the bundled configuration gives them an updater without a
    // framework.
    EXPECT_FALSE(Updater(UpdaterConfiguration::bundled(), options(ui)).isConfigured());
}

TEST(Updater, MirrorsTheRunningFrameworkAndChecksInTheBackgroundWhenItAutoChecks)
{
    RecordedUi ui;
    FakeFramework* framework = nullptr;
    Updater updater(configuration(framework, kKey, kFeed,
                                  [](FakeFramework& made) {
                                      made.automatic = true;
                                      made.lastCheck = borealith::platform::Date{800000000.0};
                                  }),
                    options(ui));
    EXPECT_TRUE(updater.canCheckForUpdates());
    EXPECT_EQ(updater.lastCheckDate(), borealith::platform::Date{800000000.0});
    // Constructing the updater is enough to start this check, as nothing above asks for one. It
    // happens once.
    EXPECT_EQ(framework->backgroundChecks, 1);
    EXPECT_TRUE(updater.checksAutomatically());

    // Changes reported from the framework reach the updater through the event loop.
    framework->canCheck = false;
    framework->lastCheck = borealith::platform::Date{800000100.0};
    // Changing the fake's fields tells the updater nothing; these two callbacks are what report
    // the change.
    framework->canCheckChanged();
    framework->lastCheckChanged();
    // Still the old value, since the report is queued and no events have run yet.
    EXPECT_TRUE(updater.canCheckForUpdates());
    QCoreApplication::processEvents();
    EXPECT_FALSE(updater.canCheckForUpdates());
    EXPECT_EQ(updater.lastCheckDate(), borealith::platform::Date{800000100.0});

    updater.setChecksAutomatically(false);
    // The setting is written through to the framework, not just remembered by the updater.
    EXPECT_FALSE(framework->automatic);
    EXPECT_FALSE(updater.checksAutomatically());
}

TEST(Updater, AFrameworkThatFailsToStartLeavesChecksDisabled)
{
    RecordedUi ui;
    FakeFramework* framework = nullptr;
    Updater updater(configuration(framework, kKey, kFeed, [](FakeFramework& made) { made.failStart = true; }),
                    options(ui));
    // Being configured means that a framework was made, not that it started. The failed start
    // shows only in canCheckForUpdates.
    EXPECT_TRUE(updater.isConfigured());
    EXPECT_FALSE(updater.canCheckForUpdates());
    ASSERT_NE(updater.framework(), nullptr);
    // A click on the indicator still hands a user check to the framework.
    VersionStore store;
    updater.checkForUpdates(store, borealith::appcore::UpdateChannel::stable);
    EXPECT_EQ(framework->userChecks, 1);
    // The store is untouched: with a framework present, even one that failed to start, a check
    // does not fall back to the manifest.
    EXPECT_EQ(store.state().kind, VersionCheckState::Kind::idle);
}

TEST(Updater, WithoutAFrameworkTheAutomaticSettingReadsFalseAndChecksReadTheManifest)
{
    RecordedUi ui;
    Updater updater(UpdaterConfiguration::bundled(), options(ui));
    updater.setChecksAutomatically(true);
    EXPECT_FALSE(updater.checksAutomatically());

    int loads = 0;
    VersionStore store(
        [&](borealith::appcore::UpdateChannel channel) -> QCoro::Task<ReleaseManifest> {
            ++loads;
            EXPECT_EQ(channel, borealith::appcore::UpdateChannel::beta);
            co_return ReleaseManifest{"borealith-app", "beta", "0.0.1", 1, "", "", {}};
        },
        QStringLiteral("0.0.1"));
    // Nothing is awaited here. The loader never suspends, so the check is already over when the
    // call returns and its result can be read at once.
    updater.checkForUpdates(store, borealith::appcore::UpdateChannel::beta);
    EXPECT_EQ(loads, 1);
    // The manifest's 0.0.1 equals the store's running version, so there is nothing newer to offer.
    EXPECT_EQ(store.state().kind, VersionCheckState::Kind::current);
    // The result of a manifest check lives in the store; the updater's own phase does not move.
    EXPECT_EQ(updater.phase(), UpdatePhase::idle());
}

TEST(Updater, ChecksTheManifestAtLaunchOnlyWhenAutomaticUpdatesAreOn)
{
    for (const bool automatic : {true, false}) {
        RecordedUi ui;
        // Kept in memory, so the preferences set here do not reach the user's own. It is declared
        // before `preferences`, which is built on it, and so is destroyed after it.
        auto defaults = borealith::platform::UserDefaults::inMemory();
        borealith::appcore::AppPreferences preferences(*defaults, {"en"});
        preferences.automaticUpdates.set(automatic);
        preferences.updateChannel.set(borealith::appcore::UpdateChannel::stable);
        std::vector<borealith::appcore::UpdateChannel> checked;
        VersionStore store([&](borealith::appcore::UpdateChannel channel) -> QCoro::Task<ReleaseManifest> {
            checked.push_back(channel);
            co_return ReleaseManifest{"borealith-app", "stable", "0.1", 1, "", "", {}};
        });
        Updater updater(UpdaterConfiguration::bundled(), options(ui));
        updater.checkAtLaunch(store, preferences);
        EXPECT_EQ(checked.size(), automatic ? 1u : 0u);
        // With automatic updates off the list is empty, and front() on an empty vector is
        // undefined.
        if (automatic) {
            EXPECT_EQ(checked.front(), borealith::appcore::UpdateChannel::stable);
        }
    }
}

TEST(Updater, SimulatesAPendingUpdateForUITestRuns)
{
    RecordedUi ui;
    TestClock clock;
    VersionStore store;
    Updater updater(UpdaterConfiguration::bundled(),
                    options(ui, {"borealith", "-BorealithUITestPendingUpdate", "2.0"}, &clock));
    // The version after the flag is offered from construction on, before any check.
    EXPECT_EQ(updater.phase(), UpdatePhase::available("2.0"));
    EXPECT_EQ(updater.framework(), nullptr);

    // The first check starts the download at fraction 0, which the next line reads from the
    // optional at once.
    updater.checkForUpdates(store, borealith::appcore::UpdateChannel::stable);
    std::vector<double> fractions{*updater.phase().fraction};
    // Each 0.1 s step adds 1/40. The starting 0 and 40 steps make 41 fractions, with index 20 at
    // 20/40 = 0.5 and index 40 at 1.0. The 41st step leaves the downloading phase and adds none.
    for (int step = 0; step < 41; ++step) {
        // Checking again while it downloads changes nothing.
        updater.checkForUpdates(store, borealith::appcore::UpdateChannel::stable);
        clock.advance(borealith::platform::seconds(0.1));
        if (updater.phase().kind == UpdatePhase::Kind::downloading) fractions.push_back(*updater.phase().fraction);
    }
    ASSERT_EQ(fractions.size(), 41u);
    EXPECT_DOUBLE_EQ(fractions.front(), 0.0);
    EXPECT_DOUBLE_EQ(fractions[20], 0.5);
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
    EXPECT_EQ(updater.phase(), UpdatePhase::readyToInstall("2.0"));
    ASSERT_EQ(ui.notes.size(), 1u);
    EXPECT_EQ(ui.notes[0].html, "<h1>Borealith 2.0</h1><ul><li>Simulated update for testing.</li></ul>");
    EXPECT_EQ(store.state().kind, VersionCheckState::Kind::idle) << "a simulation never reads the manifest";

    ui.notes[0].completion(false);
    // Declining keeps the finished download, so the next check shows the notes again instead of
    // downloading once more.
    EXPECT_EQ(updater.phase(), UpdatePhase::readyToInstall("2.0"));
    updater.checkForUpdates(store, borealith::appcore::UpdateChannel::stable);
    ASSERT_EQ(ui.notes.size(), 2u);
    ui.notes[1].completion(true);
    // Accepting ends the simulation, and the phase returns to idle.
    EXPECT_EQ(updater.phase(), UpdatePhase::idle());
}

TEST(Updater, APendingUpdateFlagWithoutAVersionIsIgnored)
{
    RecordedUi ui;
    // The flag is the last argument, so there is no version to read after it.
    Updater updater(UpdaterConfiguration::bundled(), options(ui, {"borealith", "-BorealithUITestPendingUpdate"}));
    EXPECT_EQ(updater.phase(), UpdatePhase::idle());
    EXPECT_FALSE(updater.simulatedVersion().has_value());
}

TEST(Updater, QuittingDismissesAReadyUpdateTheUserHasNotConfirmed)
{
    RecordedUi ui;
    FakeFramework* framework = nullptr;
    Updater updater(configuration(framework), options(ui));
    std::vector<UpdateChoice> replies;
    // Called as a framework would call it. The reply is kept by the updater side until the user,
    // or the end of the application, answers it.
    updater.driver()->showUpdateFound(std::make_shared<UpdateItem>(UpdateItem{"3.1", {}, {}, false}), false,
                                      [&](UpdateChoice choice) { replies.push_back(choice); });
    // An update has already been found, so this check serves as the user's consent, and install is
    // the first reply. The temporary store lives only until the end of this statement.
    updater.checkForUpdates(*std::make_unique<VersionStore>(), borealith::appcore::UpdateChannel::stable);
    updater.driver()->showReadyToInstall([&](UpdateChoice choice) { replies.push_back(choice); });
    // The ready prompt is still open, so quitting answers it with dismiss; a second call finds no
    // reply waiting and adds nothing.
    updater.applicationWillTerminate();
    EXPECT_EQ(replies, (std::vector<UpdateChoice>{UpdateChoice::install, UpdateChoice::dismiss}));
    updater.applicationWillTerminate();
    EXPECT_EQ(replies.size(), 2u) << "a reply is answered once";
}
