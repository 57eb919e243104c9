/*
 * Builds one menu tree with an index of its actions by name, then lays a window's hidden and
 * checked items over it on request.
 */
#include "ui/host/documentmenus.h"

#include "menus/menustate.h"
#include "menus/menutree.h"
#include "ui/host/menubuilder.h"
#include "ui/host/recentmenus.h"

#include <QAction>
#include <QWidget>

DocumentMenus::DocumentMenus(QWidget *parent) : m_owner(new QWidget(parent))
{
    m_owner->setObjectName(QStringLiteral("DocumentMenus"));
    m_owner->hide();
    m_menus = BuildMenus(DocumentMenuTree(), m_owner, &m_items);
}

void DocumentMenus::Show(const MenuState &state)
{
    // Writing both states afresh leaves nothing behind from the window shown before.
    for (auto item = m_items.cbegin(); item != m_items.cend(); ++item) {
        QAction *action = item.value();
        if (!IsRecentFileItem(item.key()))
            action->setVisible(!state.IsHidden(item.key()));
        if (action->isCheckable())
            action->setChecked(state.IsChecked(item.key()));
    }
}
