#include "ui/kit/centreddialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Moves a window so that its frame is centred on the primary screen.
void CentreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
} // namespace

CentredDialog::CentredDialog(QWidget *parent, Modality modality) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(modality == Modality::Modal);
}

// The size is fixed only now, when the controls are all in place: the
// size the layout asks for, or the minimum size where that is larger.
// (QWidget::adjustSize would also shrink a large dialog to fit a small screen.)
void CentredDialog::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        setFixedSize(sizeHint().expandedTo(minimumSize()));
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}
