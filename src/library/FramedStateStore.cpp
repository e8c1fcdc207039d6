#include "library/FramedStateStore.h"

#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
#include "platform/json/JsonSalvage.h"
#include "platform/tasks/AwaitJob.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace borealith::library {

namespace json = platform::json;

namespace {
constexpr int kSchemaVersion = 1;
constexpr qint64 kMaxFileBytes = qint64(256) << 20;
} // namespace

FramedStateStoreError::FramedStateStoreError(Case which, std::optional<qint64> version, const char* message)
    : std::runtime_error(message),
      m_case(which),
      m_version(version)
{}

FramedStateStoreError FramedStateStoreError::unsupportedSchema(qint64 version)
{
    return {Case::unsupportedSchema, version, "unsupported receipts schema"};
}

FramedStateStoreError FramedStateStoreError::malformedSnapshot()
{
    return {Case::malformedSnapshot, std::nullopt, "malformed receipts file"};
}

FramedStateStore::FramedStateStore(std::optional<QString> filePath) : m_filePath(filePath.value_or(defaultFilePath()))
{}

FramedStateStore& FramedStateStore::shared()
{
    static FramedStateStore store;
    return store;
}

QString FramedStateStore::defaultFilePath()
{
    return platform::AppPaths::applicationSupport() + QStringLiteral("/FramedReceipts/receipts-v1.json");
}

namespace {

// The receipts of a file, and whether it read whole.
struct ReadReceipts {
    QMap<QString, FramedReceipt> table;
    bool whole = false;
};

void keep(QMap<QString, FramedReceipt>& table, const json::Json& entry)
{
    const FramedReceipt receipt = entry.get<FramedReceipt>().normalized();
    table.insert(receipt.key.receiptKey(), receipt);
}

// Each receipt that still decodes on its own: a file cut short keeps those before the cut, a
// flipped bit or a run of zeros costs only the receipts it falls into. A file of another schema
// version is no damage: it is refused, for the version that wrote it.
ReadReceipts readReceipts(const QByteArray& bytes)
{
    ReadReceipts read;
    std::optional<json::Json> document;
    try {
        document = json::parse(bytes);
    } catch (const json::Json::exception&) {}
    if (document && document->is_object() && document->contains("version")) {
        const json::Json& version = document->at("version");
        if (version.is_number_integer() && version.get<qint64>() != kSchemaVersion)
            throw FramedStateStoreError::unsupportedSchema(version.get<qint64>());
    }
    if (document && document->is_object() && document->value("version", json::Json()) == kSchemaVersion &&
        document->contains("receipts") && document->at("receipts").is_array()) {
        read.whole = true;
        for (const json::Json& entry : document->at("receipts")) {
            try {
                keep(read.table, entry);
            } catch (const std::exception&) {
                read.whole = false;
            }
        }
        return read;
    }
    // Split by the brackets, which any layout has, and at each receipt's first key as this app
    // writes them, which damage to a quote or a bracket does not mislead.
    const qsizetype list = bytes.indexOf("\"receipts\"");
    if (list >= 0) {
        for (const QByteArray& element : json::containerElements(bytes, bytes.indexOf('[', list))) {
            try {
                keep(read.table, json::parse(element));
            } catch (const std::exception&) {}
        }
    }
    static const QByteArray start = QByteArrayLiteral("{\"committedAt\":");
    for (qsizetype at = bytes.indexOf(start); at >= 0;) {
        const qsizetype next = bytes.indexOf(start, at + 1);
        QByteArray element = bytes.mid(at, next < 0 ? -1 : next - at);
        // The receipt ends at one of its last closing braces (the list's end may follow it).
        for (int attempt = 0; attempt < 3; ++attempt) {
            const qsizetype end = element.lastIndexOf('}');
            if (end < 0) break;
            element.truncate(end + 1);
            try {
                keep(read.table, json::parse(element));
                break;
            } catch (const std::exception&) {}
            element.chop(1);
        }
        at = next;
    }
    return read;
}

} // namespace

void FramedStateStore::loadIfNeededNow()
{
    if (m_didLoad) return;
    if (!QFileInfo::exists(m_filePath) && !QFileInfo(m_filePath).isSymLink()) {
        m_didLoad = true;
        return;
    }
    // Links, FIFOs, devices and folders are not read: they count as damage, as unreadable bytes do.
    const auto bytes = platform::files::readStateFile(m_filePath, kMaxFileBytes);
    ReadReceipts read = bytes ? readReceipts(*bytes) : ReadReceipts{};
    if (!read.whole) {
        // Kept aside as it was, for the user to look at; recording goes on with what was read.
        // A file that cannot be moved is never written over: every use then fails.
        const std::optional<QString> aside = platform::files::keepDamagedStateFileAside(
            platform::files::StateFile::framedRecords, m_filePath, qint64(read.table.size()));
        if (!aside) throw FramedStateStoreError::malformedSnapshot();
    }
    m_receiptsByKey = std::move(read.table);
    m_didLoad = true;
    // What was kept is written back at once, so it survives even when nothing is exported.
    if (!read.whole && !m_receiptsByKey.isEmpty()) save(m_receiptsByKey);
}

FramedStateCommitResult FramedStateStore::commitNow(const FramedReceipt& receipt)
{
    loadIfNeededNow();
    const FramedReceipt normalized = receipt.normalized();
    const QString receiptKey = normalized.key.receiptKey();
    const QString stableKey = normalized.key.stableKey();
    if (auto it = m_receiptsByKey.constFind(receiptKey); it != m_receiptsByKey.constEnd())
        return {FramedStateCommitResult::Kind::alreadyCommitted, *it};

    QMap<QString, FramedReceipt> table;
    for (auto it = m_receiptsByKey.cbegin(); it != m_receiptsByKey.cend(); ++it)
        if (it->key.stableKey() != stableKey) table.insert(it.key(), *it); // one revision per item
    table.insert(receiptKey, normalized);
    save(table);
    m_receiptsByKey = std::move(table);
    return {FramedStateCommitResult::Kind::committed, normalized};
}

std::vector<FramedReceipt> FramedStateStore::receiptsNow() const
{
    std::vector<FramedReceipt> receipts(m_receiptsByKey.cbegin(), m_receiptsByKey.cend());
    std::sort(receipts.begin(), receipts.end(),
              [](const FramedReceipt& a, const FramedReceipt& b) { return a.sortsBefore(b); });
    return receipts;
}

void FramedStateStore::save(const QMap<QString, FramedReceipt>& table) const
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        throw FramedStateFileError("cannot create the receipts folder");
    json::Json receipts = json::Json::array();
    for (const FramedReceipt& receipt : table) receipts.push_back(receipt); // QMap: receipt-key order
    const json::Json document = {{"version", kSchemaVersion}, {"receipts", std::move(receipts)}};
    QString error;
    if (!platform::files::saveStateFile(platform::files::StateFile::framedRecords, m_filePath,
                                        json::dumpBytes(document), &error))
        throw FramedStateFileError(error.toStdString());
}

QCoro::Task<void> FramedStateStore::loadIfNeeded()
{
    auto job = [this] { loadIfNeededNow(); };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<FramedStateCommitResult> FramedStateStore::commit(FramedReceipt receipt)
{
    auto job = [this, receipt] { return commitNow(receipt); };
    return platform::awaitJob(m_executor, job);
}

QCoro::Task<std::vector<FramedReceipt>> FramedStateStore::loadReceipts()
{
    auto job = [this] {
        loadIfNeededNow();
        return receiptsNow();
    };
    return platform::awaitJob(m_executor, job);
}

} // namespace borealith::library
