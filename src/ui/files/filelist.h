#pragma once

#include <QListWidget>

// The regular files of a folder (links followed) that match a pattern
// ("*.html;*.htm"); a screen reader calls the list "Files".
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    QString Path() const { return m_path; }
    void SetPath(const QString &path);
    // Globs separated by ";", blanks around them ignored.
    void SetPattern(const QString &pattern);
    void Refresh();
    // The names of the selected files, in list order.
    QStringList SelectedNames() const;

private:
    QString m_path;
    QStringList m_globs;
};
