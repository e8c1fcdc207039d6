#pragma once

// The rules of the template options editor that need no widget, read from each preset's editor
// (PresetEditor.h): which parts have controls for a preset, whether it has options at all, and
// the presets whose signature is one of their own options.

#include "framemodel/FramePreset.h"
#include "framing/inspector/PresetEditor.h"

#include <QSet>

namespace borealith::framing::inspector {

// Whether `part` shows any control for `preset` with the editor's flags: the copy part of the
// gallery label and the film templates holds only the signature, the style part of the border
// templates only the background colour. The advanced part counts its reset, so it has content
// whenever the preset has options.
bool hasContent(EditorPart part, framemodel::FramePreset preset, bool showsBackgroundColor, bool showsSignature);

// Whether any part of the preset's editor sets an option (the original and the cinema matte
// only explain that they have none).
bool hasTemplateOptions(framemodel::FramePreset preset);

// The presets whose editor shows a signature: the gallery label, the info strip, film and film glow.
const QSet<framemodel::FramePreset>& signaturePresets();

} // namespace borealith::framing::inspector
