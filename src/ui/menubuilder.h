#pragma once

#include "core/menutree.h"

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
// name finds its action with owner->findChild<QAction *>(name).
QList<QMenu *> BuildMenus(const std::vector<MenuEntry> &tree, QWidget *owner);

// A caption for a menu item made from a path or a window title: any "&"
// stands for itself instead of marking an access key.
QString LiteralMenuText(QString text);

// The action of a menu item, separator, submenu or menu built by BuildMenus
// under owner; nullptr for an unknown name.
QAction *MenuAction(QWidget *owner, const QString &name);
