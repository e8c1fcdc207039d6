#pragma once

// The translation tables, loaded once per language code and kept for the life of the process.
// A table is resources/strings/<code>.json together with every resources/strings/<code>/*.json
// (one file per part of the app, read in name order): JSON objects from Simplified-Chinese
// source text to translation. A missing or unreadable file adds nothing (so its lookups fall
// back); an entry whose value is not a non-empty text is skipped (that entry falls back).
// Thread-safe: two threads asking for a new code at once load it once.

#include <QHash>
#include <QString>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace borealith::l10n {

class StringTableCache {
public:
    using Table = QHash<QString, QString>;

    // Tables read from `folder` (the app's resources/strings by default).
    explicit StringTableCache(QString folder);

    // The cache that AppL10n uses.
    static StringTableCache& shared();

    // The table for a language code; never null.
    std::shared_ptr<const Table> table(const QString& code);

    // How many tables were read from disk (each code at most once).
    int loadCount() const { return m_loadCount.load(); }
    QString folder() const { return m_folder; }

private:
    std::shared_ptr<const Table> load(const QString& code) const;
    static void mergeTable(const QString& file, Table& table);

    QString m_folder;
    std::mutex m_mutex;
    std::map<QString, std::shared_ptr<const Table>> m_tables;
    std::atomic<int> m_loadCount{0};
};

} // namespace borealith::l10n
