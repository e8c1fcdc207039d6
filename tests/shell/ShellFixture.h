#pragma once

// A main window's stores for shell tests: a real library store over the library tests' fakes
// (folders are real temporary folders of small files), preferences and recipes in memory, a
// command context, and the window's library model on them.

#include "appcore/AppCommandContext.h"
#include "appcore/AppPreferences.h"
#include "browser/model/LibraryModel.h"
#include "browser/spatial/CanvasLayoutStore.h"
#include "framemodel/FrameRecipeStore.h"
#include "library/LibraryStoreFakes.h"
#include "platform/launch/LaunchArguments.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace borealith::testing {

class ShellTest : public ::testing::Test {
protected:
    StoreHarness harness;
    TempFolder temp;
    std::unique_ptr<library::PhotoLibraryStore> store;
    std::unique_ptr<appcore::AppPreferences> preferences;
    std::unique_ptr<framemodel::FrameRecipeStore> recipes;
    appcore::AppCommandContext context;
    std::unique_ptr<browser::LibraryModel> model;
    QStringList revealed;
    // What each photo file of addFolder holds: the fakes read its first line as the camera.
    QByteArray photoContent = "Camera\n";

    void SetUp() override { platform::LaunchArguments::setCurrentForTesting(QStringList{"borealith"}); }
    void TearDown() override
    {
        model.reset();
        // A window in canvas mode leaves the process's canvas layout a write to make, as the app
        // does when it quits: made now, not on a worker while the test program exits.
        browser::CanvasLayoutStore::shared().flushPendingWrites();
        platform::LaunchArguments::setCurrentForTesting(std::nullopt);
    }

    // The stores and the model; `samples` gives the library its sample collections.
    browser::LibraryModel&
    makeModel(std::optional<library::SampleCollectionCatalog> samples = library::SampleCollectionCatalog())
    {
        library::LibraryServices services = harness.services();
        services.sampleCatalog = std::move(samples);
        library::PhotoLibraryStoreOptions storeOptions;
        storeOptions.clock = &harness.clock;
        store = std::make_unique<library::PhotoLibraryStore>(std::vector<photo::PhotoAsset>{}, *harness.defaults,
                                                             services, storeOptions);
        preferences = std::make_unique<appcore::AppPreferences>(*harness.defaults, QStringList{"zh-Hans"});
        recipes = std::make_unique<framemodel::FrameRecipeStore>(*harness.defaults);
        browser::AppStores stores;
        stores.library = store.get();
        stores.preferences = preferences.get();
        stores.recipeStore = recipes.get();
        stores.commandContext = &context;
        stores.launchArguments = platform::LaunchArguments({"borealith"});
        browser::LibraryModelOptions options;
        options.defaults = harness.defaults.get();
        options.revealInFileManager = [this](const QStringList& paths) { revealed << paths; };
        model = std::make_unique<browser::LibraryModel>(stores, options);
        return *model;
    }

    // Adds a folder of `count` files to the store (which makes it current).
    QUuid addFolder(const QString& name, int count)
    {
        writePhotos(temp.path() + "/" + name, count, "IMG_%d.jpg", photoContent);
        run(store->addDirectory(temp.path() + "/" + name));
        settle();
        return *store->selectedDirectoryID();
    }

    // Lets observation re-runs and the model's tasks run.
    static void settle() { drainEvents(); }
    // Waits for an import or folder opening running off the main thread.
    void waitForLibrary()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !store->isImporting(); }, 5000));
        settle();
    }
};

} // namespace borealith::testing
