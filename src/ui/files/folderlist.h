#pragma once

#include <QListWidget>

class Platform;

// A folder and its surroundings: the folders from the root down to the
// current one, then its sub-folders. Activating an entry (double click or
// Enter) makes it the current folder; one that cannot be read is refused,
// and the highlight goes back to the current folder. A screen reader calls
// the list "Folders" and says each entry's name without its indentation.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);

    // The current folder, without a trailing separator except for a root.
    QString Path() const { return m_path; }
    // False (and nothing changes) when the path names no folder that can be
    // listed (FolderCanBeListed).
    bool SetPath(const QString &path);

signals:
    void pathChanged(const QString &path);
    // An activated entry whose folder cannot be read.
    void folderRefused(const QString &path);

protected:
    // Enter opens the current folder and goes no further, so it never
    // reaches a button of the dialog around the list.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenEntry(QListWidgetItem *item);
    void Fill();
    void AddFolder(const QString &path, const QString &name, int depth);

    QString m_path;
    int m_pathRow = -1;
};

// Names every folder that the list refuses in a message.
void ReportRefusedFolders(FolderList &list, Platform &platform);
