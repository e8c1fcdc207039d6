#pragma once

// The commands of one main window, in the order the palette lists them. Most are fixed for the
// window's life; a group makes its commands afresh each time the list is read (one per library
// folder, one per frame template), in its place in the order.
//
//   CommandRegistry commands;
//   commands.add({.id = "palette", …});
//   commands.addGroup([this] { return folderCommands(); });
//   if (const Command* palette = commands.fixed(QStringLiteral("palette"))) palette->perform();
//
// Main thread only.

#include "appcore/commands/Command.h"

#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace borealith::appcore {

class CommandRegistry {
public:
    using Group = std::function<std::vector<Command>()>;

    CommandRegistry() = default;
    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

    // Adds a fixed command; its id must be new.
    void add(Command command);
    void addGroup(Group group);

    // Every command as of now, groups made afresh, in order.
    std::vector<Command> commands() const;
    // The fixed commands, in order.
    std::vector<const Command*> fixedCommands() const;
    // A fixed command by id, null when there is none.
    const Command* fixed(const QString& id) const;
    // Any command by id, groups included.
    std::optional<Command> find(const QString& id) const;

private:
    std::deque<std::variant<Command, Group>> m_entries; // a deque: fixed commands stay where they are
};

} // namespace borealith::appcore
