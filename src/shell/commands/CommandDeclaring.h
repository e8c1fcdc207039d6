#pragma once

// What the files that declare the window's commands share: the command types by their short
// names, and the places most commands are offered in. Included by those files only.
//
//   namespace borealith::shell {
//   using namespace declaring;
//   … m_registry.add({.id = …, .places = inMenuAndPalette, …});

#include "appcore/commands/Command.h"

namespace borealith::shell::declaring {

using appcore::Command;
using appcore::CommandPlace;
using appcore::CommandTarget;
using appcore::CommandTitle;

inline constexpr appcore::CommandPlaces inMenuBar = CommandPlace::menuBar;
inline constexpr appcore::CommandPlaces inPalette = CommandPlace::palette;
inline constexpr appcore::CommandPlaces inMenuAndPalette = CommandPlace::menuBar | CommandPlace::palette;

} // namespace borealith::shell::declaring
