#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The menu state of one document: the items it hides and the items it
// checks, by name. It is plain data, so that each window keeps its own state
// while every window shares one tree of menus, which shows the state of the
// active window.
class MenuState {
public:
    void Hide(const QStringList &names)
    {
        m_hidden.unite(QSet<QString>(names.begin(), names.end()));
    }
    void SetChecked(const QString &name, bool checked)
    {
        if (checked)
            m_checked.insert(name);
        else
            m_checked.remove(name);
    }

    bool IsHidden(const QString &name) const { return m_hidden.contains(name); }
    bool IsChecked(const QString &name) const { return m_checked.contains(name); }

private:
    QSet<QString> m_hidden;
    QSet<QString> m_checked;
};
