/*
 * Checks VersionStore by giving it a loader coroutine, running check() and then reading state()
 * and lastCheckedAt(). The loaders read a file, wait on a clock, cancel the check or throw, so
 * each way a check can end is brought about from outside the store. Where time matters it comes
 * from a TestClock that moves only when told to. The helper manifest() fills in a whole manifest,
 * so complete states can be compared and not just their kind.
 */
#include "updates/VersionStore.h"

#include "platform/tasks/Sleep.h"
#include "support/TestClock.h"
#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

using namespace borealith::updates;
using borealith::appcore::UpdateChannel;
using borealith::testing::TestClock;
using borealith::testing::awaitTask;
using borealith::testing::TempFolder;
using Kind = VersionCheckState::Kind;

namespace {

// Only version, channel and product vary. The rest is fixed, so two calls with the same arguments
// give equal manifests.
ReleaseManifest manifest(QString latestVersion, QString channel = "stable", QString product = "borealith-app")
{
    return {std::move(product), std::move(channel), std::move(latestVersion), 7, "17.0", "15.0", {"Note"}};
}

// A store reading its manifest from a file of `folder`.
VersionStore::ManifestLoader fileLoader(QString path)
{
    // A coroutine lambda keeps its captures in the closure and not in the coroutine's frame, so
    // the loader has to outlive the task it returns.
    return [path](UpdateChannel channel) -> QCoro::Task<ReleaseManifest> {
        co_return VersionStore::loadManifest(path, channel);
    };
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failure here returns from this helper only, not from the calling test. The file is flushed
    // and closed when `file` goes out of scope, before a store reads it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(VersionStore, ChecksTheManifestFileAgainstTheRunningVersion)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> file; // none: no file at all
        UpdateChannel channel;
        Kind expected;
        QString failure = {}; // the words a failure is told in
    };
    // The running version is 1.9. 1.10 is newer because 10 > 9 as numbers, 1.9.0 is equal, and
    // 1.9-rc.1 comes before its release and so offers nothing. A manifest that can be read still
    // fails if its channel or product is not the one asked for.
    const std::vector<Case> cases = {
        {"newer", encodeReleaseManifest(manifest("1.10")), UpdateChannel::stable, Kind::updateAvailable},
        {"older", encodeReleaseManifest(manifest("1.8.3")), UpdateChannel::stable, Kind::current},
        {"same", encodeReleaseManifest(manifest("1.9.0")), UpdateChannel::stable, Kind::current},
        {"newer pre-release", encodeReleaseManifest(manifest("2.0-beta", "beta")), UpdateChannel::beta,
         Kind::updateAvailable},
        {"pre-release of the running version", encodeReleaseManifest(manifest("1.9-rc.1", "beta")), UpdateChannel::beta,
         Kind::current},
        {"missing", std::nullopt, UpdateChannel::stable, Kind::failed, "在设定的位置找不到版本清单。"},
        {"malformed", QByteArray("{\"product\": \"borealith-app\""), UpdateChannel::stable, Kind::failed,
         "版本清单的内容无效。"},
        {"another channel", encodeReleaseManifest(manifest("1.10")), UpdateChannel::beta, Kind::failed,
         "版本清单属于其他产品或发布通道。"},
        {"another product", encodeReleaseManifest(manifest("1.10", "stable", "borealith")), UpdateChannel::stable,
         Kind::failed, "版本清单属于其他产品或发布通道。"},
    };
    for (const Case& c : cases) {
        // A new folder for each case: the "missing" case follows ones that wrote the same file
        // name and must not find their file.
        TempFolder folder;
        const QString path = folder.file("UpdateManifest.json");
        if (c.file) write(path, *c.file);
        TestClock clock;
        VersionStore store(fileLoader(path), QStringLiteral("1.9"), clock);
        awaitTask(store.check(c.channel));
        EXPECT_EQ(store.state().kind, c.expected) << c.name;
        if (c.expected == Kind::failed) {
            // Failures are compared word for word, so a change to a message's text has to be made
            // in this table as well.
            EXPECT_EQ(store.state().message, c.failure) << c.name;
            EXPECT_FALSE(store.lastCheckedAt().has_value()) << c.name << ": a failure keeps the last check";
        } else {
            ASSERT_TRUE(store.state().manifest.has_value()) << c.name;
            // The clock stands still during the check, so the time read now is the time the store
            // recorded.
            EXPECT_EQ(store.lastCheckedAt(), clock.date()) << c.name;
        }
    }
}

TEST(VersionStore, ASecondCheckWhileTheFirstWaitsIsIgnored)
{
    TestClock clock;
    int loads = 0;
    VersionStore store(
        [&](UpdateChannel) -> QCoro::Task<ReleaseManifest> {
            ++loads;
            // Holds the check open until the test moves the clock by a second.
            co_await borealith::platform::sleep(borealith::platform::seconds(1), {}, clock);
            co_return manifest("2.0");
        },
        QStringLiteral("1.0"), clock);

    // The task runs up to its first wait before check() returns, so the checking state shows at
    // once. It has to be kept, as it is awaited further down.
    auto first = store.check(UpdateChannel::stable);
    EXPECT_EQ(store.state().kind, Kind::checking);
    // Returns without waiting for the first check, which could not finish here because the clock
    // has not moved.
    awaitTask(store.check(UpdateChannel::stable));
    EXPECT_EQ(store.state().kind, Kind::checking);
    EXPECT_EQ(loads, 1);

    // The clock has to move before the wait below, or the loader would never wake.
    clock.advance(borealith::platform::seconds(1));
    awaitTask(std::move(first));
    EXPECT_EQ(store.state(), VersionCheckState::updateAvailable(manifest("2.0")));
    EXPECT_EQ(loads, 1);
}

TEST(VersionStore, ACancelledCheckReturnsToIdleAndKeepsTheLastCheck)
{
    TestClock clock;
    borealith::platform::CancellationToken token;
    VersionStore store(
        [&](UpdateChannel) -> QCoro::Task<ReleaseManifest> {
            // Cancels in the middle of the load and still returns a newer manifest. The store has
            // to look at the token after loading and drop the result, or it would report an
            // update.
            token.cancel();
            co_return manifest("2.0");
        },
        QStringLiteral("1.0"), clock);
    awaitTask(store.check(UpdateChannel::stable, token));
    EXPECT_EQ(store.state().kind, Kind::idle);
    EXPECT_FALSE(store.lastCheckedAt().has_value());
}

TEST(VersionStore, ANewCheckStartsOverAfterAFailure)
{
    // Shared with the loader by reference: while it is empty the loader throws, and once it is set
    // the same loader succeeds.
    std::optional<ReleaseManifest> next;
    VersionStore store(
        [&](UpdateChannel) -> QCoro::Task<ReleaseManifest> {
            if (!next) throw std::runtime_error("unreadable");
            co_return *next;
        },
        QStringLiteral("1.0"));
    awaitTask(store.check(UpdateChannel::stable));
    EXPECT_EQ(store.state().kind, Kind::failed);
    next = manifest("1.0");
    awaitTask(store.check(UpdateChannel::stable));
    // The earlier failure does not stick: 1.0 against a running 1.0 gives current.
    EXPECT_EQ(store.state(), VersionCheckState::current(manifest("1.0")));
}

TEST(VersionStore, TheRunningVersionFallsBackToZeros)
{
    // The application version belongs to the whole process, so it is put back at the end for the
    // tests that follow.
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(VersionStore().currentVersion(), "0.0.0");
    QCoreApplication::setApplicationVersion(QStringLiteral("3.1"));
    EXPECT_EQ(VersionStore().currentVersion(), "3.1");
    // A version passed in wins over the application's 3.1. The empty loader does no harm, since no
    // check is run.
    EXPECT_EQ(VersionStore({}, QStringLiteral("9.9")).currentVersion(), "9.9");
    QCoreApplication::setApplicationVersion(saved);
}

// The manifest is read where the setting says, at each check: the shipped one by default, a
// local path or a file URL; an address on another machine is refused without being fetched.
TEST(VersionStore, TheManifestIsReadWhereTheSettingSays)
{
    TempFolder folder;
    const QString path = folder.file("channel.json");
    ReleaseManifest newer = manifest("3.0");
    newer.downloadPage = QStringLiteral("https://example.org/borealith");
    write(path, encodeReleaseManifest(newer));
    QString location;
    // The getter reads `location` by reference, so assigning to it redirects the next check of
    // this same store.
    VersionStore store(VersionStore::configuredManifestLoader([&] { return location; }), QStringLiteral("1.0"));

    const struct {
        QString location;
        Kind expected;
        QString failure;
    } cases[] = {
        {path, Kind::updateAvailable, {}},
        {QUrl::fromLocalFile(path).toString(), Kind::updateAvailable, {}},
        {folder.file("elsewhere.json"), Kind::failed, "在设定的位置找不到版本清单。"},
        {"https://example.org/UpdateManifest.json", Kind::failed, "只能读取本机上的版本清单。"},
        {"file://server/share/UpdateManifest.json", Kind::failed, "只能读取本机上的版本清单。"},
    };
    for (const auto& c : cases) {
        location = c.location;
        awaitTask(store.check(UpdateChannel::stable));
        EXPECT_EQ(store.state().kind, c.expected) << c.location.toStdString();
        // The accepted cases expect an empty message, so a successful check must carry no failure
        // text.
        EXPECT_EQ(store.state().message, c.failure) << c.location.toStdString();
    }
    // The last case was a refusal, so this shows the same store recovering, and it compares the
    // whole manifest where the loop looked only at kind and message.
    location = path;
    awaitTask(store.check(UpdateChannel::stable));
    EXPECT_EQ(store.state(), VersionCheckState::updateAvailable(newer));
}
