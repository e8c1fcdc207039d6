#pragma once

namespace borealith::platform {

// Starts libvips once per process (thread-safe) with the app's operation-cache limits.
// Every user of vips calls this first; returns false when vips could not start.
bool ensureVipsStarted();

} // namespace borealith::platform
