/*
 * Gives Enter and Return a meaning on chosen controls. An event filter sees the key before its
 * control and runs an action, whose result decides whether the key stops there. Single-line boxes
 * use their own signal instead.
 */
#include "ui/kit/enterkey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace {
bool IsEnterPress(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    // Key_Return is the main key, Key_Enter the one on the keypad.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Offers Enter and Return to an action before the watched control sees them;
// the action tells whether it took the key.
class EnterKeyAction : public QObject {
public:
    EnterKeyAction(QWidget *watched, std::function<bool()> action)
        : QObject(watched), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The action runs for an Enter press alone; when it returns false, the control gets the
        // key as usual.
        return IsEnterPress(event) && m_action();
    }

private:
    std::function<bool()> m_action;
};
} // namespace

void PressOnEnter(QAbstractButton *button)
{
    new EnterKeyAction(button, [button] {
        if (!button->hasFocus())
            return false;
        button->click();
        return true;
    });
}

void MakeOkFields(QAbstractButton *ok, std::initializer_list<QWidget *> boxes)
{
    for (QWidget *box : boxes) {
        // A line edit with a validator or an input mask emits returnPressed only when its text is
        // acceptable, so unfinished input does not press OK.
        if (auto *line = qobject_cast<QLineEdit *>(box))
            QObject::connect(line, &QLineEdit::returnPressed, ok, &QAbstractButton::click);
        else
            new EnterKeyAction(box, [ok] {
                // The key is taken even when a disabled OK ignores the click, so a multi-line box
                // gets no line break then either.
                ok->click();
                return true;
            });
    }
}
