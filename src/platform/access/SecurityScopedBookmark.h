#pragma once

// A bookmark of a folder the user chose: its canonical path with the device and inode it had,
// so that a folder replaced by another at the same path is noticed. Stored as opaque bytes.

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::platform {

namespace SecurityScopedBookmark {

// Empty when the place does not exist or cannot be examined.
QByteArray create(const QString& canonicalPath);

struct Resolved {
    QString path;
    // True when the bookmark should be made again: the place at the path is not the one that
    // was bookmarked (replaced, or restored from a copy).
    bool isStale = false;
};

// Absent when the bytes are no bookmark or nothing exists at the bookmarked path.
std::optional<Resolved> resolve(const QByteArray& bookmark);

} // namespace SecurityScopedBookmark

} // namespace borealith::platform
