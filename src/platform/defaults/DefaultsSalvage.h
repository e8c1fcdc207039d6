#pragma once

// What can still be read from a damaged settings file: each top-level entry that decodes on its
// own. A truncated file keeps the entries before the cut, a flipped bit or a run of zeros costs
// only the entries it falls into, and a number no double holds (1e400) drops just its entry.

#include "platform/json/Json.h"

#include <QByteArray>

namespace borealith::platform {

struct SalvagedDefaults {
    json::Json values = json::Json::object();
    // True when the file decoded whole as one object; false when anything was lost.
    bool whole = false;
};

SalvagedDefaults salvageDefaults(const QByteArray& bytes);

} // namespace borealith::platform
