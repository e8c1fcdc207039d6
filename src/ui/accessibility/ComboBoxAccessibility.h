#pragma once

// A pop-up menu (combo box) reads to a screen reader as its row reads to the eye: named by what
// it sets ("App Language"), its choice ("English") as its value. Qt's own interface on Linux
// gives the choice as the name and leaves the label to a relation that readers and tests walking
// the tree by name do not follow, so every picker was announced as "English" or "JPEG". A picker
// given no name keeps Qt's reading (its choice).
//
// One interface factory serves every combo box; installing it again does nothing. Install it
// before the first accessibility query (at start-up): interfaces are made once per widget.
//
//   ComboBoxAccessibility::install();

namespace borealith::ui::ComboBoxAccessibility {

void install();

} // namespace borealith::ui::ComboBoxAccessibility
