#pragma once

// Sizes and names every main window shares.
//
//   window->resize(defaultMainWindowSize(screen->availableGeometry().size()).toSize());

#include <QSize>
#include <QSizeF>
#include <QString>

namespace borealith::ui {

// The main window's identifier: its object name and its desktop application id.
inline const QString mainWindowSceneID = QStringLiteral("borealith-main");

// The least size of the main window's content, and of the window once its shell is dressed.
inline constexpr QSize minimumMainContentSize{1040, 608};
inline constexpr QSize minimumMainWindowSize{1040, 660};

// The size of a new main window on a screen whose free area (without panels and docks) is
// `available`: 0.62 of its width within 1200…1600 and 0.78 of its height within 760…1040,
// never larger than the area itself.
QSizeF defaultMainWindowSize(QSizeF available);

// Where file dialogs open: the desktop's Pictures folder, else the home folder (never the folder
// the program happened to start in).
QString picturesFolder();

} // namespace borealith::ui
