#include "framemodel/StudioDraftStore.h"

#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
#include "platform/json/Json.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace borealith::framemodel {

using platform::json::Json;
namespace json = platform::json;

namespace {

// A draft file is a few kilobytes; anything far larger is not one of ours.
constexpr qint64 kMaximumDraftFileBytes = qint64(16) << 20;

// A stored draft's date; one without a readable date counts as oldest.
double storedUpdatedAt(const Json& raw)
{
    auto it = raw.is_object() ? raw.find("updatedAt") : raw.end();
    return it != raw.end() && it->is_number() ? it->get<double>() : -std::numeric_limits<double>::infinity();
}

double storedUpdatedAt(const QByteArray& bytes)
{
    try {
        return storedUpdatedAt(json::parse(bytes));
    } catch (const Json::exception&) {
        return -std::numeric_limits<double>::infinity();
    }
}

QString draftFileName(const QUuid& photoID)
{
    return json::uuidString(photoID) + QStringLiteral(".json");
}

// The drafts older versions kept in user defaults, by photo id (ids that are no UUID are left out:
// they cannot have come from this app and must not become file names).
std::map<QUuid, QByteArray> legacyDrafts(const platform::UserDefaults& defaults)
{
    std::map<QUuid, QByteArray> drafts;
    const auto data = defaults.dataValue(StudioDraftStore::kLegacyDraftsKey);
    if (!data) return drafts;
    try {
        const Json map = json::parse(*data);
        if (!map.is_object()) return drafts;
        for (const auto& [key, value] : map.items()) {
            const auto id = json::uuidFromString(QString::fromStdString(key));
            if (id && json::uuidString(*id) == QString::fromStdString(key)) drafts[*id] = json::dumpBytes(value);
        }
    } catch (const std::exception&) {
        // Unreadable: nothing to carry over.
    }
    return drafts;
}

// Moves the legacy drafts into `folder` (a file already there is newer and stays) and removes
// the key once every draft is written; a failed write leaves the key for the next start.
void carryOverToFolder(platform::UserDefaults& defaults, const QString& folder)
{
    if (!defaults.contains(StudioDraftStore::kLegacyDraftsKey)) return;
    for (const auto& [id, bytes] : legacyDrafts(defaults)) {
        const QString path = QDir(folder).filePath(draftFileName(id));
        if (QFileInfo::exists(path)) continue;
        if (!platform::files::saveStateFile(platform::files::StateFile::drafts, path, bytes)) return;
    }
    defaults.remove(StudioDraftStore::kLegacyDraftsKey);
}

// Whether a draft file's bytes are no draft at all: not JSON, or JSON of other shapes or types.
// A draft that names a value this version does not know (a preset a newer one added) is no
// damage: it stays as stored for the version that wrote it.
bool isDamagedDraft(const QByteArray& bytes)
{
    try {
        (void)json::parse(bytes).get<StudioDraft>();
        return false;
    } catch (const Json::other_error&) {
        return false;
    } catch (const Json::exception&) {
        return true;
    }
}

// Reads every draft of the folder. A file by a draft's name that is no draft (cut short, not
// JSON, of other types, or a link, FIFO or folder in its place) is moved aside as it was, and
// all of them are told at once.
void scanFolder(const QString& folder, std::map<QUuid, QByteArray>& found)
{
    const QDir dir(folder);
    platform::files::DamagedStateFile damaged{platform::files::StateFile::drafts, folder, std::nullopt, 0, 0};
    bool everyOneMoved = true;
    const auto entries = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, entries)) {
        const auto id = json::uuidFromString(QFileInfo(name).completeBaseName());
        if (!id || draftFileName(*id) != name) continue;
        const QString path = dir.filePath(name);
        auto bytes = platform::files::readStateFile(path, kMaximumDraftFileBytes);
        if (bytes && !isDamagedDraft(*bytes)) {
            found[*id] = std::move(*bytes);
            continue;
        }
        // One that cannot be moved is told as such, whatever became of the others.
        const auto aside = platform::files::moveDamagedStateFileAside(path);
        if (++damaged.damagedFiles == 1) damaged.keptAsidePath = aside;
        if (!aside) everyOneMoved = false;
    }
    if (damaged.damagedFiles == 0) return;
    if (!everyOneMoved) damaged.keptAsidePath.reset();
    damaged.keptEntries = qint64(found.size());
    platform::files::StateFileSaveReports::shared().reportDamage(damaged);
}

} // namespace

QString StudioDraftStore::folderFor(const platform::UserDefaults& defaults)
{
    const QString file = defaults.filePath();
    if (file.isEmpty()) return {};
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".drafts"));
}

StudioDraftStore::StudioDraftStore(platform::UserDefaults& defaults, QString folder)
    : m_defaults(defaults),
      m_folder(std::move(folder))
{
    if (m_folder.isEmpty()) return;
    m_writer = std::make_unique<platform::SerialExecutor>(QStringLiteral("StudioDraftStore"));
    // The carry-over and the scan run on the strand while the app starts; the first read waits.
    // Each draft's date is read there too: parsing every draft is too slow for the first framing.
    auto scanned = std::make_shared<Index>();
    m_scanned = scanned;
    m_writer->post([&defaults, folder = m_folder, scanned] {
        carryOverToFolder(defaults, folder);
        std::map<QUuid, QByteArray> files;
        scanFolder(folder, files);
        *scanned = indexOf(std::move(files));
    });
    if (auto* app = QCoreApplication::instance()) {
        m_quitWatcher = std::make_unique<QObject>();
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_quitWatcher.get(), [this] { waitForWrites(); });
    }
}

StudioDraftStore::~StudioDraftStore() = default;

void StudioDraftStore::ensureLoaded() const
{
    if (m_index) return;
    if (m_writer) {
        m_writer->waitForIdle();
        m_index = std::move(*m_scanned);
        m_scanned.reset();
    } else {
        m_index = indexOf(legacyDrafts(m_defaults));
        m_defaults.remove(kLegacyDraftsKey);
    }
}

StudioDraftStore::Index StudioDraftStore::indexOf(std::map<QUuid, QByteArray> files)
{
    Index index;
    for (auto& [id, bytes] : files) index[id] = Entry{storedUpdatedAt(bytes), std::move(bytes)};
    return index;
}

std::optional<StudioDraft> StudioDraftStore::draft(const QUuid& photoID) const
{
    ensureLoaded();
    auto it = m_index->find(photoID);
    if (it == m_index->end()) return std::nullopt;
    try {
        return json::parse(it->second.bytes).get<StudioDraft>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::map<QString, StudioDraft> StudioDraftStore::loadAll() const
{
    ensureLoaded();
    std::map<QString, StudioDraft> drafts;
    for (const auto& [id, entry] : *m_index)
        if (auto draft = this->draft(id)) drafts.emplace(json::uuidString(id), std::move(*draft));
    return drafts;
}

void StudioDraftStore::save(const StudioDraft& draft, const QUuid& photoID)
{
    QByteArray bytes;
    try {
        bytes = json::dumpBytes(Json(draft));
    } catch (const json::EncodingError&) {
        return; // a non-finite number is never stored
    }
    ensureLoaded();
    (*m_index)[photoID] = Entry{draft.updatedAt.secondsSinceReferenceDate, bytes};
    if (m_writer) {
        m_writer->post([path = QDir(m_folder).filePath(draftFileName(photoID)), bytes] {
            platform::files::saveStateFile(platform::files::StateFile::drafts, path, bytes);
        });
    }
    dropOldest();
}

void StudioDraftStore::dropOldest()
{
    while (m_index->size() > std::size_t(kMaximumDrafts)) {
        auto oldest = std::min_element(m_index->begin(), m_index->end(), [](const auto& a, const auto& b) {
            return a.second.updatedAt < b.second.updatedAt;
        });
        if (m_writer)
            m_writer->post([path = QDir(m_folder).filePath(draftFileName(oldest->first))] { QFile::remove(path); });
        m_index->erase(oldest);
    }
}

void StudioDraftStore::writeBehind(std::function<void()> write)
{
    if (m_writer)
        m_writer->post(std::move(write));
    else
        write();
}

void StudioDraftStore::waitForWrites() const
{
    if (m_writer) m_writer->waitForIdle();
}

} // namespace borealith::framemodel
