#pragma once

// Typed key/value settings kept in one JSON file per suite under $XDG_CONFIG_HOME/Borealith/.
// Thread-safe; every change rewrites the file atomically on a writer thread of the suite's own
// (a caller never waits for the disk), and a write that fails is reported (StateFileSaves.h)
// while the values stay in memory for the next write. A damaged file (cut
// short, zeroed, not an object, a link, a FIFO or a folder in its place) is never a crash and
// never lost: it is moved aside, every entry that still decodes is kept, and the damage is
// recorded for the window to tell once.

#include "platform/files/BackgroundFileWriter.h"
#include "platform/json/Json.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

namespace borealith::platform {

class UserDefaults {
public:
    // The app's standard defaults: "defaults.json".
    static UserDefaults& standard();

    // A named suite in its own file "<suite>.json" (tests and "-BorealithUITestDefaultsSuite").
    explicit UserDefaults(const QString& suiteName);
    // Defaults backed by an explicit file path.
    static std::unique_ptr<UserDefaults> atPath(const QString& filePath);
    // Defaults kept in memory only (UI-test runs with persistence off).
    static std::unique_ptr<UserDefaults> inMemory();

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The raw stored value, when present.
    std::optional<json::Json> object(const QString& key) const;
    bool contains(const QString& key) const;
    // Every stored key, in sorted order.
    QStringList keys() const;

    // Typed reads: absent, of another kind or beyond any setting's range (a number past 2^53) gives
    // none, so the caller's default applies; the other keys are unaffected.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integerValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QStringList> stringListValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;
    // Reads of one field of a stored object ({"width": 1200, …}), as tolerant as the reads above.
    std::optional<qint64> integerField(const QString& key, const char* field) const;
    std::optional<bool> boolField(const QString& key, const char* field) const;

    void set(const QString& key, const json::Json& value);
    void setBool(const QString& key, bool value) { set(key, value); }
    void setInteger(const QString& key, qint64 value) { set(key, value); }
    void setDouble(const QString& key, double value);
    void setString(const QString& key, const QString& value) { set(key, value.toStdString()); }
    void setStringList(const QString& key, const QStringList& value);
    void setData(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    // Removes every key (the suite's file then holds an empty object).
    void clear();

    QString filePath() const { return m_filePath; }

    // Blocks until every change made so far is written to the file. The standard defaults are
    // waited for when the process exits; other suites when they are destroyed.
    void waitForWrites();

    // Which changes reached the file. Each change gets the next number (`changed`); a write holds
    // every change up to its number: `written` is that of the last write that worked, `failed`
    // that of a later one that failed (0 when none has since), with its system error number.
    // Defaults kept in memory count every change as written.
    struct WriteState {
        quint64 changed = 0;
        quint64 written = 0;
        quint64 failed = 0;
        int error = 0;
    };
    WriteState writeState() const;

    // The file found damaged when these defaults were read: where it was moved (nothing when it
    // could not be moved) and how many of its settings were kept.
    struct DamagedFile {
        std::optional<QString> keptAsidePath;
        int keptSettings = 0;
    };
    // The damage once: a second call gives nothing, so it is told once.
    std::optional<DamagedFile> takeDamagedFile();

private:
    UserDefaults() = default;
    void load();
    void persistLocked();
    void writeNewest();

    QString m_filePath; // empty: in memory only
    mutable std::mutex m_mutex;
    json::Json m_values = json::Json::object();
    WriteState m_writeState;
    std::optional<DamagedFile> m_damagedFile;
    // Last, so it is the first to go: its final write still reads the values above.
    std::unique_ptr<files::BackgroundFileWriter> m_writer;
};

} // namespace borealith::platform
