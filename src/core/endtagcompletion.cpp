#include "core/endtagcompletion.h"

#include <vector>

namespace {

const QChar TagOpen = u'<';
const QChar TagClose = u'>';
const QChar QuoteMark = u'"';

// Where a reading runs into the end of the text before a tag, a comment
// or a quoted value closes.
constexpr qsizetype Unfinished = -1;

// Whether `name` is one of the blank-separated `names`, in any letter case.
bool IsOneOf(QStringView name, const char *names)
{
    const QLatin1StringView list(names);
    for (qsizetype start = 0; start < list.size();) {
        qsizetype end = list.indexOf(u' ', start);
        if (end < 0)
            end = list.size();
        if (name.compare(list.sliced(start, end - start), Qt::CaseInsensitive) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

const char *const SingleTags = "BR IMG HR INPUT META LINK BASE AREA PARAM BASEFONT ISINDEX WBR "
                               "BGSOUND COL EMBED FRAME NEXTID";
// Elements whose text is no markup up to their own end tag.
const char *const RawTextElements = "SCRIPT STYLE";

// A start tag of one of `Openers` ends the innermost open element of
// `Ends`, unless one of `Within` stands open between them.
struct ImpliedEnd {
    const char *Openers;
    const char *Ends;
    const char *Within;
};

const ImpliedEnd ImpliedEnds[] = {
    {"LI", "LI", "UL OL MENU DIR"},
    {"DT DD", "DT DD", "DL"},
    {"TD TH", "TD TH", "TR TABLE"},
    {"TR", "TR", "TABLE THEAD TBODY TFOOT"},
    {"THEAD TBODY TFOOT", "THEAD TBODY TFOOT", "TABLE"},
    {"OPTION", "OPTION", "SELECT"},
    {"P DIV UL OL DL MENU DIR H1 H2 H3 H4 H5 H6 PRE BLOCKQUOTE FORM ADDRESS CENTER HR", "P",
     "TABLE CAPTION TD TH LI DT DD BUTTON"},
};

bool IsLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsNameCharacter(QChar c)
{
    return IsLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u':' ||
           c == u'_';
}

// The name that starts at `at`, as the page spells it.
QStringView NameAt(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && IsNameCharacter(text[end]))
        ++end;
    return text.sliced(at, end - at);
}

// The elements open at a point of the page, the innermost last.
class OpenElements {
public:
    void Start(QStringView name, bool selfClosed)
    {
        for (const ImpliedEnd &rule : ImpliedEnds) {
            if (IsOneOf(name, rule.Openers))
                EndInnermost(rule.Ends, rule.Within);
        }
        if (!selfClosed && !IsOneOf(name, SingleTags))
            m_open.push_back(name);
    }

    void End(QStringView name)
    {
        for (size_t i = m_open.size(); i-- > 0;) {
            if (name.compare(m_open[i], Qt::CaseInsensitive) == 0) {
                m_open.resize(i);
                return;
            }
        }
    }

    QStringView Innermost() const { return m_open.empty() ? QStringView() : m_open.back(); }

private:
    void EndInnermost(const char *ends, const char *within)
    {
        for (size_t i = m_open.size(); i-- > 0;) {
            if (IsOneOf(m_open[i], ends)) {
                m_open.resize(i);
                return;
            }
            if (IsOneOf(m_open[i], within))
                return;
        }
    }

    std::vector<QStringView> m_open;
};

// Reads the page from its start to its end, keeping track of the open
// elements.
class PageReader {
public:
    explicit PageReader(QStringView text) : m_text(text) {}

    // False when the text ends inside a comment or a tag.
    bool Read(OpenElements &open)
    {
        for (qsizetype at = m_text.indexOf(TagOpen); at >= 0; at = m_text.indexOf(TagOpen, at)) {
            at = ReadMarkup(at, open);
            if (at == Unfinished)
                return false;
        }
        return true;
    }

private:
    enum class Markup { None, StartTag, EndTag, Declaration, Comment };

    // Reads what begins with the "<" at `at`; returns where reading goes on.
    qsizetype ReadMarkup(qsizetype at, OpenElements &open)
    {
        const Markup markup = MarkupAt(at);
        if (markup == Markup::None)
            return at + 1;
        if (markup == Markup::Comment)
            return EndOfComment(at);
        const qsizetype end = EndOfTag(at);
        if (end == Unfinished)
            return Unfinished;
        if (markup == Markup::EndTag) {
            open.End(NameAt(m_text, at + 2));
        } else if (markup == Markup::StartTag) {
            const QStringView name = NameAt(m_text, at + 1);
            const bool selfClosed = m_text[end - 1] == TagClose && m_text[end - 2] == u'/';
            open.Start(name, selfClosed);
            if (!selfClosed && IsOneOf(name, RawTextElements))
                return EndOfRawText(end, name);
        }
        return end;
    }

    // A "<" followed by anything but a letter, "/" and a letter, "!" or "?"
    // is text.
    Markup MarkupAt(qsizetype at) const
    {
        const QStringView rest = m_text.sliced(at + 1);
        if (rest.startsWith(u"!--"))
            return Markup::Comment;
        if (rest.startsWith(u'!') || rest.startsWith(u'?'))
            return Markup::Declaration;
        if (!rest.isEmpty() && IsLetter(rest[0]))
            return Markup::StartTag;
        if (rest.size() > 1 && rest[0] == u'/' && IsLetter(rest[1]))
            return Markup::EndTag;
        return Markup::None;
    }

    qsizetype EndOfComment(qsizetype at) const
    {
        const qsizetype close = m_text.indexOf(u"-->", at + 4);
        return close < 0 ? Unfinished : close + 3;
    }

    // After the tag's ">", or at the next "<" outside a quoted value.
    qsizetype EndOfTag(qsizetype at) const
    {
        for (qsizetype i = at + 1; i < m_text.size(); ++i) {
            if (m_text[i] == TagClose)
                return i + 1;
            if (m_text[i] == TagOpen)
                return i;
            if (m_text[i] != QuoteMark)
                continue;
            i = EndOfQuotedValue(i);
            if (i == Unfinished)
                return Unfinished;
            if (m_text[i] == TagClose)
                return i + 1;
        }
        return Unfinished;
    }

    // The closing quote of the value quoted at `quote`, or its tag's ">".
    qsizetype EndOfQuotedValue(qsizetype quote) const
    {
        for (qsizetype i = quote + 1; i < m_text.size(); ++i) {
            if (m_text[i] == QuoteMark || m_text[i] == TagClose)
                return i;
        }
        return Unfinished;
    }

    // The "<" of the element's end tag, or the end of the text: inside the
    // element, which stays open.
    qsizetype EndOfRawText(qsizetype from, QStringView name) const
    {
        const QString endTag = QStringLiteral("</") + name.toString();
        const qsizetype end = m_text.indexOf(endTag, from, Qt::CaseInsensitive);
        return end < 0 ? m_text.size() : end;
    }

    QStringView m_text;
};

} // namespace

QString EndTagCompletion(QStringView text, qsizetype caret)
{
    if (caret < 2 || caret > text.size() || text.sliced(caret - 2, 2) != u"</")
        return {};
    if (caret < text.size() && (IsNameCharacter(text[caret]) || text[caret] == TagClose))
        return {};
    OpenElements open;
    if (!PageReader(text.first(caret - 2)).Read(open))
        return {};
    const QStringView name = open.Innermost();
    return name.isEmpty() ? QString() : name.toString() + TagClose;
}
