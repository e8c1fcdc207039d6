// Studio drafts in files of their own beside the defaults: one file written per save, the drafts
// of older versions carried over from user defaults once, unreadable files left alone.

#include "framemodel/FrameRecipeStore.h"
#include "framemodel/StudioDraftStore.h"
#include "platform/files/FileIO.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace borealith::framemodel {
namespace {

using platform::Date;
using platform::UserDefaults;
using platform::json::Json;
namespace json = platform::json;

// The seconds set the age by which old drafts are dropped. With captureDate fixed, two calls with
// the same seconds give equal drafts, which the tests rely on when they compare a draft read back
// with a fresh one.
StudioDraft draftAt(double seconds)
{
    StudioDraft draft;
    draft.editorModeRawValue = QStringLiteral("frame");
    draft.updatedAt = Date{seconds};
    draft.frame.metadataOverrides.captureDate = Date{0};
    return draft;
}

// Gives each test a scratch folder of its own and paths to the files in it, so a test can plant,
// delete or inspect draft files behind the store's back.
class StudioDraftStoreTest : public ::testing::Test {
protected:
    QString defaultsPath() const { return scratch.file(QStringLiteral("defaults.json")); }
    // The name of the defaults file with "drafts" in place of "json". The first test ties this
    // path to StudioDraftStore::folderFor.
    QString folder() const { return scratch.file(QStringLiteral("defaults.drafts")); }
    QString fileOf(const QUuid& id) const { return QDir(folder()).filePath(json::uuidString(id) + ".json"); }
    // The file must exist, since the optional is read unchecked. After a save, call waitForWrites
    // first.
    Json fileJson(const QUuid& id) const { return json::parse(*platform::files::readFile(fileOf(id))); }
    // The assertion needs a function that returns void, and its failure ends this helper only, not
    // the calling test.
    void writeFileJson(const QUuid& id, const Json& value) const
    {
        ASSERT_TRUE(platform::files::writeAtomically(fileOf(id), json::dumpBytes(value)));
    }

    // A store as the app makes one, over defaults in a file; the previous one is closed first.
    FrameRecipeStore& reopen()
    {
        // The store is built over *defaults, so it has to go before them.
        store.reset();
        defaults.reset();
        defaults = UserDefaults::atPath(defaultsPath());
        store = std::make_unique<FrameRecipeStore>(*defaults);
        return *store;
    }

    // Members are destroyed from last to first: the store, then its defaults, and the folder that
    // holds their files at the end.
    borealith::testing::TempFolder scratch;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<FrameRecipeStore> store;
};

TEST_F(StudioDraftStoreTest, DraftsLiveBesideTheirDefaults)
{
    EXPECT_EQ(StudioDraftStore::folderFor(*UserDefaults::atPath(defaultsPath())), folder());
    // Defaults in memory have no file to stand beside, so there is no folder.
    EXPECT_EQ(StudioDraftStore::folderFor(*UserDefaults::inMemory()), QString());
}

TEST_F(StudioDraftStoreTest, ASaveWritesThatDraftAloneAndEveryReadSeesItAtOnce)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    reopen().saveStudioDraft(draftAt(1), a);
    store->saveStudioDraft(draftAt(2), b);
    EXPECT_EQ(store->studioDraft(b), draftAt(2)); // before its file is written
    store->draftStore().waitForWrites();
    const QByteArray fileA = *platform::files::readFile(fileOf(a));
    // The missing file serves as a tripwire: a save that wrote all drafts again would bring it
    // back.
    ASSERT_TRUE(QFile::remove(fileOf(b)));

    store->saveStudioDraft(draftAt(3), a);
    store->draftStore().waitForWrites();
    EXPECT_NE(*platform::files::readFile(fileOf(a)), fileA);
    EXPECT_FALSE(QFile::exists(fileOf(b))); // the other draft was not written again
    EXPECT_FALSE(defaults->contains(FrameRecipeStore::kStudioDraftsKey));

    // The file holds the draft's own JSON, and the drafts survive a restart.
    EXPECT_EQ(fileJson(a), Json(draftAt(3)));
    EXPECT_EQ(reopen().studioDraft(a), draftAt(3));
}

TEST_F(StudioDraftStoreTest, TheHundredNewestAreKeptOnDiskToo)
{
    auto& recipes = reopen();
    std::vector<QUuid> photos;
    // The dates run from 1000 to 1100, one draft more than the limit, so the first one saved is
    // the oldest and must go.
    for (int i = 0; i < 101; ++i) {
        photos.push_back(QUuid::createUuid());
        recipes.saveStudioDraft(draftAt(1000 + i), photos.back());
    }
    // Files are written and removed behind the calls, so the folder may only be listed after this.
    recipes.draftStore().waitForWrites();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 100);
    EXPECT_FALSE(QFile::exists(fileOf(photos.front())));
    EXPECT_EQ(reopen().loadDrafts().size(), 100u);
}

TEST_F(StudioDraftStoreTest, AReopenedStoreDropsTheDraftOldestByTheDateItsFileHolds)
{
    std::vector<QUuid> photos;
    for (int i = 0; i < StudioDraftStore::kMaximumDrafts; ++i) {
        photos.push_back(QUuid::createUuid());
        // The files are planted before the store opens, so it has to learn the ages from their
        // contents. Number 57 is dated 5 and the others 2000 and up, so neither the order of
        // writing nor the file times would pick it.
        writeFileJson(photos.back(), Json(draftAt(i == 57 ? 5 : 2000 + i)));
    }
    auto& recipes = reopen();
    // The folder is already full, so this save pushes one draft out.
    recipes.saveStudioDraft(draftAt(9000), QUuid::createUuid());
    recipes.draftStore().waitForWrites();
    EXPECT_FALSE(QFile::exists(fileOf(photos[57])));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), StudioDraftStore::kMaximumDrafts);
}

TEST_F(StudioDraftStoreTest, OldLayoutsReadAsStored)
{
    const QUuid photo = QUuid::createUuid();
    Json old = draftAt(42.125);
    // A missing version reads as 0 and a null photo as no photo. Reading reports what was stored
    // and does not raise the draft to the present layout.
    old.erase("layoutVersion");
    old["selectedPhotoID"] = nullptr;
    writeFileJson(photo, old);
    const auto draft = reopen().studioDraft(photo);
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(draft->layoutVersion, 0);
    EXPECT_EQ(draft->selectedPhotoID, std::nullopt);
}

TEST_F(StudioDraftStoreTest, AnUndecodableDraftStaysUntilItsPhotoIsSavedAgain)
{
    const QUuid kept = QUuid::createUuid();
    // One unknown value deep inside makes the whole draft undecodable.
    Json broken = draftAt(10);
    broken["export"]["format"] = "AVIF"; // a format this version does not know
    writeFileJson(kept, broken);
    // Files that are no draft of a photo are never read nor touched.
    ASSERT_TRUE(platform::files::writeAtomically(QDir(folder()).filePath("notes.json"), "{}"));

    auto& recipes = reopen();
    // To the caller an undecodable draft looks the same as none at all. The file has to stay all
    // the same, even when another draft is saved.
    EXPECT_EQ(recipes.studioDraft(kept), std::nullopt);
    recipes.saveStudioDraft(draftAt(20), QUuid::createUuid());
    recipes.draftStore().waitForWrites();
    EXPECT_EQ(fileJson(kept), broken);
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath("notes.json")));

    // Saving for the same photo is what finally replaces the undecodable draft.
    recipes.saveStudioDraft(draftAt(30), kept);
    EXPECT_EQ(recipes.studioDraft(kept), draftAt(30));
}

TEST_F(StudioDraftStoreTest, DraftsInUserDefaultsAreCarriedOverOnce)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    // The older layout is a single JSON object under one defaults key, with the photo ids as names
    // and the drafts as values.
    Json legacy = Json::object();
    legacy[json::uuidString(a).toStdString()] = draftAt(5);
    legacy[json::uuidString(b).toStdString()] = draftAt(6);
    legacy["../../escape"] = draftAt(7); // not a photo id: never becomes a file name
    {
        // The inner scope closes these defaults before reopen() opens the same file.
        auto old = UserDefaults::atPath(defaultsPath());
        old->setData(FrameRecipeStore::kStudioDraftsKey, json::dumpBytes(legacy));
    }
    // A draft this version already wrote for b is newer and stays.
    writeFileJson(b, draftAt(60));

    auto& recipes = reopen();
    EXPECT_EQ(recipes.studioDraft(a), draftAt(5));
    EXPECT_EQ(recipes.studioDraft(b), draftAt(60));
    EXPECT_EQ(recipes.loadDrafts().size(), 2u);
    // The key goes once its drafts are in files. The folder then holds two: a carried over and b
    // as it already was.
    EXPECT_FALSE(defaults->contains(FrameRecipeStore::kStudioDraftsKey));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 2);
    // Two steps up from the drafts folder is beside the scratch folder, which is where that name
    // would have landed had it been used as a path.
    EXPECT_FALSE(QFileInfo::exists(QDir::cleanPath(QDir(folder()).filePath("../../escape.json"))));

    // Once carried over, the drafts are the files': the old key is gone for good.
    ASSERT_TRUE(QFile::remove(fileOf(a)));
    EXPECT_EQ(reopen().studioDraft(a), std::nullopt);
}

TEST_F(StudioDraftStoreTest, DefaultsInMemoryKeepTheirDraftsInMemory)
{
    auto memory = UserDefaults::inMemory();
    Json legacy = Json::object();
    const QUuid a = QUuid::createUuid();
    legacy[json::uuidString(a).toStdString()] = draftAt(5);
    memory->setData(FrameRecipeStore::kStudioDraftsKey, json::dumpBytes(legacy));
    // The older drafts are set before the store is made. They are still picked up here, and the
    // new draft joins them without a folder.
    FrameRecipeStore recipes(*memory);
    EXPECT_EQ(recipes.studioDraft(a), draftAt(5));
    recipes.saveStudioDraft(draftAt(6), QUuid::createUuid());
    EXPECT_EQ(recipes.loadDrafts().size(), 2u);
    EXPECT_EQ(recipes.draftStore().folder(), QString());
}

TEST_F(StudioDraftStoreTest, TheLastUsedSettingsAreWrittenBehindAndOnlyWhenTheyChange)
{
    auto& recipes = reopen();
    FrameConfiguration frame;
    frame.metadataOverrides.captureDate = Date{0};
    recipes.saveLastFrameConfiguration(frame);
    recipes.saveLastSequenceConfiguration({});
    // The order matters: the settings pass through the draft store's writer into the defaults,
    // which then write their own file. Waiting on the defaults first could find nothing pending
    // yet.
    recipes.draftStore().waitForWrites();
    defaults->waitForWrites();
    // Mark the file: a rewrite of the defaults would replace the mark.
    QFile file(defaultsPath());
    // A trailing line break is only white space to JSON, so the file stays readable while its
    // bytes differ from what a rewrite would produce.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\n");
    file.close();
    const QByteArray marked = *platform::files::readFile(defaultsPath());

    // Saving equal values must leave the file alone, so the mark is still there afterwards.
    recipes.saveLastFrameConfiguration(frame);
    recipes.saveLastSequenceConfiguration({});
    recipes.draftStore().waitForWrites();
    defaults->waitForWrites();
    EXPECT_EQ(*platform::files::readFile(defaultsPath()), marked);
    // A single changed field is enough for a rewrite, and that removes the mark.
    frame.preset = FramePreset::film;
    recipes.saveLastFrameConfiguration(frame);
    EXPECT_EQ(recipes.lastFrameConfiguration()->preset, FramePreset::film); // waits for the write
    defaults->waitForWrites();
    EXPECT_NE(*platform::files::readFile(defaultsPath()), marked);
}

} // namespace
} // namespace borealith::framemodel
