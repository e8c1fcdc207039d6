/*
 * Holds a suite's settings as one JSON object in memory and mirrors it to a file. Reads copy a
 * value out under the mutex and check its type; changes edit the object under the same mutex, take
 * the next change number and wake the writer thread. That thread calls back into `writeNewest`,
 * which takes the text under the lock but saves it without. Loading starts the writer first, then
 * reads the file and treats anything less than a complete, uncut object as damage.
 */
#include "platform/defaults/UserDefaults.h"

#include "platform/defaults/DefaultsSalvage.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>

namespace borealith::platform {

namespace {
constexpr qint64 kMaxDefaultsFileBytes = 64 << 20;
// No setting comes near this; a larger number is damage, not a value (and doubles stop holding
// whole numbers exactly here).
constexpr double kLargestSettingNumber = 9007199254740992.0; // 2^53

// A whole number within a setting's range; fractions are cut off, as settings always read them.
std::optional<qint64> wholeNumber(const json::Json& value)
{
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > kLargestSettingNumber) return std::nullopt;
    // Stored integers skip the double, while 2.7 gives 2 and -2.7 gives -2. The range check has to
    // come first, since casting a double that qint64 cannot hold is undefined.
    if (value.is_number_integer()) return value.get<qint64>();
    return qint64(number);
}

// The result points into `stored`, so the caller must keep that copy in a local variable for as
// long as it uses the field.
const json::Json* fieldOf(const std::optional<json::Json>& stored, const char* field)
{
    if (!stored || !stored->is_object()) return nullptr;
    const auto found = stored->find(field);
    return found == stored->end() ? nullptr : &*found;
}

bool isPresent(const QString& path)
{
    // lstat does not follow links, so a dangling link counts as present and is handled as damage
    // rather than as a first start without a file.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}
} // namespace

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* instance = [] {
        auto* defaults = new UserDefaults(QStringLiteral("defaults"));
        // Never destroyed (it is read until the very end), so its last changes are waited for here.
        std::atexit([] { standard().waitForWrites(); });
        return defaults;
    }();
    return *instance;
}

UserDefaults::UserDefaults(const QString& suiteName)
    : m_filePath(AppPaths::configuration() + QLatin1Char('/') + suiteName + QStringLiteral(".json"))
{
    load();
}

std::unique_ptr<UserDefaults> UserDefaults::atPath(const QString& filePath)
{
    std::unique_ptr<UserDefaults> defaults(new UserDefaults());
    defaults->m_filePath = filePath;
    // Must follow the path assignment: loading reads `m_filePath`, and the writer saves to it.
    defaults->load();
    return defaults;
}

std::unique_ptr<UserDefaults> UserDefaults::inMemory()
{
    // Without `load` there is no writer and the path stays empty, which is how the other methods
    // recognise defaults kept in memory.
    return std::unique_ptr<UserDefaults>(new UserDefaults());
}

void UserDefaults::load()
{
    m_writer = std::make_unique<files::BackgroundFileWriter>([this] { writeNewest(); });
    if (!isPresent(m_filePath)) return;
    // Links, FIFOs, devices and folders are not read (a FIFO would block the start for ever).
    // A file past any settings file's size is salvaged from its start, as one cut short is.
    auto head = files::readStateFileHead(m_filePath, kMaxDefaultsFileBytes);
    if (head && head->cut) {
        // Zeros past the last setting (a file extended and never written) hold nothing to read.
        qsizetype used = head->bytes.size();
        while (used > 0 && head->bytes[used - 1] == '\0') --used;
        head->bytes.truncate(used);
    }
    // When the head could not be read, `whole` stays false, so the file goes down the damage path
    // with no settings kept.
    SalvagedDefaults salvaged = head ? salvageDefaults(head->bytes) : SalvagedDefaults{};
    m_values = std::move(salvaged.values);
    // A cut file counts as damaged even if the part that was read decodes whole, for example a
    // complete object followed by zeros past the size limit.
    if (salvaged.whole && !head->cut) return;

    // Kept as it was for the user to look at; the settings still read are written back at once,
    // so they survive even when nothing changes before the app quits.
    m_damagedFile =
        DamagedFile{files::keepDamagedStateFileAside(files::StateFile::settings, m_filePath, qint64(m_values.size())),
                    int(m_values.size())};
    // Comes after the move, because this write puts a new file at the same path. The mutex is not
    // needed yet: nobody else has this object, and the writer sleeps until the request made here.
    // With nothing salvaged, no file is written until the first change.
    if (!m_values.empty()) persistLocked();
}

std::optional<UserDefaults::DamagedFile> UserDefaults::takeDamagedFile()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_damagedFile, std::nullopt);
}

// Callers hold `m_mutex`, so the change and its number belong together; `load` is the exception.
// Without a writer only the number moves.
void UserDefaults::persistLocked()
{
    ++m_writeState.changed;
    if (m_writer) m_writer->requestWrite();
}

void UserDefaults::writeNewest()
{
    QByteArray bytes;
    quint64 held = 0;
    {
        // Text and change number are taken under one lock so they match. If change 6 arrives while
        // the text of change 5 is being saved, `written` becomes 5 and the request made by change
        // 6 brings another write.
        std::lock_guard lock(m_mutex);
        bytes = json::dumpBytes(m_values, 2);
        held = m_writeState.changed;
    }
    const int error = files::saveStateFileTelling(files::StateFile::settings, m_filePath, bytes).error;
    std::lock_guard lock(m_mutex);
    if (error == 0) {
        m_writeState.written = std::max(m_writeState.written, held);
        if (m_writeState.failed <= held) m_writeState.failed = m_writeState.error = 0;
    } else {
        m_writeState.failed = std::max(m_writeState.failed, held);
        m_writeState.error = error;
    }
}

UserDefaults::WriteState UserDefaults::writeState() const
{
    std::lock_guard lock(m_mutex);
    // Nothing is ever written here, so the change count doubles as the written count.
    if (m_filePath.isEmpty()) return {m_writeState.changed, m_writeState.changed, 0, 0};
    return m_writeState;
}

// Do not call this with `m_mutex` held: the writer needs it to finish. A failed write also ends
// the wait, so `writeState` has to tell whether the changes reached the file.
void UserDefaults::waitForWrites()
{
    if (m_writer) m_writer->waitForWrites();
}

std::optional<json::Json> UserDefaults::object(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key.toStdString());
    if (it == m_values.end()) return std::nullopt;
    // Returns a copy, which stays valid after the lock is released and other threads change the
    // settings.
    return *it;
}

bool UserDefaults::contains(const QString& key) const
{
    return object(key).has_value();
}

QStringList UserDefaults::keys() const
{
    std::lock_guard lock(m_mutex);
    QStringList keys;
    for (const auto& [key, value] : m_values.items()) keys << QString::fromStdString(key);
    return keys;
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const
{
    const auto value = object(key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<qint64> UserDefaults::integerValue(const QString& key) const
{
    const auto value = object(key);
    return value ? wholeNumber(*value) : std::nullopt;
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const
{
    auto value = object(key);
    if (!value || !value->is_number()) return std::nullopt;
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::abs(number) > kLargestSettingNumber) return std::nullopt;
    return number;
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const
{
    auto value = object(key);
    if (!value || !value->is_string()) return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

std::optional<QStringList> UserDefaults::stringListValue(const QString& key) const
{
    auto value = object(key);
    if (!value || !value->is_array()) return std::nullopt;
    QStringList list;
    for (const auto& item : *value) {
        // One item of another kind rejects the list: ["a", 3] gives none, not ["a"].
        if (!item.is_string()) return std::nullopt;
        list.append(QString::fromStdString(item.get<std::string>()));
    }
    return list;
}

std::optional<QByteArray> UserDefaults::dataValue(const QString& key) const
{
    auto value = object(key);
    if (!value || !value->is_string()) return std::nullopt;
    try {
        return value->get<QByteArray>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<qint64> UserDefaults::integerField(const QString& key, const char* field) const
{
    const auto stored = object(key);
    const json::Json* value = fieldOf(stored, field);
    return value ? wholeNumber(*value) : std::nullopt;
}

std::optional<bool> UserDefaults::boolField(const QString& key, const char* field) const
{
    const auto stored = object(key);
    const json::Json* value = fieldOf(stored, field);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

void UserDefaults::set(const QString& key, const json::Json& value)
{
    json::requireFinite(value);
    std::lock_guard lock(m_mutex);
    // Setting an equal value again still counts as a change and requests a write.
    m_values[key.toStdString()] = value;
    persistLocked();
}

void UserDefaults::setDouble(const QString& key, double value)
{
    // A non-finite number never reaches the file: it is stored as absent.
    if (!std::isfinite(value)) {
        // `remove` and `set` lock the mutex themselves, and it is not recursive, so this method
        // must not hold it.
        remove(key);
        return;
    }
    set(key, value);
}

void UserDefaults::setStringList(const QString& key, const QStringList& value)
{
    // An empty list is stored as [], which reads back as an empty list and not as absent.
    json::Json array = json::Json::array();
    for (const auto& item : value) array.push_back(item.toStdString());
    set(key, array);
}

void UserDefaults::setData(const QString& key, const QByteArray& value)
{
    set(key, json::Json(value));
}

void UserDefaults::remove(const QString& key)
{
    std::lock_guard lock(m_mutex);
    // Removing an absent key changes nothing, so it takes no number and causes no write.
    if (m_values.erase(key.toStdString()) > 0) persistLocked();
}

void UserDefaults::clear()
{
    std::lock_guard lock(m_mutex);
    m_values = json::Json::object();
    persistLocked();
}

} // namespace borealith::platform
