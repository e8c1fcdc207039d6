#include "library/FramedStateStore.h"

#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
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

void FramedStateStore::loadIfNeededNow()
{
    if (m_didLoad) return;
    if (!QFileInfo::exists(m_filePath) && !QFileInfo(m_filePath).isSymLink()) {
        m_didLoad = true;
        return;
    }
    const auto bytes = platform::files::readStateFile(m_filePath, kMaxFileBytes);
    if (!bytes) throw FramedStateStoreError::malformedSnapshot();
    QMap<QString, FramedReceipt> table;
    try {
        const json::Json document = json::parse(*bytes);
        const qint64 version = json::getRequired<qint64>(document, "version");
        if (version != kSchemaVersion) throw FramedStateStoreError::unsupportedSchema(version);
        for (const json::Json& entry : document.at("receipts")) {
            const FramedReceipt receipt = entry.get<FramedReceipt>().normalized();
            table.insert(receipt.key.receiptKey(), receipt);
        }
    } catch (const json::Json::exception&) {
        throw FramedStateStoreError::malformedSnapshot();
    }
    m_receiptsByKey = std::move(table);
    m_didLoad = true;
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
    if (!platform::files::saveStateFile(platform::files::StateFile::framedRecords, m_filePath, json::dumpBytes(document),
                                        &error))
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
