#include "check/pagelinks.h"

#include <QLatin1String>

namespace {

const QLatin1String CommentOpen("<!--");
const QLatin1String CommentClose("-->");
const QLatin1String TagClose(">");

struct UrlAttribute {
    QLatin1String Name;
    LinkRole Role;
};

const UrlAttribute UrlAttributes[] = {
    {QLatin1String("HREF"), LinkRole::Resource},
    {QLatin1String("SRC"), LinkRole::Resource},
    {QLatin1String("BACKGROUND"), LinkRole::Resource},
    {QLatin1String("LOWSRC"), LinkRole::Resource},
    {QLatin1String("DYNSRC"), LinkRole::Resource},
    {QLatin1String("USEMAP"), LinkRole::Map},
    {QLatin1String("ACTION"), LinkRole::Resource},
};

bool IsSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool IsNamed(QStringView name, QLatin1String expected)
{
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

// One attribute with a value: the element it sits on, its name as written
// and its value (inside any quotes) with the position of its first character.
struct TagAttribute {
    QStringView Element;
    QStringView Name;
    QStringView Value;
    qsizetype Position;
};

// Walks the tags of a text from start to end and hands every attribute
// that has a value to `visit`. Each step returns the position the walk
// goes on from, always past the one it started at.
template <typename Visit>
class TagWalk {
public:
    TagWalk(QStringView text, Visit visit) : m_text(text), m_visit(visit) {}

    void Run()
    {
        for (qsizetype at = m_text.indexOf(u'<'); at >= 0; at = m_text.indexOf(u'<', at))
            at = AfterMarkup(at);
    }

private:
    QChar CharAt(qsizetype at) const { return at < m_text.size() ? m_text[at] : QChar(); }

    // Past the comment, tag or declaration whose "<" is at `at`; a "<"
    // that opens none of them is plain text.
    qsizetype AfterMarkup(qsizetype at) const
    {
        if (m_text.sliced(at).startsWith(CommentOpen))
            return PastNext(CommentClose, at + CommentOpen.size());
        const QChar next = CharAt(at + 1);
        if (next.isLetter())
            return AfterStartTag(at + 1);
        if (next == u'/' || next == u'!' || next == u'?')
            return PastNext(TagClose, at + 2);
        return at + 1;
    }

    qsizetype PastNext(QLatin1String end, qsizetype from) const
    {
        const qsizetype found = m_text.indexOf(end, from);
        return found < 0 ? m_text.size() : found + end.size();
    }

    qsizetype AfterStartTag(qsizetype at) const
    {
        const qsizetype nameEnd = EndOfName(at);
        const QStringView element = m_text.sliced(at, nameEnd - at);
        for (at = nameEnd;;) {
            while (at < m_text.size() && (IsSpace(m_text[at]) || m_text[at] == u'/'))
                ++at;
            if (at >= m_text.size())
                return at;
            if (m_text[at] == u'>')
                return at + 1;
            at = AfterAttribute(element, at);
        }
    }

    // A name runs to white space, "/", ">" or "="; an attribute's name
    // takes at least its first character, even an "=".
    qsizetype EndOfName(qsizetype at) const
    {
        qsizetype end = at + 1;
        while (end < m_text.size()) {
            const QChar c = m_text[end];
            if (IsSpace(c) || c == u'/' || c == u'>' || c == u'=')
                break;
            ++end;
        }
        return end;
    }

    qsizetype SkipSpace(qsizetype at) const
    {
        while (at < m_text.size() && IsSpace(m_text[at]))
            ++at;
        return at;
    }

    qsizetype AfterAttribute(QStringView element, qsizetype at) const
    {
        const qsizetype nameEnd = EndOfName(at);
        const QStringView name = m_text.sliced(at, nameEnd - at);
        const qsizetype equals = SkipSpace(nameEnd);
        if (CharAt(equals) != u'=')
            return nameEnd;
        return AfterValue({element, name, {}, 0}, SkipSpace(equals + 1));
    }

    qsizetype AfterValue(TagAttribute attribute, qsizetype at) const
    {
        const QChar quote = CharAt(at);
        const bool quoted = quote == u'"' || quote == u'\'';
        const qsizetype start = quoted ? at + 1 : at;
        qsizetype end = start;
        if (quoted) {
            end = m_text.indexOf(quote, start);
            if (end < 0)
                end = m_text.size();
        } else {
            while (end < m_text.size() && !IsSpace(m_text[end]) && m_text[end] != u'>')
                ++end;
        }
        attribute.Value = m_text.sliced(start, end - start);
        attribute.Position = start;
        m_visit(attribute);
        return quoted ? qMin(end + 1, m_text.size()) : end;
    }

    QStringView m_text;
    Visit m_visit;
};

template <typename Visit>
void WalkTags(QStringView text, Visit visit)
{
    TagWalk<Visit>(text, visit).Run();
}

// The names an attribute adds its value to as an anchor, if any.
QSet<QString> *AnchorSetOf(PageAnchors &anchors, const TagAttribute &attribute)
{
    if (IsNamed(attribute.Name, QLatin1String("ID")))
        return &anchors.Bookmarks;
    if (!IsNamed(attribute.Name, QLatin1String("NAME")))
        return nullptr;
    if (IsNamed(attribute.Element, QLatin1String("A")))
        return &anchors.Bookmarks;
    if (IsNamed(attribute.Element, QLatin1String("MAP")))
        return &anchors.Maps;
    return nullptr;
}

} // namespace

QList<LinkValue> LinkValuesOf(QStringView text)
{
    QList<LinkValue> links;
    WalkTags(text, [&links](const TagAttribute &attribute) {
        for (const UrlAttribute &url : UrlAttributes) {
            if (IsNamed(attribute.Name, url.Name)) {
                const bool base = IsNamed(attribute.Element, QLatin1String("BASE"));
                links.append(
                    {attribute.Value, int(attribute.Position), base ? LinkRole::Base : url.Role});
                return;
            }
        }
    });
    return links;
}

PageAnchors AnchorsOf(QStringView text)
{
    PageAnchors anchors;
    WalkTags(text, [&anchors](const TagAttribute &attribute) {
        if (QSet<QString> *names = AnchorSetOf(anchors, attribute))
            names->insert(attribute.Value.toString());
    });
    return anchors;
}
