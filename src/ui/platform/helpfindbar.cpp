/*
 * Searches the page of a text browser from a row of controls. Button clicks, Enter keys and
 * outside calls to FindNext or FindPrevious end in Find, which asks StartOfSearch where to begin,
 * tries once more from the far end, then reports through the status label and the box's tint. A
 * hit becomes the browser's text cursor, and that is the only record of where the search stands:
 * the next search starts from it while it is in view.
 */
#include "ui/platform/helpfindbar.h"

#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

namespace {
const QString NotFoundText = QStringLiteral("Not found in the help.");
const QString WrappedForwardText = QStringLiteral("Reached the end; continued from the top.");
const QString WrappedBackwardText = QStringLiteral("Reached the top; continued from the end.");
// The tint of a box whose text is nowhere in the page.
const QColor NotFoundTint(255, 214, 214);
} // namespace

HelpFindBar::HelpFindBar(QTextBrowser *browser, QWidget *parent)
    : QWidget(parent), m_browser(browser)
{
    setObjectName(QStringLiteral("HelpFindBar"));
    FindBox =
        AccessiblyNamed(MakeTextBox("FindBox", this), QStringLiteral("Find in the help text"));
    QLabel *caption = MakeCaption(QStringLiteral("F&ind:"), FindBox);
    NextButton = AccessiblyNamed(MakeButton("FindNextButton", QStringLiteral("&Next"), this),
                                 QStringLiteral("Find next"));
    PreviousButton =
        AccessiblyNamed(MakeButton("FindPreviousButton", QStringLiteral("&Previous"), this),
                        QStringLiteral("Find previous"));
    FindStatus =
        AccessiblyNamed(MakeLabel("FindStatus", QString(), this), QStringLiteral("Find result"));
    CloseButton =
        AccessiblyNamed(MakePictureButton("CloseFindButton", QStyle::SP_DialogCloseButton, this),
                        QStringLiteral("Close the find bar"));
    CloseButton->setToolTip(QStringLiteral("Close the find bar (Esc)"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(FindBox, 1);
    layout->addWidget(NextButton);
    layout->addWidget(PreviousButton);
    layout->addWidget(FindStatus, 1);
    layout->addWidget(CloseButton);

    FindBox->installEventFilter(this);
    // textEdited fires only for the user's own editing; the outcome of the last search no longer
    // fits the changed text, so it is cleared.
    connect(FindBox, &QLineEdit::textEdited, this, [this] {
        FindStatus->clear();
        ShowNotFound(false);
    });
    connect(NextButton, &QPushButton::clicked, this, &HelpFindBar::FindNext);
    connect(PreviousButton, &QPushButton::clicked, this, &HelpFindBar::FindPrevious);
    connect(CloseButton, &QToolButton::clicked, this, &HelpFindBar::Close);
    hide();
}

void HelpFindBar::Open()
{
    show();
    FindBox->setFocus();
    FindBox->selectAll();
}

void HelpFindBar::Close()
{
    hide();
    FindStatus->clear();
    ShowNotFound(false);
    m_browser->setFocus();
}

void HelpFindBar::FindNext()
{
    Find({});
}

void HelpFindBar::FindPrevious()
{
    Find(QTextDocument::FindBackward);
}

bool HelpFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FindBox || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Return is the main key and Enter the one on the keypad. Other keys go on to the box as
    // usual.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & Qt::ShiftModifier)
        FindPrevious();
    else
        FindNext();
    return true;
}

void HelpFindBar::Find(QTextDocument::FindFlags direction)
{
    const QString text = FindBox->text();
    if (text.isEmpty()) {
        Open();
        return;
    }
    show();
    const bool backward = direction.testFlag(QTextDocument::FindBackward);
    const QTextDocument *page = m_browser->document();
    // A cursor that holds a selection is searched from its end going forward and from its start
    // going backward, so the last hit is not found again.
    QTextCursor found = page->find(text, StartOfSearch(backward), direction);
    const bool wrapped = found.isNull();
    // The second try covers the whole page, from position 0 or from the last one: with 100
    // characters, a backward search starts at 99. It also meets a single hit that is already
    // selected, which then counts as wrapped.
    if (wrapped)
        found = page->find(text, backward ? page->characterCount() - 1 : 0, direction);
    ShowNotFound(found.isNull());
    if (found.isNull()) {
        FindStatus->setText(NotFoundText);
        return;
    }
    FindStatus->setText(!wrapped ? QString() : backward ? WrappedBackwardText : WrappedForwardText);
    m_browser->setTextCursor(found);
}

QTextCursor HelpFindBar::StartOfSearch(bool backward) const
{
    const QTextCursor caret = m_browser->textCursor();
    const QRect view = m_browser->viewport()->rect();
    if (view.intersects(m_browser->cursorRect(caret)))
        return caret;
    // The caret is out of view, so the search starts at the edge of what is visible: top left
    // going forward, bottom right going backward.
    return m_browser->cursorForPosition(backward ? view.bottomRight() : view.topLeft());
}

void HelpFindBar::ShowNotFound(bool notFound)
{
    // A fresh palette sets no colour itself, so assigning it also removes an earlier tint.
    QPalette palette; // the inherited colours
    if (notFound)
        palette.setColor(QPalette::Base, NotFoundTint);
    FindBox->setPalette(palette);
}
