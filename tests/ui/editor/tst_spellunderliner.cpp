/*
 * Runs a whole program window over one fixed page and compares the list of underlined words with
 * the expected one after typing, undo, changes of language or encoding, and choices from the
 * context menu. init() gives each test a new program and folder and loads the page; cleanup()
 * takes both down. Checking finishes some time after a change, so results are read through
 * Underlined(), which first waits for the pass to end. Several tests also call it before they act,
 * so that what they compare later comes from checking again.
 */
#include "core/textencoding.h"
#include "spell/spellbook.h"
#include "support/testdictionaries.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/editor/spellunderliner.h"
#include "ui/host/documentwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// The same misspellings stand in places that count and places that don't: "wrod" in a CLASS value
// and a comment, "recieve" in the text, in SRC and in ALT. Tests also search this string for caret
// positions, so a changed word here shifts their expected lists.
const QString Page = QStringLiteral("<HTML><BODY>\r\n<P CLASS=\"wrod\">teh recieve</P>\r\n"
                                    "<IMG SRC=\"recieve.gif\" ALT=\"recieve\">\r\n"
                                    "<!-- wrod -->\r\n</BODY></HTML>\r\n");
} // namespace

// The underlining of misspelt words in a whole program with the tests' own
// dictionaries: which words, after which changes, and the context menu.
class tst_SpellUnderliner : public QObject {
    Q_OBJECT

private:
    // Declared before the program so that it is destroyed after it: the program's store and word
    // file lie in this folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;

    DocumentWindow *Active() const { return m_program->Window.ActiveDocumentWindow(); }
    ScintillaEditor &Editor() const { return *Active()->RichTextBox1; }
    QString WordFile() const { return m_dir->filePath(QStringLiteral("words.txt")); }
    // Each underlined stretch's text, once the pass is done.
    QStringList Underlined() const;
    // Opens the context menu at the caret and triggers its item captioned so.
    void ChooseFromMenuAt(int position, const QString &caption);

private slots:
    void init();
    void cleanup();
    void underlinesTheMisspeltWordsOfTheText();
    void changedLinesAreCheckedAgain_data();
    void changedLinesAreCheckedAgain();
    void pagesInEitherEncoding_data();
    void pagesInEitherEncoding();
    void typedLanguageChoosesTheDictionary();
    void switchedOffShowsNone();
    void suggestionReplacesTheWordInOneUndoStep();
    void ignoreAllAndAddToDictionary_data();
    void ignoreAllAndAddToDictionary();
};

void tst_SpellUnderliner::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    // Set before StartUpIn(), so that the program starts with the test dictionaries and a word
    // file inside the temporary folder.
    m_program->State.Spell = SpellBook(TestDictionaryFolders(), WordFile());
    m_program->StartUpIn(m_dir->path());
    m_program->Window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
    Editor().SetText(Page);
}

void tst_SpellUnderliner::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

QStringList tst_SpellUnderliner::Underlined() const
{
    // QTRY_VERIFY returns without a value when it fails, which a function returning a list can't
    // do, hence the lambda. A timeout therefore leaves only the lambda; the scan below still runs
    // on whatever is underlined by then.
    [&] { QTRY_VERIFY(Active()->Spelling().IsDone()); }();
    QStringList words;
    const QString text = Editor().Text();
    for (int at = 0; at < text.size(); ++at) {
        int end = at;
        while (end < text.size() && Active()->Spelling().IsUnderlinedAt(end))
            ++end;
        if (end > at)
            words << text.mid(at, end - at);
        // The character at end is already known not to be underlined, so the loop's own step may
        // skip it. In "teh recieve" the first stretch ends at the space, and the scan goes on at
        // the "r".
        at = end;
    }
    return words;
}

void tst_SpellUnderliner::ChooseFromMenuAt(int position, const QString &caption)
{
    Editor().SetSelStart(position);
    bool chosen = false;
    // Queued before the event is sent, because the menu holds up sendEvent() until it closes; the
    // timer fires inside the menu's own event loop. The captured locals are still alive then.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions())
            if (action->text() == caption) {
                chosen = true;
                action->trigger();
            }
        // Closes the menu even if no caption matched; otherwise sendEvent() would not return. The
        // check of chosen at the end then reports the missing item.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            Editor().mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&Editor(), &event);
    QVERIFY2(chosen, qPrintable(caption));
}

// Of the page's words only those of its text and its ALT are spelt.
void tst_SpellUnderliner::underlinesTheMisspeltWordsOfTheText()
{
    QCOMPARE(Underlined(), (QStringList{"teh", "recieve", "recieve"}));
    // Neither loading the page nor underlining it may leave an undo step behind.
    QVERIFY(!Editor().CanUndo());
}

void tst_SpellUnderliner::changedLinesAreCheckedAgain_data()
{
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("underlined");
    QTest::newRow("a word corrected") << "teh"
                                      << "the" << QStringList{"recieve", "recieve"};
    QTest::newRow("a word misspelt")
        << "CLASS=\"wrod\">"
        << ">a wrod " << QStringList{"wrod", "teh", "recieve", "recieve"};
    // The new comment runs on to the "-->" two lines further down, so underlines must also vanish
    // from lines that were not edited.
    QTest::newRow("a comment opened over lines") << "<P CLASS"
                                                 << "<!-- <P CLASS" << QStringList{};
    QTest::newRow("a comment closed") << "<!-- wrod -->"
                                      << "wrod" << QStringList{"teh", "recieve", "recieve", "wrod"};
    // The deleted stretch includes the line end, so the IMG line moves up behind "</P>" and only
    // its ALT word is left.
    QTest::newRow("a line taken out") << "teh recieve</P>\r\n"
                                      << "</P>" << QStringList{"recieve"};
}

// Typed over the replaced text, as the user types.
void tst_SpellUnderliner::changedLinesAreCheckedAgain()
{
    QFETCH(QString, replaced);
    QFETCH(QString, typed);
    QFETCH(QStringList, underlined);
    Underlined();
    Editor().SetSelStart(int(Page.indexOf(replaced)));
    Editor().SetSelLength(int(replaced.size()));
    QTest::keyClick(&Editor(), Qt::Key_Delete);
    QTest::keyClicks(&Editor(), typed);
    QCOMPARE(Underlined(), underlined);
}

void tst_SpellUnderliner::pagesInEitherEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("underlined");
    // The literal is split after \xBB because a hex escape takes in every hex digit that follows,
    // and the "a" would become part of it. The lambda has no Latin-1 form, so its word counts as
    // misspelt, while the accented French words are accepted.
    QTest::newRow("UTF-8 page, Latin-1 dictionary")
        << QByteArray("<HTML LANG=\"fr\"><P>\xCE\xBB"
                      "a caf\xC3\xA9 wrod \xC3\xA9t\xC3\xA9</P>")
        << QStringList{"\u03BBa", "wrod"};
    // One accented letter comes as a named reference, a raw byte, a decimal and a hexadecimal
    // reference; each must be read as the letter before the word is looked up.
    QTest::newRow("Latin-1 page, references")
        << QByteArray("<HTML LANG=\"fr\"><P>caf&eacute; caf\xE9 wrod &#233;t&#xE9;</P>")
        << QStringList{"wrod"};
    QTest::newRow("language of BODY") << QByteArray("<HTML><BODY LANG=\"en-AU\">le mot teh</BODY>")
                                      << QStringList{"le", "mot", "teh"};
}

// The page's language picks the dictionary; words are spelt in its
// encoding, wherever the page's characters are in the control's bytes.
void tst_SpellUnderliner::pagesInEitherEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, underlined);
    Editor().SetFileBytes(bytes, EncodingOfBytes(bytes));
    QCOMPARE(Underlined(), underlined);
}

void tst_SpellUnderliner::typedLanguageChoosesTheDictionary()
{
    Editor().SetText(QStringLiteral("<HTML>\r\n<P>le mot the</P>\r\n"));
    QCOMPARE(Underlined(), (QStringList{"le", "mot"}));
    // Position 5 is just behind "<HTML", so the typing makes "<HTML lang=fr>". The words stand on
    // the next line, which is not edited but must still be checked again with the other
    // dictionary.
    Editor().SetSelStart(5);
    QTest::keyClicks(&Editor(), QStringLiteral(" lang=fr"));
    QCOMPARE(Underlined(), QStringList{QStringLiteral("the")});
}

void tst_SpellUnderliner::switchedOffShowsNone()
{
    Underlined();
    Active()->Spelling().SwitchOn(false);
    QCOMPARE(Underlined(), QStringList{});
    Active()->Spelling().SwitchOn(true);
    QCOMPARE(Underlined().size(), 3);
}

void tst_SpellUnderliner::suggestionReplacesTheWordInOneUndoStep()
{
    Underlined();
    // One past the start puts the caret inside the word, between "t" and "e".
    ChooseFromMenuAt(int(Page.indexOf(QLatin1String("teh"))) + 1, QStringLiteral("the"));
    QVERIFY(Editor().Text().contains(QLatin1String(">the recieve<")));
    QCOMPARE(Underlined(), (QStringList{"recieve", "recieve"}));
    Editor().Undo();
    QCOMPARE(Editor().Text(), Page);
}

void tst_SpellUnderliner::ignoreAllAndAddToDictionary_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("kept");
    QTest::newRow("ignore all") << "Ignore All" << false;
    QTest::newRow("add to dictionary") << "Add to Dictionary" << true;
}

// Either takes every underline of the word away; an added word is still
// right for the program started again.
void tst_SpellUnderliner::ignoreAllAndAddToDictionary()
{
    QFETCH(QString, caption);
    QFETCH(bool, kept);
    Underlined();
    // The first "recieve" of the page is the one in the paragraph, and the caret goes right before
    // it. The ALT copy must lose its underline as well.
    ChooseFromMenuAt(int(Page.indexOf(QLatin1String("recieve"))), caption);
    QCOMPARE(Underlined(), QStringList{QStringLiteral("teh")});
    QCOMPARE(Editor().Text(), Page);
    // A second book on the same word file stands for the next start of the program: it knows an
    // added word from the file but nothing of an ignored one.
    SpellBook restarted(TestDictionaryFolders(), WordFile());
    QCOMPARE(restarted.IsSpeltRight(restarted.SpellerOf(restarted.Dictionaries().front()),
                                    QStringLiteral("recieve")),
             kept);
}

QTEST_MAIN(tst_SpellUnderliner)
#include "tst_spellunderliner.moc"
