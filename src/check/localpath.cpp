/*
 * Resolves a link's path against the real folders while tolerating a different letter case. Find
 * answers from its cache or lets Walk go down the path one name at a time; Walk asks NameOnDisk
 * for the real name, which relies on the listings NamesIn keeps. Both caches last as long as the
 * object, so a change on disk after a lookup can go unnoticed.
 */
#include "check/localpath.h"

#include "check/linktarget.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool IsSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

const QLatin1String Parent("..");

qsizetype EndOfName(QStringView path, qsizetype start)
{
    while (start < path.size() && !IsSeparator(path[start]))
        ++start;
    return start;
}

// A name that moves to no other name: empty (as between two "/"), "." or "..".
bool IsStep(const QString &name)
{
    return name.isEmpty() || name == QLatin1String(".") || name == Parent;
}

QString Joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

FoundPath LocalPaths::Find(QStringView path)
{
    const QString key = path.toString();
    const auto known = m_found.constFind(key);
    if (known != m_found.constEnd())
        return *known;
    const FoundPath found = Walk(path);
    m_found.insert(key, found);
    return found;
}

// Walks the path name by name from its first folder, building the path as
// written with each name as it is on disk.
FoundPath LocalPaths::Walk(QStringView path)
{
    FoundPath found;
    QString at = !path.isEmpty() && IsSeparator(path.front()) ? QStringLiteral("/") : m_pageFolder;
    bool otherCase = false;
    // The increment steps over the separator that `start = end` stopped at. A trailing separator
    // gives an empty last name, and an empty path a single empty name, which finds the page's
    // folder itself.
    for (qsizetype start = 0;; ++start) {
        const qsizetype end = EndOfName(path, start);
        const QStringView written = path.sliced(start, end - start);
        // Decoded only after the split, so an escaped "%2F" does not separate names.
        const QString name = PercentDecoded(written);
        if (IsStep(name)) {
            if (name == Parent)
                at = QDir::cleanPath(Joined(at, name));
            found.AsOnDisk += written;
        } else {
            const QString onDisk = NameOnDisk(at, name);
            if (onDisk.isEmpty())
                return {};
            otherCase = otherCase || onDisk != name;
            at = Joined(at, onDisk);
            found.AsOnDisk += onDisk == name ? written.toString() : onDisk;
        }
        if (end == path.size())
            break;
        found.AsOnDisk += path[end];
        start = end;
    }
    if (!QFileInfo::exists(at))
        return {}; // a broken link, or a name under a file
    found.Match = otherCase ? PathMatch::OtherCase : PathMatch::Exact;
    found.FilePath = at;
    return found;
}

QString LocalPaths::NameOnDisk(const QString &folder, const QString &name)
{
    const FolderNames &names = NamesIn(folder);
    // A folder that cannot be listed may still let a known name through, so the exact name is
    // tried, without the search for another letter case.
    if (!names.Listed)
        return QFileInfo::exists(Joined(folder, name)) ? name : QString();
    if (names.Names.contains(name))
        return name;
    return names.NameByFolded.value(name.toCaseFolded());
}

const LocalPaths::FolderNames &LocalPaths::NamesIn(const QString &folder)
{
    const auto known = m_folders.constFind(folder);
    if (known != m_folders.constEnd())
        return *known;
    FolderNames names;
    const QDir dir(folder);
    names.Listed = dir.isReadable();
    // Sorted, so that of two names differing only in case the same one is kept each time; the
    // filters also let in hidden files and broken links.
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        names.Names.insert(entry);
        const QString folded = entry.toCaseFolded();
        if (!names.NameByFolded.contains(folded))
            names.NameByFolded.insert(folded, entry);
    }
    // The reference points into the hash and holds only until the next insertion, so callers use
    // it at once.
    return *m_folders.insert(folder, names);
}
