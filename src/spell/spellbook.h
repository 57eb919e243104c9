#pragma once

#include "spell/dictionaries.h"
#include "spell/speller.h"
#include "spell/spellerloading.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

// The program's spelling: the installed dictionaries and a speller for
// each one in use, loaded when first asked for, the words ignored for the
// session and the user's personal word list, a file of one word a line
// that every dictionary accepts. Tests point it at folders of their own.
class SpellBook {
public:
    // The user's: the default folders and personal word list.
    SpellBook();
    SpellBook(const QStringList &folders, const QString &personalFile);

    // $XDG_DATA_HOME/Tessaly/personal-words.txt (~/.local/share by default).
    static QString DefaultPersonalWordFile();

    const QList<Dictionary> &Dictionaries() const { return m_dictionaries; }
    bool HasDictionary() const { return !m_dictionaries.isEmpty(); }

    // The dictionary for a page: its declared language where a dictionary
    // for it is installed, else the chosen one, else the user's locale's
    // (en_US for the C locale), else the first installed. Null only when
    // none is installed.
    const Dictionary *DictionaryForPage(const QString &pageLanguage, const QString &chosen) const;

    // The dictionary's speller, read now if it is not yet.
    Speller &SpellerOf(const Dictionary &dictionary);
    // The dictionary's speller once it is read, else null: the first time it
    // is asked for here it is read on a thread of its own, and `loaded` runs
    // on this thread once it can be had, unless `context` is gone by then.
    Speller *LoadedSpellerOf(const Dictionary &dictionary, QObject *context,
                             std::function<void()> loaded);

    bool IsSpeltRight(Speller &speller, const QString &word);

    // "Ignore All": the word counts as right until the program ends.
    void IgnoreAll(const QString &word);
    // "Add to Dictionary": the word goes into the personal word list and
    // counts as right in every dictionary. False when the list could not
    // be written (the word is still accepted for the session).
    bool AddToPersonalList(const QString &word);
    QString PersonalFile() const { return m_personalFile; }
    // What to tell the user when AddToPersonalList returned false.
    QString UnwrittenListMessage() const;

    // Grows whenever a word becomes right, so a page checked before can
    // tell its underlines are out of date.
    int Generation() const { return m_generation; }

private:
    void LoadPersonalWords();
    Speller &Adopt(const QString &code, Speller speller);
    void AcceptEverywhere(const QString &word);

    QList<Dictionary> m_dictionaries;
    QString m_personalFile;
    std::map<QString, Speller> m_spellers; // by dictionary code
    std::unique_ptr<SpellerLoading> m_loading; // made at its first use
    QSet<QString> m_ignored;
    QStringList m_personalWords;
    bool m_personalLoaded = false;
    int m_generation = 0;
};
