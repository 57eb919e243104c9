/*
 * Checks how a spell book finds its dictionaries, picks one for a page, judges and suggests words,
 * and keeps ignored and added ones. The tests reach a speller by way of the dictionary chosen for
 * a language, then ask the book about a word with it. Books made in one test share the word list
 * file in the test's folder, so a second book stands for a later session. The last test asks for
 * spellers without waiting and needs a running event loop to be told of them.
 */
#include "spell/spellbook.h"
#include "support/foldertest.h"
#include "support/testdictionaries.h"

#include <QTest>

class tst_SpellBook : public FolderTest {
    Q_OBJECT
private:
    // Each call makes a new book on the same words.txt, so only what was written to that file
    // passes from one book to the next.
    SpellBook Book() const
    {
        return SpellBook(TestDictionaryFolders(), Path(QStringLiteral("words.txt")));
    }
    // The dictionary is used unchecked, so the language must be one the test dictionaries can
    // serve. Nothing is passed as the user's choice.
    static Speller &SpellerFor(SpellBook &book, const char *language)
    {
        return book.SpellerOf(*book.DictionaryForPage(QLatin1String(language), {}));
    }

private slots:
    // Runs before each test and each data row. A words.txt left by an earlier test would accept
    // "Tessaly" before it is added.
    void init() { EmptyFolder(); }
    void dictionariesByName();
    void dictionaryForLanguage_data();
    void dictionaryForLanguage();
    void spelling_data();
    void spelling();
    void suggestionsInTheDictionarysEncoding();
    void ignoredWordsLastTheSession();
    void addedWordsStayAccepted();
    void dictionaryReadMeanwhile();
};

void tst_SpellBook::dictionariesByName()
{
    const SpellBook book = Book();
    QStringList names;
    for (const Dictionary &dictionary : book.Dictionaries())
        names << dictionary.Code + QLatin1Char('=') + dictionary.Name;
    QCOMPARE(names, (QStringList{QStringLiteral("en_AU=English (Australia)"),
                                 QStringLiteral("fr_FR=French (France)")}));
    // A book whose only folder is "none" must report no dictionary.
    QVERIFY(!SpellBook({Path(QStringLiteral("none"))}, {}).HasDictionary());
}

void tst_SpellBook::dictionaryForLanguage_data()
{
    QTest::addColumn<QString>("pageLanguage");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("code");
    // The page's language beats the chosen dictionary, and its hyphen matches the underscore in
    // the code.
    QTest::newRow("page's tag") << "fr-FR"
                                << "en_AU"
                                << "fr_FR";
    QTest::newRow("page's language alone") << "fr"
                                           << "en_AU"
                                           << "fr_FR";
    QTest::newRow("letter case of the tag") << "FR-fr"
                                            << ""
                                            << "fr_FR";
    // With no German dictionary to use, the choice decides.
    QTest::newRow("page's language not installed") << "de"
                                                   << "fr_FR"
                                                   << "fr_FR";
    QTest::newRow("nothing declared or chosen") << ""
                                                << ""
                                                << "en_AU";
}

// Nothing declared or chosen, the locale's language is used: the C locale
// counts as American English, of which only en_AU is installed.
void tst_SpellBook::dictionaryForLanguage()
{
    QFETCH(QString, pageLanguage);
    QFETCH(QString, chosen);
    QFETCH(QString, code);
    const SpellBook book = Book();
    QCOMPARE(book.DictionaryForPage(pageLanguage, chosen)->Code, code);
}

void tst_SpellBook::spelling_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("right");
    QTest::newRow("known") << "en"
                           << "receive" << true;
    QTest::newRow("affixed") << "en"
                             << "receives" << true;
    QTest::newRow("capitalised") << "en"
                                 << "Receive" << true;
    QTest::newRow("misspelt") << "en"
                              << "recieve" << false;
    QTest::newRow("apostrophe") << "en"
                                << "don't" << true;
    QTest::newRow("Latin-1 dictionary") << "fr"
                                        << "café" << true;
    // The last letter, U+0113, does not exist in Latin-1. The word must count as wrong, not pass
    // as "café" through a lossy conversion.
    QTest::newRow("beyond the dictionary's set") << "fr"
                                                 << "caf\u0113" << false;
}

void tst_SpellBook::spelling()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(bool, right);
    SpellBook book = Book();
    QCOMPARE(book.IsSpeltRight(SpellerFor(book, qPrintable(language)), word), right);
}

void tst_SpellBook::suggestionsInTheDictionarysEncoding()
{
    SpellBook book = Book();
    // The accented word must come back as proper text from a Latin-1 dictionary; its rank among
    // the suggestions does not matter.
    QVERIFY(SpellerFor(book, "fr")
                .Suggestions(QStringLiteral("cafe"), 7)
                .contains(QStringLiteral("café")));
    // Asked for one suggestion, the speller must give exactly one, and the best.
    const QStringList english = SpellerFor(book, "en").Suggestions(QStringLiteral("teh"), 1);
    QCOMPARE(english, QStringList{QStringLiteral("the")});
}

void tst_SpellBook::ignoredWordsLastTheSession()
{
    SpellBook book = Book();
    Speller &speller = SpellerFor(book, "en");
    QVERIFY(!book.IsSpeltRight(speller, QStringLiteral("Tessaly")));
    // Read before the word is ignored; the test asks only that the number changes, not by how
    // much.
    const int before = book.Generation();
    book.IgnoreAll(QStringLiteral("Tessaly"));
    QVERIFY(book.IsSpeltRight(speller, QStringLiteral("Tessaly")));
    QVERIFY(book.Generation() != before);
    // The ignored word lives in the first book alone, so a new one on the same files rejects it
    // again.
    SpellBook next = Book();
    QVERIFY(!next.IsSpeltRight(SpellerFor(next, "en"), QStringLiteral("Tessaly")));
}

// The personal list is read by every book after, in every dictionary.
void tst_SpellBook::addedWordsStayAccepted()
{
    {
        // The block ends this book before the next is made, so the word can only come back from
        // the file.
        SpellBook book = Book();
        Speller &speller = SpellerFor(book, "en");
        QVERIFY(!book.IsSpeltRight(speller, QStringLiteral("Tessaly")));
        QVERIFY(book.AddToPersonalList(QStringLiteral("Tessaly")));
        QVERIFY(book.IsSpeltRight(speller, QStringLiteral("Tessaly")));
    }
    SpellBook next = Book();
    QVERIFY(next.IsSpeltRight(SpellerFor(next, "en"), QStringLiteral("Tessaly")));
    QVERIFY(next.IsSpeltRight(SpellerFor(next, "fr"), QStringLiteral("Tessaly")));
    // The file holds one line for the word, ended by a plain newline.
    QCOMPARE(Bytes(QStringLiteral("words.txt")), QByteArray("Tessaly\n"));
}

// A dictionary asked for without waiting is read meanwhile: nothing is
// handed over before it is in, each waiting context still there is told
// once, and the speller has the personal words.
void tst_SpellBook::dictionaryReadMeanwhile()
{
    // This book is gone at the end of the statement; the one below has to read the word from the
    // file.
    QVERIFY(Book().AddToPersonalList(QStringLiteral("Tessaly")));
    SpellBook book = Book();
    const Dictionary *english = book.DictionaryForPage(QStringLiteral("en"), {});
    const Dictionary *french = book.DictionaryForPage(QStringLiteral("fr"), {});
    QObject waiting;
    int told = 0;
    int toldGone = 0;
    QVERIFY(!book.LoadedSpellerOf(*english, &waiting, [&told] { ++told; }));
    // The same context asking again for the same dictionary adds no second call.
    QVERIFY(!book.LoadedSpellerOf(*english, &waiting, [&told] { ++told; }));
    {
        // This context dies while its request is still waiting, so its function must not run.
        QObject gone;
        QVERIFY(!book.LoadedSpellerOf(*french, &gone, [&toldGone] { ++toldGone; }));
    }
    QVERIFY(!book.LoadedSpellerOf(*french, &waiting, [&told] { ++told; }));
    // Runs the event loop until both are in: one call for English, despite two requests, and one
    // for French make 2.
    QTRY_COMPARE(told, 2);
    Speller *speller = book.LoadedSpellerOf(*english, &waiting, [] {});
    QVERIFY(speller);
    // Both ways of asking must give the same object, not a second copy of the dictionary.
    QCOMPARE(&book.SpellerOf(*english), speller);
    QVERIFY(book.IsSpeltRight(*speller, QStringLiteral("Tessaly")));
    QVERIFY(book.LoadedSpellerOf(*french, &waiting, [] {}));
    QCOMPARE(toldGone, 0);
}

// The waiting test needs an application object for its event loop, but no windows.
QTEST_GUILESS_MAIN(tst_SpellBook)
#include "tst_spellbook.moc"
