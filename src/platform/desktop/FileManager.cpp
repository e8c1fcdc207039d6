#include "platform/desktop/FileManager.h"

#include "platform/launch/ApplicationInstance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <gio/gio.h>

#include <memory>

namespace borealith::platform {

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object) g_object_unref(object);
    }
};
using AppInfo = std::unique_ptr<GAppInfo, GObjectUnref>;

// The application the desktop's MIME associations name for folders, passing over this app: it
// takes folders too (it imports them), and a reveal must never import what it was to show.
AppInfo folderApplication()
{
    const QByteArray ours = (ApplicationInstance::applicationID + QStringLiteral(".desktop")).toUtf8();
    const auto isOurs = [&ours](GAppInfo* application) {
        const char* id = g_app_info_get_id(application);
        return id && ours == id;
    };
    AppInfo chosen(g_app_info_get_default_for_type("inode/directory", FALSE));
    if (chosen && !isOurs(chosen.get())) return chosen;
    chosen.reset();
    GList* all = g_app_info_get_all_for_type("inode/directory");
    for (GList* item = all; item && !chosen; item = item->next) {
        auto* application = G_APP_INFO(item->data);
        if (!isOurs(application)) chosen.reset(G_APP_INFO(g_object_ref(application)));
    }
    g_list_free_full(all, g_object_unref);
    return chosen;
}

} // namespace

bool openFolderWithDefaultApplication(const QString& folder)
{
    // GIO starts the application with the folder as one argument of an argument vector and,
    // unlike a detached opener, says when there is none.
    const AppInfo application = folderApplication();
    if (!application) return false;
    GFile* file = g_file_new_for_path(QFile::encodeName(folder).constData());
    GList files{file, nullptr, nullptr};
    GError* error = nullptr;
    const gboolean opened = g_app_info_launch(application.get(), &files, nullptr, &error);
    if (error) g_error_free(error);
    g_object_unref(file);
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
