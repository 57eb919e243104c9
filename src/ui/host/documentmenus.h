#pragma once

#include <QHash>
#include <QList>
#include <QString>

class MenuState;
class QAction;
class QMenu;
class QWidget;

// The document menu tree, built once and shared by every document window.
// A window keeps only its MenuState; the main window's menu bar shows this
// tree, and activating a window makes the tree show that window's state.
// Building a tree of menus for each window cost more than its edit control.
class DocumentMenus {
public:
    // Builds the tree under a hidden widget of its own, a child of parent,
    // so that a search for one of its items finds no other tree's.
    explicit DocumentMenus(QWidget *parent);

    // The widget that owns every menu and item of the tree.
    QWidget *Owner() const { return m_owner; }
    // The menus of the menu bar, in order.
    const QList<QMenu *> &Menus() const { return m_menus; }
    // An item (or a submenu's own action) by name; nullptr for an unknown name.
    QAction *Item(const QString &name) const { return m_items.value(name); }

    // Hides the items the state hides and checks the items it checks,
    // showing and clearing all others. The recent-file items are left as
    // they are: they show the program's one list in every window.
    void Show(const MenuState &state);

private:
    QWidget *m_owner;
    QList<QMenu *> m_menus;
    QHash<QString, QAction *> m_items;
};
