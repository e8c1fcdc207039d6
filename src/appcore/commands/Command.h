#pragma once

// One command of a main window: what it is called, where it is offered, when it can run and what
// it does. The window declares each command once in its registry; the menu bar, the command
// palette and the context menus show the same command, and its keys come from the shortcut table
// (CommandShortcuts.h) under the same id.
//
// A command acts on a target: the photos a context menu was opened on, or no photos for what the
// window shows (the photo on the stage, else the selection).
//
//   registry.add({.id = "sidebar", .titleKey = L10N_KEY("显示/隐藏侧栏"), .symbol = "sidebar.left",
//                 .keywords = "sidebar", .places = CommandPlace::menuBar | CommandPlace::palette,
//                 .run = [model](auto&&) { model->setSidebarVisible(!model->isSidebarVisible()); }});

#include "l10n/AppL10nFormatter.h"
#include "l10n/AppLanguage.h"

#include <QFlags>
#include <QIcon>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

namespace borealith::appcore {

// The photos a command acts on; empty for what the window shows.
using CommandTarget = QList<QUuid>;

// Where a command is offered.
enum class CommandPlace : unsigned {
    menuBar = 1 << 0,
    palette = 1 << 1,
    photoMenu = 1 << 2, // a browser's menu for one photo or a selection
    stageMenu = 1 << 3, // the stage's menu
    framingMenu = 1 << 4, // the framing inspector's "more" menu
    footerMenu = 1 << 5, // the library footer's sort, zoom and layout menus
    headerMenu = 1 << 6, // the library header's filter menu
    sidebarMenu = 1 << 7, // the sidebar's add, library and folder menus
};
Q_DECLARE_FLAGS(CommandPlaces, CommandPlace)
Q_DECLARE_OPERATORS_FOR_FLAGS(CommandPlaces)

// A title: a translation key, and the values its placeholders take ("拷贝 %d 张", 3). Text
// values that are keys themselves (an undo step's name) are translated with the title.
struct CommandTitle {
    QString key;
    std::vector<l10n::FormatArgument> arguments;
    bool argumentsAreKeys = false;

    QString translated(l10n::AppLanguage language) const;
};

// How a command reads in one place where it reads otherwise: a title where the menu around it
// already says what it acts on (the framing inspector's "more" menu copies "Settings", not "Frame
// Settings"; the footer zooms "the photo wall" while it shows the canvas), the identifier the
// place's layout gives the item, the symbol drawn beside it. Empty fields keep the command's own.
struct PlaceTitle {
    CommandPlace place;
    QString titleKey{};
    QString identifier{};
    QString symbol{};
    std::function<bool()> when{}; // only while this holds, when given
};

struct Command {
    QString id{}; // kebab-case, unique in the window; also the key of its shortcuts
    QString titleKey{}; // the title when `title` is not given
    std::vector<PlaceTitle> placeTitles{}; // in place of `titleKey` in those places
    QString symbol{}; // drawn at the start of a palette row
    QString keywords{}; // the palette finds the command by them (words separated by spaces)
    QString subtitleKey{}; // the palette row's tooltip
    CommandPlaces places{};
    // A title that depends on the state or the target.
    std::function<CommandTitle(const CommandTarget&)> title{};
    // Whether the palette and context menus offer it now (the menu bar always does).
    std::function<bool(const CommandTarget&)> isOffered{};
    // Whether it can run now; a command that cannot does nothing.
    std::function<bool(const CommandTarget&)> isEnabled{};
    // Places that offer it enabled whatever `isEnabled` says, for a command that does nothing
    // harmful when it cannot act (the menu bar's paste of frame settings before any were copied).
    CommandPlaces alwaysEnabledIn{};
    // Places that leave it out while it cannot run, rather than show it disabled.
    CommandPlaces omittedWhileDisabledIn{};
    // A check mark beside it (sort orders, thumbnail sizes, the collection shown).
    std::function<bool()> isChecked{};
    // Entries of a submenu it opens instead of running ("open with" and its applications).
    std::function<std::vector<Command>(const CommandTarget&)> submenu{};
    QIcon icon{}; // beside the title in a menu
    std::function<void(const CommandTarget&)> run{};

    // The title for the target as shown in `place`; the general one when no place is given.
    CommandTitle titleFor(const CommandTarget& target = {}, std::optional<CommandPlace> place = std::nullopt) const;
    // The item's identifier in `place`: the place's own, else the id.
    QString identifierIn(CommandPlace place) const;
    // The symbol beside its menu item in `place`: the place's own; none elsewhere (`symbol` is
    // the palette's).
    QString symbolIn(CommandPlace place) const;
    bool offeredFor(const CommandTarget& target = {}) const;
    // Offered in `place`: offered, and not left out there while disabled.
    bool offeredIn(CommandPlace place, const CommandTarget& target = {}) const;
    // Enabled for the target as offered in `place`; by `isEnabled` alone when no place is given.
    bool enabledFor(const CommandTarget& target = {}, std::optional<CommandPlace> place = std::nullopt) const;
    bool checked() const;
    // Runs the command when it is enabled for the target in `place`.
    void perform(const CommandTarget& target = {}, std::optional<CommandPlace> place = std::nullopt) const;
};

} // namespace borealith::appcore
