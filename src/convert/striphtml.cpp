#include "convert/striphtml.h"

#include "core/lineend.h"

#include <QStringView>

namespace {
constexpr int LineWidth = 80;
constexpr int RuleWidth = 93;

// A tag or an entity that the stripper turns into text: the characters that
// follow "<" or "&", what it appends, and how far the scan moves on from the
// "<" or "&" once it matched.
struct Replacement {
    QLatin1StringView Start;
    QString Text;
    int Skip;
};

// Compared with the characters after "<" in upper case, first match wins.
const Replacement TagReplacements[] = {
    {QLatin1StringView("BR>"), CrLf, 3},
    {QLatin1StringView("HR"), CrLf + QString(RuleWidth, QLatin1Char('-')) + CrLf, 2},
    {QLatin1StringView("LI>"), CrLf, 3},
    // The ends of the headings, of HEAD and of HTML.
    {QLatin1StringView("/H"), CrLf, 4},
    {QLatin1StringView("/CENTER"), CrLf, 7},
    {QLatin1StringView("IMG"), QStringLiteral(" [IMAGE] "), 0},
};

// Compared with the characters after "&" in lower case, first match wins.
// A single letter stands for the letter of an accented entity ("&Eacute;"
// appends "e"); the rest of its name is scanned as text.
const Replacement EntityReplacements[] = {
    {QLatin1StringView("quot;"), QStringLiteral("\""), 5},
    {QLatin1StringView("nbsp;"), QStringLiteral(" "), 5},
    {QLatin1StringView("lt;"), QStringLiteral("<"), 3},
    {QLatin1StringView("gt;"), QStringLiteral(">"), 3},
    {QLatin1StringView("amp;"), QStringLiteral("&"), 4},
    {QLatin1StringView("ouml;"), QStringLiteral("o"), 5},
    {QLatin1StringView("ntilde;"), QString(QChar(0xF1)), 7},
    {QLatin1StringView("ae"), QStringLiteral("ae"), 2},
    {QLatin1StringView("a"), QStringLiteral("a"), 1},
    {QLatin1StringView("e"), QStringLiteral("e"), 1},
    {QLatin1StringView("o"), QStringLiteral("o"), 1},
    {QLatin1StringView("u"), QStringLiteral("u"), 1},
    {QLatin1StringView("i"), QStringLiteral("i"), 1},
    {QLatin1StringView("c"), QStringLiteral("c"), 1},
    {QLatin1StringView("y"), QStringLiteral("y"), 1},
};

// Only the ASCII letters change case, as in the page's 8-bit character set,
// where no other letter folds onto one of them.
QChar AsciiUpper(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 0x20) : c;
}
QChar AsciiLower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 0x20) : c;
}

// Whether the text at `at` reads `start` once folded.
bool StartsWithFolded(QStringView text, qsizetype at, QLatin1StringView start, QChar (*fold)(QChar))
{
    if (text.size() - at < start.size())
        return false;
    for (qsizetype i = 0; i < start.size(); ++i)
        if (fold(text[at + i]) != QLatin1Char(start[i]))
            return false;
    return true;
}

// The first row whose start follows position `at`, or null.
template <size_t N>
const Replacement *Match(const Replacement (&rows)[N], QStringView text, qsizetype at,
                         QChar (*fold)(QChar))
{
    for (const Replacement &row : rows)
        if (StartsWithFolded(text, at, row.Start, fold))
            return &row;
    return nullptr;
}

// The text collected since the last line, and the lines written so far.
class StrippedLines {
public:
    void Append(const QString &text) { m_pending += text; }
    void Append(QChar c) { m_pending += c; }
    // Writes the pending text as a line when it is exactly one line wide.
    void WriteFullLine()
    {
        if (m_pending.size() == LineWidth)
            WriteLine();
    }
    void WriteLine()
    {
        m_written += m_pending;
        m_written += CrLf;
        m_pending.clear();
    }
    QString Written() { return std::move(m_written); }

private:
    QString m_pending;
    QString m_written;
};
} // namespace

QString StripHtmlText(const QString &page)
{
    const QStringView text(page);
    StrippedLines lines;
    for (qsizetype p = 0; p < text.size(); ++p) {
        const QChar c = text[p];
        if (c == u'<') {
            if (const Replacement *tag = Match(TagReplacements, text, p + 1, AsciiUpper)) {
                lines.Append(tag->Text);
                p += tag->Skip;
            }
            const qsizetype close = text.indexOf(u'>', p);
            if (close < 0)
                break;
            p = close;
        } else if (c == u'\r' && p + 1 < text.size() && text[p + 1] == u'\n') {
            ++p;
        } else if (c == u'&') {
            if (const Replacement *entity = Match(EntityReplacements, text, p + 1, AsciiLower)) {
                lines.Append(entity->Text);
                p += entity->Skip;
            }
        } else {
            lines.Append(c);
        }
        lines.WriteFullLine();
    }
    lines.WriteLine();
    return lines.Written();
}
