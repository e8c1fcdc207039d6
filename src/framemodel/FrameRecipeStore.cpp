/*
 * Keeps the recipe and template lists in memory and mirrors them to user defaults. A change copies
 * the current list, edits the copy, sets it on the observable and then writes it out. For a saved
 * or renamed recipe the store also notes the change number of that write, and later compares it
 * with the numbers the settings file reports as written or failed to tell which recipes are
 * unsaved. The last frame and sequence settings are instead encoded at once and written through
 * the draft store's queue, so their readers first wait for that queue.
 */
#include "framemodel/FrameRecipeStore.h"

#include "platform/files/StateFileSaves.h"
#include "platform/tasks/MainThread.h"

#include <QLocale>

#include <algorithm>

namespace borealith::framemodel {

using platform::Date;
using platform::json::Json;
namespace json = platform::json;

namespace {

// The JSON document in `data`, or none when it is not JSON at all.
std::optional<Json> parsedDocument(const QByteArray& data)
{
    try {
        return json::parse(data);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// The stored JSON document under a key, or none when absent or not JSON at all.
std::optional<Json> storedDocument(const platform::UserDefaults& defaults, const QString& key)
{
    auto data = defaults.dataValue(key);
    return data ? parsedDocument(*data) : std::nullopt;
}

// Catches the JSON library's exceptions only; another kind of exception thrown by a from_json
// passes through to the caller.
template <class T>
std::optional<T> decodeOrNone(const Json& value)
{
    try {
        return value.get<T>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// Writes `bytes` under `key` unless they are stored there already.
void setDataIfChanged(platform::UserDefaults& defaults, const QString& key, const QByteArray& bytes)
{
    if (defaults.dataValue(key) != bytes) defaults.setData(key, bytes);
}

void sortNewestFirst(std::vector<FrameRecipe>& recipes)
{
    // Stable, so recipes with the same updatedAt keep their relative order from one sort to the
    // next.
    std::stable_sort(recipes.begin(), recipes.end(),
                     [](const FrameRecipe& a, const FrameRecipe& b) { return a.updatedAt > b.updatedAt; });
}

} // namespace

FrameRecipeStore::FrameRecipeStore(platform::UserDefaults& defaults, Clock now, std::optional<QString> draftsFolder)
    : m_defaults(defaults),
      m_now(std::move(now)),
      m_drafts(defaults, draftsFolder.value_or(StudioDraftStore::folderFor(defaults)))
{
    loadRecipes();
    m_favoriteTemplates.set(m_defaults.stringListValue(kFavoriteTemplatesKey).value_or(QStringList()));
    m_recentTemplates.set(m_defaults.stringListValue(kRecentTemplatesKey).value_or(QStringList()));
    // A failed write of the settings file is told on the writer's thread, and so is the first one
    // that works after it: the recipes it held are looked at again on the main thread.
    m_saveListener = platform::files::StateFileSaveReports::shared().listen(
        [this, alive = std::weak_ptr<bool>(m_alive), path = m_defaults.filePath()](
            const platform::files::StateFileSave& save) {
            if (save.path != path) return;
            // The listener only compares the path, of which it holds its own copy. The lists are
            // touched on the main thread, where the store also lives and dies, so the alive check
            // cannot race with the destructor.
            platform::postToMainThread([this, alive] {
                if (alive.lock()) refreshUnsavedRecipes();
            });
        });
}

FrameRecipeStore::~FrameRecipeStore()
{
    // Stops new reports. A refresh already posted finds m_alive gone and does nothing.
    platform::files::StateFileSaveReports::shared().stopListening(m_saveListener);
}

void FrameRecipeStore::noteRecipeWrite(const QUuid& id)
{
    // Has to follow the write it notes, because it takes the change number that stands at that
    // moment.
    m_recipeWrites[id] = m_defaults.writeState().changed;
    refreshUnsavedRecipes();
}

void FrameRecipeStore::refreshUnsavedRecipes()
{
    const platform::UserDefaults::WriteState state = m_defaults.writeState();
    QSet<QUuid> unsaved;
    const std::vector<FrameRecipe>& listed = m_recipes.peek();
    for (auto it = m_recipeWrites.begin(); it != m_recipeWrites.end();) {
        const bool gone = std::none_of(listed.begin(), listed.end(), [&](const FrameRecipe& r) { return r.id == it->first; });
        // With a recipe noted at change 7, written at 7 or more settles it and its entry goes. If
        // written is 6 and failed is 7 it counts as unsaved; if both are 6 its write is still
        // pending. Deleted recipes are dropped here too.
        if (gone || it->second <= state.written) {
            it = m_recipeWrites.erase(it);
            continue;
        }
        // A write still to come leaves an unsaved recipe unsaved until one works.
        if (it->second <= state.failed || m_unsavedRecipes.peek().contains(it->first)) unsaved.insert(it->first);
        ++it;
    }
    // The emptiness test has to come before the set is moved away below.
    m_unsavedRecipesError.set(unsaved.isEmpty() ? 0 : state.error);
    m_unsavedRecipes.set(std::move(unsaved));
}

void FrameRecipeStore::loadRecipes()
{
    auto document = storedDocument(m_defaults, kRecipesKey);
    if (!document || !document->is_array()) return;
    std::vector<FrameRecipe> recipes;
    for (const Json& element : *document) {
        if (auto recipe = decodeOrNone<FrameRecipe>(element)) {
            recipe->frame.normalizeTemplateOptions();
            recipes.push_back(std::move(*recipe));
        } else {
            // Kept as raw JSON so that persistRecipes can put it back.
            m_undecodableRecipes.push_back(element);
        }
    }
    sortNewestFirst(recipes);
    m_recipes.set(std::move(recipes));
}

void FrameRecipeStore::toggleFavorite(const QString& familyID)
{
    QStringList list = m_favoriteTemplates.peek();
    if (list.contains(familyID))
        list.removeAll(familyID);
    else
        list.append(familyID);
    m_favoriteTemplates.set(list);
    m_defaults.setStringList(kFavoriteTemplatesKey, list);
}

void FrameRecipeStore::recordRecent(const QString& familyID)
{
    QStringList list = m_recentTemplates.peek();
    list.removeAll(familyID);
    list.prepend(familyID);
    // With eight families stored, recording one of them again removes and re-adds it, so the count
    // stays 8. A new one makes 9, and the last, least recent one is cut off.
    if (list.size() > kMaximumRecentTemplates) list.resize(kMaximumRecentTemplates);
    m_recentTemplates.set(list);
    m_defaults.setStringList(kRecentTemplatesKey, list);
}

void FrameRecipeStore::clearRecentTemplates()
{
    m_recentTemplates.set({});
    m_defaults.setStringList(kRecentTemplatesKey, {});
}

bool FrameRecipeStore::nameMatches(const QString& a, const QString& b) const
{
    QLocale locale;
    // Neither name is trimmed here, so callers pass a trimmed one; stored names already are.
    return locale.toLower(a) == locale.toLower(b);
}

void FrameRecipeStore::saveRecipe(const QString& name, const FrameConfiguration& frame,
                                  const ExportConfiguration& exportSettings, const SequenceConfiguration& sequence)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return;
    std::vector<FrameRecipe> list = m_recipes.peek();
    auto match = std::find_if(list.begin(), list.end(),
                              [&](const FrameRecipe& recipe) { return nameMatches(recipe.name, trimmed); });
    QUuid saved;
    if (match != list.end()) {
        // The id and the stored spelling stay: saving as "beach" over "Beach" replaces the
        // settings and the time but leaves the name "Beach".
        match->frame = frame;
        match->export_ = exportSettings;
        match->sequence = sequence;
        match->updatedAt = m_now();
        // Copied now, since sorting and moving the list below make match unusable.
        saved = match->id;
    } else {
        saved = QUuid::createUuid();
        list.push_back(FrameRecipe{saved, trimmed, frame, exportSettings, sequence, m_now()});
    }
    sortNewestFirst(list);
    m_recipes.set(std::move(list));
    persistRecipes();
    noteRecipeWrite(saved);
}

bool FrameRecipeStore::renameRecipe(const QUuid& id, const QString& newName)
{
    const QString trimmed = newName.trimmed();
    if (trimmed.isEmpty()) return false;
    std::vector<FrameRecipe> list = m_recipes.peek();
    auto found = std::find_if(list.begin(), list.end(), [&](const FrameRecipe& r) { return r.id == id; });
    if (found == list.end()) return false;
    // The recipe itself is left out, so changing only the letter case of its name is allowed.
    // updatedAt is not touched, which is why no new sort is needed.
    bool taken = std::any_of(list.begin(), list.end(),
                             [&](const FrameRecipe& r) { return r.id != id && nameMatches(r.name, trimmed); });
    if (taken) return false;
    found->name = trimmed;
    m_recipes.set(std::move(list));
    persistRecipes();
    noteRecipeWrite(id);
    return true;
}

void FrameRecipeStore::deleteRecipe(const QUuid& id)
{
    std::vector<FrameRecipe> list = m_recipes.peek();
    // An unknown id removes nothing, but the list is still written.
    std::erase_if(list, [&](const FrameRecipe& r) { return r.id == id; });
    m_recipes.set(std::move(list));
    persistRecipes();
}

void FrameRecipeStore::persistRecipes()
{
    Json array = Json::array();
    for (const FrameRecipe& recipe : m_recipes.peek()) array.push_back(recipe);
    for (const Json& raw : m_undecodableRecipes) array.push_back(raw);
    try {
        // The encoding finishes before setData is entered, so an exception from it cannot leave a
        // partial value.
        m_defaults.setData(kRecipesKey, json::dumpBytes(array));
    } catch (const json::EncodingError&) {
        // A non-finite number cannot be stored: the stored list stays as it was.
        return;
    }
    // The write just asked for holds every recipe that is still unsaved.
    const quint64 change = m_defaults.writeState().changed;
    for (const QUuid& id : m_unsavedRecipes.peek()) m_recipeWrites[id] = change;
}

std::optional<FrameConfiguration> FrameRecipeStore::lastFrameConfiguration() const
{
    m_drafts.waitForWrites(); // a save still queued is the newest value
    std::optional<QByteArray> data = m_defaults.dataValue(kLastFrameConfigurationKey);
    if (!data) return std::nullopt;
    // Read each time framing opens, where decoding it again took a few milliseconds of the turn.
    if (!m_lastFrameConfiguration || m_lastFrameConfiguration->stored != *data) {
        std::optional<Json> document = parsedDocument(*data);
        std::optional<FrameConfiguration> configuration =
            document ? decodeOrNone<FrameConfiguration>(*document) : std::nullopt;
        if (configuration) configuration->normalizeTemplateOptions();
        // A failed decode is remembered as well, as an empty result beside its bytes, so the same
        // unreadable data is not parsed at each call. Different stored bytes replace the entry.
        m_lastFrameConfiguration = DecodedFrameConfiguration{*data, std::move(configuration)};
    }
    return m_lastFrameConfiguration->decoded;
}

QByteArray FrameRecipeStore::encodeFrameConfiguration(const FrameConfiguration& configuration)
{
    // Lets EncodingError through for a non-finite number; saveLastFrameConfiguration catches it.
    return json::dumpBytes(Json(configuration));
}

void FrameRecipeStore::saveLastFrameConfiguration(const FrameConfiguration& configuration)
{
    QByteArray bytes;
    try {
        // Encoding comes first, so a value that cannot be stored leaves both the cached frame and
        // the queue as they were.
        bytes = encodeFrameConfiguration(configuration);
    } catch (const json::EncodingError&) {
        return;
    }
    // What reading these bytes back gives (the encoding round-trips exactly), so that the next
    // read does not decode them again.
    FrameConfiguration normalized = configuration;
    normalized.normalizeTemplateOptions();
    m_lastFrameConfiguration = DecodedFrameConfiguration{bytes, std::move(normalized)};
    m_drafts.writeBehind(
        [&defaults = m_defaults, bytes] { setDataIfChanged(defaults, kLastFrameConfigurationKey, bytes); });
}

void FrameRecipeStore::saveLastSequenceConfiguration(const SequenceConfiguration& configuration)
{
    QByteArray bytes;
    try {
        bytes = json::dumpBytes(Json(configuration));
    } catch (const json::EncodingError&) {
        return;
    }
    // The job runs later, so it owns a copy of the bytes and refers to the defaults directly, not
    // through this store. The defaults must outlive the queued writes.
    m_drafts.writeBehind(
        [&defaults = m_defaults, bytes] { setDataIfChanged(defaults, kLastSequenceConfigurationKey, bytes); });
}

std::optional<SequenceConfiguration> FrameRecipeStore::lastSequenceConfiguration() const
{
    m_drafts.waitForWrites();
    auto document = storedDocument(m_defaults, kLastSequenceConfigurationKey);
    return document ? decodeOrNone<SequenceConfiguration>(*document) : std::nullopt;
}

std::map<QString, StudioDraft> FrameRecipeStore::loadDrafts() const
{
    std::map<QString, StudioDraft> drafts = m_drafts.loadAll();
    // Normalises the loaded copies only; nothing is written back here.
    for (auto& [id, draft] : drafts) draft.frame.normalizeTemplateOptions();
    return drafts;
}

std::optional<StudioDraft> FrameRecipeStore::studioDraft(const QUuid& photoID) const
{
    auto draft = m_drafts.draft(photoID);
    if (draft) draft->frame.normalizeTemplateOptions();
    return draft;
}

void FrameRecipeStore::saveStudioDraft(const StudioDraft& draft, const QUuid& photoID)
{
    // Passed on as given: normalising happens when a draft is read.
    m_drafts.save(draft, photoID);
}

} // namespace borealith::framemodel
