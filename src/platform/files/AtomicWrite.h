#pragma once

// The one way the app replaces a file it owns. The new content goes to a temporary file in the
// same folder; only when every byte is written and synced to the disk is it renamed over the old
// file, and the folder is synced so the rename survives a power cut. A full disk, a failing
// write or a failing sync leave the old file whole and are reported. A symbolic link at the
// path is replaced by the file itself: its target is never written.

#include <QByteArray>
#include <QString>

namespace borealith::platform::files {

struct AtomicWriteResult {
    // The system's error number (ENOSPC for a full disk), 0 on success.
    int error = 0;
    explicit operator bool() const { return error == 0; }
    // The error in words, for a developer's message.
    QString message() const;
};

// Whether the write waits for the disk. Files the app can make again (thumbnails, previews) skip
// the syncs, so writing thousands stays fast: after a power cut such a file may be missing or
// empty, and its reader makes it again.
enum class Durability { synced, regenerable };

// Replaces `path` with `bytes`, creating the parent folder when missing.
AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes,
                                      Durability durability = Durability::synced);

} // namespace borealith::platform::files
