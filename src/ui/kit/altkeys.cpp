/*
 * Stops a text box from typing the character of an Alt key press. A filter on the box consumes
 * such presses and passes other events on.
 */
#include "ui/kit/altkeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {
bool IsAltCharacter(const QKeyEvent *key)
{
    // Ctrl with Alt is let through because some keyboards type characters that way. Presses
    // without text, such as Alt with an arrow key, also reach the box.
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    return (modifiers & Qt::AltModifier) &&
           !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !key->text().isEmpty();
}

class AltKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && IsAltCharacter(static_cast<QKeyEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void TypeNoAltKeys(QWidget *box)
{
    box->installEventFilter(new AltKeyFilter(box));
}
