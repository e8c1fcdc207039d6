#pragma once

// The builders of the caption family: the caption in one or two rows over a bottom band, with
// the photo's location as a secondary line, and the editorial note written over the whole photo.
// Both return their layers as a view::Group, registered to be stacked over the canvas.

#include "composition/TemplateBuilders.h"

namespace borealith::templates {

// The caption line (one row of `text`) or, with `twoLines`, the caption stack (rows of `text1`
// and `text2`), on the photo slot inset by the paddings unless the captions lie over the photo.
view::Node captionTemplate(const composition::TemplateContext& context, bool twoLines);

// The location line of both caption presets, unplaced: one line of the photo's location (empty
// and transparent when the location is off or unknown), white with a soft dark shadow over the
// photo; on the plain ground off the photo, in the caption's colour without the shadow.
view::Node captionSecondaryText(const composition::TemplateContext& context, bool onGround);

// Tag, title, two descriptions, the exposure row and the location line over the full photo, in
// the text colour over the photo (composition::textOverPhotoColor).
view::Node editorialNoteTemplate(const composition::TemplateContext& context);

// Exposure value `index` of the note's row, centred in the middle half of the width on the line
// `paddingBottom` above the bottom edge; `slot` is the spacing of the values.
view::Node editorialNoteDetailText(const composition::TemplateContext& context, int index, const QString& text,
                                   double slot);

} // namespace borealith::templates
