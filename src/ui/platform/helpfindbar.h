#pragma once

#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;

// The find bar under the help text. It finds the typed text in the page,
// without regard to case, from where the reader is: the last place found
// while it is in view, else the caret the viewer puts at the head of the
// topic it shows, else the top of the view. Enter finds the next place,
// Shift+Enter the one before; past either end the search goes on from the
// other end and says so. Text that is nowhere in the page is reported in
// the bar and tints the box.
class HelpFindBar : public QWidget {
    Q_OBJECT
public:
    HelpFindBar(QTextBrowser *browser, QWidget *parent);

    // Shows the bar with the keyboard in the box and its text selected.
    void Open();
    // Hides the bar, forgetting what the last search reported, and gives
    // the keyboard back to the help text.
    void Close();
    // The next or the previous place of the box's text, showing the bar;
    // with an empty box, opens the bar instead.
    void FindNext();
    void FindPrevious();

    QLineEdit *FindBox;
    QPushButton *NextButton;
    QPushButton *PreviousButton;
    QToolButton *CloseButton;
    QLabel *FindStatus;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Find(QTextDocument::FindFlags direction);
    QTextCursor StartOfSearch(bool backward) const;
    void ShowNotFound(bool notFound);

    QTextBrowser *m_browser;
};
