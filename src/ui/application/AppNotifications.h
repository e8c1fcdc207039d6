#pragma once

// Process-wide announcements between parts of the app that do not know each other, delivered
// on the main thread:
//
// - memoryPressure(): the system is short of memory; whoever holds images it can rebuild drops
//   them (the browser's tile renderers drop tiles outside their visible area). Sent by the
//   window shell's memory-pressure broadcaster.
// - perfProbeDisplayModeRequested(mode): the performance probe asks the main window for a
//   display mode ("grid", "canvas" or "infinity"; anything else is ignored by the window).
//
//   connect(&AppNotifications::shared(), &AppNotifications::memoryPressure, this, &TileHost::purge);

#include <QObject>
#include <QString>

namespace borealith::ui {

class AppNotifications : public QObject {
    Q_OBJECT
public:
    static AppNotifications& shared();

Q_SIGNALS:
    void memoryPressure();
    void perfProbeDisplayModeRequested(const QString& mode);

private:
    AppNotifications() = default;
};

} // namespace borealith::ui
