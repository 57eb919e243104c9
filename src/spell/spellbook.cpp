/*
 * Chooses a page's dictionary, holds one speller for each dictionary code in use and decides
 * whether a word is right. A speller is read at once through SpellerOf or in the background
 * through LoadedSpellerOf, and both ways end in Adopt, which gives it the personal words before it
 * is handed out. Ignored words stay in the book's own set, asked before the speller, while
 * personal words go into the spellers themselves.
 */
#include "spell/spellbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

SpellBook::SpellBook() : SpellBook(DefaultDictionaryFolders(), DefaultPersonalWordFile()) {}

SpellBook::SpellBook(const QStringList &folders, const QString &personalFile)
    : m_dictionaries(InstalledDictionaries(folders)), m_personalFile(personalFile)
{
}

QString SpellBook::DefaultPersonalWordFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tessaly/personal-words.txt");
}

const Dictionary *SpellBook::DictionaryForPage(const QString &pageLanguage,
                                               const QString &chosen) const
{
    // The C locale is the POSIX one, in American English.
    const QString locale =
        QLocale().name() == QLatin1String("C") ? QStringLiteral("en_US") : QLocale().name();
    for (const QString &language : {pageLanguage, chosen, locale})
        if (const Dictionary *dictionary = DictionaryFor(m_dictionaries, language))
            return dictionary;
    // The pointer leads into m_dictionaries, which is filled at construction, so it holds while
    // the book does.
    return m_dictionaries.isEmpty() ? nullptr : &m_dictionaries.front();
}

Speller &SpellBook::SpellerOf(const Dictionary &dictionary)
{
    // Without a context this only takes a speller already held or already read; it starts no
    // background reading.
    if (Speller *loaded = LoadedSpellerOf(dictionary, nullptr, {}))
        return *loaded;
    return Adopt(dictionary.Code, Speller(dictionary));
}

Speller *SpellBook::LoadedSpellerOf(const Dictionary &dictionary, QObject *context,
                                    std::function<void()> loaded)
{
    const auto found = m_spellers.find(dictionary.Code);
    if (found != m_spellers.end()) {
        // SpellerOf may have read this dictionary at once while a background reading of it was
        // still under way.
        if (m_loading)
            m_loading->Take(dictionary.Code); // a copy read meanwhile is not needed
        return &found->second;
    }
    if (m_loading) {
        if (std::optional<Speller> read = m_loading->Take(dictionary.Code))
            return &Adopt(dictionary.Code, std::move(*read));
    }
    if (!context)
        return nullptr;
    if (!m_loading)
        m_loading = std::make_unique<SpellerLoading>();
    m_loading->Start(dictionary, context, std::move(loaded));
    return nullptr;
}

// A speller joins the book with the personal words in it.
Speller &SpellBook::Adopt(const QString &code, Speller speller)
{
    LoadPersonalWords();
    // A map's elements stay where they are when others join, so references to other spellers given
    // out before remain good.
    Speller &adopted = m_spellers.insert_or_assign(code, std::move(speller)).first->second;
    for (const QString &word : std::as_const(m_personalWords))
        adopted.Accept(word);
    return adopted;
}

bool SpellBook::IsSpeltRight(Speller &speller, const QString &word)
{
    return m_ignored.contains(word) || speller.Knows(word);
}

void SpellBook::IgnoreAll(const QString &word)
{
    m_ignored.insert(word);
    ++m_generation;
}

bool SpellBook::AddToPersonalList(const QString &word)
{
    // The file is read before the word is appended to it; a first reading afterwards would bring
    // the word back and list it twice.
    LoadPersonalWords();
    AcceptEverywhere(word);
    m_personalWords.append(word);
    QDir().mkpath(QFileInfo(m_personalFile).path());
    QFile file(m_personalFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    // The write may only fill a buffer, so a full disk can show first at the flush.
    return file.write((word + QLatin1Char('\n')).toUtf8()) >= 0 && file.flush();
}

QString SpellBook::UnwrittenListMessage() const
{
    return QStringLiteral("The word could not be written to the personal word list %1. It "
                          "counts as spelt right until the program ends.")
        .arg(QDir::toNativeSeparators(m_personalFile));
}

void SpellBook::LoadPersonalWords()
{
    if (m_personalLoaded)
        return;
    // Set before the file is opened, so a missing file counts as an empty list and is not tried
    // again.
    m_personalLoaded = true;
    QFile file(m_personalFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // "cat\ndog\n" splits into three pieces, the last one empty and skipped.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            m_personalWords.append(line.trimmed());
}

void SpellBook::AcceptEverywhere(const QString &word)
{
    // Spellers that join later get the word from m_personalWords in Adopt.
    for (auto &[code, speller] : m_spellers)
        speller.Accept(word);
    ++m_generation;
}
