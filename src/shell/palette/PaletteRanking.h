#pragma once

// How the command palette finds and orders commands for what the user typed, and how its
// selection moves. Pure functions of the list, the query and the selection index.
//
// A command scores 4 when a word of its title is the query ("frame" finds "Add Frame" before
// "Framed"), 3 when its title begins with the query, 2 when a word of its title does (words are
// separated by single spaces only), 1 when the title, the subtitle or the keywords contain it; it
// does not match otherwise. The query is trimmed of spaces and tabs and
// lower-cased first; an empty query scores every command 0. Higher scores come first, ties keep
// the list's order. A title is matched as stored and as the row shows it in the user's language
// (the better of the two counts), so a query in the language on screen finds its row.

#include "shell/palette/PaletteCommand.h"

#include <functional>
#include <optional>
#include <vector>

namespace borealith::shell {

// The query as matching sees it: spaces and tabs trimmed from both ends, lower-cased.
QString normalizedPaletteQuery(const QString& query);
// A stored title as the row shows it.
using PaletteTitleText = std::function<QString(const QString& title)>;

// 4, 3, 2, 1, or 0 for an empty query; none when the command does not match.
std::optional<int> matchScore(const QString& query, const PaletteCommand& command,
                              const PaletteTitleText& shownTitle = {});
// The matching commands, best first.
std::vector<PaletteCommand> rankedCommands(const std::vector<PaletteCommand>& commands, const QString& query,
                                           const PaletteTitleText& shownTitle = {});

// The selection among `count` ranked rows. It never wraps and stays 0 for an empty list.
namespace PaletteSelection {
int movedDown(int selection, int count);
int movedUp(int selection);
// The row a submit runs, none when the selection lies outside the list.
std::optional<int> submitted(int selection, int count);
} // namespace PaletteSelection

} // namespace borealith::shell
