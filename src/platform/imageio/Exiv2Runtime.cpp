/*
 * Sets up Exiv2 behind a function-local once_flag, so concurrent first callers wait until all
 * three settings are made.
 */
#include "platform/imageio/Exiv2Runtime_p.h"

#include <mutex>

namespace borealith::platform::imageio {

void ensureExiv2Ready()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
        Exiv2::enableBMFF(true);
    });
}

} // namespace borealith::platform::imageio
