#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The two menu trees a command can be bound in.
enum class MenuTree { Document, Main };

// The program's commands by the objectName of the menu item or button that
// runs them. Features fill it from their own files; the main window binds
// every menu item to the command of its name, and an item without one is
// disabled.
class CommandTable {
public:
    using Command = std::function<void()>;

    // The command of the item of this name, in every menu tree.
    void Add(const QString &name, Command command);
    // The command of the item in the main window's own menu only, where it
    // differs from the document window's item of the same name.
    void AddForMainMenu(const QString &name, Command command);

    // The command bound to a name in a menu tree, or null.
    const Command *Find(const QString &name, MenuTree tree) const;
    // Every registered name of a tree, in no particular order.
    QStringList Names(MenuTree tree) const;

private:
    QHash<QString, Command> m_commands;
    QHash<QString, Command> m_mainMenuCommands;
};
