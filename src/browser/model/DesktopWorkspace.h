#pragma once

// What the browser asks of the desktop: the applications that can open a file (the desktop's own
// application list), and opening a file with one of them. Showing files in the file manager is
// ui/application/RevealInFileManager.h.
// Applications are started from their desktop entries with the file as one argument of an
// argument vector, never through a shell. Main thread.

#include <QIcon>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace borealith::browser {

struct DesktopApplication {
    QString id; // the desktop entry's id, e.g. "org.example.Viewer.desktop"
    QString name; // the name the desktop shows
    QIcon icon;
};

// The applications registered for the file's content type, recommended ones first.
std::vector<DesktopApplication> applicationsForFile(const QString& path);
// The id of the default application for the file, when there is one.
std::optional<QString> defaultApplicationForFile(const QString& path);
// Starts the application with the file; false when the application is unknown or fails to start.
bool openFileWithApplication(const QString& path, const QString& applicationID);

} // namespace borealith::browser
