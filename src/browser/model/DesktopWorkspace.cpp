/*
 * Asks GIO which applications can open a file and launches one of them with it. Both lookups first
 * guess the file's content type, then query the applications registered for that type. The ids
 * they return are desktop entry ids, which openFileWithApplication takes to find the entry again.
 * GLib objects and strings are released through the deleters below, except for the application
 * list, which is freed by hand.
 */
#include "browser/model/DesktopWorkspace.h"

#include <QFile>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

namespace borealith::browser {

namespace {

template <class T>
struct GObjectDeleter {
    void operator()(T* object) const
    {
        if (object) g_object_unref(object);
    }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

struct GFreeDeleter {
    void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFreeDeleter>;

// The content type GIO assigns to the file: by name, and by its first bytes when it exists.
GText contentTypeOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Stays empty when the file cannot be opened, which leaves the guess to the name alone.
    QByteArray head;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) head = file.read(4096);
    return GText(g_content_type_guess(name.constData(), reinterpret_cast<const guchar*>(head.constData()),
                                      gsize(head.size()), nullptr));
}

// Gives a null icon when the application has none, when the theme knows none of its names, or when
// the icon is of another kind than themed or file.
QIcon iconOf(GAppInfo* application)
{
    GIcon* icon = g_app_info_get_icon(application); // owned by the app info
    if (!icon) return {};
    if (G_IS_THEMED_ICON(icon)) {
        const gchar* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        // The name array ends with a null pointer and is tried in order, so the first name the
        // current theme can supply wins.
        for (; names && *names; ++names) {
            const QIcon themed = QIcon::fromTheme(QString::fromUtf8(*names));
            if (!themed.isNull()) return themed;
        }
        return {};
    }
    if (G_IS_FILE_ICON(icon)) {
        // g_file_get_path returns a newly allocated string, or null for a file without a local
        // path, hence the owning pointer and the check.
        GText path(g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon))));
        return path ? QIcon(QString::fromUtf8(path.get())) : QIcon();
    }
    return {};
}

} // namespace

std::vector<DesktopApplication> applicationsForFile(const QString& path)
{
    std::vector<DesktopApplication> applications;
    const GText type = contentTypeOf(path);
    if (!type) return applications;
    GList* list = g_app_info_get_all_for_type(type.get());
    for (GList* item = list; item; item = item->next) {
        auto* application = G_APP_INFO(item->data);
        if (!g_app_info_should_show(application)) continue;
        const char* id = g_app_info_get_id(application);
        // GIO may have no id for an application, and without one it could not be found again for
        // launching.
        if (!id) continue;
        applications.push_back(
            {QString::fromUtf8(id), QString::fromUtf8(g_app_info_get_name(application)), iconOf(application)});
    }
    // The caller owns both the list and its elements. Skipped entries are released here too, and
    // the collected names and ids are QString copies that outlive them.
    g_list_free_full(list, g_object_unref);
    return applications;
}

std::optional<QString> defaultApplicationForFile(const QString& path)
{
    const GText type = contentTypeOf(path);
    if (!type) return std::nullopt;
    const GObjectPtr<GAppInfo> application(g_app_info_get_default_for_type(type.get(), FALSE));
    // The id is checked for null as well, so a default application without one counts as no
    // default.
    if (!application || !g_app_info_get_id(application.get())) return std::nullopt;
    return QString::fromUtf8(g_app_info_get_id(application.get()));
}

bool openFileWithApplication(const QString& path, const QString& applicationID)
{
    const GObjectPtr<GDesktopAppInfo> application(g_desktop_app_info_new(applicationID.toUtf8().constData()));
    if (!application) return false;
    const GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    // A one-element list on the stack: it borrows the file, which `file` keeps alive through the
    // launch, and must not be passed to a GList free function.
    GList files{file.get(), nullptr, nullptr};
    // GIO expands the entry's field codes into an argument vector: the path stays one argument.
    GError* error = nullptr;
    const gboolean started = g_app_info_launch(G_APP_INFO(application.get()), &files, nullptr, &error);
    // The error is set when the launch fails and belongs to the caller; the result itself comes
    // from `started`.
    if (error) g_error_free(error);
    return started;
}

} // namespace borealith::browser
