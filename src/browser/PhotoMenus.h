#pragma once

// The context menus of the browsers: one for a single photo, one for a selection of several.
// Each item captures, when the menu is built, a copy of the browser's actions and the photos it
// acts on, so later changes of the library do not alter an open menu. Main thread only.

#include "browser/BrowserActions.h"
#include "photo/PhotoAsset.h"

#include <QMenu>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace borealith::ui {
class MenuItem;
}

namespace borealith::browser {

class TileLayer;

// The single-photo menu. `afterReload` runs once a failed thumbnail was discarded for reloading
// (the browser asks its tiles again).
std::unique_ptr<QMenu> makePhotoMenu(const photo::PhotoAsset& photo, TileLayer* tile, const BrowserActions& actions,
                                     std::function<void()> afterReload = {}, QWidget* parent = nullptr);

// The menu for several selected photos, in selection order.
std::unique_ptr<QMenu> makeBatchPhotoMenu(const std::vector<photo::PhotoAsset>& photos, const BrowserActions& actions,
                                          QWidget* parent = nullptr);

// "用其他应用打开" with the first 12 applications that can open the file; none when no
// application can.
ui::MenuItem* makeOpenWithMenuItem(const QString& path);

// Forgets the thumbnail broker's failures of the photo at every tier, then drops the tile's
// image so that the next pass asks for it again.
void reloadThumbnail(const photo::PhotoAsset& photo, TileLayer* tile);

} // namespace borealith::browser
