#pragma once

#include <QListWidget>

// A folder and its surroundings: the folders from the root down to the
// current one, then its sub-folders. Activating an entry (double click or
// Enter) makes it the current folder.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);

    // The current folder, without a trailing separator except for a root.
    QString Path() const { return m_path; }
    // False (and nothing changes) when the path names no readable folder.
    bool SetPath(const QString &path);

signals:
    void pathChanged(const QString &path);

protected:
    // Enter opens the current folder and goes no further, so it never
    // reaches a button of the dialog around the list.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenEntry(QListWidgetItem *item);
    void Fill();
    void AddFolder(const QString &path, const QString &name, int depth);

    QString m_path;
};
