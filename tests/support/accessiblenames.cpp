#include "support/accessiblenames.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMap>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QWidget>

#include <tuple>

namespace {
// The roles of what a user works: a screen reader stops at these.
bool IsControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTabList: return true;
    default: return false;
    }
}

bool IsItemViewRole(QAccessible::Role role)
{
    return role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table;
}

QAccessible::Role RoleOf(const QWidget *widget)
{
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
    return face ? face->role() : QAccessible::NoRole;
}

// A control, or anything else Tab stops at; a widget that hands its focus
// on (a tab widget to its tab strip) is reached as the one it hands it to.
bool IsControl(const QWidget *widget)
{
    return IsControlRole(RoleOf(widget)) ||
           (widget->focusPolicy() & Qt::TabFocus && !widget->focusProxy());
}

// The holder of a scroll area's own scroll bars.
bool IsScrollBarHolder(const QWidget *widget)
{
    const QString name = widget->objectName();
    return name.startsWith(QLatin1String("qt_scrollarea_")) &&
           name.endsWith(QLatin1String("container"));
}

// A part of a control (a combo box's text box, a list's viewport, a scroll
// area's own scroll bars, the menu bar's button for menus that do not fit)
// is read as part of it, not on its own.
bool IsPartOfAControl(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (IsControlRole(RoleOf(up)) || RoleOf(up) == QAccessible::MenuBar ||
            IsScrollBarHolder(up))
            return true;
    }
    return false;
}

// Hidden by the form itself, not only by standing on a page of a stack or
// tab strip that is not in front: a screen reader does not meet it.
bool IsHiddenByForm(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *up = widget; up && up != root; up = up->parentWidget()) {
        if (up->isHidden() && !qobject_cast<const QStackedWidget *>(up->parentWidget()))
            return true;
    }
    return false;
}

// The page of a stack or tab strip the widget stands on, or the root.
const QWidget *PageOf(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *up = widget; up && up != root; up = up->parentWidget()) {
        if (qobject_cast<const QStackedWidget *>(up->parentWidget()))
            return up;
    }
    return root;
}

// What is wrong with a name a screen reader says; empty when nothing is.
QString NameFault(const QString &name)
{
    static const QRegularExpression accessKey(QStringLiteral("&[^&\\s]"));
    if (name.trimmed().isEmpty())
        return QStringLiteral("has no name");
    if (name != name.trimmed())
        return QStringLiteral("has blanks around its name");
    if (accessKey.match(name).hasMatch())
        return QStringLiteral("has an access-key marker in its name");
    if (name.endsWith(QLatin1Char(':')))
        return QStringLiteral("ends its name in a colon");
    return {};
}

QString ObjectNameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QStringLiteral("(unnamed)") : widget->objectName();
}

QString Described(const QWidget *widget, const QString &fault, const QString &name)
{
    return QStringLiteral("%1 (%2) %3: \"%4\"")
        .arg(ObjectNameOf(widget), QLatin1String(widget->metaObject()->className()), fault, name);
}

QString NameOf(const QWidget *widget)
{
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
    return face ? face->text(QAccessible::Name) : QString();
}

// An option button's group is what a screen reader names as the question
// it answers: the frame or container the button stands in.
void AddGroupFault(const QWidget *option, QStringList &faults)
{
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget *>(option));
    QAccessibleInterface *group = face ? face->parent() : nullptr;
    const QString name = group ? group->text(QAccessible::Name) : QString();
    if (const QString fault = NameFault(name); !fault.isEmpty())
        faults << Described(option, QStringLiteral("stands in a group that ") + fault, name);
}

// Controls of one kind on one page that share a name cannot be told apart
// by ear. Option buttons can: each group's name comes with them ("On" and
// "Off" of two questions).
void AddSharedNameFaults(const QList<const QWidget *> &controls, const QWidget *root,
                         QStringList &faults)
{
    QMap<std::tuple<const QWidget *, QAccessible::Role, QString>, QStringList> holders;
    for (const QWidget *control : controls) {
        const QAccessible::Role role = RoleOf(control);
        if (role != QAccessible::RadioButton)
            holders[{PageOf(control, root), role, NameOf(control)}] << ObjectNameOf(control);
    }
    for (auto entry = holders.cbegin(); entry != holders.cend(); ++entry) {
        const QString name = std::get<QString>(entry.key());
        if (entry.value().size() > 1 && !name.isEmpty())
            faults << QStringLiteral("%1 share the name \"%2\"")
                          .arg(entry.value().join(QLatin1String(", ")), name);
    }
}

void AddItemFaults(const QWidget *view, QAccessibleInterface *face, QStringList &faults)
{
    for (int child = 0; child < face->childCount(); ++child) {
        QAccessibleInterface *item = face->child(child);
        const QString name = item ? item->text(QAccessible::Name) : QString();
        if (name != name.trimmed())
            faults << Described(view, QStringLiteral("has an item with blanks around its name"),
                                name);
    }
}
} // namespace

QStringList AccessibleNameFaults(const QWidget *root)
{
    QStringList faults;
    QList<const QWidget *> controls;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isWindow() || !IsControl(widget) || IsPartOfAControl(widget, root) ||
            IsHiddenByForm(widget, root))
            continue;
        controls << widget;
        QAccessibleInterface *face =
            QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
        const QString name = NameOf(widget);
        if (const QString fault = NameFault(name); !fault.isEmpty())
            faults << Described(widget, fault, name);
        if (face && IsItemViewRole(face->role()))
            AddItemFaults(widget, face, faults);
        if (face && face->role() == QAccessible::RadioButton)
            AddGroupFault(widget, faults);
    }
    AddSharedNameFaults(controls, root, faults);
    return faults;
}
