#include "platform/desktop/FileManager.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <gio/gio.h>

namespace borealith::platform {

bool openFolderWithDefaultApplication(const QString& folder)
{
    // GIO finds the application the desktop's MIME associations name for folders and starts it
    // with the folder as one argument; unlike a detached opener it says when there is none.
    const QByteArray uri = QUrl::fromLocalFile(folder).toEncoded();
    GError* error = nullptr;
    const gboolean opened = g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error);
    if (error) g_error_free(error);
    return opened;
}

void revealInFileManager(const QList<QString>& paths, std::function<void(bool shown)> done, RevealServices services)
{
    const auto report = [done](bool shown) {
        if (done) done(shown);
    };
    if (paths.isEmpty()) return report(false);
    QStringList uris;
    for (const QString& path : paths) uris << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(services.bus.asyncCall(call));
    const QString folder = QFileInfo(paths.first()).absolutePath();
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder, report, openFolder = std::move(services.openFolder)](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         if (!answered->isError()) return report(true);
                         // No file manager service on the bus: open the folder itself.
                         report(openFolder && openFolder(folder));
                     });
}

} // namespace borealith::platform
