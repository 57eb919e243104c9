#pragma once

#include "spell/prosewords.h"

#include <QString>
#include <QStringList>

#include <optional>

class Editor;
class SpellBook;
class Speller;

// The words of a page around a misspelt one: the source before it and
// after it within its sentence, on its line.
struct WordInSentence {
    QString Before;
    QString Word;
    QString After;
};

// The spelling check of a page, word by word: from the caret to the end of
// the page, then from its start up to where the check began. Each change
// of the text is one undo step and selects what it put in.
class SpellingCheck {
public:
    // The speller is the one of the page's dictionary (SpellBook::
    // DictionaryForPage).
    SpellingCheck(SpellBook &book, Speller &speller, Editor &editor);

    // Finds and selects the next misspelt word; none at the end of the check.
    std::optional<ProseWord> Next();
    const std::optional<ProseWord> &Current() const { return m_current; }

    QStringList Suggestions(int most) const;
    WordInSentence Sentence() const;

    // Each goes on to the next word with Next().
    void IgnoreAll();
    // False when the personal word list could not be written.
    bool Add();
    void Change(const QString &replacement);
    // Every misspelt word of the same text in the page, in one undo step.
    void ChangeAll(const QString &replacement);

private:
    void Replace(const ProseWord &word, const QString &replacement);
    void Moved(int at, int by);

    SpellBook &m_book;
    Speller &m_speller;
    Editor &m_editor;
    int m_from;    // where the search for the next word starts
    int m_beganAt; // where the check began
    bool m_wrapped = false;
    std::optional<ProseWord> m_current;
};
