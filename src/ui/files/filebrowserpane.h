#pragma once

#include "program/appcontext.h"

#include <QKeySequence>
#include <QPoint>
#include <QWidget>

class DriveList;
class FileList;
class FolderList;
class QLabel;
class QListWidgetItem;
class QPushButton;
class WindowHost;

// The file browser pane on the right edge of the main window: a drive
// list, the folders of the current one, its web pages and images, and the
// "&Open Web Page" button. A double-click opens a page or inserts an
// image; a file dragged into a document goes in as a link or image tag.
class FileBrowserPane : public QWidget {
    Q_OBJECT
public:
    FileBrowserPane(AppContext &context, WindowHost &host, QWidget *parent = nullptr);

    DriveList *Drives;
    FolderList *Folders;
    FileList *Files;
    QPushButton *OpenWebPageButton;
    // Hidden; drawn as the picture that follows the mouse during a drag.
    QLabel *DragToken;

    // Shows a folder, its drive and its files.
    void ShowFolder(const QString &folder);
    // Shows the root of another drive; a drive that cannot be read beeps,
    // says why and leaves the lists where they were.
    void ChangeDrive(const QString &root);
    // What a double-click does with a file of the list.
    void ActivateFile(const QString &fileName);
    // "&Open Web Page": opens the selected file if it is a page.
    void OpenWebPage();
    // The full path of a file of the current folder.
    QString PathOf(const QString &fileName) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowFolderFiles();
    void OpenPage(const QString &fileName);
    void InsertImage(const QString &fileName);
    QString SelectedFileName() const;
    bool FollowFileListMouse(QEvent *event);
    bool ActivateOnEnter(QEvent *event);
    void StartDrag(const QString &fileName);
    void LayOutControls();
    void KeepAccessKeyInPane();
    bool PressOnAccessKey(QEvent *event);

    AppContext &m_context;
    WindowHost &m_host;
    QKeySequence m_accessKey;
    QPoint m_pressPosition;
    QString m_pressedFile;
};
