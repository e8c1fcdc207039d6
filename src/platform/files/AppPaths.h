#pragma once

#include <QString>

namespace borealith::platform {

// The app's own folders: Application Support, Caches and a per-user private temporary folder.
// Read from the XDG variables at each call so tests can point them elsewhere.
namespace AppPaths {

// $XDG_DATA_HOME/Borealith (default ~/.local/share/Borealith).
QString applicationSupport();
// $XDG_CACHE_HOME/Borealith (default ~/.cache/Borealith).
QString caches();
// $XDG_CONFIG_HOME/Borealith (default ~/.config/Borealith): where user defaults live.
QString configuration();
// A 0700 folder of this user for temporary and share files: $XDG_RUNTIME_DIR/borealith when
// usable, else <temp>/borealith-<uid>. Never a fixed name shared with other users.
QString privateTemporary();

} // namespace AppPaths

} // namespace borealith::platform
