/*
 * Derives a new main window's size from the free screen area and picks the folder that file
 * dialogs start in.
 */
#include "ui/application/WindowDefaults.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace borealith::ui {

QSizeF defaultMainWindowSize(QSizeF available)
{
    // A width of 1920 gives 1190.4, raised to 1200; 2560 gives 1587.2; 1100 is first raised to
    // 1200, then cut back to 1100.
    const double width = std::min(std::clamp(0.62 * available.width(), 1200.0, 1600.0), available.width());
    const double height = std::min(std::clamp(0.78 * available.height(), 760.0, 1040.0), available.height());
    return {width, height};
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

} // namespace borealith::ui
