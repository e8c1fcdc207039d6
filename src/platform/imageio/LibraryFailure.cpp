/*
 * Turns a library failure into one debug line, formatted only when the category has debug output
 * enabled.
 */
#include "platform/imageio/LibraryFailure.h"

namespace borealith::platform {

// QtInfoMsg is the lowest level on by default, which keeps the qCDebug below silent.
Q_LOGGING_CATEGORY(imageLibraries, "borealith.imageio", QtInfoMsg)

void reportLibraryFailure(const char* operation, const LibraryFailure& failure)
{
    qCDebug(imageLibraries).nospace() << operation << ": " << failure.library << " failed (" << failure.code
                                      << "): " << failure.message;
}

} // namespace borealith::platform
