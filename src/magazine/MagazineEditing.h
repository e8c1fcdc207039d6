#pragma once

// The edits the magazine inspector makes to a cover, as plain functions from one configuration to
// the next, and the values its controls show. The inspector only reads and writes through them,
// so every rule (limits, "absent means default", which layer an edit touches) lives here once.

#include "framemodel/MagazineConfiguration.h"

#include <QString>

namespace borealith::magazine::MagazineEditing {

using framemodel::MagazineConfiguration;
using framemodel::MagazineTextLayer;
using framemodel::MagazineTextRole;

// The fixed Chinese name of a role (also the key of its translations).
QString roleDisplayName(MagazineTextRole role);

// The current template's default layer of that role, if it has one.
std::optional<MagazineTextLayer> defaultLayer(const MagazineConfiguration& configuration, MagazineTextRole role);

// `layer` in place of the first current layer of the selected role; the whole list becomes the
// template's entry. Unchanged when no current layer has the selected role.
MagazineConfiguration withSelectedLayer(MagazineConfiguration configuration, const MagazineTextLayer& layer);
// Whether the role's first current layer exists and is hidden.
bool isRoleHidden(const MagazineConfiguration& configuration, MagazineTextRole role);
// The selected layer differs from its template default (and there is such a default).
bool canResetSelectedLayer(const MagazineConfiguration& configuration);
// The current template's layers differ from its defaults.
bool canResetAllTexts(const MagazineConfiguration& configuration);
// The template's entry back to its defaults; nothing else changes.
MagazineConfiguration resetAllTexts(MagazineConfiguration configuration);
// As resetAllTexts, and also the title selected and the photo centred at its natural size.
MagazineConfiguration resetTemplate(MagazineConfiguration configuration);

// The photo's zoom as the slider shows it: the stored scale (1 when absent) within 1 to 4.
double photoScale(const MagazineConfiguration& configuration);
// Stores `scale` within 1 to 4, or nothing when that is (within 0.0001 of) 1.
MagazineConfiguration withPhotoScale(MagazineConfiguration configuration, double scale);
// The zoom shown beside the slider, in whole per cent.
int photoScalePercent(const MagazineConfiguration& configuration);
// The photo's offset on each axis as the sliders show it (0 when absent).
double photoPositionX(const MagazineConfiguration& configuration);
double photoPositionY(const MagazineConfiguration& configuration);
// Stores the offset with one axis replaced, both kept within -1 to 1, or nothing when both are
// (within 0.0001 of) 0.
MagazineConfiguration withPhotoPositionX(MagazineConfiguration configuration, double x);
MagazineConfiguration withPhotoPositionY(MagazineConfiguration configuration, double y);
// The photo has a stored offset or zoom to undo.
bool canResetPhotoFraming(const MagazineConfiguration& configuration);

} // namespace borealith::magazine::MagazineEditing
