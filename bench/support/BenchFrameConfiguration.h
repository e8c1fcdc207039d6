#pragma once

#include "framemodel/FrameConfiguration.h"

#include <QString>

#include <optional>

namespace borealith::bench {

// The frame configuration in a JSON file (the default configuration for an empty path); none,
// with the reason on stderr under `command`, when it cannot be read.
std::optional<framemodel::FrameConfiguration> readFrameConfiguration(const QString& path, const char* command);

} // namespace borealith::bench
