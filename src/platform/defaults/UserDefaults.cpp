#include "platform/defaults/UserDefaults.h"

#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"

#include <cmath>

namespace borealith::platform {

namespace {
constexpr qint64 kMaxDefaultsFileBytes = 64 << 20;
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* instance = new UserDefaults(QStringLiteral("defaults"));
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
    defaults->load();
    return defaults;
}

std::unique_ptr<UserDefaults> UserDefaults::inMemory()
{
    return std::unique_ptr<UserDefaults>(new UserDefaults());
}

void UserDefaults::load()
{
    auto bytes = files::readFile(m_filePath, kMaxDefaultsFileBytes);
    if (!bytes) return;
    try {
        json::Json parsed = json::parse(*bytes);
        if (parsed.is_object()) m_values = std::move(parsed);
    } catch (const std::exception&) {
        // A file that does not decode counts as absent; the next write rebuilds it.
    }
}

void UserDefaults::persistLocked()
{
    if (m_filePath.isEmpty()) return;
    files::writeAtomically(m_filePath, json::dumpBytes(m_values, 2));
}

std::optional<json::Json> UserDefaults::object(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key.toStdString());
    if (it == m_values.end()) return std::nullopt;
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
    auto value = object(key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<qint64> UserDefaults::integerValue(const QString& key) const
{
    auto value = object(key);
    if (!value) return std::nullopt;
    if (value->is_number_integer()) return value->get<qint64>();
    if (value->is_number_float()) {
        double d = value->get<double>();
        if (std::isfinite(d) && d >= -9.2e18 && d <= 9.2e18) return qint64(d);
    }
    return std::nullopt;
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const
{
    auto value = object(key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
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

void UserDefaults::set(const QString& key, const json::Json& value)
{
    json::requireFinite(value);
    std::lock_guard lock(m_mutex);
    m_values[key.toStdString()] = value;
    persistLocked();
}

void UserDefaults::setDouble(const QString& key, double value)
{
    // A non-finite number never reaches the file: it is stored as absent.
    if (!std::isfinite(value)) {
        remove(key);
        return;
    }
    set(key, value);
}

void UserDefaults::setStringList(const QString& key, const QStringList& value)
{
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
    if (m_values.erase(key.toStdString()) > 0) persistLocked();
}

void UserDefaults::clear()
{
    std::lock_guard lock(m_mutex);
    m_values = json::Json::object();
    persistLocked();
}

} // namespace borealith::platform
