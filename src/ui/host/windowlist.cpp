/*
 * Rebuilds the window entries of a menu on each call. The entries carry a mark in a dynamic
 * property, by which the next call finds and removes them while the menu's other actions stay. A
 * separator and one checkable action per window are then appended.
 */
#include "ui/host/windowlist.h"

#include "ui/host/menubuilder.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace {
const char *const EntryProperty = "windowListEntry";

void RemoveEntries(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        if (action->property(EntryProperty).toBool()) {
            // actions() returns its list by value, so taking an action out of the menu leaves the
            // loop undisturbed.
            menu->removeAction(action);
            action->deleteLater();
        }
    }
}

QAction *AddEntry(QMenu *menu, const QString &text)
{
    auto *action = new QAction(text, menu);
    action->setProperty(EntryProperty, true);
    menu->addAction(action);
    return action;
}
} // namespace

void FillWindowList(QMenu *menu, const QList<QMdiSubWindow *> &windows, QMdiSubWindow *active,
                    const std::function<void(QMdiSubWindow *)> &activate)
{
    RemoveEntries(menu);
    if (windows.isEmpty())
        return;
    // The separator is marked like the entries, so it goes with them at the next fill, and a menu
    // without windows has none.
    AddEntry(menu, QString())->setSeparator(true);
    int number = 0;
    for (QMdiSubWindow *window : windows) {
        ++number;
        // Windows 1 to 9 get their digit as the access key ("&3 "); from 10 on the number is plain
        // ("10 "), as an access key is a single character.
        const QString prefix =
            number < 10 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number);
        QAction *entry = AddEntry(menu, prefix + LiteralMenuText(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == active);
        // Becomes null when the window is destroyed, so an entry that outlasts its window does
        // nothing.
        QPointer<QMdiSubWindow> target(window);
        QObject::connect(entry, &QAction::triggered, menu, [target, activate] {
            if (target)
                activate(target);
        });
    }
}
