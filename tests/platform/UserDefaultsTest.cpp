#include "platform/defaults/UserDefaults.h"

#include "platform/files/FileIO.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace borealith::platform;
using borealith::testing::TempFolder;

TEST(UserDefaults, TypedValuesRoundTripThroughTheFile)
{
    TempFolder folder;
    const QString path = folder.file("suite.json");
    {
        auto defaults = UserDefaults::atPath(path);
        defaults->setBool("flag", false);
        defaults->setInteger("count", 1 << 20);
        defaults->setDouble("quality", 0.92);
        defaults->setString("name", QStringLiteral("暗房"));
        defaults->setStringList("keys", {"b", "a"});
        defaults->setData("blob", QByteArray("\x00\xff", 2));
        defaults->setDouble("nan", std::nan(""));
    }
    auto reread = UserDefaults::atPath(path);
    EXPECT_EQ(reread->boolValue("flag"), false);
    EXPECT_EQ(reread->integerValue("count"), 1 << 20);
    EXPECT_EQ(reread->doubleValue("quality"), 0.92);
    EXPECT_EQ(reread->stringValue("name"), QStringLiteral("暗房"));
    EXPECT_EQ(reread->stringListValue("keys"), QStringList({"b", "a"}));
    EXPECT_EQ(reread->dataValue("blob"), QByteArray("\x00\xff", 2));
    EXPECT_FALSE(reread->contains("nan")) << "a non-finite number is stored as absent";
    // Reads of another kind give none.
    EXPECT_EQ(reread->boolValue("name"), std::nullopt);
    EXPECT_EQ(reread->stringValue("count"), std::nullopt);
}

TEST(UserDefaults, UndecodableFileIsTreatedAsEmptyAndRebuilt)
{
    TempFolder folder;
    const QString path = folder.file("broken.json");
    for (const QByteArray& content :
         {QByteArray("{\"flag\": tru"), QByteArray("[1,2]"), QByteArray("\x00\x01garbage", 9)}) {
        ASSERT_TRUE(files::writeAtomically(path, content));
        auto defaults = UserDefaults::atPath(path);
        EXPECT_FALSE(defaults->contains("flag"));
        defaults->setBool("flag", true);
        EXPECT_EQ(UserDefaults::atPath(path)->boolValue("flag"), true);
    }
}

TEST(UserDefaults, ConcurrentWritersLoseNothing)
{
    TempFolder folder;
    auto defaults = UserDefaults::atPath(folder.file("threads.json"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) defaults->setInteger(QStringLiteral("k%1-%2").arg(t).arg(i), i);
        });
    }
    for (auto& thread : threads) thread.join();
    auto reread = UserDefaults::atPath(folder.file("threads.json"));
    for (int t = 0; t < 4; ++t) EXPECT_EQ(reread->integerValue(QStringLiteral("k%1-24").arg(t)), 24);
}

// A writer killed at random moments leaves the old file or the new one, never a torn one.
TEST(UserDefaults, KilledWriterNeverLeavesATornFile)
{
    TempFolder folder;
    const QString path = folder.file("crash.json");
    const QByteArray big(64 * 1024, 'x');
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto defaults = UserDefaults::atPath(path);
            for (int i = 0;; ++i) defaults->setString("payload", QString::fromLatin1(big) + QString::number(i));
            _exit(0);
        }
        usleep(useconds_t(2000 + round * 1500));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const auto bytes = files::readFile(path);
        if (!bytes) continue; // killed before the first write finished
        EXPECT_NO_THROW({
            const auto document = json::parse(*bytes);
            EXPECT_TRUE(document.at("payload").get<std::string>().starts_with(big.toStdString()));
        }) << "round "
           << round;
    }
}
