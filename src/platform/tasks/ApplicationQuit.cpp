/*
 * Hands out one static token and connects it to the quit signal at most once, under a mutex so
 * that concurrent first callers cannot both connect.
 */
#include "platform/tasks/ApplicationQuit.h"

#include <QCoreApplication>

#include <mutex>

namespace borealith::platform {

CancellationToken applicationQuitToken()
{
    static const CancellationToken token;
    static std::mutex mutex;
    static bool following = false;
    std::lock_guard lock(mutex);
    // Stays false while no application object exists, so a later call tries again.
    if (!following) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            following = true;
            // Run on the application's thread, whichever thread asked first.
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { token.cancel(); });
        }
    }
    return token;
}

} // namespace borealith::platform
