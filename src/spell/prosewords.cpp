/*
 * Walks page text and reports the words of its prose, which is the text between tags and the
 * values of a few attributes. ScanProse unpacks the state it is given, and ProseScan then steps
 * through the text by its current mode, each step returning where the next one starts. Characters
 * of prose gather in a run, which EndRun trims and then drops or passes on word by word to the
 * callback. The packed state returned lets a page be scanned in pieces, each call taking the
 * result of the one before; a run ends with its piece, so no word spans two.
 */
#include "spell/prosewords.h"

#include "spell/characterreference.h"

#include <QLatin1StringView>
#include <QList>

namespace {

// Where the scan stands, packed into ProseState: the mode in the low four
// bits, then the quote of a value, whether the attribute is spelt, and the
// element whose text is not spelt (SCRIPT or STYLE), either being opened
// by the tag the scan is in or holding the text.
enum class Mode {
    Text,
    TagStart,
    TagName,
    InTag,
    AttributeName,
    BeforeValue,
    Value,
    Comment,
    Declaration,
    RawText
};
enum class Raw { None, Script, Style };

struct Place {
    Mode At = Mode::Text;
    char16_t Quote = 0; // '"', '\'' or 0 for an unquoted value
    bool SpeltAttribute = false;
    Raw Element = Raw::None;

    // Inside a double-quoted ALT value this gives 6 + 16 + 64 = 86. Unpacked must use the same
    // shifts and masks, and the mode has room for sixteen values before it would spill into the
    // quote.
    ProseState Packed() const
    {
        const int quote = Quote == u'"' ? 1 : Quote == u'\'' ? 2 : 0;
        return int(At) | quote << 4 | int(SpeltAttribute) << 6 | int(Element) << 7;
    }
    static Place Unpacked(ProseState state)
    {
        const int quote = state >> 4 & 3;
        return {Mode(state & 15),
                char16_t(quote == 1   ? u'"'
                         : quote == 2 ? u'\''
                                      : 0),
                (state >> 6 & 1) != 0, Raw(state >> 7 & 3)};
    }
};

// Joiners stay in the run so that "don't", "well-known" or a whole address arrives at EndRun in
// one piece and can be judged there.
bool IsJoiner(char32_t c)
{
    return c == U'.' || c == U'/' || c == U'@' || c == U':' || c == U'_' || c == U'-' ||
           c == U'\'' || c == U'\x2019';
}

// Joiners that make a run an address or a file name when inside it.
bool IsAddressMark(char32_t c)
{
    return c == U'.' || c == U'/' || c == U'@' || c == U':' || c == U'_';
}

bool IsApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\x2019';
}

bool IsWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || IsJoiner(c);
}

// Characters that are not letters do not count against the word, so an apostrophe among capitals
// is accepted.
bool IsAllCapitals(const QString &word)
{
    for (const QChar c : word)
        if (c.isLetter() && !c.isUpper())
            return false;
    return true;
}

// One decoded character of a run and the source it came from.
struct RunCharacter {
    char32_t Character;
    // Start and End are positions in the scanned text, End being one past the last. They can lie
    // far apart for one character: "&eacute;" spans eight.
    int Start;
    int End;
};

// Serves a single Run. The text is a view and the callback a reference, so both must stay alive
// until Run returns.
class ProseScan {
public:
    ProseScan(QStringView text, Place place, int offset, const ProseWordFound &found)
        : m_text(text), m_place(place), m_offset(offset), m_found(found)
    {
    }

    ProseState Run()
    {
        qsizetype at = 0;
        // A step may return the position it was given, to have the character read again in another
        // mode. It must then have changed the mode, or this loop would not end.
        while (at < m_text.size())
            at = Step(at);
        // Tells a word that reaches the very end of the text, where no further character would end
        // its run.
        EndRun();
        return m_place.Packed();
    }

private:
    bool InProse() const
    {
        return m_place.At == Mode::Text || (m_place.At == Mode::Value && m_place.SpeltAttribute);
    }

    // Takes the character at `at` and what belongs to it; returns where
    // the next one starts.
    qsizetype Step(qsizetype at)
    {
        const QChar c = m_text[at];
        switch (m_place.At) {
        case Mode::Text: return TextStep(at, c);
        case Mode::TagStart: return TagStartStep(at, c);
        case Mode::TagName: return TagNameStep(at, c);
        case Mode::InTag: return InTagStep(at, c);
        case Mode::AttributeName: return AttributeNameStep(at, c);
        case Mode::BeforeValue: return BeforeValueStep(at, c);
        case Mode::Value: return ValueStep(at, c);
        case Mode::Comment: return CommentStep(at);
        case Mode::Declaration: return DeclarationStep(at, c);
        case Mode::RawText: return RawTextStep(at);
        }
        return at + 1;
    }

    qsizetype TextStep(qsizetype at, QChar c)
    {
        if (c == u'<') {
            // A tag splits a word: "w<b>ord" is told as "w" and "ord".
            EndRun();
            m_place.At = Mode::TagStart;
            return at + 1;
        }
        return ProseStep(at);
    }

    // A character of prose: a reference decoded, a word character added
    // to the run, anything else ending it.
    qsizetype ProseStep(qsizetype at)
    {
        if (m_text[at] == u'&') {
            const CharacterReference reference = ReadCharacterReference(m_text, at);
            // A decoded "&lt;" goes to Add as a plain character and so cannot open a tag. An
            // ampersand that starts no reference falls through and ends the run.
            if (reference.Length > 0) {
                Add(reference.Character, at, at + reference.Length);
                return at + reference.Length;
            }
        }
        // The two halves are joined first because neither is a letter by itself, and a word would
        // break at them.
        if (m_text[at].isHighSurrogate() && at + 1 < m_text.size() &&
            m_text[at + 1].isLowSurrogate()) {
            Add(QChar::surrogateToUcs4(m_text[at], m_text[at + 1]), at, at + 2);
            return at + 2;
        }
        Add(m_text[at].unicode(), at, at + 1);
        return at + 1;
    }

    // "<!--" opens a comment, "<!" a declaration, "<" with a letter or "/"
    // a tag; any other "<" is text.
    qsizetype TagStartStep(qsizetype at, QChar c)
    {
        if (c == u'!') {
            const bool comment = m_text.sliced(at).startsWith(QLatin1StringView("!--"));
            m_place.At = comment ? Mode::Comment : Mode::Declaration;
            return at + (comment ? 3 : 1);
        }
        if (c == u'/' || c.isLetter()) {
            // The slash is taken here, but a letter is left in place, as it is the first one of
            // the name TagNameStep collects.
            StartTagName(c == u'/');
            return at + (c == u'/' ? 1 : 0);
        }
        // In "a < b" the character after the "<" is handed back, so that TextStep reads it as
        // prose.
        m_place.At = Mode::Text;
        return at;
    }

    void StartTagName(bool endTag)
    {
        // Element is cleared for an end tag as well, which is what lets the ">" of "</script>"
        // lead back to Text.
        m_place.At = Mode::TagName;
        m_place.Element = Raw::None;
        m_endTag = endTag;
        m_name.clear();
    }

    // A name ends at the first character no name holds, so it never runs
    // past the end of a line.
    qsizetype TagNameStep(qsizetype at, QChar c)
    {
        if (c.isLetterOrNumber()) {
            m_name += c;
            return at + 1;
        }
        if (!m_endTag)
            m_place.Element = RawElementOf(m_name);
        m_place.At = Mode::InTag;
        return at;
    }

    // An opening SCRIPT or STYLE tag: its name follows a "<", not "</".
    Raw RawElementOf(const QString &name) const
    {
        if (name.compare(QLatin1StringView("script"), Qt::CaseInsensitive) == 0)
            return Raw::Script;
        if (name.compare(QLatin1StringView("style"), Qt::CaseInsensitive) == 0)
            return Raw::Style;
        return Raw::None;
    }

    qsizetype InTagStep(qsizetype at, QChar c)
    {
        if (c == u'>') {
            // Element was settled when the tag's name ended, and it stays set through the
            // attributes until this point.
            m_place.At = m_place.Element == Raw::None ? Mode::Text : Mode::RawText;
            return at + 1;
        }
        if (c == u'=') {
            m_place.At = Mode::BeforeValue;
            return at + 1;
        }
        if (c == u'"' || c == u'\'') { // a stray value: skipped, never spelt
            m_place.SpeltAttribute = false;
            return OpenValue(at, c);
        }
        if (c.isLetter()) {
            m_name.clear();
            m_place.SpeltAttribute = false;
            m_place.At = Mode::AttributeName;
            return at;
        }
        return at + 1;
    }

    qsizetype AttributeNameStep(qsizetype at, QChar c)
    {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':') {
            m_name += c;
            return at + 1;
        }
        // The answer is kept in the place, not just the name, because the value may start in a
        // later piece of text. It also survives the blanks in alt = "text".
        m_place.SpeltAttribute = IsSpeltAttribute(m_name);
        m_place.At = Mode::InTag;
        return at;
    }

    static bool IsSpeltAttribute(const QString &name)
    {
        for (const char *spelt : {"alt", "title", "summary"})
            if (name.compare(QLatin1StringView(spelt), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    qsizetype BeforeValueStep(qsizetype at, QChar c)
    {
        if (c.isSpace())
            return at + 1;
        // An attribute with "=" but no value: the ">" is handed back so that InTagStep closes the
        // tag.
        if (c == u'>') {
            m_place.At = Mode::InTag;
            return at;
        }
        if (c == u'"' || c == u'\'')
            return OpenValue(at, c);
        m_place.Quote = 0;
        m_place.At = Mode::Value;
        return at;
    }

    qsizetype OpenValue(qsizetype at, QChar quote)
    {
        m_place.Quote = quote.unicode();
        m_place.At = Mode::Value;
        return at + 1;
    }

    qsizetype ValueStep(qsizetype at, QChar c)
    {
        // Inside quotes, blanks and ">" belong to the value; without quotes either of them ends
        // it.
        const bool ends =
            m_place.Quote != 0 ? c.unicode() == m_place.Quote : (c.isSpace() || c == u'>');
        if (ends) {
            EndRun();
            m_place.At = Mode::InTag;
            m_place.SpeltAttribute = false;
            // A closing quote is consumed, but the character after an unquoted value is left for
            // InTagStep, which must see a ">" to end the tag.
            return at + (m_place.Quote != 0 ? 1 : 0);
        }
        if (m_place.SpeltAttribute)
            return ProseStep(at);
        return at + 1;
    }

    qsizetype CommentStep(qsizetype at)
    {
        if (m_text.sliced(at).startsWith(QLatin1StringView("-->"))) {
            m_place.At = Mode::Text;
            return at + 3;
        }
        return at + 1;
    }

    qsizetype DeclarationStep(qsizetype at, QChar c)
    {
        if (c == u'>')
            m_place.At = Mode::Text;
        return at + 1;
    }

    // The text of SCRIPT or STYLE runs to its end tag.
    qsizetype RawTextStep(qsizetype at)
    {
        const QLatin1StringView end(m_place.Element == Raw::Script ? "</script" : "</style");
        if (m_text[at] == u'<' && m_text.sliced(at).startsWith(end, Qt::CaseInsensitive)) {
            // Skips "</" and lets TagNameStep read the name again, as for other end tags.
            StartTagName(true);
            return at + 2;
        }
        return at + 1;
    }

    void Add(char32_t character, qsizetype start, qsizetype end)
    {
        if (IsWordCharacter(character))
            m_run.append({character, int(start), int(end)});
        else
            EndRun();
    }

    // The run ends: trimmed of its joiners at either end, it is skipped or
    // told word by word.
    void EndRun()
    {
        qsizetype first = 0;
        qsizetype last = m_run.size();
        while (first < last && IsJoiner(m_run[first].Character))
            ++first;
        while (last > first && IsJoiner(m_run[last - 1].Character))
            --last;
        if (!IsAddressOrNumber(first, last))
            TellWords(first, last);
        m_run.clear();
    }

    // One mark or digit rules out the whole run, so "mid-1990s" tells nothing, not even "mid".
    bool IsAddressOrNumber(qsizetype first, qsizetype last) const
    {
        for (qsizetype index = first; index < last; ++index) {
            const char32_t c = m_run[index].Character;
            if (IsAddressMark(c) || QChar::isDigit(c))
                return true;
        }
        return false;
    }

    void TellWords(qsizetype first, qsizetype last)
    {
        qsizetype start = first;
        // Runs one past the last character so that the final part is told too; the test for the
        // end comes first and keeps that position from being read. "well-known" gives "well" and
        // "known".
        for (qsizetype index = first; index <= last; ++index) {
            if (index == last || m_run[index].Character == U'-') {
                TellWord(start, index);
                start = index + 1;
            }
        }
    }

    void TellWord(qsizetype first, qsizetype last)
    {
        // EndRun trimmed the outer ends only, so apostrophes beside a hyphen are still here: the
        // middle of "rock-'n'-roll" becomes "n".
        while (first < last && IsApostrophe(m_run[first].Character))
            ++first;
        while (last > first && IsApostrophe(m_run[last - 1].Character))
            --last;
        if (first == last)
            return;
        QString word;
        for (qsizetype index = first; index < last; ++index) {
            const char32_t c = m_run[index].Character;
            // The typographic apostrophe becomes the plain one, so both spellings of "don't" give
            // the same word.
            word.append(QChar::fromUcs4(IsApostrophe(c) ? U'\'' : c));
        }
        // Leaves out short words in capitals: "HTML" is skipped, a word of five capitals is told.
        // Single capitals such as "I" go the same way.
        if (word.size() <= 4 && IsAllCapitals(word))
            return;
        // Position and length count source characters, not those of the word: "caf&eacute;" is a
        // word of 4 with a length of 11.
        const int start = m_run[first].Start;
        m_found({m_offset + start, m_run[last - 1].End - start, word});
    }

    QStringView m_text;
    Place m_place;
    int m_offset;
    const ProseWordFound &m_found;
    QString m_name;
    bool m_endTag = false;
    QList<RunCharacter> m_run;
};

} // namespace

ProseState ScanProse(QStringView text, ProseState state, int offset, const ProseWordFound &found)
{
    return ProseScan(text, Place::Unpacked(state), offset, found).Run();
}

QList<ProseWord> ProseWordsOf(QStringView page)
{
    QList<ProseWord> words;
    // With the whole page in one piece and offset 0, the positions told are positions in the page.
    ScanProse(page, FreshProse, 0, [&words](const ProseWord &word) { words.append(word); });
    return words;
}
