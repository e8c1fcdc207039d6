#pragma once

// The rules of the template options editor that need no widget: which parts have controls for
// a preset, and the presets whose signature is one of their own options.

#include "framemodel/FramePreset.h"

#include <QSet>

namespace borealith::framing::inspector {

enum class EditorPart { copy, style, advanced };

// Whether `part` shows any control for `preset`: the copy part of the gallery label and the
// film templates holds only the signature, the style part of the border templates only the
// background colour.
bool hasContent(EditorPart part, framemodel::FramePreset preset, bool showsBackgroundColor, bool showsSignature);

// The gallery label, the info strip, film and film glow.
const QSet<framemodel::FramePreset>& signaturePresets();

} // namespace borealith::framing::inspector
