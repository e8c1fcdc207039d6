#pragma once

// Brings a window of the running app to the front for a later launch, with the permission the
// desktop gave that launch: desktops keep windows from taking the front on their own, and let
// one do so for the launch the user just started.
// - Wayland: the launch's activation token goes with the activation request (Qt's Wayland shell
//   reads it from XDG_ACTIVATION_TOKEN).
// - X11: the window is activated with the time stamp of the launch's startup id, which the
//   window manager's focus-stealing prevention weighs, and that startup is marked complete (the
//   launch itself ends without a window, so the busy pointer it started would otherwise stay).
//
//   ui::activateForLaunch(window, request.activationToken, request.startupID);

#include <QString>

class QWidget;

namespace borealith::ui {

void activateForLaunch(QWidget* window, const QString& activationToken, const QString& startupID);

// The time stamp of an X11 startup id ("…_TIME12345"), 0 when it carries none.
quint32 startupTime(const QString& startupID);

} // namespace borealith::ui
