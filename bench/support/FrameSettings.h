#pragma once

#include "framemodel/FrameConfiguration.h"
#include "framemodel/FramePreset.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace borealith::bench {

// Applies `--set KEY=VALUE` settings in order. A key of the frame configuration sets that field;
// any other key must name a template option and sets it in `preset`'s options, on top of the
// options the configuration already holds for it (or the preset's defaults). The value is read
// as the field's own type: text as written, numbers, true/false, raw values of enumerations,
// JSON for structured fields. Returns the first error, naming the setting and why it failed;
// the configuration is left as it was before that setting.
std::optional<QString> applyFrameSettings(framemodel::FrameConfiguration& configuration, framemodel::FramePreset preset,
                                          const QStringList& settings);

} // namespace borealith::bench
