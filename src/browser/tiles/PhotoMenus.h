#pragma once

// What the browsers' photo menus need of the browser side. The menus themselves are the
// window's commands (the shell declares them and builds each menu from them); a browser only says
// which photos a right click means, and serves the commands that reach into it: the applications
// that can open a file and the reload of a thumbnail that failed. Main thread only.

#include "browser/tiles/BrowserActions.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QUuid>

#include <vector>

namespace borealith::browser {

class TileHost;
class TileLayer;

// The photos a context menu on `clicked` acts on: the selection when it holds two or more known
// photos and the clicked one among them, else the clicked photo alone.
QList<QUuid> photoMenuTarget(const QUuid& clicked, const BrowserActions& actions);

// One application of "用其他应用打开".
struct OpenWithChoice {
    QString applicationID;
    QString name;
    QIcon icon;
    bool isDefault = false;
};

// The first 12 applications that can open the file, in the desktop's order; empty when none can.
std::vector<OpenWithChoice> openWithChoices(const QString& path);

// Forgets the thumbnail broker's failures of the photo at every tier, then drops the tile's
// image so that the next pass asks for it again.
void reloadThumbnail(const photo::PhotoAsset& photo, TileLayer* tile);
// The same for the host's tile of a photo; false when the host has no tile of it.
bool reloadThumbnail(TileHost& host, const QUuid& id);
// Whether the host's tile of a photo failed to load its thumbnail.
bool hasFailedThumbnail(const TileHost& host, const QUuid& id);

} // namespace borealith::browser
