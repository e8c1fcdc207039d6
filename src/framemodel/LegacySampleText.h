#pragma once

// Removes the sample copy that an earlier version of the app put into some template texts, so
// configurations saved by that version no longer print it.

#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateOptions.h"

#include <QString>

#include <array>

namespace borealith::framemodel {

struct LegacySampleTextRow {
    FramePreset preset;
    QString FrameTemplateOptions::*field;
    const char* oldText; // replaced only on an exact match, case and spaces included
    const char* replacement;
};

extern const std::array<LegacySampleTextRow, 15> legacySampleTextRows;

// Replaces, for the given preset, each field that still holds its old sample text.
void clearLegacySampleText(FrameTemplateOptions& options, FramePreset preset);

} // namespace borealith::framemodel
