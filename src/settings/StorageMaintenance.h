#pragma once

// The library page's three maintenance actions and the confirmation each asks for before it
// runs. Their outcome is the library store's action message, which the settings window shows.

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace borealith::library {
class PhotoLibraryStore;
}

namespace borealith::settings {

enum class MaintenanceAction { rebuildCurrentDirectoryIndex, clearIndexFiles, clearThumbnailCache };

// Translation keys of the confirmation dialog.
struct MaintenanceConfirmation {
    QString title;
    QString confirmButton;
    QString message;
    bool destructive = false;
};

MaintenanceConfirmation confirmationFor(MaintenanceAction action);

// Runs the confirmed action on the store.
QCoro::Task<void> runMaintenance(MaintenanceAction action, library::PhotoLibraryStore& library);

// Every message the store can leave after a maintenance action (translation keys).
const QStringList& storageActionMessageKeys();

} // namespace borealith::settings
