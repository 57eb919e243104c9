/*
 * Works a dialog's controls for a test and reads back what they show. Controls are looked up by
 * object name among all the dialog's descendants, and a name that is not found fails the test. A
 * failed check leaves only the helper it stands in; the calling test runs on.
 */
#include "support/dialogcontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void SetControl(QWidget *dialog, const QString &setting)
{
    const QString name = setting.section(QLatin1Char('='), 0, 0);
    // Takes all after the first "=", so "Link=a?x=1" sets Link to "a?x=1".
    const QString value = setting.section(QLatin1Char('='), 1);
    QWidget *control = dialog->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->setText(value);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setChecked(value == QLatin1String("1"));
    else if (auto *list = qobject_cast<QComboBox *>(control); list && list->isEditable())
        list->setEditText(value);
    else if (list)
        list->setCurrentIndex(list->findText(value));
    else
        QFAIL(qPrintable(name));
}

void Press(QWidget *dialog, const QString &name)
{
    QWidget *control = dialog->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // The click is handled before this returns, so a caller can check at once whether the dialog
    // closed.
    if (auto *button = qobject_cast<QPushButton *>(control))
        return button->click();
    QTest::keyClick(control, Qt::Key_Return);
}

void PressKeys(QWidget *control, const QStringList &keys)
{
    auto *list = qobject_cast<QComboBox *>(control);
    QWidget *start = list && list->isEditable() ? list->lineEdit() : control;
    start->window()->activateWindow();
    // Without an active window the application has no focus widget, and the keys could not follow
    // the focus.
    QVERIFY(QTest::qWaitForWindowActive(start->window()));
    start->setFocus(Qt::OtherFocusReason);
    const QLatin1String typing("type:");
    for (const QString &key : keys) {
        // Asked anew for each key, since a Tab before it may have moved the focus.
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : start;
        if (key.startsWith(typing)) {
            QTest::keyClicks(focused, key.mid(typing.size()));
            continue;
        }
        const QKeySequence sequence(key);
        // "Shift+Right" is one key; an empty entry gives 0 and "Ctrl+K, Ctrl+C" gives 2, and both
        // fail.
        QVERIFY2(sequence.count() == 1, qPrintable(key));
        QTest::keyClick(focused, sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

QString FocusedName(QWidget *dialog)
{
    // The dialog remembers its focused child even while its window is not active.
    QWidget *focused = dialog->focusWidget();
    if (!focused)
        return {};
    if (qobject_cast<QComboBox *>(focused->parentWidget()))
        focused = focused->parentWidget();
    return focused->objectName();
}

QString CaptionOf(const QWidget *widget)
{
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text();
    return QStringLiteral("<no caption>");
}

bool IsWhollyInView(const QWidget *control)
{
    const QWidget *window = control->window();
    const QRect place(control->mapTo(window, QPoint()), control->size());
    QRect shown = place;
    // Cuts the control's rectangle by each ancestor's, all in window coordinates. A control 80
    // wide at x 50 in a viewport 100 wide from 0 keeps 50, so it is not wholly in view. Only
    // geometry counts, not visibility or siblings on top.
    for (const QWidget *around = control; around != window; around = around->parentWidget())
        shown &= QRect(around->parentWidget()->mapTo(window, around->pos()), around->size());
    return (shown & window->rect()) == place;
}
