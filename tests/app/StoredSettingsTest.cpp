// Every key the app keeps in its settings file, read by the code that reads it when the app
// starts: a value of a wrong JSON type, a huge number or one no double holds never throws, reads
// as that key's default and leaves every other key as it was stored.
#include "app/MainWindow.h"

#include "appcore/AppCommandContext.h"
#include "appcore/AppPreferences.h"
#include "browser/model/AppStores.h"
#include "browser/spatial/CanvasLayoutFile.h"
#include "browser/model/GridPreferences.h"
#include "browser/model/LibraryModel.h"
#include "browser/spatial/SpatialCameraPersistence.h"
#include "contactsheet/ContactSheetSettingsStore.h"
#include "framemodel/FrameRecipeStore.h"
#include "library/LibraryStoreFakes.h"
#include "library/PhotoLibraryStore.h"
#include "library/store/PhotoDirectoryList.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/FileIO.h"
#include "platform/launch/LaunchArguments.h"
#include "shell/ShellViewController.h"
#include "support/TempFolder.h"
#include "ui/look/CanvasBackdrop.h"

#include <gtest/gtest.h>

#include <QDir>

#include <map>
#include <type_traits>
#include <variant>

using namespace borealith;
using platform::UserDefaults;
using platform::json::Json;
namespace json = platform::json;

namespace {

// The JSON type a key is stored as; "data" is bytes kept as base64 text.
enum class Kind { string, number, boolean, array, object, data };

// One row of the list that the tests walk; the kind decides which bad values count as wrong for
// the key.
struct StoredKey {
    QString key;
    Kind kind;
};

// How a preference of this type is stored.
template <class T>
Kind kindOf(T)
{
    // Looks only at the type, never at the value: enums are stored by name, and whatever is
    // neither bool nor enum counts as a number.
    if constexpr (std::is_same_v<T, bool>)
        return Kind::boolean;
    else if constexpr (std::is_enum_v<T>)
        return Kind::string;
    else
        return Kind::number;
}

// A value of a preference other than `value`, within its range.
template <class T>
T otherThan(T value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return !value;
    } else if constexpr (std::is_enum_v<T>) {
        // Takes the first listed case that differs. If value is itself the first case, that is the
        // second one; otherwise it is the first.
        for (const T other : json::allCases<T>())
            if (other != value) return other;
        // Reached only by an enum with a single case. The key would then read the same stored or
        // not, and the check against the default would report it.
        return value;
    } else if constexpr (std::is_same_v<T, double>) {
        // A small step, because a whole one could leave a narrow range: 0.5 becomes 0.51, not 1.5.
        return value + 0.01;
    } else {
        return value + 1;
    }
}

// The settings key is made from this scope, so the list, the save and the load all have to use the
// same one.
const QString kCameraScope = QStringLiteral("all");
const QString kPerfHUDKey = QStringLiteral("borealith.debug.perfHUD");

// Every key, listed from the code that reads and writes it.
const std::vector<StoredKey>& everyStoredKey()
{
    // Built once, on the first call. The defaults and preferences inside go away with the lambda,
    // so what the list keeps are copies of the keys and their kinds.
    static const std::vector<StoredKey> keys = [] {
        // AppPreferences (and the language again where the app starts), from its own table
        std::vector<StoredKey> all;
        const auto defaults = UserDefaults::inMemory();
        const appcore::AppPreferences preferences(*defaults);
        // Taking these from the preferences' own table means a new preference joins the tests by
        // itself. The keys below are listed by hand and need a new row for each new key.
        for (const appcore::AnyPreference& preference : preferences.all())
            std::visit([&](const auto* one) { all.push_back({one->key(), kindOf(one->fallback())}); }, preference);
        const std::vector<StoredKey> others = {
            // PhotoLibraryStore
            {"favoritePhotoKeys", Kind::array},
            {"photoDirectories", Kind::data},
            {"borealith.mac.hiddenSampleCollections", Kind::array},
            // LibraryModel (the display mode also by the performance probe)
            {browser::LibraryDefaultsKeys::displayMode, Kind::string},
            {browser::LibraryDefaultsKeys::sortOrder, Kind::string},
            {browser::LibraryDefaultsKeys::lastDirectoryID, Kind::string},
            // GridBrowserView
            {browser::GridDefaultsKeys::rowHeight, Kind::number},
            {browser::GridDefaultsKeys::layoutStyle, Kind::string},
            // The canvas and the wall
            {browser::spatialCameraDefaultsKey(kCameraScope), Kind::data},
            {browser::CanvasLayoutFile::legacyDefaultsKey, Kind::string},
            {ui::kCanvasBackdropKey, Kind::string},
            // The window and its panes
            {shell::ShellViewController::splitKey, Kind::object},
            {app::MainWindow::frameKey, Kind::object},
            // FrameRecipeStore and its drafts
            {framemodel::FrameRecipeStore::kRecipesKey, Kind::data},
            {framemodel::FrameRecipeStore::kFavoriteTemplatesKey, Kind::array},
            {framemodel::FrameRecipeStore::kRecentTemplatesKey, Kind::array},
            {framemodel::FrameRecipeStore::kLastFrameConfigurationKey, Kind::data},
            {framemodel::FrameRecipeStore::kLastSequenceConfigurationKey, Kind::data},
            {framemodel::FrameRecipeStore::kStudioDraftsKey, Kind::data},
            // The contact sheet
            {contactsheet::kLastConfigurationKey, Kind::data},
            // The performance figures on screen
            {kPerfHUDKey, Kind::boolean},
        };
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }();
    return keys;
}

// Turns a value into JSON text, so that results of unlike types fit in one map and compare as
// strings.
template <class T>
QString encoded(const T& value)
{
    return QString::fromStdString(json::dump(Json(value)));
}

// Sorted because some lists come from sets, whose order is not fixed. As a result the tests
// compare which entries were read, not their order.
QString listed(QStringList list)
{
    list.sort();
    return list.join(QLatin1Char(','));
}

// What the app reads for every key, each read as the app makes it, as comparable text.
std::map<QString, QString> readEveryKey(UserDefaults& defaults, const QString& draftsFolder)
{
    // Each entry is filed under its settings key, so the test can look up the result for a key
    // without knowing which class read it.
    std::map<QString, QString> read;
    borealith::testing::StoreHarness harness;
    // The language list is fixed, and the same as in storeEveryKey, so the reads do not hinge on
    // the language of the machine.
    appcore::AppPreferences preferences(defaults, QStringList{"zh-Hans"});
    for (const appcore::AnyPreference& preference : preferences.all())
        std::visit([&](const auto* one) { read[one->key()] = encoded((*one)()); }, preference);

    library::PhotoLibraryStore store({}, defaults, harness.services(), harness.options());
    read["favoritePhotoKeys"] = listed(store.favoritePhotoKeys().values());
    read["borealith.mac.hiddenSampleCollections"] = listed(store.hiddenSampleCollectionIDs().values());
    QStringList folders;
    // Only the path is compared, which is enough to tell the stored folder from an empty list.
    for (const auto& folder : store.directories()) folders << folder.path;
    read["photoDirectories"] = listed(folders);

    framemodel::FrameRecipeStore recipes(defaults, &platform::Date::now, draftsFolder);
    QStringList recipeNames;
    for (const auto& recipe : recipes.recipes()) recipeNames << recipe.name;
    read[framemodel::FrameRecipeStore::kRecipesKey] = listed(recipeNames);
    read[framemodel::FrameRecipeStore::kFavoriteTemplatesKey] = listed(recipes.favoriteTemplates());
    read[framemodel::FrameRecipeStore::kRecentTemplatesKey] = listed(recipes.recentTemplates());
    const auto lastFrame = recipes.lastFrameConfiguration();
    // No stored configuration reads as empty text, which no encoded configuration can equal.
    read[framemodel::FrameRecipeStore::kLastFrameConfigurationKey] = lastFrame ? encoded(*lastFrame) : QString();
    const auto lastSequence = recipes.lastSequenceConfiguration();
    read[framemodel::FrameRecipeStore::kLastSequenceConfigurationKey] =
        lastSequence ? encoded(*lastSequence) : QString();
    // The drafts are compared by number: 1 when the stored one was read, 0 by default.
    read[framemodel::FrameRecipeStore::kStudioDraftsKey] = QString::number(recipes.loadDrafts().size());

    appcore::AppCommandContext context;
    browser::AppStores stores;
    // The stores struct holds bare pointers to the objects above. They have to outlive the model,
    // which is why the model gets a block of its own.
    stores.library = &store;
    stores.preferences = &preferences;
    stores.recipeStore = &recipes;
    stores.commandContext = &context;
    browser::LibraryModelOptions modelOptions;
    modelOptions.defaults = &defaults;
    // Does nothing, so no file manager window can open during a test.
    modelOptions.revealInFileManager = [](const QStringList&) {};
    {
        browser::LibraryModel model(stores, modelOptions);
        read[browser::LibraryDefaultsKeys::displayMode] = browser::rawValue(model.displayMode());
        read[browser::LibraryDefaultsKeys::sortOrder] = encoded(model.sortOrder());
    }
    // The model reads the last folder only to open it at launch: the same read, without opening.
    read[browser::LibraryDefaultsKeys::lastDirectoryID] =
        QUuid(defaults.stringValue(browser::LibraryDefaultsKeys::lastDirectoryID).value_or(QString()))
            .toString(QUuid::WithoutBraces);

    // The grid view's two reads.
    read[browser::GridDefaultsKeys::rowHeight] =
        QString::number(browser::storedGridRowHeight(defaults.doubleValue(browser::GridDefaultsKeys::rowHeight)));
    read[browser::GridDefaultsKeys::layoutStyle] =
        browser::rawValue(browser::storedGridLayoutStyle(defaults.stringValue(browser::GridDefaultsKeys::layoutStyle)));

    // A new memory, not the one storeEveryKey saved through, so a camera found here can only have
    // come from the defaults.
    browser::SpatialCameraMemory memory;
    const browser::SpatialCameraPersistence cameras(defaults, platform::LaunchArguments({"borealith"}), memory);
    const auto camera = cameras.loadCamera(kCameraScope);
    read[browser::spatialCameraDefaultsKey(kCameraScope)] =
        camera ? QStringLiteral("%1 %2 %3").arg(camera->centerX).arg(camera->centerY).arg(camera->scale) : QString();

    browser::CanvasLayoutLoad layout;
    // Makes the loader look at the defaults for the older canvas entry. Only the number of centers
    // is compared.
    layout.readsStandardDefaults = true;
    layout.defaults = &defaults;
    read[browser::CanvasLayoutFile::legacyDefaultsKey] = QString::number(browser::loadCanvasCenters(layout).size());

    const auto backdrop = ui::storedBackdrop(defaults);
    read[ui::kCanvasBackdropKey] = backdrop ? ui::rawValueOf(*backdrop) : QString();

    // Both widths go into one text, so a change in either of them shows up as a difference for the
    // key.
    const auto panes = shell::ShellViewController::storedPaneWidths(defaults);
    read[shell::ShellViewController::splitKey] = QStringLiteral("%1 %2").arg(panes.sidebar).arg(panes.inspector);
    const auto frame = app::MainWindow::storedFrame(defaults);
    read[app::MainWindow::frameKey] =
        QStringLiteral("%1×%2 %3").arg(frame.size.width()).arg(frame.size.height()).arg(frame.maximized);

    read[contactsheet::kLastConfigurationKey] = encoded(contactsheet::loadLastConfiguration(defaults));
    // The figures' switch is one typed read of the standard defaults.
    read[kPerfHUDKey] = encoded(defaults.boolValue(kPerfHUDKey).value_or(false));
    return read;
}

// A value other than the default for every key, stored by the code that stores it where that
// code takes a value, else as that code writes it.
void storeEveryKey(UserDefaults& defaults, const QString& draftsFolder)
{
    // Writes through each class that has a way to store its value, and by hand in the stored
    // format for the rest. Every value has to differ from its default, and every key in
    // everyStoredKey has to be written; the first test checks both.
    appcore::AppPreferences preferences(defaults, QStringList{"zh-Hans"});
    for (const appcore::AnyPreference& preference : preferences.all())
        std::visit([](auto* one) { one->set(otherThan(one->fallback())); }, preference);

    defaults.setStringList("favoritePhotoKeys", {"photo-key"});
    defaults.setStringList("borealith.mac.hiddenSampleCollections", {"sample"});
    library::PhotoDirectory folder;
    folder.id = QUuid::createUuid();
    folder.name = "Trip";
    folder.path = "/photos/Trip";
    defaults.setData("photoDirectories", library::encodePhotoDirectories({folder}));
    defaults.setString(browser::LibraryDefaultsKeys::displayMode, "canvas");
    // The name comes as a string_view, which need not end in a null character, so its length is
    // passed along.
    const std::string_view order = json::rawValue(library::PhotoSortOrder::filenameAscending);
    defaults.setString(browser::LibraryDefaultsKeys::sortOrder,
                       QString::fromUtf8(order.data(), qsizetype(order.size())));
    // Written without braces, the same form the read turns the id back into, so the two texts can
    // be compared.
    defaults.setString(browser::LibraryDefaultsKeys::lastDirectoryID, folder.id.toString(QUuid::WithoutBraces));
    defaults.setDouble(browser::GridDefaultsKeys::rowHeight, 300);
    defaults.setString(browser::GridDefaultsKeys::layoutStyle, "waterfall");

    browser::SpatialCameraMemory memory;
    browser::SpatialCameraPersistence cameras(defaults, platform::LaunchArguments({"borealith"}), memory);
    cameras.saveCamera({120, -40, 2}, kCameraScope);
    defaults.setString(browser::CanvasLayoutFile::legacyDefaultsKey,
                       QString::fromUtf8(browser::encodeCanvasEntries({{QUuid::createUuid(), {1, 2}}})));
    ui::storeBackdrop(ui::Backdrop::gray, defaults);
    defaults.set(shell::ShellViewController::splitKey, Json{{"sidebar", 300}, {"inspector", 310}});
    // The same three fields that the window test below gets wrong one at a time.
    defaults.set(app::MainWindow::frameKey, Json{{"width", 1200}, {"height", 842}, {"maximized", true}});

    {
        framemodel::FrameRecipeStore recipes(defaults, &platform::Date::now, draftsFolder);
        framemodel::FrameConfiguration frame;
        frame.showsLocation = true;
        framemodel::SequenceConfiguration sequence;
        sequence.pieceCount = framemodel::SequencePieceCount::four;
        // The store's own calls fill its keys here, so the test covers the format the app really
        // writes, not a copy of it.
        recipes.saveRecipe("Mine", frame, {}, sequence);
        recipes.toggleFavorite("film");
        recipes.recordRecent("poster");
        recipes.saveLastFrameConfiguration(frame);
        recipes.saveLastSequenceConfiguration(sequence);
        // Lets background draft writes finish before the store goes away at the end of the block.
        recipes.draftStore().waitForWrites();
    }
    // Older versions kept the drafts here; a start moves them into files.
    framemodel::StudioDraft draft;
    draft.editorModeRawValue = "frame";
    draft.updatedAt = platform::Date{100};
    // Has to come after the recipe store's block. A store started with this key present moves the
    // drafts into files, and the key would then be missing when the test compares the list.
    defaults.setData(framemodel::FrameRecipeStore::kStudioDraftsKey,
                     json::dumpBytes(Json{{json::uuidString(QUuid::createUuid()).toStdString(), Json(draft)}}));

    contactsheet::ContactSheetConfiguration sheet;
    sheet.framesPerStrip = 4;
    contactsheet::saveLastConfiguration(sheet, defaults);
    defaults.setBool(kPerfHUDKey, true);
}

// A wrong value, tried in the place of every key for which it is wrong.
struct BadValue {
    const char* name;
    // Kept as raw text because some of these, such as NaN and 1e400, are not values a JSON
    // document can carry through a parse and a dump.
    QByteArray json; // as it stands in the file
    // With nullopt the value is wrong for every key, even one of the same broad type: 1e300 is a
    // number, but number keys must still read as their default.
    std::optional<Kind> ownKind; // a value of this kind is no wrong type there
};

const std::vector<BadValue>& badValues()
{
    // The array mixes types on purpose: a list key must drop it whole and not keep the "x". The
    // object carries wrong types under names the window and pane keys use. The huge whole number
    // is the largest unsigned 64-bit value, one that no signed type of that size holds, and 1e400
    // is beyond the largest double, about 1.8e308.
    static const std::vector<BadValue> values = {
        {"a string", "\"not a value\"", Kind::string},
        {"a number", "7", Kind::number},
        {"a boolean", "true", Kind::boolean},
        {"null", "null", std::nullopt},
        {"an array", "[1, \"x\", null]", std::nullopt},
        {"an object", "{\"width\": {}, \"sidebar\": [], \"a\": 1}", std::nullopt},
        {"a huge number", "1e300", std::nullopt},
        {"a huge whole number", "18446744073709551615", std::nullopt},
        {"a number past a double", "1e400", std::nullopt},
        {"NaN", "NaN", std::nullopt},
        {"minus infinity", "-Infinity", std::nullopt},
    };
    return values;
}

class StoredSettingsTest : public ::testing::Test {
protected:
    borealith::testing::TempFolder folder;
    // Initialized from folder, so folder has to stay declared before it.
    QString path = folder.file("defaults.json");

    // Sets the launch arguments to the bare program name, so that the test runner's own arguments
    // cannot change what the code reads; TearDown takes the override away again.
    void SetUp() override { platform::LaunchArguments::setCurrentForTesting(QStringList{"borealith"}); }
    void TearDown() override { platform::LaunchArguments::setCurrentForTesting(std::nullopt); }

    // The reads of a start over `content` in a fresh folder.
    std::map<QString, QString> readsOver(const QByteArray& content, int round)
    {
        // Each round needs a folder of its own, because reading also writes: a start moves stored
        // drafts into files, and the next round would find them.
        const QString at = folder.file(QStringLiteral("round-%1").arg(round));
        QDir().mkpath(at);
        EXPECT_TRUE(platform::files::writeAtomically(at + "/defaults.json", content));
        auto defaults = UserDefaults::atPath(at + "/defaults.json");
        // The drafts folder sits beside this round's settings file, so it starts out missing and
        // holds no drafts.
        return readEveryKey(*defaults, at + "/drafts");
    }
};

} // namespace

TEST_F(StoredSettingsTest, AWrongValueReadsAsItsKeysDefaultAndKeepsTheRest)
{
    QByteArray stored;
    {
        auto defaults = UserDefaults::atPath(path);
        storeEveryKey(*defaults, folder.file("drafts"));
        const QStringList expected = [] {
            QStringList keys;
            for (const StoredKey& key : everyStoredKey()) keys << key.key;
            keys.sort();
            return keys;
        }();
        // Compares in both directions: a key that is stored but not listed fails, and so does one
        // that is listed but never stored.
        ASSERT_EQ(defaults->keys(), expected) << "every stored key is listed, and only those";
        // The settings are written in the background, so the file is read only once the last
        // change is in it.
        defaults->waitForWrites();
        stored = *platform::files::readFile(path);
    }
    const Json document = json::parse(stored);
    // Raised before each use, so no two calls of readsOver share a folder.
    int round = 0;
    const auto asStored = readsOver(stored, ++round);
    // An empty settings object gives the reads of a first start, which serve as the expected
    // default of each key.
    const auto asDefault = readsOver("{}", ++round);
    for (const StoredKey& key : everyStoredKey()) {
        // If a stored value read the same as the default, the loop below could not tell a kept
        // value from a lost one.
        EXPECT_NE(asStored.at(key.key), asDefault.at(key.key))
            << key.key.toStdString() << ": the stored value must differ from the default";
    }

    for (const StoredKey& key : everyStoredKey()) {
        for (const BadValue& bad : badValues()) {
            // Skips a value that has the key's own type. A data key also skips the string, because
            // its bytes are stored as base64 text. So a number key is not tried with 7, while an
            // array key gets all eleven values.
            if (bad.ownKind == key.kind || (bad.ownKind == Kind::string && key.kind == Kind::data)) continue;
            SCOPED_TRACE(key.key.toStdString() + " holding " + bad.name);
            // The file as the app writes it, with this one value replaced as it stands.
            Json others = document;
            // Erased first so that the key does not stand in the file twice once the bad value is
            // added.
            others.erase(key.key.toStdString());
            QByteArray content = json::dumpBytes(others, 2);
            // Position 1 is just behind the opening brace, so the text becomes the first member.
            // The comma at its end is valid because the other keys follow it.
            content.insert(1, "\n  \"" + key.key.toUtf8() + "\": " + bad.json + ",");

            std::map<QString, QString> reads;
            // Declared outside the macro, since a variable declared within its statement would be
            // gone after it. The assert ends the test at the first value that makes a read throw.
            ASSERT_NO_THROW(reads = readsOver(content, ++round));
            for (const StoredKey& other : everyStoredKey()) {
                // Only the key with the bad value may fall back to its default; every other one
                // has to read as it was stored.
                const QString& expected = other.key == key.key ? asDefault.at(other.key) : asStored.at(other.key);
                EXPECT_EQ(reads.at(other.key), expected) << other.key.toStdString();
            }
        }
    }
}

// A window value another program or a hand edit got wrong: each field on its own.
TEST_F(StoredSettingsTest, TheWindowsSizeReadsFieldByField)
{
    // A size of {} is an invalid QSize and stands for no stored size.
    struct Case {
        QByteArray stored;
        QSize size;
        bool maximized;
    };
    // The size counts only if both sides are usable: a width of "x" drops the height of 842 too,
    // while maximized is still read. A fraction is cut off, so 1200.5 gives 1200. A maximized
    // value that is missing or not a boolean, such as 1 or "yes", reads as false.
    const Case cases[] = {
        {R"({"width": 1200, "height": 842, "maximized": "yes"})", {1200, 842}, false},
        {R"({"width": "x", "height": 842, "maximized": true})", {}, true},
        {R"({"width": 1200.5, "height": 842, "maximized": false})", {1200, 842}, false},
        {R"({"width": -5, "height": 842})", {}, false},
        {R"({"width": 1e300, "height": 1e300, "maximized": 1})", {}, false},
        {R"({"width": 18446744073709551615, "height": 842})", {}, false},
        {R"([1200, 842])", {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored.toStdString());
        // Every case overwrites the same file, which works because each pass opens new defaults on
        // it afterwards.
        ASSERT_TRUE(platform::files::writeAtomically(path, "{\"borealith.mainWindow.v1\": " + test.stored + "}"));
        auto defaults = UserDefaults::atPath(path);
        app::MainWindow::StoredFrame frame;
        ASSERT_NO_THROW(frame = app::MainWindow::storedFrame(*defaults));
        EXPECT_EQ(frame.size, test.size);
        EXPECT_EQ(frame.maximized, test.maximized);
    }
}
