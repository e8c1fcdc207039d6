#pragma once

// Assistive technologies see a ViewHost as a widget whose children are the accessible elements of
// its current layout (labelled nodes with their hints, help texts and actions).

namespace borealith::view {

// Installs the accessibility factory for ViewHost once per process.
void installViewHostAccessibility();

} // namespace borealith::view
