/*
 * Tests how a table of photo centres becomes JSON, goes to disk and is loaded again, falling back
 * to an older copy kept in the user defaults. The first tests call the encode, decode and write
 * functions directly, with real files in a temporary folder. The later ones share a fixture that
 * prepares a file path and in-memory defaults, then call loadCanvasCenters and look at three
 * things: the centres returned, the file left on disk and whether the legacy key survived. Setting
 * up the file and the legacy text comes before each load, since the load may rewrite the one and
 * remove the other.
 */
#include "browser/spatial/CanvasLayoutFile.h"

#include "platform/defaults/UserDefaults.h"
#include "platform/files/FileIO.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace borealith::browser {
namespace {

// As text these ids sort as a, c, b (0A…, 5C…, F0…), so an encoder that kept the order of the
// names or of insertion would show up in the ordering test.
const QUuid a = QUuid::fromString(QStringLiteral("0A8B1C2D-0000-4000-8000-000000000001"));
const QUuid b = QUuid::fromString(QStringLiteral("F0000000-0000-4000-8000-000000000002"));
const QUuid c = QUuid::fromString(QStringLiteral("5C000000-0000-4000-8000-000000000003"));

// Creates the parent folders first, because QFile does not. ASSERT_TRUE needs a function returning
// void and ends just this helper: after a failed open the calling test still runs on. The bytes
// are on disk once the helper returns, as the QFile closes when it goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be read and an empty one both come back as an empty array, so tests that need
// to tell them apart check for existence separately.
QByteArray readFile(const QString& path)
{
    return platform::files::readFile(path).value_or(QByteArray());
}

// Limits the size of any file this process writes, so a write stops part-way as it would on a
// full disk; the signal that would end the process is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limits must be read before the new ones are set, as the destructor puts this
        // copy back.
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Lowers just the soft limit. The hard limit keeps its value, so an unprivileged process
        // may raise the soft one again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        // By default SIGXFSZ ends the process. When it is ignored, a write past the limit fails
        // with an error instead, which the code under test can then report.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Lifts the limit before the old handler returns, so no write meets the restored handler while
    // the small limit still holds.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST(CanvasLayoutFileTest, DecodingEntries)
{
    const QString idA = a.toString(QUuid::WithoutBraces).toUpper();
    // In centers, nullopt means the whole text is refused, while an empty table is a valid result.
    // The text "[]" gives the empty table and the text "" gives nullopt.
    struct Case {
        const char* name;
        QByteArray json;
        std::optional<SpatialCenters> centers;
    };
    // Refused input and tolerated input are both listed. Repeated ids and repeated keys take the
    // last value, and coordinates are clamped to ±1e9, so 2e9 becomes 1e9 and -5e10 becomes -1e9.
    // Unknown keys are skipped with whatever they hold, even when a nested object has its own "x"
    // and "y". A wrong type, a missing coordinate or text after the array gives nullopt.
    const std::vector<Case> cases{
        {"one entry", R"([{"photoID":")" + idA.toUtf8() + R"(","x":1.5,"y":-2}])", SpatialCenters{{a, {1.5, -2}}}},
        {"the later of two entries wins",
         R"([{"photoID":")" + idA.toUtf8() + R"(","x":1,"y":1},{"x":3,"y":4,"photoID":")" + idA.toUtf8() + R"("}])",
         SpatialCenters{{a, {3, 4}}}},
        {"coordinates beyond the plane", R"([{"photoID":")" + idA.toUtf8() + R"(","x":2e9,"y":-5e10}])",
         SpatialCenters{{a, {1e9, -1e9}}}},
        {"lower-case id, white space and other keys",
         "[ {\"photoID\" : \"" + idA.toLower().toUtf8() + "\", \"x\": 7, \"y\": 8, \"z\": true} ]",
         SpatialCenters{{a, {7, 8}}}},
        {"empty array", "[]", SpatialCenters{}},
        {"other keys holding objects and arrays",
         R"([{"photoID":")" + idA.toUtf8() + R"(","meta":{"a":[1,{"x":"no","y":null}]},"x":1,"y":2}])",
         SpatialCenters{{a, {1, 2}}}},
        {"a key given twice in one entry", R"([{"photoID":")" + idA.toUtf8() + R"(","x":"1","x":3,"y":4}])",
         SpatialCenters{{a, {3, 4}}}},
        {"an id given as an object", R"([{"photoID":{"id":")" + idA.toUtf8() + R"("},"x":1,"y":2}])", std::nullopt},
        {"an entry that is an array", R"([[")" + idA.toUtf8() + R"(",1,2]])", std::nullopt},
        {"a number for an entry", "[1]", std::nullopt},
        {"more JSON after the array", "[] []", std::nullopt},
        {"missing y", R"([{"photoID":")" + idA.toUtf8() + R"(","x":1}])", std::nullopt},
        {"malformed id", R"([{"photoID":"not-a-uuid","x":1,"y":2}])", std::nullopt},
        {"id in braces", R"([{"photoID":"{)" + idA.toUtf8() + R"(}","x":1,"y":2}])", std::nullopt},
        {"coordinate as text", R"([{"photoID":")" + idA.toUtf8() + R"(","x":"1","y":2}])", std::nullopt},
        {"an object, not an array", R"({"photoID":")" + idA.toUtf8() + R"(","x":1,"y":2})", std::nullopt},
        {"truncated", R"([{"photoID":")" + idA.toUtf8() + R"(","x":1,"y)", std::nullopt},
        {"not JSON", "\x89PNG\r\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    // The loop's c hides the id of the same name declared above.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeCanvasEntries(c.json), c.centers);
    }
}

TEST(CanvasLayoutFileTest, EntriesAreWrittenInOrderOfTheirIdsWithoutWhiteSpace)
{
    // 0.1 + 0.2 is stored as 0.30000000000000004, so the file must carry all 17 digits to give
    // back the same double. 1e9 lies exactly on the clamp's edge and survives decoding unchanged.
    const SpatialCenters centers{{b, {0.1 + 0.2, 2}}, {a, {-1, 1e9}}, {c, {0, -0.5}}};
    const QByteArray encoded = encodeCanvasEntries(centers);
    EXPECT_EQ(encoded,
              QByteArray(R"([{"photoID":"0A8B1C2D-0000-4000-8000-000000000001","x":-1.0,"y":1000000000.0},)"
                         R"({"photoID":"5C000000-0000-4000-8000-000000000003","x":0.0,"y":-0.5},)"
                         R"({"photoID":"F0000000-0000-4000-8000-000000000002","x":0.30000000000000004,"y":2.0}])"));
    // An exact comparison of doubles: one lost digit in the text would make it fail.
    EXPECT_EQ(decodeCanvasEntries(encoded), centers);

    // Ids that differ only in a later field, or in their variant, are in the order of their text too.
    QStringList texts{"00000000-0000-0000-C000-000000000001", "00000000-0000-0000-8000-000000000002",
                      "00000000-0000-0001-8000-000000000000", "00000000-0001-0000-8000-000000000000",
                      "00000000-0000-0000-8000-0000000000FF", "00000000-0000-0000-E000-000000000000",
                      "FFFFFFFF-0000-0000-0000-000000000000"};
    SpatialCenters many;
    for (const QString& text : texts) many.insert(QUuid::fromString(text), {1, 2});
    const QByteArray written = encodeCanvasEntries(many);
    QStringList order;
    // The marker "photoID":" is 11 characters long and an id without braces is 36, hence at + 11
    // and 36. Searching on from at + 1 finds the next entry, and -1 ends the loop.
    for (qsizetype at = written.indexOf("\"photoID\":\""); at >= 0; at = written.indexOf("\"photoID\":\"", at + 1))
        order.append(QString::fromLatin1(written.mid(at + 11, 36)));
    // Plain text order serves as the reference. All the hex letters are upper case and digits sort
    // before them, so it equals the numeric order of the fields from left to right.
    texts.sort();
    EXPECT_EQ(order, texts);
}

TEST(CanvasLayoutFileTest, AWriteCutOffPartWayLeavesThePreviousFileWhole)
{
    testing::TempFolder folder;
    const QString path = folder.file(CanvasLayoutFile::fileName);
    // Puts a small valid table in place, so that there is something for the failed write to
    // damage.
    ASSERT_TRUE(writeCanvasEntries({{a, {1, 2}}}, path));
    const QByteArray previous = readFile(path);

    SpatialCenters large;
    for (int i = 0; i < 500; ++i) large.insert(QUuid::createUuid(), {double(i), double(-i)});
    // Starts as true so that the check below can pass only if the call itself returned false.
    bool written = true;
    {
        // The limit has to end with this block, since the second large write further down must be
        // able to go past 4096 bytes.
        FileSizeLimit limit(4096); // the new table is about 35 KB
        written = writeCanvasEntries(large, path);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(path), previous);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{CanvasLayoutFile::fileName}); // no leftovers
    EXPECT_TRUE(writeCanvasEntries(large, path)); // and the next write goes through
    EXPECT_EQ(decodeCanvasEntries(readFile(path)), large);
}

TEST(CanvasLayoutFileTest, AnUnwritableFileIsReportedAndLeftAlone)
{
    testing::TempFolder folder;
    // A plain file named "blocker" makes it impossible to create a folder of that name, so the
    // path below it can't be written whatever the user's permissions are.
    writeFile(folder.file("blocker"), "a file where a folder should be");
    EXPECT_FALSE(writeCanvasEntries({{a, {1, 2}}}, folder.file("blocker/") + CanvasLayoutFile::fileName));
    // NaN has no form in JSON. The table is refused as a whole, and no file may appear at a path
    // that would otherwise be writable.
    EXPECT_FALSE(writeCanvasEntries({{a, {std::numeric_limits<double>::quiet_NaN(), 2}}}, folder.file("layout.json")));
    EXPECT_FALSE(QFile::exists(folder.file("layout.json")));
}

// Gives each test a fresh folder, a path and its own defaults. The tests put a file, a legacy copy
// or both in place and then pass load() to loadCanvasCenters.
class CanvasLayoutLoadTest : public ::testing::Test {
protected:
    // The values are matched to the fields by position, so a reordered CanvasLayoutLoad would need
    // this line changed too. Both flags take the same value here, and the struct gets a bare
    // pointer to defaults, which the fixture goes on owning.
    CanvasLayoutLoad load(bool standardDefaults = true)
    {
        return {path, std::nullopt, standardDefaults, standardDefaults, defaults.get()};
    }
    // The legacy copy has the same JSON form as the file, stored as a string under one key.
    void storeLegacy(const SpatialCenters& centers)
    {
        defaults->setString(CanvasLayoutFile::legacyDefaultsKey, QString::fromUtf8(encodeCanvasEntries(centers)));
    }
    bool hasLegacy() const { return defaults->contains(CanvasLayoutFile::legacyDefaultsKey); }

    // Must be declared before path, whose initialiser uses it.
    testing::TempFolder folder;
    // The Borealith folder does not exist at the start, so a successful write also shows that the
    // writer creates it.
    QString path = folder.file(QStringLiteral("Borealith/") + CanvasLayoutFile::fileName);
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    // The two tables share neither id nor position, so the result of a load tells which source it
    // came from.
    const SpatialCenters inFile{{a, {1, 1}}};
    const SpatialCenters legacy{{b, {2, 2}}};
};

TEST_F(CanvasLayoutLoadTest, AValidFileWinsAndTheLegacyCopyStays)
{
    ASSERT_TRUE(writeCanvasEntries(inFile, path));
    storeLegacy(legacy);
    EXPECT_EQ(loadCanvasCenters(load()), inFile);
    EXPECT_TRUE(hasLegacy());
}

TEST_F(CanvasLayoutLoadTest, ACorruptOrTruncatedFileFallsBackToTheLegacyCopyAndIsRewritten)
{
    // Covers JSON cut off in the middle, text that was never JSON and a file of zero bytes. Each
    // round sets up both sources again, because the round before leaves a valid file and no legacy
    // copy.
    for (const QByteArray& corrupt : {QByteArray("[{\"photoID\":\"0A8B"), QByteArray("garbage"), QByteArray()}) {
        SCOPED_TRACE(corrupt.toStdString());
        writeFile(path, corrupt);
        storeLegacy(legacy);
        EXPECT_EQ(loadCanvasCenters(load()), legacy);
        // The fallback also repairs the file. The legacy key may go once the same centres can be
        // read from disk.
        EXPECT_EQ(decodeCanvasEntries(readFile(path)), legacy);
        EXPECT_FALSE(hasLegacy());
    }
}

TEST_F(CanvasLayoutLoadTest, ACorruptFileWithoutLegacyCopyLoadsEmpty)
{
    writeFile(path, "[1,2");
    EXPECT_EQ(loadCanvasCenters(load()), SpatialCenters());
    // Kept aside as it was, never overwritten by the next write.
    EXPECT_FALSE(QFileInfo::exists(path));
    const QFileInfo file(path);
    // The end of the name given to the damaged file varies, so it is found by pattern.
    const QStringList aside = QDir(file.absolutePath()).entryList({file.fileName() + ".damaged-*"});
    // Stops the test when nothing matched, before front() is called on an empty list.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(file.absolutePath() + "/" + aside.front()), QByteArray("[1,2"));
}

TEST_F(CanvasLayoutLoadTest, AnUnreadableLegacyCopyIsLeftInPlace)
{
    // Legacy text that can't be decoded is neither removed nor turned into an empty file, so its
    // bytes stay available.
    defaults->setString(CanvasLayoutFile::legacyDefaultsKey, QStringLiteral("{broken"));
    EXPECT_EQ(loadCanvasCenters(load()), SpatialCenters());
    EXPECT_TRUE(hasLegacy());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CanvasLayoutLoadTest, TheLegacyCopyIsReadOnlyFromTheStandardDefaults)
{
    storeLegacy(legacy);
    EXPECT_EQ(loadCanvasCenters(load(false)), SpatialCenters());
    EXPECT_TRUE(hasLegacy());

    // With both flags off, the text in the override is the source. It is migrated into the file
    // like a legacy copy, while the key in the defaults still holds the other table and must stay.
    CanvasLayoutLoad overridden = load(false);
    overridden.legacyJSONOverride = QString::fromUtf8(encodeCanvasEntries(inFile));
    EXPECT_EQ(loadCanvasCenters(overridden), inFile);
    EXPECT_EQ(decodeCanvasEntries(readFile(path)), inFile);
    EXPECT_TRUE(hasLegacy()); // a store with its own legacy text never clears the standard key
}

TEST_F(CanvasLayoutLoadTest, AFailedMigrationKeepsTheLegacyCopyForTheNextLaunch)
{
    // With a plain file in place of the folder the migration can't write. The centres are still
    // returned for this run, and the key has to stay as their one stored copy.
    writeFile(folder.file("Borealith"), "a file where the folder should be");
    storeLegacy(legacy);
    EXPECT_EQ(loadCanvasCenters(load()), legacy);
    EXPECT_TRUE(hasLegacy());

    // The second half has no path at all, so nothing can be written either. It relies on the load
    // above having left the legacy copy.
    CanvasLayoutLoad withoutFile = load();
    withoutFile.filePath.reset();
    EXPECT_EQ(loadCanvasCenters(withoutFile), legacy);
    EXPECT_TRUE(hasLegacy());
}

} // namespace
} // namespace borealith::browser
