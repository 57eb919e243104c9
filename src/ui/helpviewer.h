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

    QTextBrowser *Browser;
    QPushButton *ContentsButton;
    QPushButton *BackButton;
    QPushButton *CloseButton;

private:
    void PlaceOverOwner();

    QString m_helpFile;
};
