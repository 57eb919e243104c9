/*
 * Sets up modal dialogs of fixed size and centres each one on the primary screen at its first show
 * event.
 */
#include "ui/centreddialog.h"

#include <QGuiApplication>
#include <QScreen>

CentredDialog::CentredDialog(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
}

void CentreOnScreen(QWidget *window)
{
    // The size must be settled first, since the position is worked out from it.
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void CentredDialog::showEvent(QShowEvent *event)
{
    // Later shows skip this, so a dialog the user has moved is not centred again.
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}
