#pragma once

// One entry of the command palette: what the row shows, the words it is found by, and what it
// does. The shell builds a fresh list each time the palette opens; the list's order breaks ties
// in the ranking and is the order shown for an empty query.
//
//   PaletteCommand{"mode-grid", "网格", AppL10n::string("浏览方式", lang), "square.grid.3x3",
//                  "grid canvas infinity view mode", "Ctrl+1", [this] { setDisplayMode(grid); }};

#include <QString>

#include <functional>

namespace borealith::shell {

struct PaletteCommand {
    QString id; // unique within one list
    QString title; // a translation key (shown translated); matching uses it as stored
    QString subtitle; // shown only in the row's tooltip, as it stands; matched
    QString symbol; // the symbol drawn at the start of the row
    QString keywords; // never shown; matched (several words separated by spaces)
    QString shortcut; // the shortcut text of the same command elsewhere, or empty; never matched
    std::function<void()> run;
};

} // namespace borealith::shell
