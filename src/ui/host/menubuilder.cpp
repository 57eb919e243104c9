/*
 * Turns a flat list of rows with depths into nested menus in one pass. A stack of the menus still
 * open tells where each row belongs, and a look at the next row tells whether a row is a submenu
 * or a plain item. Finished actions can be indexed by name on the way.
 */
#include "ui/host/menubuilder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

bool IsSeparator(const MenuEntry &entry)
{
    return QString::fromUtf8(entry.Caption) == QLatin1String("-");
}

void Describe(QAction *action, const MenuEntry &entry)
{
    action->setObjectName(QString::fromUtf8(entry.Name));
    // A separator is drawn as a line; a text on it would be drawn as well.
    if (!IsSeparator(entry))
        action->setText(QString::fromUtf8(entry.Caption));
    action->setShortcut(
        QKeySequence(QString::fromUtf8(entry.Shortcut), QKeySequence::PortableText));
    action->setCheckable(entry.Checkable);
    action->setEnabled(true);
    action->setVisible(true);
}

} // namespace

QList<QMenu *> BuildMenus(const std::vector<MenuEntry> &tree, QWidget *owner,
                          QHash<QString, QAction *> *items)
{
    const auto keep = [items](QAction *action) {
        if (items && !items->contains(action->objectName()))
            items->insert(action->objectName(), action);
    };
    QList<QMenu *> menus;
    // open[d] is the menu that receives the rows of depth d + 1.
    QList<QMenu *> open;
    for (std::size_t row = 0; row < tree.size(); ++row) {
        const MenuEntry &entry = tree[row];
        // The depth is held to the number of open menus, so a row that skips a level lands in the
        // deepest one, and a first row is always a menu. For depths 0, 1, 2, 1 the last row cuts
        // the stack back to one menu and joins the first.
        const int depth = qBound(0, entry.Depth, int(open.size()));
        open.resize(depth);
        const bool hasItems = row + 1 < tree.size() && tree[row + 1].Depth > entry.Depth;

        // A row of depth 0 becomes a menu even when nothing follows under it.
        if (depth == 0 || hasItems) {
            QWidget *parent = depth == 0 ? owner : open.last();
            auto *menu = new QMenu(parent);
            menu->setObjectName(QString::fromUtf8(entry.Name));
            Describe(menu->menuAction(), entry);
            keep(menu->menuAction());
            if (depth == 0)
                menus.append(menu);
            else
                open.last()->addAction(menu->menuAction());
            open.append(menu);
            continue;
        }

        QMenu *menu = open.last();
        auto *action = new QAction(menu);
        Describe(action, entry);
        action->setSeparator(IsSeparator(entry));
        menu->addAction(action);
        keep(action);
    }
    return menus;
}

QString LiteralMenuText(QString text)
{
    // "A&B" becomes "A&&B", which the menu draws as "A&B".
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QAction *MenuAction(QWidget *owner, const QString &name)
{
    return owner ? owner->findChild<QAction *>(name) : nullptr;
}
