#pragma once

// Typed key/value settings kept in one JSON file per suite under $XDG_CONFIG_HOME/Borealith/.
// Thread-safe; every change rewrites the file atomically. A file that does not decode is
// treated as empty (and rebuilt by the next write), never a crash.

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

    // Typed reads: absent or of another kind gives none.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integerValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QStringList> stringListValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;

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

private:
    UserDefaults() = default;
    void load();
    void persistLocked();

    QString m_filePath; // empty: in memory only
    mutable std::mutex m_mutex;
    json::Json m_values = json::Json::object();
};

} // namespace borealith::platform
