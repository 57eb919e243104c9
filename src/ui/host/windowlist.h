#pragma once

#include <QList>

#include <functional>

class QMdiSubWindow;
class QMenu;

// Lists the open document windows at the end of a Window menu, numbered,
// the active one checked; choosing an entry activates its window. Earlier
// entries are replaced, so the list can be filled each time the menu opens.
void FillWindowList(QMenu *menu, const QList<QMdiSubWindow *> &windows, QMdiSubWindow *active,
                    const std::function<void(QMdiSubWindow *)> &activate);
