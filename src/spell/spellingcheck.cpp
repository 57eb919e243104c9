#include "spell/spellingcheck.h"

#include "core/editor.h"
#include "core/undostep.h"
#include "spell/spellbook.h"

#include <QList>

#include <algorithm>

namespace {

// How far the sentence shown around a word reaches either side.
constexpr int SentenceReach = 60;

bool EndsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

bool EndsLine(QChar c)
{
    return c == u'\r' || c == u'\n';
}

QString WithoutBlanksAtStart(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    return text.mid(first);
}

QString WithoutBlanksAtEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

} // namespace

SpellingCheck::SpellingCheck(SpellBook &book, Speller &speller, Editor &editor)
    : m_book(book), m_speller(speller), m_editor(editor), m_from(editor.SelStart()),
      m_beganAt(m_from)
{
}

std::optional<ProseWord> SpellingCheck::Next()
{
    m_current.reset();
    const QList<ProseWord> words = ProseWordsOf(m_editor.Text());
    const auto misspeltFrom = [&](int from, int until) -> std::optional<ProseWord> {
        for (const ProseWord &word : words)
            if (word.Start >= from && word.Start < until &&
                !m_book.IsSpeltRight(m_speller, word.Text))
                return word;
        return std::nullopt;
    };
    if (!m_wrapped) {
        m_current = misspeltFrom(m_from, m_editor.TextLength());
        if (!m_current) {
            m_wrapped = true;
            m_from = 0;
        }
    }
    if (m_wrapped && !m_current)
        m_current = misspeltFrom(m_from, m_beganAt);
    if (m_current) {
        m_from = m_current->Start + m_current->Length;
        m_editor.SetSelStart(m_current->Start);
        m_editor.SetSelLength(m_current->Length);
    }
    return m_current;
}

QStringList SpellingCheck::Suggestions(int most) const
{
    return m_current ? m_speller.Suggestions(m_current->Text, most) : QStringList();
}

// The source either side of the word, cut at a line end, a tag or the end
// of a sentence.
WordInSentence SpellingCheck::Sentence() const
{
    if (!m_current)
        return {};
    const QString text = m_editor.Text();
    const int start = m_current->Start;
    const int end = start + m_current->Length;
    int before = start;
    while (before > 0 && start - before < SentenceReach && !EndsLine(text[before - 1]) &&
           text[before - 1] != u'>' && !(EndsSentence(text[before - 1]) && before < start - 1))
        --before;
    int after = end;
    while (after < text.size() && after - end < SentenceReach && !EndsLine(text[after]) &&
           text[after] != u'<' && !EndsSentence(text[after]))
        ++after;
    if (after < text.size() && EndsSentence(text[after]))
        ++after;
    return {WithoutBlanksAtStart(text.mid(before, start - before)), text.mid(start, end - start),
            WithoutBlanksAtEnd(text.mid(end, after - end))};
}

void SpellingCheck::IgnoreAll()
{
    if (m_current)
        m_book.IgnoreAll(m_current->Text);
}

bool SpellingCheck::Add()
{
    return !m_current || m_book.AddToPersonalList(m_current->Text);
}

void SpellingCheck::Change(const QString &replacement)
{
    if (!m_current)
        return;
    UndoStep step(&m_editor);
    Replace(*m_current, replacement);
}

// From the last word back to the first, so that each place still holds.
void SpellingCheck::ChangeAll(const QString &replacement)
{
    if (!m_current)
        return;
    const QString misspelt = m_current->Text;
    QList<ProseWord> same;
    for (const ProseWord &word : ProseWordsOf(m_editor.Text()))
        if (word.Text == misspelt)
            same.append(word);
    UndoStep step(&m_editor);
    for (auto word = same.crbegin(); word != same.crend(); ++word)
        Replace(*word, replacement);
}

// The replacement goes in as typed text does, so a Latin-1 page gets a
// character reference for what one byte cannot hold.
void SpellingCheck::Replace(const ProseWord &word, const QString &replacement)
{
    const int before = m_editor.TextLength();
    m_editor.SetSelStart(word.Start);
    m_editor.SetSelLength(word.Length);
    m_editor.SetSelText(replacement);
    Moved(word.Start, m_editor.TextLength() - before);
}

// Text that grew or shrank before a place the check keeps moves it.
void SpellingCheck::Moved(int at, int by)
{
    if (at < m_from)
        m_from = std::max(at, m_from + by);
    if (at < m_beganAt)
        m_beganAt = std::max(at, m_beganAt + by);
}
