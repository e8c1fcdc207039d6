#pragma once

// The frame sections of the framing inspector's column, each built anew from the session on
// every change: none when a section has nothing to show for the current preset and settings.

#include "ui/controls/Binding.h"
#include "framing/inspector/InspectorContext.h"
#include "framing/inspector/InspectorStack.h"

#include <QColor>

#include <optional>

namespace borealith::framing::inspector {

// "显示信息": metadata chips, date format, the metadata corrections.
SectionSpec displayInfoSection(const InspectorContext& context);
// The signature and its font, for the four presets with a signature position.
std::optional<SectionSpec> signatureSection(const InspectorContext& context);
// "画面": the width or bottom-bar slider and the paper colour.
std::optional<SectionSpec> pictureSection(const InspectorContext& context);
// "比例": the output ratio, the custom ratio and the fit switch.
std::optional<SectionSpec> ratioSection(const InspectorContext& context);
// "连续图组": how the photo is cut into cards, while the sequence output is on.
std::optional<SectionSpec> sequenceSection(const InspectorContext& context);
// The disclosure row "高级".
SectionSpec advancedSection(const InspectorContext& context);

// A binding of the signature: the empty text reads and writes as no signature.
ui::Binding<QString> signatureBinding(FramingSession* session);
// A binding of one card's caption: reads the empty text past the end; a write first fills the
// list with empty captions up to the card.
ui::Binding<QString> captionBinding(FramingSession* session, int index);
// The maker-logo chip: on while absent or true; turning it on clears the value, off stores false.
ui::Binding<bool> makerLogoBinding(FramingSession* session);
// The colour well of the paper row.
ui::Binding<QColor> backgroundColorBinding(FramingSession* session);
// The ratio picker's title of a ratio, a localisation key ("4:5 帖子", "8×10 打印", …).
QString ratioTitle(framemodel::AspectRatioOption ratio);
// Whether the ratio changes anything for the current template.
bool ratioApplies(const framemodel::FrameConfiguration& configuration);

} // namespace borealith::framing::inspector
