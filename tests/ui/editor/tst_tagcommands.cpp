/*
 * Sets a text and a caret or selection in the edit control, triggers a tag item by its menu name,
 * and compares the resulting text, caret and selection. One program serves all the tests, so each
 * sets its own text first and relies on nothing an earlier one left. The data-driven tests cover
 * three kinds of item: those that wrap the selection in a pair of tags, those that put a single
 * tag in its place, and those that build their tag from a chosen entry. The last two tests follow
 * the undo item through a wrap and through typing.
 */
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/modaldialogs.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/mainwindow.h"
#include "ui/startscreendialog.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every tag menu item of a document window, driven through its menu action
// on the real edit control. The expected tags are written out here, apart
// from the program's own table, so that a typo in either one shows.
class tst_TagCommands : public QObject {
    Q_OBJECT

private:
    // Outlives the program, which is declared after it and keeps its settings file here.
    QTemporaryDir m_dir;
    std::unique_ptr<TestProgram> m_program;

    ScintillaEditor *Editor() const
    {
        return m_program->Window.ActiveDocumentWindow()->RichTextBox1;
    }
    // Takes the item's name as the window's MenuItem() knows it, with an index in brackets for
    // items that come in a series, such as "heading(2)".
    void Trigger(const QString &item) const;

private slots:
    void initTestCase();
    void pairItems_data();
    void pairItems();
    void singleTagItems_data();
    void singleTagItems();
    void builtTags_data();
    void builtTags();
    void undoRestoresTextBeforeWrap();
    void undoNeverBringsBackUndoneTyping();
};

void tst_TagCommands::initTestCase()
{
    m_program = std::make_unique<TestProgram>(m_dir.filePath(QStringLiteral("t.ini")));
    // Keep the rarely used items too, so that every tag item can be driven.
    m_program->Store.Put(QStringLiteral("Menu"), QStringLiteral("HTML3Menu"), QStringLiteral("on"));
    // Comes after the setting is stored, so that the menus are built with it in force.
    m_program->StartUp(QString());
    QVERIFY(m_program->Window.ActiveDocumentWindow());
}

void tst_TagCommands::Trigger(const QString &item) const
{
    QAction *action = m_program->Window.ActiveDocumentWindow()->MenuItem(item);
    // A failed check leaves only this helper, not the test that called it. The caller goes on and
    // then fails at its own comparison, since the text is unchanged.
    QVERIFY2(action, qPrintable(item));
    QVERIFY2(action->isEnabled(), qPrintable(item));
    action->trigger();
}

void tst_TagCommands::pairItems_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    // Both tags are spelt out because the closing one can't always be derived from the opening
    // one: "<P ALIGN=Left>" closes with a plain "</P>", and "<!--" with "-->".
    const char *rows[][3] = {
        {"Bold", "<B>", "</B>"},
        {"Italic", "<I>", "</I>"},
        {"Underline", "<U>", "</U>"},
        {"mnuStrikethru", "<S>", "</S>"},
        {"mnuSUB", "<SUB>", "</SUB>"},
        {"mnuSUP", "<SUP>", "</SUP>"},
        {"TT", "<TT>", "</TT>"},
        {"P", "<P>", "</P>"},
        {"mnuPLeft", "<P ALIGN=Left>", "</P>"},
        {"mnuPCenter", "<P ALIGN=Center>", "</P>"},
        {"mnuPRight", "<P ALIGN=Right>", "</P>"},
        {"Blockquote", "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
        {"Comment", "<!--", "-->"},
        {"Address", "<ADDRESS>", "</ADDRESS>"},
        {"Listing", "<LISTING>", "</LISTING>"},
        {"Pre", "<PRE>", "</PRE>"},
        {"Plaintext", "<PLAINTEXT>", "</PLAINTEXT>"},
        {"mnuLit", "<LIT>", "</LIT>"},
        {"mnuByline", "<BYLINE>", "</BYLINE>"},
        {"mnuBanner", "<BANNER>", "</BANNER>"},
        {"HTML", "<HTML>", "</HTML>"},
        {"head", "<HEAD>", "</HEAD>"},
        {"TITLE", "<TITLE>", "</TITLE>"},
        {"BODY", "<BODY>", "</BODY>"},
        {"mnuAbbrev", "<ABBREV>", "</ABBREV>"},
        {"mnuAcronym", "<ACRONYM>", "</ACRONYM>"},
        {"mnuArg", "<ARG>", "</ARG>"},
        {"mnuAuthor", "<AU>", "</AU>"},
        {"CITE", "<CITE>", "</CITE>"},
        {"mnuCode", "<CODE>", "</CODE>"},
        {"mnuCredit", "<CREDIT>", "</CREDIT>"},
        {"DFN", "<DFN>", "</DFN>"},
        {"mnuDeleteText", "<DEL>", "</DEL>"},
        {"mnuEmphasis", "<EM>", "</EM>"},
        {"mnuFootNote", "<FN>", "</FN>"},
        {"mnuInlineQuote", "<Q>", "</Q>"},
        {"mnuInsertText", "<INS>", "</INS>"},
        {"mnuKBD", "<KBD>", "</KBD>"},
        {"mnuPerson", "<PERSON>", "</PERSON>"},
        {"SAMP", "<SAMP>", "</SAMP>"},
        {"mnuStrong", "<STRONG>", "</STRONG>"},
        {"VAR", "<VAR>", "</VAR>"},
        {"mnuCenter", "<CENTER>", "</CENTER>"},
        {"mnuNoBreak", "<NOBR>", "</NOBR>"},
        {"mnuTableTable", "<TABLE>", "</TABLE>"},
        {"mnuTableRow", "<TR>", "</TR>"},
        {"mnuTableHeader", "<TH>", "</TH>"},
        {"mnuTableData", "<TD>", "</TD>"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[1]) << QString::fromLatin1(row[2]);
}

void tst_TagCommands::pairItems()
{
    QFETCH(QString, open);
    QFETCH(QString, close);
    // The row's name doubles as the menu item's name, so a row can't be renamed freely.
    const QString item = QString::fromLatin1(QTest::currentDataTag());
    ScintillaEditor *editor = Editor();

    editor->SetText(QStringLiteral("a\r\nb"));
    editor->SetSelStart(1);
    Trigger(item);
    QCOMPARE(editor->Text(), QStringLiteral("a") + open + close + QStringLiteral("\r\nb"));
    // With nothing selected the caret lands between the two tags, ready for typing: for "<B>" at 1
    // + 3 = 4.
    QCOMPARE(editor->SelStart(), 1 + int(open.size()));
    QCOMPARE(editor->SelLength(), 0);

    // A selection over a line end is wrapped whole and selected again.
    editor->SetText(QStringLiteral("say hel\r\nlo now"));
    editor->SetSelStart(4);
    // Seven characters cover "hel", the two of the line end, and "lo".
    editor->SetSelLength(7);
    Trigger(item);
    QCOMPARE(editor->Text(), QStringLiteral("say ") + open + QStringLiteral("hel\r\nlo") + close +
                                 QStringLiteral(" now"));
    // The selection moves right by the length of the opening tag and keeps its own length, so the
    // tags stay outside it: for "<B>" it starts at 4 + 3 = 7.
    QCOMPARE(editor->SelStart(), 4 + int(open.size()));
    QCOMPARE(editor->SelLength(), 7);
    // Wrapping a selection first saves the whole text and the start of the selection; this saved
    // state is what singleTagItems() expects to stay untouched.
    QCOMPARE(m_program->State.Tags.UndoText(), QStringLiteral("say hel\r\nlo now"));
    QCOMPARE(m_program->State.Tags.UndoCaret, 4);
}

void tst_TagCommands::singleTagItems_data()
{
    QTest::addColumn<QString>("text");
    const char *rows[][2] = {
        {"HR", "<HR>"},
        {"mnuBR", "<BR>"},
        {"mnuClearLeftBR", "<BR CLEAR=left>"},
        {"mnuClearRightBR", "<BR CLEAR=right>"},
        {"mnuClearAllBR", "<BR CLEAR=all>"},
        {"mnuWordBreak", "<WBR>"},
        {"mnuListItem", "<LI>"},
        {"BASE", "<BASE>"},
        {"LINK", "<LINK>"},
        {"ISINDEX", "<ISINDEX>"},
        {"NEXTID", "<NEXTID>"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[1]);
}

void tst_TagCommands::singleTagItems()
{
    QFETCH(QString, text);
    const QString item = QString::fromLatin1(QTest::currentDataTag());
    ScintillaEditor *editor = Editor();
    // A marker that no item would write, so the last check can tell whether a snapshot was taken.
    m_program->State.Tags.UndoBytes = QByteArrayLiteral("untouched");

    editor->SetText(QStringLiteral("ab"));
    editor->SetSelStart(1);
    Trigger(item);
    QCOMPARE(editor->Text(), QStringLiteral("a") + text + QStringLiteral("b"));
    // The caret ends up behind the tag: for "<HR>" at 1 + 4 = 5.
    QCOMPARE(editor->SelStart(), 1 + int(text.size()));

    editor->SetText(QStringLiteral("say hello now"));
    editor->SetSelStart(4);
    editor->SetSelLength(5);
    Trigger(item);
    // A single tag replaces the selected word instead of wrapping it.
    QCOMPARE(editor->Text(), QStringLiteral("say ") + text + QStringLiteral(" now"));
    QCOMPARE(editor->SelStart(), 4 + int(text.size()));
    QCOMPARE(editor->SelLength(), 0);
    QCOMPARE(m_program->State.Tags.UndoText(), QStringLiteral("untouched")); // no snapshot
}

// The items that build their tag from the chosen entry, on "ab" with the
// caret at 1 or on "say hello now" with "hello" selected.
void tst_TagCommands::builtTags_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("selectWord");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    // Caret between the tags: 1 for the "a" plus 4 for "<H2>". With a word selected, as in the
    // next row, the word stays selected inside them.
    QTest::newRow("heading 2, empty") << "heading(2)" << false << "a<H2></H2>b" << 5 << 0;
    QTest::newRow("heading 6, word") << "heading(6)" << true << "say <H6>hello</H6> now" << 8 << 5;
    // The caret goes between the empty quotes, where the value is to be typed: 1 plus the 9
    // characters of <TAB ID=" makes 10.
    QTest::newRow("tab id") << "mnuTabID" << false << "a<TAB ID=\"\">b" << 10 << 0;
    QTest::newRow("tab to") << "mnuIndentTo" << true << "say <TAB TO=\"\"> now" << 13 << 0;
    // The number is padded to two places, so this tag and the one for 10 are equally long and the
    // caret stands at 1 + 15 = 16 in both rows.
    QTest::newRow("tab indent 3") << "mnuIndentnum(3)" << false << "a<TAB INDENT= 3>b" << 16 << 0;
    QTest::newRow("tab indent 10") << "mnuIndentnum(10)" << false << "a<TAB INDENT=10>b" << 16 << 0;
    // An empty note leaves the caret between its tags, at 1 + 20 = 21.
    QTest::newRow("note caution, empty")
        << "mnuNoteClass(1)" << false << "a<NOTE CLASS=CAUTION></NOTE>b" << 21 << 0;
    // Unlike a heading, a note around a word leaves nothing selected and the caret behind the
    // closing tag: 4 + 20 + 5 + 7 = 36.
    QTest::newRow("note warning, word")
        << "mnuNoteClass(3)" << true << "say <NOTE CLASS=WARNING>hello</NOTE> now" << 36 << 0;
    QTest::newRow("basefont 7") << "mnuBfont(7)" << true << "say <BASEFONT SIZE=7> now" << 21 << 0;
    // The expected text names one fixed minute, so the row holds only while the tested program's
    // clock stands there. The caret follows the 27 inserted characters.
    QTest::newRow("date and time")
        << "mnuDate" << false << "aDecember 05, 2026   9:05 PMb" << 28 << 0;
}

void tst_TagCommands::builtTags()
{
    QFETCH(QString, item);
    QFETCH(bool, selectWord);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    ScintillaEditor *editor = Editor();
    if (selectWord) {
        editor->SetText(QStringLiteral("say hello now"));
        editor->SetSelStart(4);
        editor->SetSelLength(5);
    } else {
        editor->SetText(QStringLiteral("ab"));
        editor->SetSelStart(1);
    }
    Trigger(item);
    QCOMPARE(editor->Text(), text);
    QCOMPARE(editor->SelStart(), selStart);
    QCOMPARE(editor->SelLength(), selLength);
}

void tst_TagCommands::undoRestoresTextBeforeWrap()
{
    ScintillaEditor *editor = Editor();
    editor->SetText(QStringLiteral("say hello now"));
    editor->SetSelStart(4);
    editor->SetSelLength(5);
    Trigger(QStringLiteral("Bold"));
    QCOMPARE(editor->Text(), QStringLiteral("say <B>hello</B> now"));
    Trigger(QStringLiteral("mnuUndo"));
    QCOMPARE(editor->Text(), QStringLiteral("say hello now"));
}

// Typed text, a tag around part of it, then Undo after Undo: each goes back
// one change, and once the typing is gone it stays gone.
void tst_TagCommands::undoNeverBringsBackUndoneTyping()
{
    ScintillaEditor *editor = Editor();
    editor->SetText(QStringLiteral("<P>\r\n"));
    editor->SetSelStart(3);
    const QString before = editor->Text();
    QTest::keyClicks(editor, QStringLiteral("say hello now"));
    // The typing began at 3, behind "<P>", and "hello" is 4 characters into it.
    editor->SetSelStart(3 + 4);
    editor->SetSelLength(5);
    Trigger(QStringLiteral("Bold"));
    QCOMPARE(editor->Text(), QStringLiteral("<P>say <B>hello</B> now\r\n"));

    // The first undo takes away only the tags; the typed words must survive it.
    Trigger(QStringLiteral("mnuUndo"));
    QCOMPARE(editor->Text(), QStringLiteral("<P>say hello now\r\n"));
    // Two steps are allowed for the typing to go, and the text between them is not checked.
    Trigger(QStringLiteral("mnuUndo"));
    Trigger(QStringLiteral("mnuUndo"));
    QCOMPARE(editor->Text(), before);
    // One undo more than there are changes. The snapshot taken at the wrap contains the typed
    // words, so putting it back a second time would bring them up again.
    Trigger(QStringLiteral("mnuUndo"));
    QCOMPARE(editor->Text(), before);
}

QTEST_MAIN(tst_TagCommands)
#include "tst_tagcommands.moc"
