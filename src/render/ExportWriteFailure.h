#pragma once

// Why an exported file could not be written, in words a user understands: a full disk, a folder
// that may not be written, a file another program holds, … The system's own text is kept for
// the cases without words of our own.

#include "l10n/AppLanguage.h"

#include <QString>

#include <exception>

namespace borealith::render {

class ExportWriteFailure : public std::exception {
public:
    enum class Reason { noSpace, quotaExceeded, readOnlyDisk, folderNotWritable, fileInUse, folderMissing, other };

    ExportWriteFailure(QString fileName, Reason reason, QString systemText = {});

    // The failure of writing `fileName` (`bytes` long) to `targetPath`, told from the system's
    // error text and, when that says nothing we know, from the state of the target's folder.
    static ExportWriteFailure classify(const QString& fileName, const QString& targetPath, const QString& systemText,
                                       qint64 bytes);

    const QString& fileName() const { return m_fileName; }
    Reason reason() const { return m_reason; }
    const QString& systemText() const { return m_systemText; }

    // "无法写入“name”：reason。" in `language`.
    QString message(l10n::AppLanguage language) const;
    const char* what() const noexcept override;

private:
    QString m_fileName;
    Reason m_reason;
    QString m_systemText;
    QByteArray m_what;
};

} // namespace borealith::render
