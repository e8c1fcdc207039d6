#pragma once

#include <QString>

namespace borealith::platform {

// Finds the app's read-only resources (fonts, maker logos, strings, samples, update manifest):
// next to the executable in ../share/borealith when installed, else the source tree's resources/.
namespace ResourceLocator {

QString resourcesRoot();
// The absolute path of `relativePath` under the resources root (which may not exist).
QString path(const QString& relativePath);

} // namespace ResourceLocator

} // namespace borealith::platform
