#include "render/SavedExportWriter.h"

#include "platform/files/FileIO.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <sys/stat.h>

namespace borealith::render {

namespace {
constexpr const char* kRefusal = "不能用导出副本覆盖原始照片。";

std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return std::make_pair(info.st_dev, info.st_ino);
}
} // namespace

QString SaveTargetIsSourceError::message() const
{
    return QString::fromUtf8(kRefusal);
}

const char* SaveTargetIsSourceError::what() const noexcept
{
    return kRefusal;
}

bool isSourcePhoto(const QString& target, const QList<QString>& sourcePaths)
{
    const auto targetIdentity = fileIdentity(target);
    const QString targetPath = QFileInfo(target).absoluteFilePath();
    for (const QString& source : sourcePaths) {
        if (source.isEmpty()) continue;
        if (QFileInfo(source).absoluteFilePath() == targetPath) return true;
        if (targetIdentity && fileIdentity(source) == targetIdentity) return true;
    }
    return false;
}

void writeSavedExport(const RenderedExport& output, const QString& target, const QList<QString>& sourcePaths)
{
    if (isSourcePhoto(target, sourcePaths)) throw SaveTargetIsSourceError();
    QString error;
    if (!platform::files::writeAtomically(target, output.data, &error)) throw std::runtime_error(error.toStdString());
}

} // namespace borealith::render
