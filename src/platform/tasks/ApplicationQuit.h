#pragma once

// A token cancelled once the application starts quitting (QCoreApplication::aboutToQuit). The
// shared worker pool is waited for as the application ends, so work nobody needs past that point
// (the decode of a thumbnail for a window that is closing) polls it and ends at once, instead of
// holding the quit for as long as it would have run.
//
//   decoder(path, size, [token, quitting = applicationQuitToken()] {
//       return token.isCancelled() || quitting.isCancelled();
//   });

#include "platform/tasks/CancellationToken.h"

namespace borealith::platform {

// The same token on every call. It follows the application object that exists at the first call
// made while one does; before that (and in programs without one) it is never cancelled.
CancellationToken applicationQuitToken();

} // namespace borealith::platform
