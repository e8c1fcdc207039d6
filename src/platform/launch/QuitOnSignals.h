#pragma once

// Turns SIGTERM, SIGINT and SIGHUP (logout, Ctrl-C, a closed terminal) into an ordinary
// QCoreApplication::quit(), so the app quits the same way as from its menu: aboutToQuit runs
// and pending settled writes reach the disk. Call once, after the application object exists.

namespace borealith::platform {

void quitOnTerminationSignals();

} // namespace borealith::platform
