#pragma once

#include <QWidget>

// The control of a form by its objectName, as the type asked for; null
// when the form has no such control of that type. Tests find controls by
// the names the forms give them, not by the members that hold them.
template <typename Control = QWidget>
Control *Child(const QWidget *form, const char *name)
{
    return form->findChild<Control *>(QLatin1String(name));
}
