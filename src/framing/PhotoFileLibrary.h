#pragma once

// A list of photo files as a framing session's library, for exports that run without the
// library store (the performance probe, the benchmark): each file is a photo with an id of its
// own, whose metadata is read on the worker pool when the session asks for it, as the library
// store reads it. What a framed mark means is the subclass's.

#include "framing/FramingLibrary.h"

#include <QList>
#include <QStringList>

#include <map>

namespace borealith::framing {

class PhotoFileLibrary : public FramingLibrary {
public:
    explicit PhotoFileLibrary(const QStringList& paths);

    // The photos' ids, in the order of the paths.
    const QList<QUuid>& ids() const { return m_ids; }
    // The path a photo was given as.
    QString path(const QUuid& id) const { return m_paths.at(id); }

    std::optional<photo::PhotoAsset> photo(const QUuid& id) const override;
    QCoro::Task<void> loadMetadata(QUuid id) override;

private:
    QList<QUuid> m_ids;
    std::map<QUuid, QString> m_paths;
    std::map<QUuid, photo::PhotoAsset> m_photos;
};

} // namespace borealith::framing
