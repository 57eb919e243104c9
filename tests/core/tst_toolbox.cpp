/*
 * Presses toolbox buttons by name through RunToolboxTag and looks at the text in a MemoryEditor
 * and the state in TagState. One test follows chosen buttons in detail; the other walks the whole
 * button list to find entries that insert nothing.
 */
#include "core/memoryeditor.h"
#include "core/tagstate.h"
#include "core/toolbox.h"

#include <QTest>

// What the toolbox's tag buttons put into the text, and which of them
// leave an undo snapshot behind.
class tst_Toolbox : public QObject {
    Q_OBJECT

private slots:
    void tagButtonsRunTheirTags_data();
    void tagButtonsRunTheirTags();
    void everyTagButtonHasSomethingToRun();
};

void tst_Toolbox::tagButtonsRunTheirTags_data()
{
    // The name is the lookup key, and a number in brackets is part of it.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("snapshot");
    QTest::newRow("Custom <P> wraps the word") << "Command1"
                                               << "a <P>word</P> b" << true;
    // Compare with "Command15(7)" below: both replace the word by the same <HR>, yet only that one
    // leaves a snapshot. The button decides this, not the tag.
    QTest::newRow("Custom <HR> takes no snapshot") << "Command2"
                                                   << "a <HR> b" << false;
    QTest::newRow("Custom <BR> takes no snapshot") << "Command3"
                                                   << "a <BR> b" << false;
    QTest::newRow("Paragraph <HR> takes a snapshot") << "Command15(7)"
                                                     << "a <HR> b" << true;
    QTest::newRow("<LIST> is the LISTING pair") << "Command15(4)"
                                                << "a <LISTING>word</LISTING> b" << true;
    QTest::newRow("comment markers without blanks") << "Command15(3)"
                                                    << "a <!--word--> b" << true;
    QTest::newRow("Netscape <WBR> takes a snapshot") << "Command18(5)"
                                                     << "a <WBR> b" << true;
    QTest::newRow("<BLINK> pair") << "Command18(0)"
                                  << "a <BLINK>word</BLINK> b" << true;
    QTest::newRow("<TABLE> pair") << "Command19(4)"
                                  << "a <TABLE>word</TABLE> b" << true;
}

void tst_Toolbox::tagButtonsRunTheirTags()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(bool, snapshot);
    MemoryEditor editor;
    editor.SetText(QStringLiteral("a word b"));
    editor.SetSelStart(2);
    editor.SetSelLength(4);
    TagState tags;
    // The temporary byte array lives until the call has returned, which is long enough for the
    // pointer passed here.
    QVERIFY(RunToolboxTag(tags, &editor, button.toLatin1().constData()));
    QCOMPARE(editor.Text(), text);
    // A snapshot shows as the text from before the insertion. The TagState is new for each row, so
    // an older snapshot cannot be mistaken for this one.
    QCOMPARE(tags.UndoText() == QLatin1String("a word b"), snapshot);
}

// A button whose name the fixed tag tables lack would do nothing at all.
void tst_Toolbox::everyTagButtonHasSomethingToRun()
{
    for (const ToolboxTagButton &button : ToolboxTagButtons()) {
        // Buttons that name a menu item are left out; only the others must have a tag of their
        // own.
        if (*button.MenuItem != '\0')
            continue;
        // A new editor for each button, because text left by the previous one would hide a button
        // that inserts nothing.
        MemoryEditor editor;
        TagState tags;
        QVERIFY2(RunToolboxTag(tags, &editor, button.Name), button.Name);
        // The return value alone is not enough: something must have reached the text. The name is
        // passed as the message so that a failure tells which button it was.
        QVERIFY2(!editor.Text().isEmpty(), button.Name);
    }
}

QTEST_GUILESS_MAIN(tst_Toolbox)
#include "tst_toolbox.moc"
