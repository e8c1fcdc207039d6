#pragma once

#include <QString>

namespace borealith::library {

// True when `relativePath`, read from a file the app does not fully control (an index, a
// manifest), names a place inside its root: not empty, not absolute, and never climbing above
// the root through "..". Such paths are joined to a root; anything else is refused.
bool staysInsideRoot(const QString& relativePath);

} // namespace borealith::library
