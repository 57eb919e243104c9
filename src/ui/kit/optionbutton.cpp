#include "ui/kit/optionbutton.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace {
// +1 for a key that moves to the next option, -1 for one that moves back.
int StepOfKey(int key)
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right: return 1;
    case Qt::Key_Up:
    case Qt::Key_Left: return -1;
    default: return 0;
    }
}

bool CanTakeFocus(const QAbstractButton *button)
{
    return button->isEnabled() && button->isVisible() && button->focusPolicy() != Qt::NoFocus;
}
} // namespace

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            BecomeTabStop();
    });
}

// The focus moves first, so that an option whose choice puts the focus
// somewhere else has the last word.
void OptionButton::keyPressEvent(QKeyEvent *event)
{
    const int step = StepOfKey(event->key());
    QAbstractButton *next = step == 0 ? nullptr : Neighbour(step);
    if (!next) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!next->isChecked())
        next->click();
}

QList<QAbstractButton *> OptionButton::Group() const
{
    if (group())
        return group()->buttons();
    QList<QAbstractButton *> members;
    if (!autoExclusive() || !parentWidget())
        return members;
    for (QAbstractButton *button :
         parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (button->autoExclusive() && button->isCheckable())
            members << button;
    return members;
}

// The next option that can take the focus, `step` at a time and round at
// the ends; none when this is the only one.
QAbstractButton *OptionButton::Neighbour(int step) const
{
    const QList<QAbstractButton *> members = Group();
    const int here = int(members.indexOf(const_cast<OptionButton *>(this)));
    if (here < 0)
        return nullptr;
    const int count = int(members.size());
    for (int distance = 1; distance < count; ++distance) {
        QAbstractButton *member = members[((here + step * distance) % count + count) % count];
        if (CanTakeFocus(member))
            return member;
    }
    return nullptr;
}

// Options that never take the focus, such as those of a picture, are left so.
void OptionButton::BecomeTabStop()
{
    for (QAbstractButton *member : Group()) {
        const Qt::FocusPolicy policy = member->focusPolicy();
        if (policy == Qt::NoFocus)
            continue;
        member->setFocusPolicy(member == this ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}
