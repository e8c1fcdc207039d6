#pragma once

// A library model over a real library store whose collaborators are the library tests' fakes;
// folders are real temporary folders of small files.

#include "appcore/AppPreferences.h"
#include "browser/model/LibraryModel.h"
#include "imaging/AsyncTestSupport.h"
#include "library/LibraryStoreFakes.h"
#include "platform/launch/LaunchArguments.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace borealith::testing {

class LibraryModelTest : public ::testing::Test {
protected:
    StoreHarness harness;
    TempFolder temp;
    std::unique_ptr<library::PhotoLibraryStore> store;
    std::unique_ptr<appcore::AppPreferences> preferences;
    std::vector<QString> revealed;
    // What the next model is launched with.
    QStringList launchArguments{"borealith"};

    library::PhotoLibraryStore& makeStore(std::vector<photo::PhotoAsset> photos = {},
                                          std::optional<library::SampleCollectionCatalog> samples = std::nullopt)
    {
        library::LibraryServices services = harness.services();
        services.sampleCatalog = std::move(samples);
        store = std::make_unique<library::PhotoLibraryStore>(std::move(photos), *harness.defaults, services,
                                                             harness.options());
        return *store;
    }

    // Two sample collections of two files each: "coast" and "city".
    library::SampleCollectionCatalog sampleCatalog()
    {
        library::SampleCollectionCatalog catalog;
        for (const char* id : {"coast", "city"}) {
            library::SampleCollection collection;
            collection.id = QString::fromLatin1(id);
            collection.title = collection.id == "coast" ? QStringLiteral("海岸") : QStringLiteral("城市");
            collection.titles.insert(QStringLiteral("en"), collection.id.toUpper());
            for (int i = 1; i <= 2; ++i) {
                const QString path = temp.path() + "/samples/" + collection.id + QString::number(i) + ".jpg";
                writeFile(path);
                collection.photoURLs.push_back(QUrl::fromLocalFile(path));
            }
            catalog.collections.push_back(collection);
        }
        catalog.rootPath = temp.path() + "/samples";
        return catalog;
    }

    std::unique_ptr<browser::LibraryModel> makeModel()
    {
        if (!store) makeStore();
        if (!preferences) preferences = std::make_unique<appcore::AppPreferences>(*harness.defaults, QStringList{"zh-Hans"});
        browser::AppStores stores;
        stores.library = store.get();
        stores.preferences = preferences.get();
        stores.launchArguments = platform::LaunchArguments(launchArguments);
        browser::LibraryModelOptions options;
        options.defaults = harness.defaults.get();
        options.clock = &harness.clock;
        options.revealInFileManager = [this](const QStringList& paths) { revealed.insert(revealed.end(), paths.begin(), paths.end()); };
        return std::make_unique<browser::LibraryModel>(stores, options);
    }

    // Adds a folder of `count` files to the store (which makes it current).
    QUuid addFolder(const QString& name, int count)
    {
        writePhotos(temp.path() + "/" + name, count);
        run(store->addDirectory(temp.path() + "/" + name));
        return *store->selectedDirectoryID();
    }

    // Lets the observation handlers and the model's tasks run.
    static void settle() { drainEvents(); }
};

} // namespace borealith::testing
