/*
 * Feeds one byte string to the app's decoders and stores in four passes: as a parsed JSON value,
 * as a settings file, as single stored values and as files on disk. The first three work in
 * memory; the last writes the bytes under the temporary folder at the paths the stores open, then
 * empties it. Errors a reader is expected to raise are caught right at the call, so the remaining
 * readers still run. An exception of another type leaves readAll and reaches the harness.
 */
#include "StateFileReaders.h"

#include "appcore/AppPreferences.h"
#include "browser/spatial/CanvasLayoutFile.h"
#include "browser/spatial/SpatialCameraPersistence.h"
#include "contactsheet/ContactSheetConfiguration.h"
#include "contactsheet/ContactSheetSettingsStore.h"
#include "framemodel/FrameRecipe.h"
#include "framemodel/FrameRecipeStore.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/StudioDraft.h"
#include "framemodel/StudioDraftStore.h"
#include "library/FramedReceipt.h"
#include "library/FramedStateStore.h"
#include "library/PhotoIndexRecord.h"
#include "library/PhotoIndexStore.h"
#include "library/SampleCollectionCatalog.h"
#include "library/store/PhotoDirectoryList.h"
#include "perf/PerfReport.h"
#include "platform/access/SecurityScopedBookmark.h"
#include "platform/defaults/DefaultsSalvage.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/FileIO.h"
#include "platform/json/Json.h"
#include "platform/json/StreamedArray.h"
#include "platform/launch/LaunchArguments.h"
#include "render/RenderPlan.h"
#include "updates/ReleaseManifest.h"

#include <QDir>

namespace borealith::fuzz {

namespace {

using platform::json::Json;
namespace json = platform::json;

// Used both in the file names written below and in the load calls, so that a store asked for this
// id finds the input.
const QUuid kID = QUuid::fromString(QStringLiteral("{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}"));

// Decodes a parsed value as a stored record of type T; a record that does not decode is refused
// by a JSON exception, which is what the stores catch.
template <class T>
void decodeAs(const Json& value)
{
    // Catching inside the helper lets a caller try one record type after another: a refusal by the
    // first does not skip the next.
    try {
        (void)value.get<T>();
    } catch (const Json::exception&) {}
}

void place(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first, because the temporary folder starts out empty for each
    // input.
    QDir().mkpath(QFileInfo(path).absolutePath());
    platform::files::writeRegenerableFile(path, bytes);
}

} // namespace

StateFileReaders::StateFileReaders() = default;

void StateFileReaders::readAll(const QByteArray& bytes)
{
    // Each pass gets the raw bytes, so input that does not parse as JSON ends this pass early but
    // still reaches the other three.
    readAsJsonValues(bytes);
    readAsSettings(bytes);
    readAsStoredValues(bytes);
    readAsFiles(bytes);
}

// The parsed value through every walk the app makes over one, and as each record it stores.
void StateFileReaders::readAsJsonValues(const QByteArray& bytes)
{
    Json value;
    try {
        value = json::parse(bytes);
    } catch (const Json::exception&) {
        return;
    }
    // The finite check and the dump share one try: a value refused by the check is not dumped, yet
    // it still goes on to the record decoders below.
    try {
        json::requireFinite(value);
        (void)json::dumpBytes(value, 2);
    } catch (const json::EncodingError&) {}
    // The same value is offered to every record type, whatever it resembles; a draft is also tried
    // as a render plan.
    decodeAs<framemodel::StudioDraft>(value);
    decodeAs<framemodel::FrameRecipe>(value);
    decodeAs<framemodel::FrameConfiguration>(value);
    decodeAs<framemodel::SequenceConfiguration>(value);
    decodeAs<framemodel::MagazineConfiguration>(value);
    decodeAs<contactsheet::ContactSheetConfiguration>(value);
    decodeAs<library::PhotoIndexRecord>(value);
    decodeAs<library::FramedReceipt>(value);
    decodeAs<render::RenderPlan>(value);
    // Goes back to the bytes instead of the parsed value, to drive the streaming parser. The
    // callback's own catch keeps one bad record from ending the walk over the rest.
    try {
        (void)json::parseStreamingArray(bytes, "records", [](Json&& record) { decodeAs<library::PhotoIndexRecord>(record); });
    } catch (const Json::exception&) {}
}

// The bytes as the settings file, and the settings the app reads from what is salvaged of it.
void StateFileReaders::readAsSettings(const QByteArray& bytes)
{
    const platform::SalvagedDefaults salvaged = platform::salvageDefaults(bytes);
    auto defaults = platform::UserDefaults::inMemory();
    // Copied key by key with a try around each, so a value that cannot be stored is left out and
    // the others still reach the readers below.
    for (const auto& [key, value] : salvaged.values.items()) {
        try {
            defaults->set(QString::fromStdString(key), value);
        } catch (const json::EncodingError&) {}
    }
    // The language list is fixed, so the outcome does not hang on the machine's own languages.
    appcore::AppPreferences preferences(*defaults, QStringList{QStringLiteral("en")});
    (void)preferences.language();
    framemodel::FrameRecipeStore recipes(*defaults);
    (void)recipes.lastFrameConfiguration();
    (void)recipes.loadDrafts();
    (void)contactsheet::loadLastConfiguration(*defaults);
}

// The bytes as each JSON value the settings keep as data or text.
void StateFileReaders::readAsStoredValues(const QByteArray& bytes)
{
    // A new store, so nothing salvaged by the settings pass can hide what these bytes do.
    auto defaults = platform::UserDefaults::inMemory();
    using framemodel::FrameRecipeStore;
    // Every key gets the same bytes, as each reader below looks only under its own key.
    for (const QString& key : {FrameRecipeStore::kRecipesKey, FrameRecipeStore::kLastFrameConfigurationKey,
                               FrameRecipeStore::kLastSequenceConfigurationKey, FrameRecipeStore::kStudioDraftsKey,
                               contactsheet::kLastConfigurationKey, browser::spatialCameraDefaultsKey(QStringLiteral("all"))})
        defaults->setData(key, bytes);
    {
        FrameRecipeStore recipes(*defaults);
        (void)recipes.recipes();
        (void)recipes.lastFrameConfiguration();
        (void)recipes.lastSequenceConfiguration();
        (void)recipes.loadDrafts();
    }
    (void)contactsheet::loadLastConfiguration(*defaults);
    browser::SpatialCameraMemory memory;
    // The camera is then loaded by the name "all", the same one its key was built from above; with
    // another name the input would not be found.
    browser::SpatialCameraPersistence cameras(*defaults, platform::LaunchArguments(QStringList{}), memory);
    (void)cameras.loadCamera(QStringLiteral("all"));
    (void)library::decodePhotoDirectories(bytes);
    (void)platform::SecurityScopedBookmark::resolve(bytes);
    (void)browser::decodeCanvasEntries(bytes);
    // The manifest decoder is held to its own error type, while the report decoder after it may
    // throw a JSON exception.
    try {
        (void)updates::decodeReleaseManifest(bytes);
    } catch (const updates::ManifestDecodingError&) {}
    try {
        (void)perf::PerfProbe::decodeReport(bytes);
    } catch (const Json::exception&) {}
}

// The bytes as each file the stores read, through the stores themselves: damage is kept aside
// and what still reads is kept, as at a start.
void StateFileReaders::readAsFiles(const QByteArray& bytes)
{
    const QString root = m_folder.path();
    const QString id = json::uuidString(kID);

    // The file is named after the id that the load call passes, in the folder the store is opened
    // on.
    place(root + "/PhotoIndexes/" + id + ".json", bytes);
    (void)library::PhotoIndexStore(root + "/PhotoIndexes").loadRecordsNow(kID, root + "/Photos");

    place(root + "/FramedReceipts/receipts-v1.json", bytes);
    // The load may refuse the file with the store's own error; the passes over the other files
    // then go on.
    try {
        library::FramedStateStore(root + "/FramedReceipts/receipts-v1.json").loadIfNeededNow();
    } catch (const library::FramedStateStoreError&) {}

    place(root + "/defaults.drafts/" + id + ".json", bytes);
    {
        // The draft store takes its folder separately, so in-memory defaults are enough and only
        // the drafts are read from disk.
        auto defaults = platform::UserDefaults::inMemory();
        framemodel::StudioDraftStore drafts(*defaults, root + "/defaults.drafts");
        (void)drafts.loadAll();
    }

    place(root + "/CanvasLayout/centers.json", bytes);
    // The loader gets the input twice, as the layout file and as the older JSON text. Bytes that
    // are not valid UTF-8 turn into replacement characters in the text, so the two can differ.
    browser::CanvasLayoutLoad canvas;
    canvas.filePath = root + "/CanvasLayout/centers.json";
    canvas.legacyJSONOverride = QString::fromUtf8(bytes);
    (void)browser::loadCanvasCenters(canvas);

    place(root + "/Resources/SampleCollections/manifest.json", bytes);
    (void)library::SampleCollectionCatalog::load(root + "/Resources");

    // The next input starts from an empty folder, as a first start does.
    for (const QString& entry : QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
        if (!QDir(root + "/" + entry).removeRecursively()) QFile::remove(root + "/" + entry);
}

} // namespace borealith::fuzz
