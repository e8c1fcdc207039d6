/*
 * Exercises UserDefaults against real files in temporary folders: a store is opened with atPath,
 * changed through its setters, and the same path is then opened again to see what reached the
 * disk. Setters change the values in memory and waitForWrites is the point after which the file
 * can be inspected, so it comes before most rereads. The later tests put damaged content, foreign
 * file kinds or a simulated write error at the path, then check three things together: the values
 * still readable, the report from takeDamagedFile or StateFileSaveReports, and the state of the
 * file afterwards.
 */
#include "platform/defaults/UserDefaults.h"

#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
#include "platform/files/WriteFaults.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <functional>
#include <sys/stat.h>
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
        // The inner block drops this handle before the path is read again, with no waitForWrites:
        // letting go of the store must not lose values that were just set.
        auto defaults = UserDefaults::atPath(path);
        defaults->setBool("flag", false);
        defaults->setInteger("count", 1 << 20);
        defaults->setDouble("quality", 0.92);
        defaults->setString("name", QStringLiteral("暗房"));
        defaults->setStringList("keys", {"b", "a"});
        // The length is given because the first byte is zero and would end a plain C string at
        // once.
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
    // Three ways to be unusable: JSON cut off inside the value of flag, valid JSON whose top level
    // is not an object, and bytes that are not JSON. The length 9 keeps the leading zero byte in
    // the last one.
    for (const QByteArray& content :
         {QByteArray("{\"flag\": tru"), QByteArray("[1,2]"), QByteArray("\x00\x01garbage", 9)}) {
        ASSERT_TRUE(files::writeAtomically(path, content));
        auto defaults = UserDefaults::atPath(path);
        // The key's name is readable in the first content, but its value is not complete, so the
        // entry must not count.
        EXPECT_FALSE(defaults->contains("flag"));
        defaults->setBool("flag", true);
        defaults->waitForWrites();
        EXPECT_EQ(UserDefaults::atPath(path)->boolValue("flag"), true);
    }
}

TEST(UserDefaults, ConcurrentWritersLoseNothing)
{
    TempFolder folder;
    auto defaults = UserDefaults::atPath(folder.file("threads.json"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is copied, since the loop changes t while the threads run. Each thread
        // writes keys of its own, 4 × 25 = 100 in all, so a missing key means a lost update and
        // not an overwritten one.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) defaults->setInteger(QStringLiteral("k%1-%2").arg(t).arg(i), i);
        });
    }
    for (auto& thread : threads) thread.join();
    defaults->waitForWrites();
    auto reread = UserDefaults::atPath(folder.file("threads.json"));
    // Checks k0-24 to k3-24, the last key each thread set.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(reread->integerValue(QStringLiteral("k%1-24").arg(t)), 24);
}

// A writer killed at random moments leaves the old file or the new one, never a torn one.
TEST(UserDefaults, KilledWriterNeverLeavesATornFile)
{
    TempFolder folder;
    const QString path = folder.file("crash.json");
    // A payload of 64 KB gives each write some length, so that a kill has a chance to land inside
    // one.
    const QByteArray big(64 * 1024, 'x');
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto defaults = UserDefaults::atPath(path);
            // Runs until the parent kills it, so the child does not return into the test runner or
            // run the destructors of objects it shares by name with the parent, such as the
            // folder.
            for (int i = 0;; ++i) {
                defaults->setString("payload", QString::fromLatin1(big) + QString::number(i));
                defaults->waitForWrites();
            }
            _exit(0);
        }
        // The delay grows from 2 ms in round 0 to 2000 + 11 × 1500 = 18,500 µs in round 11, which
        // moves the kill across different stages of starting, writing and rewriting.
        usleep(useconds_t(2000 + round * 1500));
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child, so it is certainly gone before the file is read.
        waitpid(child, &status, 0);

        // The path is shared by all rounds: once one round has completed a write, later rounds
        // must find at least that file whole.
        const auto bytes = files::readFile(path);
        if (!bytes) continue; // killed before the first write finished
        EXPECT_NO_THROW({
            const auto document = json::parse(*bytes);
            EXPECT_TRUE(document.at("payload").get<std::string>().starts_with(big.toStdString()));
        }) << "round "
           << round;
    }
}

namespace {

// Names of the files moved aside. The System filter is needed for FIFOs and for links whose target
// does not exist, which QDir leaves out otherwise.
QStringList keptAside(const TempFolder& folder)
{
    return QDir(folder.path()).entryList({"suite.json.damaged-*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// The file as the app writes it: sorted keys, indented by two.
QByteArray storedFile()
{
    // The damage below is done by searching this text for exact pieces such as "alpha": 1 or "a",
    // so a change to a key, a value or the spacing must be matched there.
    return json::dumpBytes(json::Json{{"alpha", 1},
                                      {"bravo", {{"width", 1200}, {"height", 842}}},
                                      {"charlie", "text"},
                                      {"delta", json::Json::array({"a", "b"})},
                                      {"echo", true}},
                           2);
}

} // namespace

// Damage of any kind is never a crash or a silent wipe: the file is moved aside as it was, every
// entry that still decodes is kept (and written back), and the damage is told once.
TEST(UserDefaults, ADamagedFileIsKeptAsideAndWhatStillReadsIsKept)
{
    const QByteArray whole = storedFile();
    QByteArray flipped = whole;
    // The quoted key is 9 characters long, 7 letters and 2 quotes, so the index lands on the colon
    // right after it.
    const qsizetype colon = whole.indexOf("\"charlie\"") + 9;
    flipped[colon] = char(flipped[colon] ^ 0x01); // ':' becomes ';'
    QByteArray brokenQuote = whole;
    brokenQuote[whole.indexOf("\"text\"")] = '\x02'; // the value's opening quote
    QByteArray zeroed = whole;
    // The 10 bytes are the quoted key (8), the colon and the space. The damage sits inside the
    // nested object, so all of bravo is given up, its intact width included.
    zeroed.replace(whole.indexOf("\"height\""), 10, QByteArray(10, '\0'));
    QByteArray overflow = whole;
    // A double ends near 1.8e308, so 1e400 is well-formed JSON text with no finite value.
    overflow.replace("\"alpha\": 1", "\"alpha\": 1e400");
    // A valid value nested 60,000 deep (120 KB): writing it back once ended every start.
    QByteArray deep = whole;
    deep.replace("\"charlie\": \"text\"", "\"charlie\": " + QByteArray(60'000, '[') + QByteArray(60'000, ']'));

    // kept lists the keys expected to survive, in the sorted order that keys() returns.
    struct Case {
        const char* name;
        QByteArray content;
        QStringList kept;
    };
    // Damage costs the entry it falls in, and reading picks up again at the next one: with the
    // colon after charlie broken, delta and echo are still kept. A cut ends the reading instead:
    // the first case stops inside delta's array after the opening quote and the a, so the
    // half-read delta is dropped and the three entries before it stay.
    const Case cases[] = {
        {"cut short inside an entry", whole.left(whole.indexOf("\"a\",") + 2), {"alpha", "bravo", "charlie"}},
        {"cut short after the first entry", whole.left(whole.indexOf(",") + 1), {"alpha"}},
        {"a flipped bit", flipped, {"alpha", "bravo", "delta", "echo"}},
        {"a flipped bit in a quote", brokenQuote, {"alpha", "bravo", "delta", "echo"}},
        {"a run of zeros", zeroed, {"alpha", "charlie", "delta", "echo"}},
        {"a number no double holds", overflow, {"bravo", "charlie", "delta", "echo"}},
        {"a value nested past any setting's depth", deep, {"alpha", "bravo", "delta", "echo"}},
        {"NaN written by another program", "{\"alpha\": NaN, \"echo\": true}", {"echo"}},
        {"all zeros", QByteArray(4096, '\0'), {}},
        {"empty", QByteArray(), {}},
        {"an array at the top", "[1, 2]", {}},
        {"a string at the top", "\"defaults\"", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh folder for each case, so that keptAside sees only the file this case moved.
        TempFolder folder;
        const QString path = folder.file("suite.json");
        ASSERT_TRUE(files::writeAtomically(path, test.content));

        auto defaults = UserDefaults::atPath(path);
        EXPECT_EQ(defaults->keys(), test.kept);
        const auto damaged = defaults->takeDamagedFile();
        // Holds for the empty file too: a file with no bytes counts as damaged, not as a first
        // start.
        ASSERT_TRUE(damaged);
        EXPECT_FALSE(defaults->takeDamagedFile()) << "told once";
        EXPECT_EQ(damaged->keptSettings, test.kept.size());
        ASSERT_TRUE(damaged->keptAsidePath);
        EXPECT_EQ(keptAside(folder), QStringList{QFileInfo(*damaged->keptAsidePath).fileName()});
        EXPECT_EQ(files::readFile(*damaged->keptAsidePath), test.content) << "kept aside as it was";

        // What was kept is written at once, and the next start finds a whole file.
        defaults->waitForWrites();
        auto reread = UserDefaults::atPath(path);
        EXPECT_EQ(reread->keys(), test.kept);
        EXPECT_FALSE(reread->takeDamagedFile());
        if (test.kept.contains("bravo")) {
            // The nested value must come back with its content, not just its key.
            EXPECT_EQ(reread->integerField("bravo", "width"), 1200);
        }
    }
}

// A file padded far past any settings file's size (the used bytes, then 200 MB of zeros) keeps
// what its readable start holds, as a file cut short does.
TEST(UserDefaults, AnOversizedFileKeepsWhatItsReadableStartHolds)
{
    TempFolder folder;
    const QString path = folder.file("suite.json");
    const QByteArray whole = storedFile();
    ASSERT_TRUE(files::writeAtomically(path, whole));
    // Extending with truncate fills the added part with zeros without storing them, so 200 << 20 =
    // 209,715,200 bytes take almost no disk space.
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), whole.size() + (qint64(200) << 20)), 0); // sparse

    auto defaults = UserDefaults::atPath(path);
    const QStringList all{"alpha", "bravo", "charlie", "delta", "echo"};
    // The zeros begin after the closing brace, so no entry is touched and all five are expected.
    EXPECT_EQ(defaults->keys(), all);
    const auto damaged = defaults->takeDamagedFile();
    ASSERT_TRUE(damaged && damaged->keptAsidePath);
    EXPECT_EQ(damaged->keptSettings, all.size());
    EXPECT_EQ(QFileInfo(*damaged->keptAsidePath).size(), whole.size() + (qint64(200) << 20)) << "kept as it was";
    defaults->waitForWrites();
    // Byte equality also requires the store to write the same key order and two-space indent as
    // storedFile.
    EXPECT_EQ(files::readFile(path), whole) << "written back at its own size";
}

// Whatever else sits at the path is moved aside without being opened for writing, and a FIFO
// never blocks the start (the test would hang).
TEST(UserDefaults, AFifoFolderOrLinkAtThePathIsMovedAside)
{
    // make puts the obstacle at path. It returns void because the ASSERT macros need that, and a
    // failure in it ends only make, not the test.
    struct Case {
        const char* name;
        std::function<void(const QString& path, const QString& photo)> make;
    };
    // Each kind defeats a simple check in its own way: opening a FIFO for reading waits for a
    // writer, /dev/zero has no end, and a link to nothing looks absent to a check that follows
    // links.
    const Case cases[] = {
        {"a FIFO",
         [](const QString& path, const QString&) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         }},
        {"a folder", [](const QString& path, const QString&) { ASSERT_TRUE(QDir().mkpath(path + "/inside")); }},
        {"a link to a photo", [](const QString& path, const QString& photo) { ASSERT_TRUE(QFile::link(photo, path)); }},
        {"a link to a device",
         [](const QString& path, const QString&) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
        {"a link to nothing",
         [](const QString& path, const QString&) { ASSERT_TRUE(QFile::link(path + ".gone", path)); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempFolder folder;
        const QString path = folder.file("suite.json");
        const QString photo = folder.file("photo.jpg");
        // The photo holds valid JSON on purpose: a store that followed the link would load the key
        // photo, and the check for no keys would fail.
        ASSERT_TRUE(files::writeAtomically(photo, "{\"photo\": true}"));
        test.make(path, photo);

        auto defaults = UserDefaults::atPath(path);
        EXPECT_TRUE(defaults->keys().isEmpty()) << "nothing is read through a link";
        const auto damaged = defaults->takeDamagedFile();
        ASSERT_TRUE(damaged && damaged->keptAsidePath);
        EXPECT_EQ(keptAside(folder).size(), 1);

        defaults->setBool("flag", true);
        defaults->waitForWrites();
        // isFile follows links, so a link to a regular file would pass it; the second check rules
        // that out.
        EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        EXPECT_EQ(UserDefaults::atPath(path)->boolValue("flag"), true);
        EXPECT_EQ(files::readFile(photo), QByteArray("{\"photo\": true}")) << "the link's target is never written";
    }
}

// A full disk never costs the file that was there, the values stay in memory, the failure is
// told, and the first write after space comes back saves everything.
TEST(UserDefaults, AFullDiskLeavesTheFileWholeAndIsReported)
{
    TempFolder folder;
    const QString path = folder.file("suite.json");
    auto defaults = UserDefaults::atPath(path);
    defaults->setInteger("kept", 1);
    defaults->waitForWrites();
    // The bytes of the last good write, compared after the failed one.
    const auto before = files::readFile(path);

    std::vector<files::StateFileSave> heard;
    // Listening begins after the first write has finished, so that one is not among the saves
    // heard.
    const int id =
        files::StateFileSaveReports::shared().listen([&](const files::StateFileSave& save) { heard.push_back(save); });
    {
        // Writes fail with ENOSPC until the end of this block.
        files::WriteFaultScope fault({files::WriteStep::write, ENOSPC, QString()});
        defaults->setInteger("lost for now", 2);
        defaults->waitForWrites();
        EXPECT_EQ(files::readFile(path), before);
        EXPECT_EQ(defaults->integerValue("lost for now"), 2);
    }
    // Only this key is set, yet the write carries the whole set of values, which is how the one
    // that failed earlier reaches the disk.
    defaults->setInteger("after", 3);
    defaults->waitForWrites();
    // The listener holds a reference to heard, so it is removed from the shared reports before
    // heard goes away.
    files::StateFileSaveReports::shared().stopListening(id);

    // One report for the failed save and one for the good save that follows, whose error is 0.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].file, files::StateFile::settings);
    EXPECT_EQ(heard[0].error, ENOSPC);
    EXPECT_EQ(heard[1].error, 0);
    auto reread = UserDefaults::atPath(path);
    EXPECT_EQ(reread->integerValue("lost for now"), 2);
    EXPECT_EQ(reread->integerValue("after"), 3);
}

// A number no setting can hold reads as absent (the caller's default), like a value of another
// type; the other keys read as stored.
TEST(UserDefaults, NumbersBeyondAnySettingReadAsAbsent)
{
    TempFolder folder;
    const QString path = folder.file("suite.json");
    // The values probe separate limits: 18446744073709551615 is 2^64 - 1, which fits an unsigned
    // but not a signed 64-bit integer, and the next number up fits neither. 1e300 is an ordinary
    // finite double, so it is refused for its size and not for failing to parse.
    ASSERT_TRUE(files::writeAtomically(
        path,
        "{\"big\": 1e300, \"negative\": -1e300, \"unsigned\": 18446744073709551615, \"over\": 18446744073709551616, "
        "\"window\": {\"width\": 1e300, \"height\": \"x\", \"maximized\": \"yes\"}, \"fine\": 42}"));
    auto defaults = UserDefaults::atPath(path);
    for (const char* key : {"big", "negative", "unsigned", "over"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(defaults->integerValue(key), std::nullopt);
        EXPECT_EQ(defaults->doubleValue(key), std::nullopt);
    }
    EXPECT_EQ(defaults->integerField("window", "width"), std::nullopt);
    EXPECT_EQ(defaults->integerField("window", "height"), std::nullopt);
    EXPECT_EQ(defaults->boolField("window", "maximized"), std::nullopt);
    // fine is a number and not an object, so asking for a field in it gives none.
    EXPECT_EQ(defaults->integerField("fine", "width"), std::nullopt);
    EXPECT_EQ(defaults->integerValue("fine"), 42);
    // A stored integer can also be read as a double.
    EXPECT_EQ(defaults->doubleValue("fine"), 42.0);
    EXPECT_FALSE(defaults->takeDamagedFile()) << "a wrong value is not a damaged file";
}
