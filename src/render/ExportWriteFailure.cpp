#include "render/ExportWriteFailure.h"

#include "l10n/AppL10n.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/statvfs.h>
#include <unistd.h>

namespace borealith::render {

namespace {

using Reason = ExportWriteFailure::Reason;

QString systemDescription(int code)
{
    char buffer[256];
    // The GNU strerror_r: thread-safe, and in the same words the failed write reported.
    return QString::fromLocal8Bit(::strerror_r(code, buffer, sizeof buffer));
}

// The reason the system's text names, when it is one of ours.
std::optional<Reason> reasonFromText(const QString& text)
{
    if (text.isEmpty()) return std::nullopt;
    static const std::pair<int, Reason> known[] = {
        {ENOSPC, Reason::noSpace},         {EDQUOT, Reason::quotaExceeded},     {EROFS, Reason::readOnlyDisk},
        {EACCES, Reason::folderNotWritable}, {EPERM, Reason::folderNotWritable}, {ETXTBSY, Reason::fileInUse},
        {EBUSY, Reason::fileInUse},        {ENOENT, Reason::folderMissing},     {ENOTDIR, Reason::folderMissing},
    };
    for (const auto& [code, reason] : known)
        if (text.contains(systemDescription(code), Qt::CaseInsensitive)) return reason;
    return std::nullopt;
}

// The reason the folder's state shows, looked at after the write failed.
std::optional<Reason> reasonFromFolder(const QString& folder, qint64 bytes)
{
    const QByteArray native = QFile::encodeName(folder);
    if (!QFileInfo(folder).isDir()) return Reason::folderMissing;
    struct statvfs disk {};
    if (::statvfs(native.constData(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return Reason::readOnlyDisk;
        if (qint64(disk.f_bavail) * qint64(disk.f_frsize) < bytes) return Reason::noSpace;
    }
    if (::access(native.constData(), W_OK) != 0) return Reason::folderNotWritable;
    return std::nullopt;
}

QString reasonKey(Reason reason)
{
    switch (reason) {
    case Reason::noSpace: return L10N_KEY("磁盘空间不足");
    case Reason::quotaExceeded: return L10N_KEY("已用完磁盘配额");
    case Reason::readOnlyDisk: return L10N_KEY("磁盘为只读");
    case Reason::folderNotWritable: return L10N_KEY("没有写入该目录的权限");
    case Reason::fileInUse: return L10N_KEY("文件正被其他程序占用");
    case Reason::folderMissing: return L10N_KEY("目录已不存在");
    case Reason::other: break;
    }
    return {};
}

} // namespace

ExportWriteFailure::ExportWriteFailure(QString fileName, Reason reason, QString systemText)
    : m_fileName(std::move(fileName)),
      m_reason(reason),
      m_systemText(std::move(systemText)),
      m_what((m_fileName + QStringLiteral(": ") + m_systemText).toUtf8())
{}

ExportWriteFailure ExportWriteFailure::classify(const QString& fileName, const QString& targetPath,
                                                const QString& systemText, qint64 bytes)
{
    const QString folder = QFileInfo(targetPath).absolutePath();
    std::optional<Reason> reason = reasonFromText(systemText);
    // A missing file is what a vanished folder looks like; anything else the text says wins.
    if (!reason || reason == Reason::folderMissing) {
        if (auto seen = reasonFromFolder(folder, bytes)) reason = seen;
    }
    // A target without a name of its own (a folder's path) is named by its whole path.
    return ExportWriteFailure(fileName.isEmpty() ? QDir::cleanPath(targetPath) : fileName,
                              reason.value_or(Reason::other), systemText);
}

QString ExportWriteFailure::message(l10n::AppLanguage language) const
{
    const QString why = m_reason == Reason::other
        ? (m_systemText.isEmpty() ? l10n::AppL10n::string(L10N_KEY("未知错误"), language) : m_systemText)
        : l10n::AppL10n::string(reasonKey(m_reason), language);
    return l10n::AppL10n::format(QStringLiteral("无法写入“%@”：%@。"), language, m_fileName, why);
}

const char* ExportWriteFailure::what() const noexcept
{
    return m_what.constData();
}

} // namespace borealith::render
