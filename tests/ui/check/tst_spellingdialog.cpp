/*
 * Runs the spelling dialog over a small page held in memory and watches three things: the words it
 * selects in the editor, the text it leaves there, and the messages it gives. PressInTurn() does
 * most of the work: it opens the dialog, notes the selected word before each button press, and
 * hands the words back in order. The spell book in the program state is rebuilt for each test from
 * the test dictionaries and a personal word file, and some tests replace it before they open the
 * dialog.
 */
#include "spell/spellbook.h"
#include "support/dialogtest.h"
#include "support/namedcontrols.h"
#include "support/testdictionaries.h"
#include "ui/check/spellingdialog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// Check Spelling on a memory editor with the tests' own dictionaries: the
// words it stops at, what its buttons do to the page and to the words that
// count as right, and its messages.
class tst_SpellingDialog : public DialogTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { ReleaseContext(); }
    void showsTheWordInItsSentenceWithSuggestions();
    void buttons_data();
    void buttons();
    void changeIsOneUndoStep();
    void goesFromTheCaretAroundThePage();
    void addedWordStaysAcceptedAfterARestart();
    void unwritablePersonalListIsTold();
    void changeInALatin1PageWritesAReference();
    void pageWithoutMisspeltWords();
    void noDictionaryInstalled();

private:
    QString WordFile() const { return m_dir.filePath(QStringLiteral("words.txt")); }
    // The check works on the shared context and editor, so a test has to set up the text, the
    // caret and the spell book before this call.
    void Show() { ShowSpellingCheck(*m_context, m_editor.get(), nullptr); }
    // Presses each button in turn while the dialog is open; the words it
    // stopped at, in order.
    QStringList PressInTurn(const QStringList &buttons);
};

namespace {
// Three misspelt words count: "teh", "recieve" in the text and "recieve" in ALT. The one in SRC is
// part of a file name, and the dialog must neither stop at it nor change it.
const QString Page =
    QStringLiteral("<P>teh recieve</P>\r\n<IMG SRC=\"recieve.gif\" ALT=\"recieve\">");
const QString Complete = QStringLiteral("The spelling check is complete.");
} // namespace

void tst_SpellingDialog::init()
{
    ResetContext();
    // Has to come before the book is built on this path, so that no word added by another test
    // already counts as right.
    QFile::remove(WordFile());
    m_state.Spell = SpellBook(TestDictionaryFolders(), WordFile());
    m_editor->SetText(Page);
}

QStringList tst_SpellingDialog::PressInTurn(const QStringList &buttons)
{
    QStringList stoppedAt;
    const bool shown = RunDialog(
        QStringLiteral("frmSpelling"), [this] { Show(); },
        [&](QDialog *dialog) {
            // The dialog selects the word it asks about, so the selection is read before the press
            // moves it on. A press can close the dialog, and the presses left over are then
            // dropped.
            for (const QString &button : buttons) {
                if (!dialog->isVisible())
                    break;
                stoppedAt << m_editor->SelText();
                Press(dialog, button);
            }
        });
    // The marker keeps "no dialog came up" apart from an empty list, which would mean that it came
    // up and no button was pressed.
    return shown ? stoppedAt : QStringList{QStringLiteral("<no dialog>")};
}

void tst_SpellingDialog::showsTheWordInItsSentenceWithSuggestions()
{
    QVERIFY(RunDialog(
        QStringLiteral("frmSpelling"), [this] { Show(); },
        [this](QDialog *dialog) {
            // A failing QCOMPARE in here returns from the lambda only, but Qt Test still records
            // the failure for the test.
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Spelling"));
            QCOMPARE(m_editor->SelText(), QStringLiteral("teh"));
            // The sentence comes without the page's own P tags; the bold tags are added by the
            // dialog to mark the word.
            QCOMPARE(Child<QLabel>(dialog, "SentenceLabel")->text(),
                     QStringLiteral("<b>teh</b> recieve"));
            auto *suggestions = Child<QListWidget>(dialog, "SuggestionList");
            QVERIFY(suggestions->count() > 0);
            // The first choice is already selected and copied to the box, so pressing Change at
            // once turns "teh" into "the".
            QCOMPARE(suggestions->currentItem()->text(), QStringLiteral("the"));
            QCOMPARE(Child<QLineEdit>(dialog, "ChangeToBox")->text(), QStringLiteral("the"));
            QStringList captions;
            for (const char *button : {"IgnoreButton", "IgnoreAllButton", "AddButton",
                                       "ChangeButton", "ChangeAllButton", "CloseButton"})
                captions << CaptionOf(Child<QWidget>(dialog, button));
            // The letter after each "&" is the shortcut key. I, G, A, C and L differ, so no two
            // buttons share one.
            QCOMPARE(captions, (QStringList{"&Ignore", "I&gnore All", "&Add", "&Change",
                                            "Change A&ll", "Close"}));
        }));
}

void tst_SpellingDialog::buttons_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("stoppedAt");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("complete");
    const QStringList all{"teh", "recieve", "recieve"};
    QTest::newRow("ignore each") << QStringList{"IgnoreButton", "IgnoreButton", "IgnoreButton"}
                                 << all << Page << true;
    // Ignore All at the "recieve" in the text also covers the one in ALT, so the check ends after
    // two stops instead of three.
    QTest::newRow("ignore all") << QStringList{"IgnoreButton", "IgnoreAllButton"}
                                << QStringList{"teh", "recieve"} << Page << true;
    // Change All corrects the text and the ALT value in one press, while the SRC value keeps its
    // spelling.
    QTest::newRow("change, then change all")
        << QStringList{"ChangeButton", "ChangeAllButton"} << QStringList{"teh", "recieve"}
        << "<P>the receive</P>\r\n<IMG SRC=\"recieve.gif\" ALT=\"receive\">" << true;
    // Closing keeps the change already made to "teh" but leaves out the message that the check is
    // complete.
    QTest::newRow("close") << QStringList{"ChangeButton", "CloseButton"}
                           << QStringList{"teh", "recieve"}
                           << "<P>the recieve</P>\r\n<IMG SRC=\"recieve.gif\" ALT=\"recieve\">"
                           << false;
}

void tst_SpellingDialog::buttons()
{
    QFETCH(QStringList, presses);
    QFETCH(QStringList, stoppedAt);
    QFETCH(QString, page);
    QFETCH(bool, complete);
    QCOMPARE(PressInTurn(presses), stoppedAt);
    QCOMPARE(m_editor->Text(), page);
    // Looks at the last message only, and tests for an empty list first because last() must not be
    // called on one.
    QCOMPARE(!m_os.Messages.isEmpty() && m_os.Messages.last().Text == Complete, complete);
}

void tst_SpellingDialog::changeIsOneUndoStep()
{
    PressInTurn({QStringLiteral("IgnoreButton"), QStringLiteral("ChangeAllButton")});
    // Without this, a button that changed nothing would let the comparison after Undo() pass.
    QVERIFY(m_editor->Text() != Page);
    // Change All altered two places, the text and the ALT value; one Undo() has to bring both
    // back.
    m_editor->Undo();
    QCOMPARE(m_editor->Text(), Page);
}

// From the caret to the end, then from the start up to the caret.
void tst_SpellingDialog::goesFromTheCaretAroundThePage()
{
    // The first "recieve" starts at offset 7, after "<P>" and "teh ", so "teh" lies behind the
    // caret and comes last.
    m_editor->SetSelStart(int(Page.indexOf(QLatin1String("recieve"))));
    // Three presses of IgnoreButton, one for each stop. IgnoreAllButton would skip the second
    // "recieve".
    const QStringList ignoreAll(3, QStringLiteral("IgnoreButton"));
    QCOMPARE(PressInTurn(ignoreAll), (QStringList{"recieve", "recieve", "teh"}));
}

void tst_SpellingDialog::addedWordStaysAcceptedAfterARestart()
{
    PressInTurn({QStringLiteral("AddButton"), QStringLiteral("CloseButton")});
    // A second book on the same word file stands in for the next run of the program: it can know
    // "teh" only from what was written to disk.
    SpellBook restarted(TestDictionaryFolders(), WordFile());
    QVERIFY(restarted.IsSpeltRight(restarted.SpellerOf(restarted.Dictionaries().front()),
                                   QStringLiteral("teh")));
}

// A file where the list's folder should be: the word still counts as right
// for the session, and the check goes on.
void tst_SpellingDialog::unwritablePersonalListIsTold()
{
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    // The temporary QFile closes as soon as the statement ends and leaves an empty file. A path
    // below it cannot be created, because its parent is not a folder.
    QFile(blocker).open(QIODevice::WriteOnly);
    m_state.Spell = SpellBook(TestDictionaryFolders(), blocker + QStringLiteral("/words.txt"));
    QCOMPARE(PressInTurn({QStringLiteral("AddButton"), QStringLiteral("CloseButton")}),
             (QStringList{"teh", "recieve"}));
    // Only the Add press gives a message; Close adds none.
    QCOMPARE(m_os.Messages.size(), 1);
    QVERIFY(m_os.Messages.first().Text.startsWith(
        QStringLiteral("The word could not be written to the personal word list ")));
    QVERIFY(m_state.Spell.IsSpeltRight(
        m_state.Spell.SpellerOf(m_state.Spell.Dictionaries().front()), QStringLiteral("teh")));
    QFile::remove(blocker);
}

void tst_SpellingDialog::changeInALatin1PageWritesAReference()
{
    QVERIFY(RunDialog(
        QStringLiteral("frmSpelling"), [this] { Show(); },
        [](QDialog *dialog) {
            // U+0113 is 275 in decimal, above the 255 that Latin-1 can hold, so the page gets
            // "&#275;" in its place.
            SetControl(dialog, QStringLiteral("ChangeToBox=t\u0113h"));
            Press(dialog, QStringLiteral("ChangeButton"));
        }));
    QVERIFY(m_editor->Text().startsWith(QStringLiteral("<P>t&#275;h recieve</P>")));
}

void tst_SpellingDialog::pageWithoutMisspeltWords()
{
    // "wrod" is misspelt but stands in a CLASS value, which is not checked, so nothing is left to
    // stop at.
    m_editor->SetText(QStringLiteral("<P CLASS=\"wrod\">the receive</P>"));
    QCOMPARE(PressInTurn({}), QStringList{QStringLiteral("<no dialog>")});
    QCOMPARE(m_os.Messages.size(), 1);
    QCOMPARE(m_os.Messages.first().Text, Complete);
}

void tst_SpellingDialog::noDictionaryInstalled()
{
    // Nothing here creates the folder "none", so the book finds no dictionary. The message then
    // has to name a package to install.
    m_state.Spell = SpellBook({m_dir.filePath(QStringLiteral("none"))}, WordFile());
    QCOMPARE(PressInTurn({}), QStringList{QStringLiteral("<no dialog>")});
    QCOMPARE(m_os.Messages.size(), 1);
    QVERIFY(m_os.Messages.first().Text.contains(QLatin1String("hunspell-en-us")));
}

QTEST_MAIN(tst_SpellingDialog)
#include "tst_spellingdialog.moc"
