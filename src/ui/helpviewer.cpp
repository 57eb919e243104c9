/*
 * Shows the help file in a text browser inside a window that can change owners while it is open.
 * ShowContext loads the page at a context's anchor, places the window if it was hidden and brings
 * it forward. SetOwner moves the viewer between windows and watches the new owner; when an owning
 * dialog hides, the event filter passes the viewer on to the dialog's parent. The open flag tells
 * a hide caused by such a move from a real close.
 */
#include "ui/helpviewer.h"

#include "shell/helpcontexts.h"
#include "shell/helpfile.h"
#include "ui/formkit.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Tessaly Help"));
    Browser = Named(new QTextBrowser(this), "HelpText");
    Browser->setOpenExternalLinks(false);
    ContentsButton = MakeButton("ContentsButton", QStringLiteral("C&ontents"), this);
    BackButton = MakeButton("BackButton", QStringLiteral("&Back"), this);
    CloseButton = MakeButton("CloseButton", QStringLiteral("C&lose"), this);
    // There is no history yet; from here on the browser's backwardAvailable signal switches the
    // button.
    BackButton->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ContentsButton);
    buttons->addWidget(BackButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);
    resize(760, 640);

    connect(ContentsButton, &QPushButton::clicked, this,
            [this] { ShowContext(m_helpFile, HelpContents); });
    connect(BackButton, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// The window opens centred over the window that asked for help (or the
// screen), kept inside the screen.
void HelpViewer::PlaceOverOwner()
{
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = owner ? owner->frameGeometry() : screen->availableGeometry();
    QRect placed(QPoint(), size());
    placed.moveCenter(area.center());
    const QRect available = screen->availableGeometry();
    // The left edge is limited on both sides: with an available area from 0 to 1919 and a width of
    // 760, it stays between 0 and 1159.
    placed.moveLeft(qBound(available.left(), placed.left(), available.right() - placed.width()));
    placed.moveTop(qBound(available.top(), placed.top(), available.bottom() - placed.height()));
    move(placed.topLeft());
}

void HelpViewer::ShowContext(const QString &helpFile, int context)
{
    m_helpFile = helpFile;
    QUrl url = QUrl::fromLocalFile(helpFile);
    url.setFragment(HelpAnchor(context));
    // Naming the resource type keeps Qt from guessing it from the file's extension.
    Browser->setSource(url, QTextDocument::HtmlResource);
    // A viewer already on screen stays where the user put it.
    if (!isVisible())
        PlaceOverOwner();
    m_open = true;
    show();
    raise();
    activateWindow();
    Browser->setFocus();
}

void HelpViewer::SetOwner(QWidget *owner)
{
    if (owner == parentWidget())
        return;
    // Only the current owner may be watched, or a former one would still send its events here.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // Changing the parent hides the window and can lose its position, so the place is noted first
    // and restored below if the viewer was open.
    const QPoint place = pos();
    setParent(owner, Qt::Window);
    if (owner)
        owner->installEventFilter(this);
    if (m_open) {
        move(place);
        show();
    }
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog closing hides itself first; a window minimised by the window
    // system hides spontaneously and keeps its viewer.
    auto *owner = qobject_cast<QDialog *>(watched);
    if (owner && owner == parentWidget() && event->type() == QEvent::Hide &&
        !event->spontaneous()) {
        // This has to happen while the dialog is only hiding: as its child, the viewer would be
        // deleted along with it. Without a parent window, the viewer goes on with no owner.
        QWidget *next = owner->parentWidget();
        SetOwner(next ? next->window() : nullptr);
    }
    return false;
}

void HelpViewer::closeEvent(QCloseEvent *event)
{
    // With the flag cleared, a later SetOwner changes the parent without bringing the closed
    // window back.
    m_open = false;
    QWidget::closeEvent(event);
}
