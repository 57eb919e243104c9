#pragma once

#include "menus/menutree.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QWidget;

// Builds the menus of a menu tree under owner and returns the menus of the
// menu bar (the depth 0 rows) in order. Every item is a QAction named after
// its row, with the row's caption, shortcut and check state; a row followed
// by deeper rows becomes a submenu whose menuAction() carries the name. All
// of them are children of owner (directly or through their menus), so a
// name finds its action with owner->findChild<QAction *>(name). When
// `items` is given, it receives every action by name as it is made (the
// first row of a name where names repeat), which spares the caller a search
// of the whole tree for each name.
QList<QMenu *> BuildMenus(const std::vector<MenuEntry> &tree, QWidget *owner,
                          QHash<QString, QAction *> *items = nullptr);

// A caption for a menu item made from a path or a window title: any "&"
// stands for itself instead of marking an access key.
QString LiteralMenuText(QString text);

// The action of a menu item, separator, submenu or menu built by BuildMenus
// under owner; nullptr for an unknown name.
QAction *MenuAction(QWidget *owner, const QString &name);
