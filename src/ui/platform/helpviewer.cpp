/*
 * Runs the help window around one text browser, whose source URL decides what is shown. The
 * Contents button, the topic list and ShowContext set a URL of file plus anchor, while Back and
 * Forward step through the history; the browser's sourceChanged signal then leads to
 * OnSourceChanged, which keeps the topic list and the caret in step. The window can also change
 * owner while open: an event filter on the owning dialog moves it to the next window up when that
 * dialog hides, and m_open tells that move from a real close.
 */
#include "ui/platform/helpviewer.h"

#include "shell/helpcontexts.h"
#include "shell/helpfile.h"
#include "ui/kit/formkit.h"
#include "ui/platform/helpfindbar.h"
#include "ui/platform/helptopiclist.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Tessaly Help"));
    QWidget *buttons = MakeButtonRow();
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    Topics = new HelpTopicList(splitter);
    splitter->addWidget(Topics);
    splitter->addWidget(MakeReadingPane(splitter));
    splitter->setStretchFactor(1, 1);
    // The two widths add up to the 960 the window is given below; the stretch factor sends extra
    // width to the text.
    splitter->setSizes({230, 730});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttons);
    layout->addWidget(splitter, 1);
    resize(960, 660);

    // Browser exists only once MakeReadingPane has run, so these connections come after it. The
    // signals tell whether there is history in each direction.
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, &HelpViewer::OnSourceChanged);
    connect(Topics, &HelpTopicList::topicChosen, this, [this](const QString &anchor) {
        ShowAnchor(anchor);
        Browser->setFocus();
    });
    ConnectKeys();
}

// The help text with the find bar under it.
QWidget *HelpViewer::MakeReadingPane(QWidget *parent)
{
    auto *pane = new QWidget(parent);
    Browser =
        AccessiblyNamed(Named(new QTextBrowser(pane), "HelpText"), QStringLiteral("Help text"));
    Browser->setOpenExternalLinks(false);
    FindBar = new HelpFindBar(Browser, pane);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser, 1);
    layout->addWidget(FindBar);
    return pane;
}

QWidget *HelpViewer::MakeButtonRow()
{
    auto *row = new QWidget(this);
    ContentsButton = AccessiblyNamed(MakeButton("ContentsButton", QStringLiteral("C&ontents"), row),
                                     QStringLiteral("Contents"));
    BackButton = AccessiblyNamed(MakeButton("BackButton", QStringLiteral("&Back"), row),
                                 QStringLiteral("Back"));
    ForwardButton = AccessiblyNamed(MakeButton("ForwardButton", QStringLiteral("&Forward"), row),
                                    QStringLiteral("Forward"));
    CloseButton = AccessiblyNamed(MakeButton("CloseButton", QStringLiteral("C&lose"), row),
                                  QStringLiteral("Close help"));
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ContentsButton);
    layout->addWidget(BackButton);
    layout->addWidget(ForwardButton);
    layout->addStretch();
    layout->addWidget(CloseButton);

    // This row is built before the reading pane, so the lambdas capture `this` and read Browser
    // only when clicked.
    connect(ContentsButton, &QPushButton::clicked, this,
            [this] { ShowAnchor(HelpAnchor(HelpContents)); });
    connect(BackButton, &QPushButton::clicked, this, [this] { Browser->backward(); });
    connect(ForwardButton, &QPushButton::clicked, this, [this] { Browser->forward(); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    return row;
}

void HelpViewer::ConnectKeys()
{
    const struct {
        QKeySequence Keys;
        void (HelpFindBar::*Action)();
    } findKeys[] = {
        {QKeySequence::Find, &HelpFindBar::Open},
        {QKeySequence(Qt::Key_F3), &HelpFindBar::FindNext},
        {QKeySequence(Qt::SHIFT | Qt::Key_F3), &HelpFindBar::FindPrevious},
    };
    // FindBar is the receiver, so the reading pane must have been made before this runs.
    for (const auto &findKey : findKeys)
        connect(new QShortcut(findKey.Keys, this), &QShortcut::activated, FindBar, findKey.Action);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (FindBar->isVisible())
            FindBar->Close();
        else
            close();
    });
}

// The window opens centred over the window that asked for help (or the
// screen), kept inside the screen and no larger than it.
void HelpViewer::PlaceOverOwner()
{
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = owner ? owner->frameGeometry() : screen->availableGeometry();
    const QRect available = screen->availableGeometry();
    // Shrinking first makes sure the farthest corner is not left of or above the screen's own, so
    // the lower limits given to qBound never exceed the upper ones.
    resize(size().boundedTo(available.size()));
    QRect placed(QPoint(), size());
    // The top left corner farthest from the screen's that keeps it inside.
    const QPoint farthest = available.bottomRight() - placed.bottomRight();
    placed.moveCenter(area.center());
    // A 960 by 660 window on a 1920 by 1080 screen at 0,0 has its farthest corner at 960,420;
    // centred on 1700,900 it would start at 1221,571 and is pulled back to 960,420.
    placed.moveLeft(qBound(available.left(), placed.left(), farthest.x()));
    placed.moveTop(qBound(available.top(), placed.top(), farthest.y()));
    move(placed.topLeft());
}

void HelpViewer::ShowContext(const QString &helpFile, int context)
{
    m_helpFile = helpFile;
    // The filter is cleared before the anchor is shown because MarkShown skips hidden titles.
    Topics->ClearFilter();
    FindBar->Close();
    ShowAnchor(HelpAnchor(context));
    // Cleared after the new place is shown, so Back cannot return to a place from an earlier
    // request.
    Browser->clearHistory();
    // A window already on screen stays where the user put it.
    if (!isVisible())
        PlaceOverOwner();
    m_open = true;
    show();
    raise();
    activateWindow();
    Browser->setFocus();
}

void HelpViewer::ShowAnchor(const QString &anchor)
{
    QUrl url = QUrl::fromLocalFile(m_helpFile);
    url.setFragment(anchor);
    Browser->setSource(url, QTextDocument::HtmlResource);
}

void HelpViewer::OnSourceChanged(const QUrl &source)
{
    const QString file = source.toLocalFile();
    // Moving within the same file keeps the topics already read. Their positions belong to the
    // document they were read from, so another file needs a new list.
    if (file != m_topicsFile) {
        m_topicsFile = file;
        m_topics = HelpTopicsOf(*Browser->document());
        Topics->SetTopics(m_topics);
    }
    // A fragment that is no topic's anchor ends the loop without moving the caret or the list's
    // current title here.
    for (const HelpTopic &topic : m_topics) {
        if (topic.Anchor == source.fragment()) {
            QTextCursor head(Browser->document());
            head.setPosition(topic.Position);
            Browser->setTextCursor(head);
            Topics->MarkShown(topic.Anchor);
            return;
        }
    }
}

void HelpViewer::SetOwner(QWidget *owner)
{
    if (owner == parentWidget())
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // setParent hides the window and may move it, so the position is taken first and put back
    // below if the viewer is open.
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
        // The viewer is a child of the dialog and would be deleted with it, so it moves to the
        // window above while the dialog is only hiding. If that window is a dialog too, its hiding
        // passes the viewer on again; without a parent the viewer stands alone.
        QWidget *next = owner->parentWidget();
        SetOwner(next ? next->window() : nullptr);
    }
    return false;
}

void HelpViewer::closeEvent(QCloseEvent *event)
{
    // Changing the parent hides the window without a close event, so only a real close ends the
    // state that makes SetOwner show it again.
    m_open = false;
    QWidget::closeEvent(event);
}
