/*
 * Runs the editing commands on an in-memory editor and compares text, caret and selection
 * afterwards. TagState goes into the tag commands with the pair to insert and comes back holding a
 * snapshot of the text before the change. UndoEdit takes the editor's own history first and turns
 * to that snapshot when the history is gone, so a test must pass the same TagState to the
 * insertion and to the undo. The clipboard tests read and set the Clipboard string of a
 * ScriptedPlatform.
 */
#include "core/editcommands.h"
#include "core/memoryeditor.h"
#include "core/taginsertion.h"
#include "core/tagstate.h"
#include "support/scriptedplatform.h"

#include <QTest>

class tst_EditCommands : public QObject {
    Q_OBJECT
private slots:
    void wrapWorkedExample();
    void undoFallsBackOnOneSnapshot();
    void snapshotOnlyStandsInForLostHistory_data();
    void snapshotOnlyStandsInForLostHistory();
    void undoNeverCrossesDocuments();
    void snapshotBeyondSixteenBits();
    void clipboardCommands();
    void selectAll();
    void nothingHappensWithoutEditor();
};

void tst_EditCommands::wrapWorkedExample()
{
    TagState tags;
    tags.OpenTag = QStringLiteral("<B>");
    tags.CloseTag = QStringLiteral("</B>");
    MemoryEditor editor;
    editor.SetText(QStringLiteral("say hello now"));
    editor.SetSelStart(4);
    editor.SetSelLength(5);
    WrapSelection(tags, &editor);
    QCOMPARE(editor.Text(), QStringLiteral("say <B>hello</B> now"));
    // The selection stays on the word and moves by the length of the open tag: 4 + 3 = 7, still 5
    // long.
    QCOMPARE(editor.SelStart(), 7);
    QCOMPARE(editor.SelLength(), 5);
    QVERIFY(editor.FocusCount() > 0);

    editor.SetText(QStringLiteral("say hello now"));
    // No length is set here, so the old selection of 5 must be gone by now. With nothing selected
    // both tags land at 4 and the caret ends between them, at 4 + 3 = 7.
    editor.SetSelStart(4);
    WrapSelection(tags, &editor);
    QCOMPARE(editor.Text(), QStringLiteral("say <B></B>hello now"));
    QCOMPARE(editor.SelStart(), 7);
}

// Two insertions, then Undo while the control cannot undo by itself: only
// the second insertion is taken back, and a second Undo does the same again.
void tst_EditCommands::undoFallsBackOnOneSnapshot()
{
    TagState tags;
    MemoryEditor editor;
    editor.SetText(QStringLiteral("x"));
    editor.SetSelStart(1);
    tags.OpenTag = QStringLiteral("<HR>");
    InsertOpenTag(tags, &editor);
    tags.OpenTag = QStringLiteral("<TT>");
    tags.CloseTag = QStringLiteral("</TT>");
    WrapSelection(tags, &editor);
    QCOMPARE(editor.Text(), QStringLiteral("x<HR><TT></TT>"));

    editor.ForgetUndoHistory();
    UndoEdit(tags, &editor);
    QCOMPARE(editor.Text(), QStringLiteral("x<HR>"));
    // The caret comes back with the text: 1 + 4 for "<HR>" is where it stood before the pair went
    // in.
    QCOMPARE(editor.SelStart(), 5);
    // Undo does not use up the snapshot, so it replaces even text that was set after the first
    // Undo.
    editor.SetText(QStringLiteral("changed"));
    UndoEdit(tags, &editor);
    QCOMPARE(editor.Text(), QStringLiteral("x<HR>"));
}

// "say hello now" typed into an empty page, "hello" put in bold, then
// perhaps the whole text rewritten (which forgets the history) and more
// typed, then Undo a number of times.
void tst_EditCommands::snapshotOnlyStandsInForLostHistory_data()
{
    QTest::addColumn<QString>("rewrite");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<int>("undos");
    QTest::addColumn<QString>("expected");
    QTest::newRow("history reaches past the tag: one change per Undo")
        << QString() << QString() << 1 << "say hello now";
    // The history holds two changes, the tag and the typing. The third Undo finds nothing left and
    // must not bring the snapshot's "say hello now" back into the emptied page.
    QTest::newRow("history reaches past the tag: undone typing stays undone")
        << QString() << QString() << 3 << "";
    QTest::newRow("whole text rewritten after the tag: the snapshot stands in")
        << "rewritten" << QString() << 1 << "say hello now";
    // The first Undo removes "!" and leaves "rewritten"; only the second, with the history used
    // up, reaches the snapshot.
    QTest::newRow("rewritten, typed, undone: the snapshot comes after the history")
        << "rewritten"
        << "!" << 2 << "say hello now";
    QTest::newRow("rewritten, typed: the first Undo takes back the typing")
        << "rewritten"
        << "!" << 1 << "rewritten";
}

void tst_EditCommands::snapshotOnlyStandsInForLostHistory()
{
    QFETCH(QString, rewrite);
    QFETCH(QString, typedAfter);
    QFETCH(int, undos);
    QFETCH(QString, expected);
    TagState tags;
    tags.OpenTag = QStringLiteral("<B>");
    tags.CloseTag = QStringLiteral("</B>");
    MemoryEditor editor;
    editor.SetText(QString());
    // Put in through SetSelText so that it counts as typing and can be undone; the three-Undo row
    // depends on this.
    editor.SetSelText(QStringLiteral("say hello now"));
    editor.SetSelStart(4);
    editor.SetSelLength(5);
    WrapSelection(tags, &editor);
    // An empty rewrite must skip the call, because SetText would drop the history that the first
    // two rows rely on.
    if (!rewrite.isEmpty())
        editor.SetText(rewrite);
    // "hello" is still selected after the wrap. Moving to the end makes the typed text an addition
    // instead of a replacement.
    editor.SetSelStart(editor.TextLength());
    if (!typedAfter.isEmpty())
        editor.SetSelText(typedAfter);

    for (int i = 0; i < undos; ++i)
        UndoEdit(tags, &editor);
    QCOMPARE(editor.Text(), expected);
}

void tst_EditCommands::undoNeverCrossesDocuments()
{
    TagState tags;
    tags.OpenTag = QStringLiteral("<P>");
    tags.CloseTag = QStringLiteral("</P>");
    MemoryEditor first;
    first.SetText(QStringLiteral("first"));
    WrapSelection(tags, &first);
    MemoryEditor second;
    second.SetText(QStringLiteral("second"));
    // The snapshot in tags belongs to the first editor. Without a check of the document, this Undo
    // would put "first" into the second page.
    UndoEdit(tags, &second);
    QCOMPARE(second.Text(), QStringLiteral("second"));
    // The refused Undo must also leave the snapshot in place, since its own document still needs
    // it here.
    first.ForgetUndoHistory();
    UndoEdit(tags, &first);
    QCOMPARE(first.Text(), QStringLiteral("first"));
}

void tst_EditCommands::snapshotBeyondSixteenBits()
{
    TagState tags;
    tags.OpenTag = QStringLiteral("<I>");
    tags.CloseTag = QStringLiteral("</I>");
    MemoryEditor editor;
    // Both the length and the caret lie above 32767, the largest signed 16-bit number.
    editor.SetText(QString(40000, QLatin1Char('a')));
    editor.SetSelStart(39000);
    WrapSelection(tags, &editor);
    // The caret is recorded as it was before the insertion, not after the three characters of
    // "<I>".
    QCOMPARE(tags.UndoCaret, 39000);
    editor.ForgetUndoHistory();
    UndoEdit(tags, &editor);
    QCOMPARE(editor.TextLength(), 40000);
    QCOMPARE(editor.SelStart(), 39000);
}

void tst_EditCommands::clipboardCommands()
{
    ScriptedPlatform platform;
    MemoryEditor editor;
    editor.SetText(QStringLiteral("copy me"));
    platform.Clipboard = QStringLiteral("old");
    // Cutting an empty selection still writes to the clipboard: "old" is replaced by an empty
    // string.
    CutSelection(&editor, platform); // nothing selected
    QCOMPARE(platform.Clipboard, QString());
    QCOMPARE(editor.Text(), QStringLiteral("copy me"));

    editor.SetSelStart(0);
    editor.SetSelLength(4);
    CopySelection(&editor, platform);
    QCOMPARE(platform.Clipboard, QStringLiteral("copy"));
    // Uses the selection set before the copy, so CopySelection must leave it alone.
    CutSelection(&editor, platform);
    QCOMPARE(editor.Text(), QStringLiteral(" me"));
    editor.SetSelStart(3);
    PasteClipboard(&editor, platform);
    QCOMPARE(editor.Text(), QStringLiteral(" mecopy"));

    platform.Clipboard.clear();
    editor.SetSelStart(0);
    editor.SetSelLength(3);
    // Pasting an empty clipboard still replaces the selection, which here removes the three
    // characters of " me".
    PasteClipboard(&editor, platform);
    QCOMPARE(editor.Text(), QStringLiteral("copy"));
    editor.SetSelStart(0);
    editor.SetSelLength(2);
    DeleteSelection(&editor);
    QCOMPARE(editor.Text(), QStringLiteral("py"));
}

void tst_EditCommands::selectAll()
{
    MemoryEditor editor;
    editor.SetText(QStringLiteral("ab\r\ncd"));
    editor.SetSelStart(3);
    SelectAllText(&editor);
    // The line break counts as two characters: 2 + 2 + 2 = 6. The caret started inside it and must
    // move to 0.
    QCOMPARE(editor.SelStart(), 0);
    QCOMPARE(editor.SelLength(), 6);
}

void tst_EditCommands::nothingHappensWithoutEditor()
{
    TagState tags;
    ScriptedPlatform platform;
    WrapSelection(tags, nullptr);
    InsertOpenTag(tags, nullptr);
    UndoEdit(tags, nullptr);
    CutSelection(nullptr, platform);
    InsertHeading(nullptr, 1);
    InsertNote(nullptr, 2);
    InsertDateAndTime(nullptr, platform);
    // A null editor must be noticed before a snapshot is recorded, so the id keeps its initial 0.
    QCOMPARE(tags.UndoDocumentId, quint64(0));
}

QTEST_GUILESS_MAIN(tst_EditCommands)
#include "tst_editcommands.moc"
