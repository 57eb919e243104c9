/*
 * Checks what the editor's mouse events and the caret and size updates write to the status panels,
 * and with them the clock text and the conversion to document text. MemoryEditor holds the text
 * and the caret, RecordingPanels keeps the texts by panel, and ScriptedPlatform gives the time and
 * collects the messages, so the handlers run without a window. Each test function builds these
 * objects anew for every row, so no row depends on another. Only the repeated mouse release keeps
 * its objects, to show what a second event does.
 */
#include "core/clocktext.h"
#include "core/documentevents.h"
#include "core/documenttable.h"
#include "core/latin1text.h"
#include "core/memoryeditor.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"

#include <QDateTime>
#include <QTest>

class tst_DocumentEvents : public QObject {
    Q_OBJECT
private slots:
    void mouseUpWarnsAboveLimit_data();
    void mouseUpWarnsAboveLimit();
    void caretAndSizeTexts();
    void encodingPanelShowsTheCaretsLineAndColumn_data();
    void encodingPanelShowsTheCaretsLineAndColumn();
    void mouseDownShowsHintAndClock();
    void clockText_data();
    void clockText();
    void documentText_data();
    void documentText();
};

void tst_DocumentEvents::mouseUpWarnsAboveLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("warned");
    QTest::newRow("empty") << 0 << false;
    // The two rows around the limit: 31,990 characters pass, one more brings the warning.
    QTest::newRow("31,990 characters") << 31990 << false;
    QTest::newRow("31,991 characters") << 31991 << true;
}

void tst_DocumentEvents::mouseUpWarnsAboveLimit()
{
    QFETCH(int, length);
    QFETCH(bool, warned);
    MemoryEditor editor;
    editor.SetText(QString(length, QLatin1Char('x')));
    DocumentRecord record;
    RecordingPanels panels;
    ScriptedPlatform platform;

    // The warning comes again at every release while the text is too long.
    for (int release = 1; release <= 2; ++release) {
        HandleEditorMouseUp(record, editor, panels, platform);
        // A release marks the document as modified whatever the text holds, even the empty text
        // and a text above the limit.
        QVERIFY(record.Modified);
        // The size is written before the length is judged, so this panel is filled in the warned
        // rows too.
        QCOMPARE(panels.Texts.value(StatusPanel::Panel3D6),
                 QLatin1Char(' ') + QString::number(length) + QLatin1String(" bytes"));
        QCOMPARE(platform.Messages.size(), warned ? release : 0);
    }
    if (warned) {
        QCOMPARE(platform.Messages.first().Text,
                 QStringLiteral("Tessaly cannot edit files larger than 32K."));
        QCOMPARE(platform.Messages.first().Title, QStringLiteral("Tessaly 97 Shareware"));
        QVERIFY(!panels.Texts.contains(StatusPanel::Panel3D3)); // the handler ends at the warning
    } else {
        // No clock is set in this test, so this is the time ScriptedPlatform starts with.
        QCOMPARE(panels.Texts.value(StatusPanel::Panel3D3), QStringLiteral("9:05 PM"));
    }
    QCOMPARE(editor.TextLength(), length); // the text stays as it was
}

void tst_DocumentEvents::caretAndSizeTexts()
{
    MemoryEditor editor;
    editor.SetText(QStringLiteral("hello"));
    editor.SetSelStart(3);
    RecordingPanels panels;
    ShowCaretPosition(editor, panels);
    ShowDocumentSize(editor, panels);
    // Pos is the plain offset and counts from 0: the caret behind "hel" gives 3, where a column
    // would be 4.
    QCOMPARE(panels.Texts.value(StatusPanel::SSPanel1), QStringLiteral("Pos: 3"));
    QCOMPARE(panels.Texts.value(StatusPanel::Panel3D6), QStringLiteral(" 5 bytes"));
}

void tst_DocumentEvents::encodingPanelShowsTheCaretsLineAndColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("panel");
    const QString lines = QStringLiteral("<P>\r\none\rtwo\nthree");
    QTest::newRow("start of the text") << lines << 0 << false << "Ln 1, Col 1   Latin-1";
    QTest::newRow("end of the first line") << lines << 3 << false << "Ln 1, Col 4   Latin-1";
    QTest::newRow("after CR LF") << lines << 5 << false << "Ln 2, Col 1   Latin-1";
    QTest::newRow("after a lone CR") << lines << 9 << false << "Ln 3, Col 1   Latin-1";
    QTest::newRow("after a lone LF") << lines << 15 << false << "Ln 4, Col 3   Latin-1";
    // The emoji takes two QChars, so the caret at the end is offset 6. Behind the line feed stand
    // "b", the emoji and "c": three characters, hence column 4 and not 5.
    QTest::newRow("a character beyond the basic plane counts once")
        << QStringLiteral("a\nb\U0001F600c") << 6 << true << "Ln 2, Col 4   UTF-8";
}

// Ln and Col count from 1; the caret panel keeps its own text.
void tst_DocumentEvents::encodingPanelShowsTheCaretsLineAndColumn()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, utf8);
    QFETCH(QString, panel);
    MemoryEditor editor;
    editor.SetEncoding({utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1, false});
    editor.SetText(text);
    // The caret is an offset into the text, so it is set after the text.
    editor.SetSelStart(caret);
    RecordingPanels panels;
    ShowCaretPosition(editor, panels);
    QCOMPARE(panels.Texts.value(StatusPanel::Encoding), panel);
    QCOMPARE(panels.Texts.value(StatusPanel::SSPanel1), CaretPanelText(caret));
}

void tst_DocumentEvents::mouseDownShowsHintAndClock()
{
    RecordingPanels panels;
    ScriptedPlatform platform;
    // Hour 0 and a one-digit minute test both special cases of the clock text at once: 0 shows as
    // 12, and 7 as 07.
    platform.Clock = QDateTime(QDate(2026, 1, 2), QTime(0, 7));
    HandleEditorMouseDown(panels, platform);
    QCOMPARE(panels.Texts.value(StatusPanel::Panel3D2), QStringLiteral("Press F1 for Help"));
    QCOMPARE(panels.Texts.value(StatusPanel::Panel3D3), QStringLiteral("12:07 AM"));
}

void tst_DocumentEvents::clockText_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    // Hours 0 and 12 both show as 12 and differ only in AM and PM; 23 becomes 11. Minutes always
    // have two digits, hours have no leading zero.
    QTest::newRow("midnight") << QTime(0, 0) << "12:00 AM";
    QTest::newRow("morning") << QTime(9, 5) << "9:05 AM";
    QTest::newRow("noon") << QTime(12, 30) << "12:30 PM";
    QTest::newRow("evening") << QTime(23, 59) << "11:59 PM";
}

void tst_DocumentEvents::clockText()
{
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(ClockText(time), text);
}

void tst_DocumentEvents::documentText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("document");
    // Characters up to 0xFF fit Latin-1 and pass unchanged; those above become decimal references,
    // so the euro, 0x20AC, gives 8364.
    QTest::newRow("latin-1 kept") << QString::fromLatin1("caf\xe9\xff")
                                  << QString::fromLatin1("caf\xe9\xff");
    QTest::newRow("euro") << QStringLiteral("5 \u20ac") << QStringLiteral("5 &#8364;");
    // The surrogate pair must give one reference for the whole character, 0x1F600 = 128512, not
    // one for each half.
    QTest::newRow("beyond the basic plane")
        << QString::fromUcs4(U"\U0001F600") << QStringLiteral("&#128512;");
}

void tst_DocumentEvents::documentText()
{
    QFETCH(QString, input);
    QFETCH(QString, document);
    QCOMPARE(ToDocumentText(input), document);
    // The way through bytes returns the document text, not the input: a euro comes back as its
    // reference, since the bytes hold only that.
    QCOMPARE(FromDocumentBytes(ToDocumentBytes(input)), document);
}

// Creates a QCoreApplication and no GUI, so no test here may open a window.
QTEST_GUILESS_MAIN(tst_DocumentEvents)
#include "tst_documentevents.moc"
