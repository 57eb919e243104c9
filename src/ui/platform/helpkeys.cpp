/*
 * Catches F1 for the whole application with one event filter on qApp and turns the widget it was
 * pressed in into a help context by walking up its parents.
 */
#include "ui/platform/helpkeys.h"

#include "core/platform.h"
#include "shell/helpcontexts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

HelpKeys::HelpKeys(Platform &platform, QObject *parent) : QObject(parent), m_platform(platform)
{
    qApp->installEventFilter(this);
}

int HelpKeys::ContextAt(const QObject *widget)
{
    for (const QObject *owner = widget; owner; owner = owner->parent()) {
        const int context = HelpContextOf(owner->objectName());
        if (context >= 0)
            return context;
    }
    return HelpContents;
}

bool HelpKeys::eventFilter(QObject *watched, QEvent *event)
{
    // The filter also sees the key press on its way to the window object, which is not a widget;
    // the parents of the widget are what lead to the named forms.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift+F1 and Ctrl+F1 are tag commands; only F1 alone is help.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    m_platform.ShowHelp(ContextAt(watched));
    return true;
}
