#pragma once

// The files of a share: each share gets a fresh folder inside the user's private (0700)
// temporary folder, written without replacing anything and removed when the share ends.
// Folders left behind for more than a day are removed by the next share.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/SerialExecutor.h"
#include "render/RenderedExport.h"
#include "render/SharePresenter.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace borealith::render {

class ShareFileWriter {
public:
    static constexpr qint64 kStaleDirectoryAgeSeconds = 86400;

    // `root`: the folder holding the session folders (default: "BorealithShare" in the private
    // temporary folder). `now`: the wall clock used for the stale-folder cutoff.
    explicit ShareFileWriter(QString root = {}, std::function<QDateTime()> now = {});

    static ShareFileWriter& shared();

    // A new, empty session folder (after removing stale ones); throws std::runtime_error.
    QString makeSessionDirectory();
    // The first free name for `filename` in `folder` (the batch writer's rule).
    QString uniqueFilePath(const QString& filename, const QString& folder) const;
    // Writes under the first free name, taking the next one on a clash; returns the path.
    QString writeFile(const QString& filename, const QString& folder, const QByteArray& bytes) const;
    // Removes a session folder with its contents, never following a symbolic link and never
    // touching anything outside the share root. Failures are ignored.
    void removeSessionDirectory(const QString& folder);

    // On the writer's strand: a session folder holding every export (checking `token` before
    // each file), as the payload to present. A cancelled or failed preparation removes the
    // folder and rethrows.
    QCoro::Task<SharePayload> prepareShare(QList<RenderedExport> exports, platform::CancellationToken token = {});

    QString root() const { return m_root; }
    // The strand the share's file work runs on; callers post to it.
    platform::SerialExecutor& executor() { return m_executor; }

private:
    void purgeStaleSessions();

    QString m_root;
    std::function<QDateTime()> m_now;
    platform::SerialExecutor m_executor{QStringLiteral("ShareFileWriter")};
};

// Removes `name` inside the open folder `parentFd` and, for a folder, everything below it;
// symbolic links are removed as links, never followed. Returns false when anything remained.
bool removeTreeAt(int parentFd, const char* name);

} // namespace borealith::render
