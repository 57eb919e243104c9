#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

// How a link's path was found on disk.
enum class PathMatch {
    Exact,     // every name as written
    OtherCase, // there, but some name only in another letter case
    Missing,
};

struct FoundPath {
    PathMatch Match = PathMatch::Missing;
    QString FilePath; // found: the absolute path, each name as it is on disk
    QString AsOnDisk; // found: the path as written, each name as it is on disk
};

// Finds the files and folders that the paths of a page's links name. A
// path is read as a link writes it: names separated by "/" (or by "\", as
// browsers read it), each percent-encoded, "." and ".." taken as written,
// relative to the page's folder unless it starts at the root. A name that
// is not there as written is looked for in any letter case among the names
// of its folder. Each folder is listed once and each path looked up once,
// however many links name it.
class LocalPaths {
public:
    explicit LocalPaths(const QString &pageFolder) : m_pageFolder(pageFolder) {}

    FoundPath Find(QStringView path);

private:
    struct FolderNames {
        bool Listed = false; // false: the folder could not be read
        QSet<QString> Names;
        QHash<QString, QString> NameByFolded; // the first name of each case-folded form
    };

    FoundPath Walk(QStringView path);
    // The name in `folder` that `name` stands for, empty for none.
    QString NameOnDisk(const QString &folder, const QString &name);
    const FolderNames &NamesIn(const QString &folder);

    QString m_pageFolder;
    QHash<QString, FolderNames> m_folders;
    QHash<QString, FoundPath> m_found;
};
