#pragma once

#include <QString>

namespace borealith::library {

// The path by which the library recognises a place: made absolute, "." and ".." resolved,
// symbolic links resolved, cleaned again, no trailing "/". A path that does not exist keeps its
// cleaned form.
QString canonicalPath(const QString& path);

// True when `path` lies inside `folder` (begins with the folder followed by "/").
bool pathLiesInside(const QString& path, const QString& folder);

} // namespace borealith::library
