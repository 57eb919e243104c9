/*
 * Keeps two maps of commands by name, one shared by both menu trees and one for the main menu
 * alone, whose entries win there.
 */
#include "core/commandtable.h"

void CommandTable::Add(const QString &name, Command command)
{
    // Adding a name again replaces its earlier command.
    m_commands.insert(name, std::move(command));
}

void CommandTable::AddForMainMenu(const QString &name, Command command)
{
    m_mainMenuCommands.insert(name, std::move(command));
}

// The pointer leads into the map, so use it before anything more is added.
const CommandTable::Command *CommandTable::Find(const QString &name, MenuTree tree) const
{
    if (tree == MenuTree::Main) {
        auto own = m_mainMenuCommands.constFind(name);
        if (own != m_mainMenuCommands.constEnd())
            return &own.value();
    }
    auto command = m_commands.constFind(name);
    return command == m_commands.constEnd() ? nullptr : &command.value();
}

QStringList CommandTable::Names(MenuTree tree) const
{
    QStringList names = m_commands.keys();
    if (tree == MenuTree::Main) {
        // A name in both maps is already in the list and must not appear twice.
        for (const QString &name : m_mainMenuCommands.keys()) {
            if (!m_commands.contains(name))
                names.append(name);
        }
    }
    return names;
}
