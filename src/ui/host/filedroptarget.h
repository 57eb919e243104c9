#pragma once

#include <QObject>
#include <QString>

class DocumentWindow;
class QMimeData;
class WindowHost;

// The kind of data a file dragged from the file browser pane carries: the
// file's name, without its folder, in UTF-8. Only a document's editor
// takes it, so everywhere else the drag shows the no-drop pointer.
inline const QString BrowserFileMimeType = QStringLiteral("application/x-tessaly-browser-file");

// The drag data of a file of the file browser pane.
QMimeData *BrowserFileMimeData(const QString &fileName);

// Lets the window's editor take files dragged from the file browser pane:
// the window becomes the active one, the file goes in as a link or an
// image tag (DropFileOnEditor) and the editor gets the keyboard.
void AcceptBrowserFileDrops(DocumentWindow &window, WindowHost &host);

// The filter on the editor's viewport that does it.
class BrowserFileDropTarget : public QObject {
    Q_OBJECT
public:
    BrowserFileDropTarget(DocumentWindow &window, WindowHost &host);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Drop(const QString &fileName);

    DocumentWindow &m_window;
    WindowHost &m_host;
};
