/*
 * Keeps fixed commands and command-making groups in one ordered list, and reads it back either
 * with the groups expanded or as the fixed commands alone. Lookups compare ids one by one.
 */
#include "appcore/commands/CommandRegistry.h"

namespace borealith::appcore {

void CommandRegistry::add(Command command)
{
    // Compares with fixed commands only, not with what groups make, and has to come before the
    // move takes the id away.
    Q_ASSERT_X(!fixed(command.id), "CommandRegistry::add", "a command id is declared twice");
    m_entries.emplace_back(std::move(command));
}

void CommandRegistry::addGroup(Group group)
{
    m_entries.emplace_back(std::move(group));
}

std::vector<Command> CommandRegistry::commands() const
{
    std::vector<Command> all;
    for (const auto& entry : m_entries) {
        if (const auto* command = std::get_if<Command>(&entry)) {
            all.push_back(*command);
        } else if (const auto& group = std::get<Group>(entry)) {
            std::vector<Command> made = group();
            all.insert(all.end(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
        }
    }
    return all;
}

std::vector<const Command*> CommandRegistry::fixedCommands() const
{
    // The pointers lead into `m_entries`; adding at a deque's end does not move the entries
    // already there.
    std::vector<const Command*> fixedOnes;
    for (const auto& entry : m_entries)
        if (const auto* command = std::get_if<Command>(&entry)) fixedOnes.push_back(command);
    return fixedOnes;
}

const Command* CommandRegistry::fixed(const QString& id) const
{
    for (const auto& entry : m_entries)
        if (const auto* command = std::get_if<Command>(&entry); command && command->id == id) return command;
    return nullptr;
}

std::optional<Command> CommandRegistry::find(const QString& id) const
{
    // A fixed id is answered without calling a group; any other id makes every group build its
    // commands.
    if (const Command* command = fixed(id)) return *command;
    for (const Command& command : commands())
        if (command.id == id) return command;
    return std::nullopt;
}

} // namespace borealith::appcore
