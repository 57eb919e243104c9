#include "check/linkcheck.h"

#include "check/linktarget.h"
#include "check/localpath.h"
#include "check/pagelinks.h"
#include "check/textplaces.h"
#include "core/textencoding.h"
#include "files/wholefile.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

namespace {

const QString UnsavedPageNote = QStringLiteral("Links are checked once the page is saved.");
const QString RemoteBaseNote = QStringLiteral(
    "The page's BASE names an address on the network, so its links were not checked.");

QString MissingFileText(QStringView written, const FoundPath &found)
{
    QString text = QStringLiteral("missing file \"%1\"").arg(written);
    if (found.Match == PathMatch::OtherCase)
        text += QStringLiteral(" (letter case differs: \"%1\")").arg(found.AsOnDisk);
    return text;
}

QString MissingBookmarkText(QStringView written)
{
    return QStringLiteral("missing bookmark \"%1\"").arg(written);
}

// Whether a fragment names one of the names, as written or, as browsers
// also try it, percent-decoded.
bool NamesOneOf(QStringView fragment, const QSet<QString> &names)
{
    return names.contains(fragment.toString()) || names.contains(PercentDecoded(fragment));
}

// Whether the file is a page whose anchors a fragment can name: the
// program's pages end in ".htm" or ".html". The fragment of another file (a
// PDF's "#page=2", a picture's) is that file's business.
bool IsPageFile(const QString &filePath)
{
    return filePath.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           filePath.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

// One run of the check over one text: the folders, paths and other pages
// it looks at are each read once.
class LinkCheck {
public:
    LinkCheck(QStringView text, const QString &pagePath)
        : m_text(text), m_pagePath(QFileInfo(pagePath).absoluteFilePath()),
          m_paths(QFileInfo(m_pagePath).absolutePath()), m_places(text)
    {
    }

    CheckMessages Run()
    {
        const QList<LinkValue> links = LinkValuesOf(m_text);
        if (HasRemoteBase(links))
            return {CheckMessage{0, 0, CheckKind::Note, RemoteBaseNote}};
        for (const LinkValue &link : links)
            CheckLink(link);
        return std::move(m_messages);
    }

private:
    // A page whose links are resolved against an address elsewhere has no
    // local links to check.
    static bool HasRemoteBase(const QList<LinkValue> &links)
    {
        return std::any_of(links.begin(), links.end(), [](const LinkValue &link) {
            return link.Role == LinkRole::Base && !LocalTargetOf(link.Value);
        });
    }

    void CheckLink(const LinkValue &link)
    {
        const std::optional<LinkTarget> target = LocalTargetOf(link.Value);
        if (!target)
            return;
        QString filePath = m_pagePath;
        if (!target->Path.isEmpty()) {
            const FoundPath found = m_paths.Find(target->Path);
            if (found.Match != PathMatch::Exact) {
                Report(link, CheckKind::MissingFile, MissingFileText(target->Path, found));
                return;
            }
            filePath = found.FilePath;
        }
        if (target->Fragment.isEmpty())
            return;
        const PageAnchors *anchors = AnchorsOfFile(filePath);
        if (anchors && !NamesOneOf(target->Fragment, anchors->For(link.Role)))
            Report(link, CheckKind::MissingBookmark, MissingBookmarkText(target->Value));
    }

    void Report(const LinkValue &link, CheckKind kind, const QString &text)
    {
        const TextPlace place = m_places.PlaceOf(link.Position);
        m_messages.append({place.Line, place.Column, kind, text});
    }

    const PageAnchors &OwnAnchors()
    {
        if (!m_ownAnchors)
            m_ownAnchors = AnchorsOf(m_text);
        return *m_ownAnchors;
    }

    // The anchors of a page on disk, read by the open rule; this page's own
    // from its text, saved or not. None for a file that is not a page or
    // cannot be read: its fragments go unchecked.
    const PageAnchors *AnchorsOfFile(const QString &filePath)
    {
        if (filePath == m_pagePath)
            return &OwnAnchors();
        if (!IsPageFile(filePath))
            return nullptr;
        auto known = m_otherPages.find(filePath);
        if (known == m_otherPages.end())
            known = m_otherPages.insert(filePath, ReadAnchors(filePath));
        return known->has_value() ? &known->value() : nullptr;
    }

    static std::optional<PageAnchors> ReadAnchors(const QString &filePath)
    {
        const FileReadResult read = ReadWholeFile(filePath);
        if (!read.Opened)
            return std::nullopt;
        return AnchorsOf(TextOfFileBytes(read.Bytes));
    }

    QStringView m_text;
    QString m_pagePath;
    LocalPaths m_paths;
    TextPlaceCursor m_places;
    std::optional<PageAnchors> m_ownAnchors;
    QHash<QString, std::optional<PageAnchors>> m_otherPages;
    CheckMessages m_messages;
};

} // namespace

CheckMessages CheckLinks(QStringView text, const QString &pagePath)
{
    if (pagePath.isEmpty())
        return {CheckMessage{0, 0, CheckKind::Note, UnsavedPageNote}};
    return LinkCheck(text, pagePath).Run();
}
