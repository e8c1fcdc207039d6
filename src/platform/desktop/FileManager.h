#pragma once

// Shows files in the desktop's file manager, selected in their folder: the freedesktop
// FileManager1 service over D-Bus, else the folder of the first file opened by the desktop.

#include <QList>
#include <QString>

namespace borealith::platform {

// False when neither the service nor the desktop could show them (or `paths` is empty).
bool revealInFileManager(const QList<QString>& paths);

} // namespace borealith::platform
