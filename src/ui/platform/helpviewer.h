#pragma once

#include "ui/platform/helptopics.h"

#include <QWidget>

class HelpFindBar;
class HelpTopicList;
class QPushButton;
class QTextBrowser;
class QUrl;

// The program's help window: the help file, an HTML page with one section
// per context, shown at its contents or at a context's anchor. Beside the
// text, the list of its topics; under it, the find bar (Ctrl+F, F3 and
// Shift+F3). Back and Forward go through the places shown since the window
// was last asked for a context; Esc closes the find bar, else the window.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows the help file, scrolled to the context, and brings the window
    // to the front with the keyboard in the text. The viewer starts afresh
    // at the context: no history, every topic listed, the find bar closed.
    void ShowContext(const QString &helpFile, int context);
    // Makes the viewer a window of `owner`. Help asked for in a modal dialog
    // belongs to that dialog, so that its modality leaves the viewer usable;
    // when the dialog closes, the viewer passes to the dialog's own parent
    // window and stays open.
    void SetOwner(QWidget *owner);

    QTextBrowser *Browser;
    QPushButton *ContentsButton;
    QPushButton *BackButton;
    QPushButton *ForwardButton;
    QPushButton *CloseButton;
    HelpTopicList *Topics;
    HelpFindBar *FindBar;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *MakeButtonRow();
    QWidget *MakeReadingPane(QWidget *parent);
    void ConnectKeys();
    void PlaceOverOwner();
    // Shows the place of the anchor in the help file, after the places
    // already in the history.
    void ShowAnchor(const QString &anchor);
    // A new place is shown: a new file's topics fill the list, and the
    // caret goes to the head of the topic, where a search starts.
    void OnSourceChanged(const QUrl &source);

    QString m_helpFile;
    QString m_topicsFile; // the file the topics were read from
    QList<HelpTopic> m_topics;
    // Open until the user closes it; a closing owner hides it only for a
    // moment.
    bool m_open = false;
};
