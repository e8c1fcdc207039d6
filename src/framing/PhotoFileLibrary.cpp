/*
 * Gives each path a fresh id and a bare photo record, which loadMetadata() later replaces with the
 * one read from the file. The list and both maps are filled together in the constructor, so they
 * hold the same ids.
 */
#include "framing/PhotoFileLibrary.h"

#include "library/PhotoMetadataReader.h"
#include "platform/tasks/AwaitJob.h"

#include <QFileInfo>
#include <QUrl>

namespace borealith::framing {

PhotoFileLibrary::PhotoFileLibrary(const QStringList& paths)
{
    for (const QString& path : paths) {
        photo::PhotoAsset photo;
        // A path listed twice becomes two separate photos.
        photo.id = QUuid::createUuid();
        photo.filename = QFileInfo(path).fileName();
        photo.fileURL = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        m_photos[photo.id] = photo;
        m_paths[photo.id] = path;
        m_ids.append(photo.id);
    }
}

std::optional<photo::PhotoAsset> PhotoFileLibrary::photo(const QUuid& id) const
{
    auto it = m_photos.find(id);
    return it == m_photos.end() ? std::nullopt : std::optional(it->second);
}

QCoro::Task<void> PhotoFileLibrary::loadMetadata(QUuid id)
{
    // Copied so the job needs nothing from this object; at() throws for an unknown id.
    const QString path = m_paths.at(id);
    auto read = [path] { return library::PhotoMetadataReader::readAsset(path); };
    photo::PhotoAsset photo = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), read);
    // Restores the id that the maps are keyed by.
    photo.id = id;
    m_photos[id] = photo;
}

} // namespace borealith::framing
