/*
 * Checks the edit control from the outside, as an input method, a screen reader and a listener to
 * its change signal meet it. The caret tests share one set of rows, a Latin-1 page and a UTF-8
 * page whose second line mixes one-, two- and four-byte characters, so a byte offset given out as
 * a character position shows up as a wrong number. The change tests record the SCN_MODIFIED
 * notices of a key press or of a new text in a list, and compare that list and the number of
 * textChanged signals with what is expected.
 */
#include "core/textencoding.h"
#include "ui/editor/scintillaeditor.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTest>

#include <memory>
#include <vector>

// What input methods and screen readers get from the edit control: the
// caret's line with the caret and anchor within it, composed characters
// going in, and the line at the caret read through the accessible
// interface, all in characters; and the changes a key makes reach the
// receivers of the control's change notices as the control tells them.
class tst_EditorAccess : public QObject {
    Q_OBJECT

private slots:
    void inputMethodSeesTheCaretsLine_data();
    void inputMethodSeesTheCaretsLine();
    void composedCharacterGoesIn_data();
    void composedCharacterGoesIn();
    void screenReaderReadsTheCaretsLine_data();
    void screenReaderReadsTheCaretsLine();
    void keysTellTheirChangesAsTheControlDoes_data();
    void keysTellTheirChangesAsTheControlDoes();
    void newTextIsToldAsOneInsertion_data();
    void newTextIsToldAsOneInsertion();
};

namespace {

// Three lines; the caret goes four characters into the second, whose
// characters beyond ASCII take more than one byte in a UTF-8 document.
struct Page {
    const char *Name;
    bool Utf8;
    QString Text;
    QString SecondLine;
};

// U+1F44D takes two UTF-16 units and four UTF-8 bytes. Four units into this line is just after it,
// but that is seven bytes in: one for the s, two for the accented e, four for U+1F44D.
const QString Utf8Second = QStringLiteral("s\u00e9\U0001F44Dcond line");

const std::vector<Page> Pages = {
    {"Latin-1", false, QStringLiteral("first\r\ns\u00e9cond line\r\nthird"),
     QStringLiteral("s\u00e9cond line")},
    {"UTF-8", true, QStringLiteral("first\r\n") + Utf8Second + QStringLiteral("\r\nthird"),
     Utf8Second},
};

// "first" and its CR LF make 5 + 2 = 7 characters, so in both pages the caret stands at 7 + 4 =
// 11.
constexpr int SecondLineStart = 7;
constexpr int CaretInLine = 4;

void AddPageRows()
{
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    for (const Page &page : Pages)
        QTest::newRow(page.Name) << page.Utf8 << page.Text << page.SecondLine;
}

// The encoding is set before the text, so that the text goes into a document of that encoding, and
// the caret last, because SetText puts it back at the start.
std::unique_ptr<ScintillaEditor> EditorWith(bool utf8, const QString &text)
{
    auto editor = std::make_unique<ScintillaEditor>();
    if (utf8)
        editor->SetEncoding({TextEncoding::Utf8, false});
    editor->SetText(text);
    editor->SetSelStart(SecondLineStart + CaretInLine);
    return editor;
}

// sendEvent returns after the editor has handled the query, so the answer can be read from the
// event at once. A query that got no answer gives an invalid QVariant.
QVariant Asked(ScintillaEditor &editor, Qt::InputMethodQuery query)
{
    QInputMethodQueryEvent event(query);
    QCoreApplication::sendEvent(&editor, &event);
    return event.value(query);
}

} // namespace

void tst_EditorAccess::inputMethodSeesTheCaretsLine_data()
{
    AddPageRows();
}

void tst_EditorAccess::inputMethodSeesTheCaretsLine()
{
    QFETCH(bool, utf8);
    QFETCH(QString, text);
    QFETCH(QString, line);
    const auto editor = EditorWith(utf8, text);
    QCOMPARE(Asked(*editor, Qt::ImSurroundingText).toString(), line);
    QCOMPARE(Asked(*editor, Qt::ImCursorPosition).toInt(), CaretInLine);
    QCOMPARE(Asked(*editor, Qt::ImAnchorPosition).toInt(), CaretInLine);
    QCOMPARE(Asked(*editor, Qt::ImTextBeforeCursor).toString(), line.left(CaretInLine));
    QCOMPARE(Asked(*editor, Qt::ImTextAfterCursor).toString(), line.mid(CaretInLine));
    // A selection from the first line: its anchor is before the caret's line.
    editor->SetSelStart(2);
    // The selection runs from 2 over 9 characters to 11, so the caret is still four characters
    // into its line. The anchor at 2 is outside the surrounding text and is told as 0, the start
    // of the caret's line.
    editor->SetSelLength(SecondLineStart + CaretInLine - 2);
    QCOMPARE(Asked(*editor, Qt::ImCursorPosition).toInt(), CaretInLine);
    QCOMPARE(Asked(*editor, Qt::ImAnchorPosition).toInt(), 0);
}

void tst_EditorAccess::composedCharacterGoesIn_data()
{
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::newRow("accent, Latin-1")
        << false << QStringLiteral("\u00b4") << QStringLiteral("\u00e9");
    QTest::newRow("accent, UTF-8") << true << QStringLiteral("\u00b4") << QStringLiteral("\u00e9");
    QTest::newRow("kanji, UTF-8") << true << QStringLiteral("kan") << QStringLiteral("\u6f22");
}

void tst_EditorAccess::composedCharacterGoesIn()
{
    QFETCH(bool, utf8);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    const auto editor = EditorWith(utf8, QStringLiteral("ab\r\ncd"));
    // Position 5 is between c and d, after a, b, CR, LF and c.
    editor->SetSelStart(5);
    QInputMethodEvent composing(preedit, {});
    QCoreApplication::sendEvent(editor.get(), &composing);
    // The commit comes in a second event that has no preedit, so the composing text must leave no
    // trace: the whole text is compared below, not just the inserted character.
    QInputMethodEvent committed;
    committed.setCommitString(commit);
    QCoreApplication::sendEvent(editor.get(), &committed);
    QCOMPARE(editor->Text(), QStringLiteral("ab\r\nc") + commit + QStringLiteral("d"));
    QCOMPARE(Asked(*editor, Qt::ImSurroundingText).toString(), QStringLiteral("c") + commit + "d");
    QCOMPARE(Asked(*editor, Qt::ImCursorPosition).toInt(), 1 + int(commit.size()));
}

void tst_EditorAccess::screenReaderReadsTheCaretsLine_data()
{
    AddPageRows();
}

void tst_EditorAccess::screenReaderReadsTheCaretsLine()
{
    QFETCH(bool, utf8);
    QFETCH(QString, text);
    QFETCH(QString, line);
    const auto editor = EditorWith(utf8, text);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(editor.get());
    QVERIFY(accessible);
    QAccessibleTextInterface *reader = accessible->textInterface();
    QVERIFY(reader);
    QCOMPARE(reader->cursorPosition(), SecondLineStart + CaretInLine);
    // The count is in UTF-16 units, as QString counts, so U+1F44D adds two to it.
    QCOMPARE(reader->characterCount(), int(text.size()));
    // Both begin at -1, so a call that leaves them unset cannot pass for a range.
    int start = -1;
    int end = -1;
    QCOMPARE(
        reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end),
        line);
    QCOMPARE(start, SecondLineStart);
    // The range stops before the line's CR LF.
    QCOMPARE(end, SecondLineStart + int(line.size()));
    QCOMPARE(reader->text(start, end), line);
    // The first argument is the index of the selection, the other two its start and end, not a
    // length: 7 to 9 takes the first two characters of the line.
    reader->setSelection(0, SecondLineStart, SecondLineStart + 2);
    QCOMPARE(editor->SelText(), line.left(2));
}

// A change as the control's change notice tells it.
struct Notice {
    bool Inserted;
    // Counted in the control's bytes, not in characters.
    int Position;
    QByteArray Text;
    int LinesAdded;
    bool operator==(const Notice &o) const
    {
        return Inserted == o.Inserted && Position == o.Position && Text == o.Text &&
               LinesAdded == o.LinesAdded;
    }
};
using Notices = QList<Notice>;
Q_DECLARE_METATYPE(Notices)

namespace QTest {
// Qt Test calls this to show the elements that differ when two lists are compared. The
// specialisation must stand before the first comparison that uses it, and the returned string is a
// new[] copy, which Qt Test frees.
template <>
char *toString(const Notice &notice)
{
    return qstrdup(QStringLiteral("%1 %2 \"%3\" %4")
                       .arg(notice.Inserted ? "insert" : "delete")
                       .arg(notice.Position)
                       .arg(QString::fromLatin1(notice.Text))
                       .arg(notice.LinesAdded)
                       .toLatin1());
}
} // namespace QTest

void tst_EditorAccess::keysTellTheirChangesAsTheControlDoes_data()
{
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("key");
    QTest::addColumn<Notices>("expected");
    // In "ab\r\ncd" the three characters from 1 are b, CR and LF. Typing over them is told as two
    // changes in this order: the deletion, which takes a line away, then the insertion at the same
    // position.
    QTest::newRow("typing over a selection")
        << 1 << 3 << int(Qt::Key_X) << Notices{{false, 1, "b\r\n", -1}, {true, 1, "x", 0}};
    QTest::newRow("Enter") << 1 << 0 << int(Qt::Key_Return) << Notices{{true, 1, "\r\n", 1}};
    // The caret at 4 is just after CR LF, and one Backspace takes both bytes in one notice.
    QTest::newRow("Backspace over a line end")
        << 4 << 0 << int(Qt::Key_Backspace) << Notices{{false, 2, "\r\n", -1}};
}

void tst_EditorAccess::keysTellTheirChangesAsTheControlDoes()
{
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, key);
    QFETCH(Notices, expected);
    ScintillaEditor editor;
    editor.SetText(QStringLiteral("ab\r\ncd"));
    editor.SetSelStart(selStart);
    editor.SetSelLength(selLength);
    Notices told;
    int textChanges = 0;
    // Connected after the text and the selection are set, so the set-up is not recorded. The
    // modification value is a set of flags and is tested bit by bit; the bytes are copied with
    // their length because the pointer is good only during the notice.
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor,
            [&](int position, int modification, const char *text, int length, int linesAdded) {
                if (modification & QsciScintillaBase::SC_MOD_INSERTTEXT)
                    told.append({true, position, QByteArray(text, length), linesAdded});
                if (modification & QsciScintillaBase::SC_MOD_DELETETEXT)
                    told.append({false, position, QByteArray(text, length), linesAdded});
            });
    connect(&editor, &QsciScintilla::textChanged, &editor, [&] { ++textChanges; });
    QTest::keyClick(&editor, Qt::Key(key));
    QCOMPARE(told, expected);
    QCOMPARE(textChanges, int(expected.size()));
}

void tst_EditorAccess::newTextIsToldAsOneInsertion_data()
{
    AddPageRows();
}

// Replacing the whole text, as Open does, tells the new text once, in the
// control's bytes, with the lines it adds.
void tst_EditorAccess::newTextIsToldAsOneInsertion()
{
    QFETCH(bool, utf8);
    QFETCH(QString, text);
    ScintillaEditor editor;
    // Some text has to be there first, so that the new text means a deletion as well as an
    // insertion.
    editor.SetText(QStringLiteral("old"));
    Notices inserted;
    int textChanges = 0;
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor,
            [&](int position, int modification, const char *bytes, int length, int linesAdded) {
                if (modification & QsciScintillaBase::SC_MOD_INSERTTEXT)
                    inserted.append({true, position, QByteArray(bytes, length), linesAdded});
            });
    connect(&editor, &QsciScintilla::textChanged, &editor, [&] { ++textChanges; });
    const DocumentEncoding encoding{utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1, false};
    const QByteArray fileBytes = EncodedBytes(text, encoding);
    editor.SetFileBytes(fileBytes, encoding);
    QCOMPARE(inserted, Notices({{true, 0, fileBytes, 2}}));
    // One signal is for the deletion of "old" and one for the insertion; the list above records
    // insertions alone.
    QCOMPARE(textChanges, 2);
    QCOMPARE(editor.Text(), text);
}

QTEST_MAIN(tst_EditorAccess)
#include "tst_editoraccess.moc"
