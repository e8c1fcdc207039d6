#pragma once

// Keeps the framed marks: one receipt per exported source item, in
// "FramedReceipts/receipts-v1.json" under Application Support. Loaded once, rewritten whole,
// sorted and atomically on each new receipt. A damaged file is moved aside as it was (and
// reported, StateFileSaves.h), the receipts that still read are kept and recording goes on.
// A file it must not replace (another schema version, or damage that cannot be moved aside) is
// never overwritten: every load and commit then fails, and the next use tries the file again.
// An actor.

#include "library/FramedReceipt.h"
#include "platform/tasks/SerialExecutor.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace borealith::library {

class FramedStateStoreError : public std::runtime_error {
public:
    enum class Case { unsupportedSchema, malformedSnapshot };
    static FramedStateStoreError unsupportedSchema(qint64 version);
    static FramedStateStoreError malformedSnapshot();

    Case which() const { return m_case; }
    std::optional<qint64> version() const { return m_version; }
    friend bool operator==(const FramedStateStoreError& a, const FramedStateStoreError& b)
    {
        return a.m_case == b.m_case && a.m_version == b.m_version;
    }

private:
    FramedStateStoreError(Case which, std::optional<qint64> version, const char* message);
    Case m_case;
    std::optional<qint64> m_version;
};

// A failure to create the folder or write the file.
class FramedStateFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FramedStateCommitResult {
    enum class Kind { committed, alreadyCommitted, ignored };
    Kind kind = Kind::ignored;
    std::optional<FramedReceipt> receipt;

    friend bool operator==(const FramedStateCommitResult&, const FramedStateCommitResult&) = default;
};

// What the library store shows when a framed mark could not be stored. Re-indexing cannot
// repair the receipts file, so the text promises nothing of the kind.
inline const char16_t* const kFramedStateSaveFailedMessage = u"成品已写入，但 Framed 状态保存失败。";

class FramedStateStore {
public:
    // At `filePath`, or the default location when none is given. Reads nothing yet.
    explicit FramedStateStore(std::optional<QString> filePath = std::nullopt);

    static FramedStateStore& shared();
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    // Loads the file once; throws FramedStateStoreError.
    QCoro::Task<void> loadIfNeeded();
    // Throws FramedStateStoreError from loading, FramedStateFileError from saving.
    QCoro::Task<FramedStateCommitResult> commit(FramedReceipt receipt);
    // One visit: loads when needed and returns every receipt in sortsBefore order.
    QCoro::Task<std::vector<FramedReceipt>> loadReceipts();

    // The same, on the caller's thread (the async ones run these on the executor).
    void loadIfNeededNow();
    FramedStateCommitResult commitNow(const FramedReceipt& receipt);
    std::vector<FramedReceipt> receiptsNow() const;

private:
    void save(const QMap<QString, FramedReceipt>& table) const;

    QString m_filePath;
    bool m_didLoad = false;
    QMap<QString, FramedReceipt> m_receiptsByKey; // receipt key → normalised receipt
    platform::SerialExecutor m_executor{QStringLiteral("FramedStateStore")};
};

} // namespace borealith::library
