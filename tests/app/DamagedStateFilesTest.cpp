// Every state file the app reads at start, damaged in each way a file can be: the store goes on
// with what still reads, the damaged file is kept aside as it was, and the window tells once what
// was lost.
#include "app/StateFileAlerts.h"

#include "browser/spatial/CanvasLayoutFile.h"
#include "framemodel/StudioDraftStore.h"
#include "library/FramedStateStore.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/FileIO.h"
#include "platform/json/Json.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <random>
#include <sys/stat.h>

using namespace borealith;
using platform::files::StateFile;

namespace {

// One ID fills three roles: the receipt's directory identity, the draft's file name and the canvas
// entry's key. The draft test also looks up what loadAll returned by this exact spelling, upper
// case and without braces.
const QString kPhotoID = QStringLiteral("1B4E28BA-2FA1-11D2-883F-0016D3CCA427");

// Goes through the app's own JSON conversion, so the bytes follow the draft format as it is now.
// The tests cut this down or edit it to get their damaged and newer drafts.
QByteArray goodDraft()
{
    framemodel::StudioDraft draft;
    draft.editorModeRawValue = QStringLiteral("frame");
    draft.updatedAt = platform::Date{100};
    return platform::json::dumpBytes(platform::json::Json(draft));
}

// The receipt is converted by the app's code, but the envelope around it is spelled out here, so a
// change to the "receipts" or "version" keys has to be made here as well.
QByteArray goodReceipts()
{
    library::FramedAssetKey key;
    key.directoryIdentity = kPhotoID;
    key.relativePath = QStringLiteral("a.jpg");
    key.sourceRevision = QStringLiteral("r1");
    const library::FramedReceipt receipt{key, platform::Date{100}, std::nullopt};
    return platform::json::dumpBytes({{"receipts", platform::json::Json::array({receipt})}, {"version", 1}});
}

// A store that keeps its state in one file, and how the app opens it at start.
struct Store {
    const char* name;
    StateFile file;
    QString path; // in the test's folder
    QByteArray whole; // the file as the app writes it
    // Called twice for each damage, the second time as the next start. It has to build its store
    // anew on each call, so that the state is read from disk again.
    std::function<void(const QString& folder)> open;
    QString title; // the alert's, naming what was damaged
};

const std::vector<Store>& everyStore()
{
    static const std::vector<Store> stores = {
        {"settings", StateFile::settings, "defaults.json",
         platform::json::dumpBytes({{"keepLastFrame", false}, {"language", "en"}}, 2),
         [](const QString& at) { (void)platform::UserDefaults::atPath(at + "/defaults.json")->keys(); },
         "The Settings File Was Damaged"},
        {"framed records", StateFile::framedRecords, "FramedReceipts/receipts-v1.json", goodReceipts(),
         [](const QString& at) {
             library::FramedStateStore store(at + "/FramedReceipts/receipts-v1.json");
             store.loadIfNeededNow();
         },
         "The Record of Framed Photos Was Damaged"},
        {"a framing draft", StateFile::drafts, "defaults.drafts/" + kPhotoID + ".json", goodDraft(),
         [](const QString& at) {
             // The defaults live in memory, so the drafts folder is the only state on disk this
             // entry opens.
             auto defaults = platform::UserDefaults::inMemory();
             framemodel::StudioDraftStore drafts(*defaults, at + "/defaults.drafts");
             (void)drafts.loadAll();
         },
         "Framing Drafts Were Damaged"},
        {"canvas layout", StateFile::canvasLayout, "CanvasLayout/centers.json",
         browser::encodeCanvasEntries({{QUuid::fromString(kPhotoID), {10, 20}}}),
         [](const QString& at) {
             browser::CanvasLayoutLoad load;
             load.filePath = at + "/CanvasLayout/centers.json";
             (void)browser::loadCanvasCenters(load);
         },
         "The Canvas Layout Was Damaged"},
    };
    return stores;
}

// One kind of damage, made at `path` from the file that was whole there.
struct Damage {
    const char* name;
    // Expects nothing at `path` when it is called: neither the FIFO nor the link can be made over
    // an existing file.
    std::function<void(const QString& path, const QByteArray& whole)> make;
    bool keptAsItWas; // a regular file whose bytes the kept copy must equal
};

// The assertion returns from this helper alone. A failed write marks the test as failed, but the
// caller still runs on.
void write(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(platform::files::writeAtomically(path, bytes));
}

const std::vector<Damage>& everyDamage()
{
    static const std::vector<Damage> damages = {
        {"cut short", [](const QString& path, const QByteArray& whole) { write(path, whole.left(whole.size() / 2)); },
         true},
        {"random bytes",
         [](const QString& path, const QByteArray&) {
             // The fixed seed gives the same 512 bytes on every run, so a failure can be repeated.
             std::mt19937 random(79);
             QByteArray bytes(512, Qt::Uninitialized);
             for (char& byte : bytes) byte = char(random());
             write(path, bytes);
         },
         true},
        {"empty", [](const QString& path, const QByteArray&) { write(path, QByteArray()); }, true},
        {"JSON of other types",
         [](const QString& path, const QByteArray&) { write(path, "[true, \"receipts\", {\"version\": \"one\"}]"); },
         true},
        {"nested 60,000 deep",
         [](const QString& path, const QByteArray&) {
             // 60,000 opening and 60,000 closing brackets balance, so the syntax is sound and it
             // is the depth that puts the parser to the test.
             write(path, QByteArray(60'000, '[') + QByteArray(60'000, ']'));
         },
         true},
        {"a FIFO",
         [](const QString& path, const QByteArray&) {
             // mkfifo makes no parent folders, so they are made first. Opening a FIFO for reading
             // normally waits for a writer, and none ever comes here: a store that simply opened
             // it would hang the test.
             ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         },
         false},
        {"a folder", [](const QString& path, const QByteArray&) { ASSERT_TRUE(QDir().mkpath(path)); }, false},
        {"a link to a whole file",
         [](const QString& path, const QByteArray& whole) {
             // The target is whole and readable, so the link itself is what counts as the damage.
             // The ".elsewhere" suffix keeps the target out of what keptAside() finds.
             write(path + ".elsewhere", whole);
             ASSERT_TRUE(QFile::link(path + ".elsewhere", path));
         },
         false},
    };
    return damages;
}

// Returns bare names, not paths. QDir::System is needed because a FIFO that was set aside is not
// listed without it; a folder comes in through AllEntries.
QStringList keptAside(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath())
        .entryList({info.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// The tests share one path: listen() comes first, then a store is opened on the damaged file, then
// shown() runs the event loop and returns the alert, or null if there is none.
class DamagedStateFilesTest : public ::testing::Test {
protected:
    // A member, so it outlives the alerts made in a test's body, whose options hand out a pointer
    // to it.
    QWidget window;

    void SetUp() override
    {
        window.resize(800, 600);
        window.show();
    }

    std::unique_ptr<app::StateFileAlerts> listen()
    {
        app::StateFileAlerts::Options options;
        // Fixed to English because the tests compare the alert's texts with English literals.
        options.language = [] { return l10n::AppLanguage::english; };
        options.window = [this] { return &window; };
        return std::make_unique<app::StateFileAlerts>(std::move(options));
    }

    // The alert shown once the window heard of everything reported so far.
    static QMessageBox* shown(const app::StateFileAlerts& alerts)
    {
        // Two turns, so that work queued during the first gets its chance to run before the alert
        // is looked up.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return alerts.openAlert();
    }
};

} // namespace

// Runs 4 stores against 8 kinds of damage, 32 cases in all. A failed ASSERT in the body ends the
// whole run, while a failed EXPECT lets the remaining cases go on.
TEST_F(DamagedStateFilesTest, EveryStoreKeepsADamagedFileAsideAndTellsItOnce)
{
    for (const Store& store : everyStore()) {
        for (const Damage& damage : everyDamage()) {
            // Names the case in each failure message, for example "canvas layout, cut short".
            SCOPED_TRACE(std::string(store.name) + ", " + damage.name);
            // A new folder for each case, so the count of files kept aside starts at zero.
            borealith::testing::TempFolder folder;
            const QString path = folder.file(store.path);
            write(path, store.whole);
            // Writing and then removing the whole file leaves its folder in place and the path
            // free for whatever the damage makes there.
            ASSERT_TRUE(QFile::remove(path));
            damage.make(path, store.whole);
            // Has to be read before the store opens, as the damaged file is moved away then. It
            // runs for the FIFO too, so readFile must return there without waiting for a writer.
            const auto damaged = platform::files::readFile(path);

            auto alerts = listen();
            store.open(folder.path());
            QMessageBox* alert = shown(*alerts);
            ASSERT_NE(alert, nullptr) << "told";
            EXPECT_EQ(alert->text(), store.title);
            const QStringList aside = keptAside(path);
            ASSERT_EQ(aside.size(), 1) << "kept aside";
            EXPECT_TRUE(alert->informativeText().contains(QFileInfo(path).absolutePath())) << "says where it went";
            if (damage.keptAsItWas) {
                EXPECT_EQ(platform::files::readFile(QFileInfo(path).absolutePath() + "/" + aside.front()), damaged);
            }
            // Answers the alert as a user would, which closes it before the store is opened again.
            alert->buttons().front()->click();

            // The next start finds nothing damaged, and tells nothing.
            auto later = listen();
            store.open(folder.path());
            EXPECT_EQ(shown(*later), nullptr);
            // Still one: the second start neither makes another copy nor removes the first.
            EXPECT_EQ(keptAside(path).size(), 1);
        }
    }
}

// Several damaged drafts are one alert, which counts them; the drafts that read are kept.
TEST_F(DamagedStateFilesTest, DamagedDraftsAreCountedInOneAlert)
{
    borealith::testing::TempFolder folder;
    const QString drafts = folder.file("defaults.drafts");
    const QString ids[] = {kPhotoID, "2B4E28BA-2FA1-11D2-883F-0016D3CCA427", "3B4E28BA-2FA1-11D2-883F-0016D3CCA427"};
    write(drafts + "/" + ids[0] + ".json", goodDraft());
    // Two different failures: this draft breaks off after 20 bytes, while the next is valid JSON
    // whose updatedAt has the wrong type.
    write(drafts + "/" + ids[1] + ".json", goodDraft().left(20));
    write(drafts + "/" + ids[2] + ".json", "{\"updatedAt\": true}");
    // A draft naming a preset a newer version added is no damage: it stays for that version.
    platform::json::Json newerDraft = platform::json::parse(goodDraft());
    newerDraft["frame"]["preset"] = "from_a_newer_version";
    const QByteArray newer = platform::json::dumpBytes(newerDraft);
    const QString newerID = "4B4E28BA-2FA1-11D2-883F-0016D3CCA427";
    write(drafts + "/" + newerID + ".json", newer);

    auto alerts = listen();
    auto defaults = platform::UserDefaults::inMemory();
    {
        framemodel::StudioDraftStore store(*defaults, drafts);
        const auto read = store.loadAll();
        // Of the four files one is read, two are damaged, and the newer one is neither returned
        // nor counted.
        EXPECT_EQ(read.size(), 1u);
        EXPECT_TRUE(read.count(kPhotoID));
    }
    QMessageBox* alert = shown(*alerts);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Framing Drafts Were Damaged"));
    // Only the end is compared, since the text also says where the files went, and that folder
    // differs between runs.
    EXPECT_TRUE(alert->informativeText().endsWith(
        "Drafts that could not be read: 2. Those photos open without their last frame settings; the other drafts "
        "are unaffected."));
    // The copies of the second and third drafts. The newer draft must still be under its own name,
    // which the next check confirms.
    EXPECT_EQ(QDir(drafts).entryList({"*.damaged-*"}).size(), 2);
    EXPECT_TRUE(QFileInfo::exists(drafts + "/" + newerID + ".json"));
}

// A canvas layout cut short keeps the photos placed before the cut.
TEST_F(DamagedStateFilesTest, ACanvasLayoutCutShortKeepsThePhotosBeforeTheCut)
{
    borealith::testing::TempFolder folder;
    const QString path = folder.file("CanvasLayout/centers.json");
    browser::SpatialCenters centers;
    // Each photo gets its own point, (3, -3) for the fourth, so a center read back under the wrong
    // ID would show.
    for (int i = 0; i < 10; ++i) centers.insert(QUuid::createUuid(), {double(i), double(-i)});
    const QByteArray whole = browser::encodeCanvasEntries(centers);
    write(path, whole.left(whole.size() * 3 / 4));

    browser::CanvasLayoutLoad load;
    load.filePath = path;
    const browser::SpatialCenters read = browser::loadCanvasCenters(load);
    // Three quarters of ten entries is about seven and a half, so some seven survive whole. The
    // lower bound leaves room for one fewer, and the upper one proves that the cut did lose
    // photos.
    EXPECT_GE(read.size(), 6);
    EXPECT_LT(read.size(), 10);
    // The IDs are random, so which photos come before the cut is not known beforehand; each
    // survivor is checked by its key.
    for (auto it = read.constBegin(); it != read.constEnd(); ++it) EXPECT_EQ(centers.value(it.key()), it.value());
    // Loading alone has already put a readable file back at the path, holding just the photos that
    // were recovered.
    EXPECT_EQ(browser::decodeCanvasEntries(*platform::files::readFile(path)), read) << "written back whole";
}
