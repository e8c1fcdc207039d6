/*
 * Reads one JSON string table per code from a folder and keeps it for later calls. table() looks
 * in the shared map under the mutex and calls load() only on a miss. load() never returns null: a
 * file that cannot be read or parsed gives an empty table.
 */
#include "app/StringTableCache.h"

#include "platform/files/FileIO.h"
#include "platform/files/ResourceLocator.h"
#include "platform/json/Json.h"

namespace borealith::app {

namespace {
// 16 × 1,048,576 = 16,777,216 bytes, the limit handed to readFile.
constexpr qint64 kMaxTableBytes = 16 << 20;
}

StringTableCache::StringTableCache(QString folder)
    : m_folder(std::move(folder))
{
}

StringTableCache& StringTableCache::shared()
{
    static StringTableCache cache(platform::ResourceLocator::path(QStringLiteral("strings")));
    return cache;
}

std::shared_ptr<const StringTableCache::Table> StringTableCache::table(const QString& code)
{
    // The lock is held while loading, so a code is read once even when asked for concurrently.
    std::lock_guard lock(m_mutex);
    auto found = m_tables.find(code);
    if (found != m_tables.end()) return found->second;
    auto loaded = load(code);
    ++m_loadCount;
    // Empty tables are kept too, so a code whose file could not be read is not tried again by this
    // cache.
    m_tables.emplace(code, loaded);
    return loaded;
}

std::shared_ptr<const StringTableCache::Table> StringTableCache::load(const QString& code) const
{
    auto table = std::make_shared<Table>();
    const auto bytes = platform::files::readFile(m_folder + QLatin1Char('/') + code + QStringLiteral(".json"), kMaxTableBytes);
    if (!bytes) return table;
    try {
        const auto document = platform::json::parse(*bytes);
        if (!document.is_object()) return table;
        for (const auto& [key, value] : document.items()) {
            if (!value.is_string()) continue;
            QString translation = QString::fromStdString(value.get<std::string>());
            // An empty translation is left out, so its key looks the same as one the file lacks.
            if (!translation.isEmpty()) table->insert(QString::fromStdString(key), std::move(translation));
        }
    } catch (const std::exception&) {
        table->clear(); // a table that does not parse counts as absent
    }
    return table;
}

} // namespace borealith::app
