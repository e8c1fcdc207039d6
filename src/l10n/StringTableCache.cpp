/*
 * Looks up a language code's table under one mutex and, on the first request, builds it by merging
 * that code's JSON files into one hash. The result stays in the map, so later edits on disk are
 * not seen for that code. Callers share the finished table as const and can read it without the
 * lock.
 */
#include "l10n/StringTableCache.h"

#include "platform/files/FileIO.h"
#include "platform/files/ResourceLocator.h"
#include "platform/json/Json.h"

#include <QDir>

namespace borealith::l10n {

namespace {
constexpr qint64 kMaxTableBytes = 16 << 20;
}

StringTableCache::StringTableCache(QString folder) : m_folder(std::move(folder))
{}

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
    // An empty table is stored too, so a code without files is not searched for on disk again.
    m_tables.emplace(code, loaded);
    return loaded;
}

std::shared_ptr<const StringTableCache::Table> StringTableCache::load(const QString& code) const
{
    auto table = std::make_shared<Table>();
    QStringList files{m_folder + QLatin1Char('/') + code + QStringLiteral(".json")};
    const QDir moduleFolder(m_folder + QLatin1Char('/') + code);
    for (const QString& name : moduleFolder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        files.append(moduleFolder.filePath(name));
    for (const QString& file : files) mergeTable(file, *table);
    return table;
}

void StringTableCache::mergeTable(const QString& file, Table& table)
{
    const auto bytes = platform::files::readFile(file, kMaxTableBytes);
    if (!bytes) return;
    // Gathered apart from the caller's table, so an exception midway through a file leaves that
    // table untouched.
    Table entries;
    try {
        const auto document = platform::json::parse(*bytes);
        if (!document.is_object()) return;
        for (const auto& [key, value] : document.items()) {
            if (!value.is_string()) continue;
            QString translation = QString::fromStdString(value.get<std::string>());
            if (!translation.isEmpty()) entries.insert(QString::fromStdString(key), std::move(translation));
        }
    } catch (const std::exception&) {
        return; // a file that does not parse counts as absent
    }
    // Inserting a hash overwrites equal keys, so the later file wins: a key in both en.json and
    // en/x.json keeps the text from en/x.json.
    table.insert(entries);
}

} // namespace borealith::l10n
