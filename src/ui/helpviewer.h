#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The program's help window: the help file, an HTML page with one section
// per context, shown at its contents or at a context's anchor.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows the help file, scrolled to the context, and brings the window
    // to the front with the keyboard in the text.
    void ShowContext(const QString &helpFile, int context);
    // Makes the viewer a window of `owner`. Help asked for in a modal dialog
    // belongs to that dialog, so that its modality leaves the viewer usable;
    // when the dialog closes, the viewer passes to the dialog's own parent
    // window and stays open.
    void SetOwner(QWidget *owner);

    QTextBrowser *Browser;
    QPushButton *ContentsButton;
    QPushButton *BackButton;
    QPushButton *CloseButton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void PlaceOverOwner();

    QString m_helpFile;
    // Open until the user closes it; a closing owner hides it only for a
    // moment.
    bool m_open = false;
};
