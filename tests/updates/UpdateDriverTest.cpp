/*
 * Plays the update framework's part by calling the driver's callbacks by hand, in the order a real
 * update would, and checks the phase the updater shows after each one. The fake framework only
 * counts calls, so nothing advances unless a test makes the next callback. Replies given to the
 * driver land in one list, which tells whether an offer was answered at once, held for a click or
 * dropped. Alerts, notes and opened pages are recorded instead of shown.
 */
#include "updates/UpdateDriver.h"

#include "UpdateFakes.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace borealith::updates;
using borealith::testing::FakeFramework;
using borealith::testing::RecordedUi;

namespace {

// An updater running the fake framework, with the driver it handed over.
struct Harness {
    // Declared before the updater so that it is destroyed after it: the callbacks handed to the
    // updater write into this record. They capture its address, and other lambdas here capture the
    // harness, so a harness must stay where it was built.
    RecordedUi ui;
    FakeFramework* framework = nullptr;
    std::unique_ptr<Updater> updater;
    VersionStore versionStore;
    std::vector<UpdateChoice> replies;

    Harness()
    {
        UpdaterConfiguration config{QStringLiteral("key"), QStringLiteral("https://updates.example/feed"), {}};
        // The updater takes ownership of the fake. The raw pointer is kept first so that tests can
        // read its counters, and it is valid only as long as the updater keeps the framework.
        config.makeFramework = [this](UpdateUserDriver&) {
            auto made = std::make_unique<FakeFramework>();
            framework = made.get();
            return made;
        };
        UpdaterOptions options;
        options.launchArguments = QStringList{"borealith"};
        options.testHarnessEnvironment = false;
        options.ui = ui.ui();
        updater = std::make_unique<Updater>(std::move(config), std::move(options));
    }

    UpdateDriver& driver() { return *updater->driver(); }
    UpdatePhase phase() const { return updater->phase(); }
    // Every reply made here appends to the same list, so its size counts the answers to found and
    // ready-to-install offers together.
    UpdateReply reply()
    {
        return [this](UpdateChoice choice) { replies.push_back(choice); };
    }
    // Goes through the updater, as a press in the app would. The result shows up either as an
    // answer to a held reply or as one more user check in the framework.
    void click() { updater->checkForUpdates(versionStore, borealith::appcore::UpdateChannel::stable); }
    static std::shared_ptr<UpdateItem> item(QString version, QString notes = "<p>Notes</p>")
    {
        return std::make_shared<UpdateItem>(UpdateItem{std::move(version), std::move(notes), std::nullopt, false});
    }
};

} // namespace

TEST(UpdateDriver, ABackgroundUpdateWaitsForAClickThenDownloadsAndAsksToInstall)
{
    Harness h;
    // The false marks an update the user did not ask for, so the reply is held and the phase only
    // offers it.
    h.driver().showUpdateFound(Harness::item("3.1"), false, h.reply());
    EXPECT_EQ(h.phase(), UpdatePhase::available("3.1"));
    EXPECT_TRUE(h.replies.empty());

    // The click answers the held reply with install. Starting another check as well would raise
    // userChecks above 0.
    h.click();
    EXPECT_EQ(h.replies, std::vector<UpdateChoice>{UpdateChoice::install});
    EXPECT_EQ(h.framework->userChecks, 0);

    h.driver().showDownloadInitiated([] {});
    EXPECT_EQ(h.phase(), UpdatePhase::downloading("3.1", std::nullopt));
    // Downloading fills the first 0.9 of the bar: 500 of 1000 bytes give 0.5 * 0.9 = 0.45.
    // Unpacking starts at 0.9 and adds the remaining 0.1 as it goes from 0 to 1.
    h.driver().showDownloadExpectedContentLength(1000);
    h.driver().showDownloadReceivedData(500);
    EXPECT_EQ(h.phase(), UpdatePhase::downloading("3.1", 0.45));
    h.driver().showDownloadDidStartExtractingUpdate();
    EXPECT_EQ(h.phase(), UpdatePhase::downloading("3.1", 0.9));
    h.driver().showExtractionReceivedProgress(1.0);
    EXPECT_EQ(h.phase(), UpdatePhase::downloading("3.1", 1.0));

    // The notes open by themselves here, without a click, and use the version and text of the item
    // found earlier.
    h.driver().showReadyToInstall(h.reply());
    EXPECT_EQ(h.phase(), UpdatePhase::readyToInstall("3.1"));
    ASSERT_EQ(h.ui.notes.size(), 1u);
    EXPECT_EQ(h.ui.notes[0].version, "3.1");
    EXPECT_EQ(h.ui.notes[0].html, "<p>Notes</p>");

    // "Later" keeps the offer; a click reopens the notes; "install" installs.
    h.ui.notes[0].completion(false);
    EXPECT_EQ(h.phase(), UpdatePhase::readyToInstall("3.1"));
    EXPECT_EQ(h.replies.size(), 1u);
    // The install reply is still held after "Later", so this click brings up a second notes window
    // rather than a new check.
    h.click();
    ASSERT_EQ(h.ui.notes.size(), 2u);
    h.ui.notes[1].completion(true);
    EXPECT_EQ(h.phase(), UpdatePhase::installing("3.1"));
    EXPECT_EQ(h.replies, (std::vector<UpdateChoice>{UpdateChoice::install, UpdateChoice::install}));
    h.ui.notes[1].completion(true);
    EXPECT_EQ(h.replies.size(), 2u) << "the install reply is answered once";

    h.driver().showInstallingUpdate(false, [] {});
    EXPECT_EQ(h.phase(), UpdatePhase::installing("3.1"));
    bool acknowledged = false;
    h.driver().showUpdateInstalledAndRelaunched(true, [&] { acknowledged = true; });
    EXPECT_EQ(h.phase(), UpdatePhase::idle());
    EXPECT_TRUE(acknowledged);
}

TEST(UpdateDriver, AUserCheckThatFindsAnUpdateInstallsAtOnce)
{
    Harness h;
    h.click();
    EXPECT_EQ(h.framework->userChecks, 1);
    // The driver is told of the check separately because the fake's checkForUpdates does nothing
    // but count.
    h.driver().showUserInitiatedUpdateCheck([] { FAIL() << "the cancellation is never called"; });
    EXPECT_EQ(h.phase(), UpdatePhase::checking());
    // With true for a user's own check, the click already counts as consent, so install is
    // answered without holding the reply. The phase stays at checking until the download begins.
    h.driver().showUpdateFound(Harness::item("3.2"), true, h.reply());
    EXPECT_EQ(h.replies, std::vector<UpdateChoice>{UpdateChoice::install});
    EXPECT_EQ(h.phase(), UpdatePhase::checking()) << "never shown as available";
}

TEST(UpdateDriver, AnInformationOnlyUpdateOpensItsPageAndLeavesNothingPending)
{
    Harness h;
    // The last field marks the item as information only. There is nothing to install, so the page
    // opens and the reply is dismissed at once.
    h.driver().showUpdateFound(
        std::make_shared<UpdateItem>(UpdateItem{"3.3", std::nullopt, QUrl("https://example.org/3.3"), true}), false,
        h.reply());
    EXPECT_EQ(h.replies, std::vector<UpdateChoice>{UpdateChoice::dismiss});
    EXPECT_EQ(h.ui.openedPages, std::vector<QUrl>{QUrl("https://example.org/3.3")});
    EXPECT_EQ(h.phase(), UpdatePhase::idle());
}

TEST(UpdateDriver, ErrorsAndEmptyChecksShowAnAlertBeforeTheyAreAcknowledged)
{
    // The application version is global to the process, so it is put back at the end for the tests
    // that follow.
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("1.2.3");
    {
        Harness h;
        bool acknowledged = false;
        // The alert count is read inside the acknowledgement, which proves the order: the alert is
        // already recorded when the framework is told to go on.
        h.driver().showUpdaterError("The signature is invalid.", [&] {
            EXPECT_EQ(h.ui.alerts.size(), 1);
            acknowledged = true;
        });
        EXPECT_TRUE(acknowledged);
        EXPECT_EQ(h.phase(), UpdatePhase::idle()) << "no update was found before";
        // Alerts are stored as "title|message"; section from 1 takes what follows the first bar.
        // value(0) gives an empty string instead of failing when no alert was recorded.
        EXPECT_EQ(h.ui.alerts.value(0).section('|', 1), "The signature is invalid.");
    }
    {
        Harness h;
        h.driver().showUpdateFound(Harness::item("4.0"), false, h.reply());
        h.driver().showUpdaterError("Disk full", [] {});
        EXPECT_EQ(h.phase(), UpdatePhase::available("4.0"));
        // The held reply was dropped: the next click starts a fresh check.
        h.click();
        EXPECT_TRUE(h.replies.empty());
        EXPECT_EQ(h.framework->userChecks, 1);
    }
    {
        Harness h;
        h.driver().showUserInitiatedUpdateCheck([] {});
        bool acknowledged = false;
        h.driver().showUpdateNotFound([&] { acknowledged = true; });
        EXPECT_TRUE(acknowledged);
        EXPECT_EQ(h.phase(), UpdatePhase::idle());
        ASSERT_EQ(h.ui.alerts.size(), 1);
        EXPECT_TRUE(h.ui.alerts[0].contains("1.2.3")) << h.ui.alerts[0].toStdString();
    }
    QCoreApplication::setApplicationVersion(saved);
}

TEST(UpdateDriver, DismissalKeepsHeldRepliesAndAnAvailableUpdate)
{
    struct Case {
        const char* name;
        std::function<void(Harness&)> setUp;
        UpdatePhase expected;
    };
    // A dismissal leaves an offer the user can still act on, whether its reply is held or was
    // dropped by an error. Checking and downloading have no such offer and fall back to idle.
    const std::vector<Case> cases = {
        {"found reply held", [](Harness& h) { h.driver().showUpdateFound(Harness::item("5.0"), false, h.reply()); },
         UpdatePhase::available("5.0")},
        {"install reply held",
         [](Harness& h) {
             h.driver().showUpdateFound(Harness::item("5.0"), true, h.reply());
             h.driver().showReadyToInstall(h.reply());
         },
         UpdatePhase::readyToInstall("5.0")},
        {"available without a reply",
         [](Harness& h) {
             h.driver().showUpdateFound(Harness::item("5.0"), false, h.reply());
             h.driver().showUpdaterError("x", [] {});
         },
         UpdatePhase::available("5.0")},
        {"checking", [](Harness& h) { h.driver().showUserInitiatedUpdateCheck([] {}); }, UpdatePhase::idle()},
        {"downloading",
         [](Harness& h) {
             h.driver().showUpdateFound(Harness::item("5.0"), true, h.reply());
             h.driver().showDownloadInitiated([] {});
         },
         UpdatePhase::idle()},
    };
    for (const Case& c : cases) {
        Harness h;
        c.setUp(h);
        h.driver().dismissUpdateInstallation();
        EXPECT_EQ(h.phase(), c.expected) << c.name;
    }
}

TEST(UpdateDriver, DataBeforeAnyLengthKeepsTheSpinner)
{
    Harness h;
    h.driver().showUpdateFound(Harness::item("6.0"), true, h.reply());
    h.driver().showDownloadInitiated([] {});
    h.driver().showDownloadReceivedData(4096);
    EXPECT_EQ(h.phase(), UpdatePhase::downloading("6.0", std::nullopt));
    // A click while it downloads does nothing.
    h.click();
    // The single reply is the install sent when the update was found, so the click added neither
    // an answer nor a check.
    EXPECT_EQ(h.framework->userChecks, 0);
    EXPECT_EQ(h.replies.size(), 1u);
}

TEST(UpdateProgress, FillsNinetyPercentDownloadingAndTheRestUnpacking)
{
    struct Case {
        UpdateProgress progress;
        std::optional<double> fraction;
    };
    // The fields are expected bytes, received bytes and unpacking progress. An expected length of
    // 0 gives no fraction, whatever has arrived. Both parts are clamped: 2000 of 1000 bytes stops
    // at 0.9, unpacking at -0.5 counts as 0 and at 3.0 as 1. Halfway through unpacking is 0.9 +
    // 0.1 * 0.5 = 0.95.
    const std::vector<Case> cases = {
        {{0, 0, std::nullopt}, std::nullopt},
        {{0, 500, std::nullopt}, std::nullopt},
        {{1000, 500, std::nullopt}, 0.45},
        {{1000, 2000, std::nullopt}, 0.9},
        {{1000, 1000, 0.0}, 0.9},
        {{1000, 1000, -0.5}, 0.9},
        {{1000, 1000, 0.5}, 0.95},
        {{1000, 1000, 3.0}, 1.0},
    };
    for (const Case& c : cases) {
        const auto fraction = c.progress.fraction();
        // Ends the test on a mismatch, so the comparison below never dereferences an empty
        // expected value.
        ASSERT_EQ(fraction.has_value(), c.fraction.has_value());
        if (fraction) {
            EXPECT_DOUBLE_EQ(*fraction, *c.fraction);
        }
    }
}

TEST(UpdateDriver, ThePermissionRequestTurnsAutomaticChecksOnWithoutAProfile)
{
    Harness h;
    std::optional<UpdatePermission> answer;
    // The answer must come before the call returns, as no event loop runs between here and the
    // check.
    h.driver().showUpdatePermissionRequest([&](UpdatePermission permission) { answer = permission; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->automaticUpdateChecks);
    EXPECT_FALSE(answer->sendSystemProfile);
}
