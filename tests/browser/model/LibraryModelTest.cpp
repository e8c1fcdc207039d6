// The library model's state, persistence and sidebar navigation over a real library store.

#include "browser/model/LibraryModelFixture.h"

#include "l10n/AppL10n.h"

namespace {

using namespace borealith;
using namespace borealith::testing;
using appcore::SidebarSelection;
namespace LibraryDefaultsKeys = browser::LibraryDefaultsKeys;
using browser::LibraryDisplayMode;
using library::PhotoSortOrder;

// Checks how the model, the store and the stored defaults keep in step. A test usually fills the
// store, makes a model over it, acts on one of the two and compares what both report and what the
// defaults hold. Opening a folder or a sample collection goes on after the call returns, so tests
// wait with settle() or spinUntil() before they look at its result. Launch arguments and stored
// values have to be in place before makeModel(). Tests that loop over cases with stored values
// clear the defaults first, because these outlive each model.
TEST_F(LibraryModelTest, DisplayModeAndSortOrderAreReadFromTheDefaults)
{
    struct Case {
        // Without a value the key is not written at all, which is a different case from a text
        // that cannot be read.
        std::optional<QString> storedMode;
        std::optional<QString> storedOrder;
        LibraryDisplayMode mode;
        PhotoSortOrder order;
    };
    // Stored names must match exactly, case included: "Canvas" is not "canvas". An unknown name is
    // treated like a missing one and gives the grid or the newest capture date first.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, LibraryDisplayMode::grid, PhotoSortOrder::captureDateDescending},
        {"canvas", "filenameAscending", LibraryDisplayMode::canvas, PhotoSortOrder::filenameAscending},
        {"infinity", "captureDateAscending", LibraryDisplayMode::infinity, PhotoSortOrder::captureDateAscending},
        {"Canvas", "byName", LibraryDisplayMode::grid, PhotoSortOrder::captureDateDescending},
    };
    for (const Case& c : cases) {
        harness.defaults->clear();
        if (c.storedMode) harness.defaults->setString(LibraryDefaultsKeys::displayMode, *c.storedMode);
        if (c.storedOrder) harness.defaults->setString(LibraryDefaultsKeys::sortOrder, *c.storedOrder);
        const auto model = makeModel();
        EXPECT_EQ(model->displayMode(), c.mode);
        EXPECT_EQ(model->sortOrder(), c.order);
    }
}

TEST_F(LibraryModelTest, FixtureRunsKeepTheGridButStillRememberTheSortOrder)
{
    // Set before makeModel(), since the model's first display mode already depends on it.
    launchArguments = {"borealith", "-BorealithUITestFixtureLibrary"};
    harness.defaults->setString(LibraryDefaultsKeys::displayMode, "canvas");
    harness.defaults->setString(LibraryDefaultsKeys::sortOrder, "filenameDescending");
    const auto model = makeModel();
    EXPECT_TRUE(model->isFixtureRun());
    EXPECT_EQ(model->displayMode(), LibraryDisplayMode::grid);
    EXPECT_EQ(model->sortOrder(), PhotoSortOrder::filenameDescending);

    model->setDisplayMode(LibraryDisplayMode::infinity);
    // A fixture run neither reads nor writes the display mode, so the stored "canvas" survives
    // both the start and the change to infinity. The sort order is read and written as usual.
    EXPECT_EQ(harness.defaults->stringValue(LibraryDefaultsKeys::displayMode), "canvas");
    model->setSortOrder(PhotoSortOrder::filenameAscending);
    EXPECT_EQ(harness.defaults->stringValue(LibraryDefaultsKeys::sortOrder), "filenameAscending");
    run(model->restoreLastDirectory());
    EXPECT_EQ(model->selection(), SidebarSelection::all());
}

TEST_F(LibraryModelTest, EveryDisplayModeAssignmentIsWrittenButOnlyAChangeNotifies)
{
    const auto model = makeModel();
    ChangeRecorder<LibraryDisplayMode> modes([&] { return model->displayMode(); });
    // The grid is already on show, so nobody is notified, but the value is still written.
    // Afterwards the defaults hold "grid" where they held nothing.
    model->setDisplayMode(LibraryDisplayMode::grid);
    EXPECT_EQ(harness.defaults->stringValue(LibraryDefaultsKeys::displayMode), "grid");
    EXPECT_TRUE(modes.values.empty());
    model->setDisplayMode(LibraryDisplayMode::canvas);
    EXPECT_EQ(modes.values, std::vector<LibraryDisplayMode>{LibraryDisplayMode::canvas});
}

TEST_F(LibraryModelTest, CountsFollowTheStorePhotos)
{
    auto photo = [](photo::PhotoFormat format, bool favorite, bool framed) {
        photo::PhotoAsset asset;
        asset.id = QUuid::createUuid();
        asset.format = format;
        asset.isFavorite = favorite;
        asset.hasFrame = framed;
        return asset;
    };
    makeStore({photo(photo::PhotoFormat::arw, true, false), photo(photo::PhotoFormat::threeFR, false, true),
               photo(photo::PhotoFormat::jpeg, true, true)});
    const auto model = makeModel();
    // Two of the three photos are RAW (ARW and 3FR), two are favourites and two are framed, so the
    // total is 3 and each other count is 2.
    EXPECT_EQ(model->counts(), (browser::SidebarCounts{3, 2, 2, 2}));

    // The new folder's photos replace the three above instead of adding to them. Its four plain
    // files give a total of 4 and nothing in the other counts.
    const QUuid folder = addFolder("F", 4);
    ASSERT_FALSE(folder.isNull());
    settle();
    EXPECT_EQ(model->counts(), (browser::SidebarCounts{4, 0, 0, 0}));
}

TEST_F(LibraryModelTest, SelectingTheSameEntryWithAPhotoOnTheStageOnlyAsksToCloseTheStage)
{
    const auto model = makeModel();
    // An id that belongs to no photo will do: the model needs to know that a photo is on the
    // stage, not which photos exist.
    model->setStagePhotoID(QUuid::createUuid());
    model->setFavoritesOnly(true);
    // The recorders start after the setup, so they hold what select() causes. The request to leave
    // the stage is a counter, and its first change records 1.
    ChangeRecorder<SidebarSelection> entries([&] { return model->selection(); });
    ChangeRecorder<bool> favorites([&] { return model->favoritesOnly(); });
    ChangeRecorder<qint64> exits([&] { return model->stageExitRequest(); });
    model->select(SidebarSelection::all());
    EXPECT_EQ(exits.values, std::vector<qint64>{1});
    EXPECT_TRUE(entries.values.empty());
    EXPECT_TRUE(favorites.values.empty());
}

TEST_F(LibraryModelTest, FavoritesOnlyIsKeptForAllAndTurnedOffForEveryOtherEntry)
{
    makeStore({}, sampleCatalog());
    const QUuid folder = addFolder("F", 2);
    struct Case {
        SidebarSelection entry;
        bool keeps;
    };
    const std::vector<Case> cases = {
        {SidebarSelection::raw(), false},
        {SidebarSelection::favorites(), false},
        {SidebarSelection::directory(folder), false},
        {SidebarSelection::sample("coast"), false},
        {SidebarSelection::all(), true},
    };
    for (const Case& c : cases) {
        const auto model = makeModel();
        // Starting from the framed entry makes every case a real change, "all" included, which
        // would otherwise already be selected. The switch is turned on after this step because
        // selecting the framed entry would turn it off.
        model->select(SidebarSelection::framed());
        model->setFavoritesOnly(true);
        model->select(c.entry);
        EXPECT_EQ(model->favoritesOnly(), c.keeps);
        // Lets a folder or collection that is still opening finish before this case's model goes
        // away.
        settle();
    }
}

TEST_F(LibraryModelTest, SelectingAFolderOpensItAndRemembersIt)
{
    makeStore();
    const QUuid first = addFolder("A", 2);
    const QUuid second = addFolder("B", 3);
    const auto model = makeModel();
    settle();
    EXPECT_EQ(model->selection(), SidebarSelection::directory(second)); // followed the store
    model->select(SidebarSelection::directory(first));
    // The folders hold 2 and 3 photos, so a count of 2 shows that the first has replaced the
    // second.
    ASSERT_TRUE(spinUntil([&] { return store->photos().size() == 2; }));
    settle();
    EXPECT_EQ(store->selectedDirectoryID(), first);
    EXPECT_EQ(harness.defaults->stringValue(LibraryDefaultsKeys::lastDirectoryID),
              first.toString(QUuid::WithoutBraces));
}

TEST_F(LibraryModelTest, AllLeavesASampleCollectionForTheLastOrTheFirstFolder)
{
    struct Case {
        const char* name;
        int folders;
        std::optional<int> stored; // index of the folder stored as the last one
        const char* storedText; // or a stored text that is not a folder id
        std::optional<int> reopened;
    };
    // A stored id is used only if it names a known folder. A well-formed id of no folder and a
    // text that is no id both fall back to the first folder, index 0; with no folders there is
    // nothing to open.
    const std::vector<Case> cases = {
        {"stored folder", 2, 1, nullptr, 1},
        {"unknown stored id", 2, std::nullopt, "1E0B4C1E-7B43-4C9B-8D57-0A4F7F6F2D11", 0},
        {"text that is no id", 2, std::nullopt, "yesterday", 0},
        {"no folders", 0, std::nullopt, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.defaults->clear();
        makeStore({}, sampleCatalog());
        std::vector<QUuid> folders;
        // Folder i holds i + 1 photos, so the count helps to tell which folder opened. The case
        // name keeps the folders of different cases apart on disk.
        for (int i = 0; i < c.folders; ++i) folders.push_back(addFolder(QString("%1-%2").arg(c.name).arg(i), i + 1));
        const auto model = makeModel();
        model->select(SidebarSelection::sample("coast"));
        ASSERT_TRUE(spinUntil([&] { return store->photos().size() == 2; }));
        // Written after the folders were added and the collection opened, right before "all" is
        // selected, so that nothing in the setup can replace the value under test.
        if (c.stored)
            harness.defaults->setString(LibraryDefaultsKeys::lastDirectoryID,
                                        folders[std::size_t(*c.stored)].toString(QUuid::WithoutBraces));
        if (c.storedText) harness.defaults->setString(LibraryDefaultsKeys::lastDirectoryID, c.storedText);

        model->select(SidebarSelection::all());
        // Checked without waiting: the collection is let go at once, while the folder that follows
        // it opens later.
        EXPECT_FALSE(store->selectedSampleCollectionID());
        if (c.reopened) {
            const QUuid expected = folders[std::size_t(*c.reopened)];
            const std::size_t count = std::size_t(*c.reopened + 1);
            // The count alone would not do. The "coast" collection has 2 photos, as many as folder
            // 1, so the id has to match too.
            EXPECT_TRUE(
                spinUntil([&] { return store->selectedDirectoryID() == expected && store->photos().size() == count; }));
        } else {
            settle();
            EXPECT_TRUE(store->photos().empty());
            EXPECT_EQ(store->folderName(), QStringLiteral("图库"));
        }
    }
}

// Removing the folder on show selects all photos and shows the folder that takes its place in
// the list, else the one before it; only the last folder's going leaves the library empty.
// Removing another folder changes nothing on show.
TEST_F(LibraryModelTest, RemovingTheFolderOnShowShowsTheNextOne)
{
    makeStore();
    const QUuid a = addFolder("A", 1);
    const QUuid b = addFolder("B", 2);
    const QUuid c = addFolder("C", 3);
    const auto model = makeModel();
    model->select(SidebarSelection::directory(b));
    ASSERT_TRUE(spinUntil([&] { return store->selectedDirectoryID() == b && store->photos().size() == 2; }));
    settle();

    struct Step {
        QUuid removed;
        std::optional<QUuid> shown; // then
        std::size_t photos;
    };
    // The list starts as A, B, C. Removing B brings C into its place, with 3 photos. C is then the
    // last in the list, so removing it falls back to A, with 1. Removing A leaves no folder and no
    // photos.
    const std::vector<Step> steps = {{b, c, 3}, {c, a, 1}, {a, std::nullopt, 0}};
    for (const Step& step : steps) {
        model->removeDirectory(step.removed);
        // Right after the removal the selection is "all", before the next folder has opened. Once
        // it has, the model follows the store to that folder, which the check after settle()
        // covers.
        EXPECT_EQ(model->selection(), SidebarSelection::all());
        ASSERT_TRUE(spinUntil(
            [&] { return store->selectedDirectoryID() == step.shown && store->photos().size() == step.photos; }));
        settle();
        EXPECT_EQ(model->selection(), step.shown ? SidebarSelection::directory(*step.shown) : SidebarSelection::all());
    }
}

TEST_F(LibraryModelTest, RemovingAnotherFolderLeavesTheOneOnShow)
{
    makeStore();
    const QUuid other = addFolder("A", 1);
    const QUuid shown = addFolder("B", 1);
    const auto model = makeModel();
    settle();
    // B was added last and is the one open, so this removes a folder that stands before it in the
    // list.
    model->removeDirectory(other);
    settle();
    EXPECT_EQ(model->selection(), SidebarSelection::directory(shown));
    EXPECT_EQ(store->selectedDirectoryID(), shown);
}

TEST_F(LibraryModelTest, AnEmptyImportChangesNothing)
{
    makeStore({}, sampleCatalog());
    const QUuid folder = addFolder("A", 1);
    // Opening a collection moves the store off the folder, and emptying the library then closes
    // the collection. The folder is still known but not open, as at a fresh launch, so the restore
    // has something to do.
    run(store->openSampleCollection("coast"));
    store->showEmptyLibrary();
    const auto model = makeModel();
    model->importItems({});
    // Not even a user action: the launch restore still opens the folder.
    run(model->restoreLastDirectory());
    settle();
    EXPECT_EQ(store->selectedDirectoryID(), folder);
}

TEST_F(LibraryModelTest, AnImportThatAddsAFolderMovesTheSelectionToIt)
{
    makeStore();
    const auto model = makeModel();
    writePhotos(temp.path() + "/New", 3);
    model->importItems({temp.path() + "/New"});
    // The store begins without a folder, so having an id at all means the import has opened one.
    ASSERT_TRUE(spinUntil([&] { return store->selectedDirectoryID().has_value(); }));
    settle();
    EXPECT_EQ(model->selection(), SidebarSelection::directory(*store->selectedDirectoryID()));
}

TEST_F(LibraryModelTest, LaunchRestore)
{
    struct Case {
        const char* name;
        QStringList arguments;
        int folders;
        bool hideSamples;
        std::optional<SidebarSelection> expected; // none: a folder opened
    };
    // Samples are shown only when there is no folder to reopen. "coast" is the first collection in
    // the catalogue, so it is the one chosen; with "coast" and "city" both hidden, the selection
    // stays on "all".
    const std::vector<Case> cases = {
        {"reopens the last folder", {"borealith"}, 2, false, std::nullopt},
        {"UI-test runs restore nothing",
         {"borealith", "-BorealithUITestEmptyLibrary"},
         2,
         false,
         SidebarSelection::all()},
        {"an empty library shows the first collection", {"borealith"}, 0, false, SidebarSelection::sample("coast")},
        {"with every collection hidden, nothing", {"borealith"}, 0, true, SidebarSelection::all()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.defaults->clear();
        launchArguments = c.arguments;
        makeStore({}, sampleCatalog());
        std::vector<QUuid> folders;
        for (int i = 0; i < c.folders; ++i) folders.push_back(addFolder(QString("%1-%2").arg(i).arg(c.name), i + 1));
        if (c.hideSamples)
            for (const char* id : {"coast", "city"}) store->setSampleCollectionHidden(id, true);
        if (!folders.empty()) {
            // The first folder is stored although the second was added last, so reopening simply
            // the most recent one would fail the case.
            harness.defaults->setString(LibraryDefaultsKeys::lastDirectoryID,
                                        folders.front().toString(QUuid::WithoutBraces));
            store->showEmptyLibrary(); // a fresh launch: folders known, none open
            run(store->openSampleCollection("coast")); // move the store off the folder
            store->showEmptyLibrary();
        }
        const auto model = makeModel();
        run(model->restoreLastDirectory());
        settle();
        if (c.expected) {
            EXPECT_EQ(model->selection(), *c.expected);
        } else {
            EXPECT_EQ(store->selectedDirectoryID(), folders.front());
            EXPECT_EQ(model->selection(), SidebarSelection::directory(folders.front()));
        }
        // The restore runs once.
        store->showEmptyLibrary();
        // The library was emptied just before, so a second restore that did any work would bring
        // photos back.
        run(model->restoreLastDirectory());
        EXPECT_TRUE(store->photos().empty());
    }
}

TEST_F(LibraryModelTest, AnEntryChosenDuringTheRestoreIsKept)
{
    makeStore({}, sampleCatalog());
    const QUuid folder = addFolder("F", 2);
    run(store->openSampleCollection("coast"));
    store->showEmptyLibrary();
    const auto model = makeModel();
    settle();
    // A QCoro task starts running when it is called, not when it is awaited. The restore is
    // therefore already under way when the RAW entry is chosen below.
    QCoro::Task<void> restore = model->restoreLastDirectory();
    model->select(SidebarSelection::raw());
    // The task can be moved but not copied, so run() takes it over and waits for its end.
    run(std::move(restore));
    settle();
    // The restore still opens the folder and remembers it; what it gives up is moving the
    // selection. RAW then applies to the photos of that folder.
    EXPECT_EQ(store->selectedDirectoryID(), folder);
    EXPECT_EQ(model->selection(), SidebarSelection::raw());
    EXPECT_EQ(harness.defaults->stringValue(LibraryDefaultsKeys::lastDirectoryID),
              folder.toString(QUuid::WithoutBraces));
}

TEST_F(LibraryModelTest, HidingTheShownCollectionSelectsAll)
{
    makeStore({}, sampleCatalog());
    const auto model = makeModel();
    model->select(SidebarSelection::sample("city"));
    ASSERT_TRUE(spinUntil([&] { return store->photos().size() == 2; }));
    // With a photo on the stage, losing the collection also has to ask for the stage to close,
    // which the counter shows as 1.
    model->setStagePhotoID(QUuid::createUuid());
    store->setSampleCollectionHidden("city", true);
    settle();
    EXPECT_EQ(model->selection(), SidebarSelection::all());
    EXPECT_EQ(model->stageExitRequest(), 1);
    EXPECT_FALSE(store->selectedSampleCollectionID());
}

TEST_F(LibraryModelTest, RevealShowsAKnownFolderOnly)
{
    makeStore();
    const QUuid folder = addFolder("F", 1);
    const auto model = makeModel();
    // A random id matches no folder, so the call is ignored and nothing reaches the recorded list.
    model->revealDirectory(QUuid::createUuid());
    EXPECT_TRUE(revealed.empty());
    model->revealDirectory(folder);
    ASSERT_EQ(revealed.size(), 1u);
    // The temporary folder's path differs from run to run, so only the end is compared.
    EXPECT_TRUE(revealed.front().endsWith("/F"));
}

TEST_F(LibraryModelTest, SelectionTitles)
{
    makeStore({}, sampleCatalog());
    const QUuid folder = addFolder("Holidays", 1);
    const auto model = makeModel();
    preferences->language.set(l10n::AppLanguage::english);
    settle();
    EXPECT_EQ(model->selectionTitle(), "Holidays");
    model->select(SidebarSelection::raw());
    EXPECT_EQ(model->selectionTitle(), "RAW");
    model->select(SidebarSelection::favorites());
    EXPECT_EQ(model->selectionTitle(), "Favorites");
    model->select(SidebarSelection::sample("coast"));
    EXPECT_EQ(model->selectionTitle(), "COAST");
    // Leaving the collection reopens the folder, and the title depends on the folder being open,
    // hence the waiting below.
    model->select(SidebarSelection::all());
    settle();
    // Back on the folder, "all" carries its name as it stands.
    ASSERT_TRUE(spinUntil([&] { return store->selectedDirectoryID() == folder; }));
    model->select(SidebarSelection::framed());
    EXPECT_EQ(model->selectionTitle(), "Framed");
    model->select(SidebarSelection::all());
    EXPECT_EQ(model->selectionTitle(), "Holidays");
    // Removed through the store, not the model. The title is worked out from the store's state
    // when asked, so it falls back to "Library" without any waiting.
    store->removeDirectory(folder);
    EXPECT_EQ(model->selectionTitle(), "Library");
}

// What the store names an import of several folders, or of single files, is its own text: the
// title shows it in the interface language.
TEST_F(LibraryModelTest, ImportedCollectionsAreTitledInTheInterfaceLanguage)
{
    struct Case {
        const char* name;
        QStringList items; // below the temporary folder
        const char* chinese;
        const char* english;
    };
    // Two folders and two loose files get different names. The files come from different folders,
    // so the second case cannot pass as an import of one folder.
    const Case cases[] = {
        {"two folders", {"A", "B"}, "导入的照片", "Imported Photos"},
        {"single files", {"A/IMG_1.jpg", "B/IMG_1.jpg"}, "所选照片", "Selected Photos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.reset();
        preferences.reset();
        makeStore();
        writePhotos(temp.path() + "/A", 1);
        writePhotos(temp.path() + "/B", 1);
        const auto model = makeModel();
        preferences->language.set(l10n::AppLanguage::simplifiedChinese); // the last case chose English
        QStringList paths;
        for (const QString& item : c.items) paths << temp.path() + "/" + item;
        run(store->importItems(paths));
        model->select(SidebarSelection::all());
        settle();
        EXPECT_EQ(model->selectionTitle(), QString::fromUtf8(c.chinese));
        preferences->language.set(l10n::AppLanguage::english);
        // Read straight after the language change, with no new import: the title is translated
        // when asked for, not when the photos came in.
        EXPECT_EQ(model->selectionTitle(), QString::fromUtf8(c.english));
    }
}

} // namespace
