#pragma once

// Shows files in the desktop's file manager, selected in their folder: the freedesktop
// FileManager1 service over the session bus, else the folder of the first file opened with the
// desktop's application for folders. Asked without waiting, so a file manager that is slow to
// start never holds a window up; `done` hears on the main thread whether either showed them.
//
//   revealInFileManager(paths, [](bool shown) { if (!shown) tellTheUser(); });

#include <QDBusConnection>
#include <QList>
#include <QString>

#include <functional>

namespace borealith::platform {

// Opens `folder` with the desktop's default application for folders (its file manager); false
// when the desktop names none or it could not be started. Never through a shell.
bool openFolderWithDefaultApplication(const QString& folder);

// What the reveal asks of the desktop; tests give a bus and an opener of their own.
struct RevealServices {
    QDBusConnection bus = QDBusConnection::sessionBus();
    std::function<bool(const QString& folder)> openFolder = openFolderWithDefaultApplication;
};

// False through `done` when neither the service nor the folder's application showed them (or
// `paths` is empty).
void revealInFileManager(const QList<QString>& paths, std::function<void(bool shown)> done = {},
                         RevealServices services = {});

} // namespace borealith::platform
