/*
 * Tests searching and replacing, from single steps and their messages to replacing in a whole
 * document or buffer, and the literal search on plain text. The text and caret live in a
 * MemoryEditor, and a ScriptedPlatform records the messages for comparison. SearchState carries
 * the needle, direction, last position and counters from one FindNext call to the next, so steps
 * of one search must share it. Positions count from 0, and a match is reported by selecting it in
 * the editor.
 */
#include "core/memoryeditor.h"
#include "core/textsearch.h"
#include "search/findnext.h"
#include "search/searchstate.h"
#include "support/scriptedplatform.h"

#include <QTest>

class tst_FindNext : public QObject {
    Q_OBJECT
private slots:
    void searchStep_data();
    void searchStep();
    void unmovedCaretSkipsLastMatch();
    void notFound_data();
    void notFound();
    void replaceAll_data();
    void replaceAll();
    void replaceAllNeverMatchesItsOwnReplacement_data();
    void replaceAllNeverMatchesItsOwnReplacement();
    void replaceAllRunsItsHookBeforeTheReport_data();
    void replaceAllRunsItsHookBeforeTheReport();
    void bufferReplace_data();
    void bufferReplace();
    void literalSearchFoldsLatin1();
};

// One step from a caret, in a fresh search (no previous step).
void tst_FindNext::searchStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("matchCase");
    // Start of the expected match, or -1 for none.
    QTest::addColumn<int>("found");
    QTest::newRow("down ignoring case") << "<TD>x</TD>"
                                        << "td" << 0 << true << false << 1;
    QTest::newRow("down with case: none") << "<TD>x</TD>"
                                          << "td" << 0 << true << true << -1;
    // In a fresh downward search a match that starts right at the caret counts.
    QTest::newRow("down from the caret") << "ab ab ab"
                                         << "ab" << 3 << true << false << 3;
    // Caret 5 means that position 3 is tried first, and the match there is found.
    QTest::newRow("up tries two before the caret first") << "ab ab ab"
                                                         << "ab" << 5 << false << false << 3;
    // From caret 4 the search starts at 2, so the match at 3 is passed over and the one at 0 is
    // found.
    QTest::newRow("up, match ending at the caret not tried") << "ab ab ab"
                                                             << "ab" << 4 << false << false << 0;
    // Two before the caret would be -1, so there is nothing to try, although the text itself
    // matches at 0.
    QTest::newRow("up at position 1: none") << "ab"
                                            << "ab" << 1 << false << false << -1;
    QTest::newRow("longer than the text") << "ab"
                                          << "abc" << 0 << true << false << -1;
}

void tst_FindNext::searchStep()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, caret);
    QFETCH(bool, down);
    QFETCH(bool, matchCase);
    QFETCH(int, found);
    MemoryEditor editor;
    editor.SetText(text);
    editor.SetSelStart(caret);
    SearchState search;
    search.SearchText = needle;
    search.SearchDirection = down ? 1 : 0;
    search.MatchCase = matchCase ? 1 : 0;
    // Marks the search as fresh, so that the position of the caret itself may match. FindNext
    // clears the flag, as checked below, and later steps go by LastFoundPosition instead.
    search.FirstSearch = true;
    ScriptedPlatform platform;
    const FindOutcome outcome = FindNext(search, &editor, platform);
    QCOMPARE(outcome, found >= 0 ? FindOutcome::Found : FindOutcome::NotFound);
    // A failed search leaves the caret where it was and selects nothing.
    QCOMPARE(editor.SelStart(), found >= 0 ? found : caret);
    QCOMPARE(editor.SelLength(), found >= 0 ? needle.size() : 0);
    // Holds after a failure too: the next step compares this position with the caret to tell
    // whether the user has moved it.
    QCOMPARE(search.LastFoundPosition, editor.SelStart());
    QVERIFY(!search.FirstSearch);
}

void tst_FindNext::unmovedCaretSkipsLastMatch()
{
    MemoryEditor editor;
    // The matches are at 3 and 6.
    editor.SetText(QStringLiteral("xx ab ab"));
    SearchState search;
    search.SearchText = QStringLiteral("ab");
    search.FirstSearch = true;
    ScriptedPlatform platform;
    FindNext(search, &editor, platform);
    QCOMPARE(editor.SelStart(), 3);
    FindNext(search, &editor, platform); // F3: the next one, not the same
    QCOMPARE(editor.SelStart(), 6);
    // The caret now differs from the last found position, 6, so the step does not skip the match
    // under it.
    editor.SetSelStart(3); // the user moves the caret: a match right there counts
    FindNext(search, &editor, platform);
    QCOMPARE(editor.SelStart(), 3);

    search.SearchDirection = 0; // up from the unmoved caret at the match at 3
    editor.SetSelStart(6);
    // Caret and last position both at 6 look like a match just found there. Going up, position 4
    // is tried first and the match at 3 is reached.
    search.LastFoundPosition = 6;
    FindNext(search, &editor, platform);
    QCOMPARE(editor.SelStart(), 3);
    QVERIFY(platform.Messages.isEmpty());
}

void tst_FindNext::notFound_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("replaceCount");
    QTest::addColumn<QStringList>("messages");
    // With a replace count of 0 the plain message appears; with a count above 0, as in the next
    // row, the summary takes its place.
    QTest::newRow("plain text") << "zz" << 0
                                << QStringList{"Tessaly has finished searching the document."};
    QTest::newRow("during replace all")
        << "zz" << 2
        << QStringList{"Tessaly has completed searching the document.  A total of  2 replacements "
                       "were made"};
    // Searches for these three tags fail without a message and leave SearchDone at 0, so a lookup
    // of a missing tag does not disturb the user.
    QTest::newRow("title lookup") << "<TITLE>" << 0 << QStringList();
    QTest::newRow("head lookup") << "<HEAD>" << 0 << QStringList();
    QTest::newRow("body lookup") << "<BODY" << 0 << QStringList();
}

void tst_FindNext::notFound()
{
    QFETCH(QString, needle);
    QFETCH(int, replaceCount);
    QFETCH(QStringList, messages);
    MemoryEditor editor;
    editor.SetText(QStringLiteral("<P>text</P>"));
    SearchState search;
    search.SearchText = needle;
    search.ReplaceCount = replaceCount;
    search.ReplaceSummary = ReplaceSummaryText(replaceCount);
    ScriptedPlatform platform;
    const FindOutcome outcome = FindNext(search, &editor, platform);
    // An empty message list also marks the row as a silent one.
    QCOMPARE(outcome, messages.isEmpty() ? FindOutcome::Silent : FindOutcome::NotFound);
    QCOMPARE(search.SearchDone, messages.isEmpty() ? 0 : 1);
    QCOMPARE(platform.MessageTexts(), messages);
}

void tst_FindNext::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    const QString three = QStringLiteral(
        "Tessaly has completed searching the document.  A total of  3 replacements were made");
    QTest::newRow("three a after the caret") << "a xa ya" << 0 << true << "a"
                                             << "b"
                                             << "b xb yb" << three;
    // Replacing runs from the caret to the end and does not wrap round, so the "a" at 0 is kept.
    QTest::newRow("text before the caret kept") << "a a a a" << 2 << true << "a"
                                                << "b"
                                                << "a b b b" << three;
    // With no replacement made, the plain message is shown rather than a summary with a total of
    // 0.
    QTest::newRow("nothing from the caret on") << "a b" << 1 << true << "a"
                                               << "c"
                                               << "a b"
                                               << "Tessaly has finished searching the document.";
    // The search goes on behind the inserted text. If it looked at that text again, each "aa"
    // would supply new matches and the run would not end.
    QTest::newRow("down, replacement holds the text") << "a a a" << 0 << true << "a"
                                                      << "aa"
                                                      << "aa aa aa" << three;
    // Upwards the first position tried is two before the caret, so the "a"
    // just before a caret at 5 is not replaced.
    QTest::newRow("up, replacement holds the text")
        << "a a a" << 5 << false << "a"
        << "aa"
        << "aa aa a"
        << "Tessaly has completed searching the document.  A total of  2 replacements were made";
    // From caret 6 the first position tried is 4, so the letters at 4, 2 and 0 are replaced and
    // the one at 6 is kept.
    QTest::newRow("up, text after the caret kept") << "a a a a" << 6 << false << "a"
                                                   << "b"
                                                   << "b b b a" << three;
}

void tst_FindNext::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, down);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QFETCH(QString, message);
    MemoryEditor editor;
    editor.SetText(text);
    editor.SetSelStart(caret);
    SearchState search;
    search.SearchText = needle;
    search.SearchDirection = down ? 1 : 0;
    search.FirstSearch = true;
    ScriptedPlatform platform;
    ReplaceAllInDocument(search, &editor, platform, replacement);
    QCOMPARE(editor.Text(), result);
    QCOMPARE(platform.MessageTexts(), QStringList{message});
    // Both values must be back at 0 after the run: a count left over would make the next failed
    // search show a replacement summary.
    QCOMPARE(search.ReplaceCount, 0);
    QCOMPARE(search.SearchDone, 0);
}

// Matches that overlap, or that a replacement would complete with the text
// beside it: down from the start and up from the end give the same
// replacements, none of them matching inserted text, and one Undo takes
// them all back.
void tst_FindNext::replaceAllNeverMatchesItsOwnReplacement_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");
    const struct {
        const char *name;
        const char *text, *needle, *replacement, *result;
        int count;
    } rows[] = {
        {"aaaa, aa by a", "aaaa", "aa", "a", "aa", 2},
        {"aaa, aa by a", "aaa", "aa", "a", "aa", 1},
        {"bba, ba by a", "bba", "ba", "a", "ba", 1},
        {"aab, ab by b", "aab", "ab", "b", "ab", 1},
        {"abab, ab by b", "abab", "ab", "b", "bb", 2},
        {"aaaaa, aa by aa", "aaaaa", "aa", "aa", "aaaaa", 2},
    };
    for (bool down : {true, false}) {
        for (const auto &row : rows) {
            // The direction is part of the row name, so a failure shows which of the two runs
            // broke.
            QTest::addRow("%s, %s", down ? "down" : "up", row.name)
                << down << row.text << row.needle << row.replacement << row.result << row.count;
        }
    }
}

void tst_FindNext::replaceAllNeverMatchesItsOwnReplacement()
{
    QFETCH(bool, down);
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QFETCH(int, count);
    MemoryEditor editor;
    editor.SetText(text);
    // Upwards from the end still reaches a final match, because the needles are two characters
    // long: in "aaaa" the caret is at 4 and position 2 is tried first.
    editor.SetSelStart(down ? 0 : text.size());
    SearchState search;
    search.SearchText = needle;
    search.SearchDirection = down ? 1 : 0;
    search.FirstSearch = true;
    ScriptedPlatform platform;
    QCOMPARE(ReplaceAllInDocument(search, &editor, platform, replacement), count);
    QCOMPARE(editor.Text(), result);
    QCOMPARE(platform.MessageTexts(), QStringList{ReplaceSummaryText(count)});

    editor.Undo();
    QCOMPARE(editor.Text(), text);
    // The whole run is one undo step, and loading the text with SetText leaves no step of its own.
    QVERIFY(!editor.CanUndo());
}

// The hook (the colours, in the program) runs once the replacements are
// made and before the summary shows; when nothing was replaced, not at all.
void tst_FindNext::replaceAllRunsItsHookBeforeTheReport_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QStringList>("calls");
    // In "x-b-x"; upwards from the end the last "x" is not tried.
    QTest::newRow("down, replaced") << true << "x" << QStringList{"a-b-a, 0 messages"};
    // From caret 5 the search starts at 3, so just the "x" at 0 is replaced.
    QTest::newRow("up, replaced") << false << "x" << QStringList{"a-b-x, 0 messages"};
    QTest::newRow("down, nothing found") << true << "z" << QStringList();
    QTest::newRow("up, nothing found") << false << "z" << QStringList();
}

void tst_FindNext::replaceAllRunsItsHookBeforeTheReport()
{
    QFETCH(bool, down);
    QFETCH(QString, needle);
    QFETCH(QStringList, calls);
    MemoryEditor editor;
    editor.SetText(QStringLiteral("x-b-x"));
    editor.SetSelStart(down ? 0 : 5);
    SearchState search;
    search.SearchText = needle;
    search.SearchDirection = down ? 1 : 0;
    search.FirstSearch = true;
    ScriptedPlatform platform;
    QStringList seen;
    // Records the text and the number of messages at the moment of the call. "0 messages" shows
    // that the summary was still to come, and an empty list that the hook did not run.
    ReplaceAllInDocument(search, &editor, platform, QStringLiteral("a"), [&] {
        seen.append(editor.Text() + QStringLiteral(", %1 messages").arg(platform.Messages.size()));
    });
    QCOMPARE(seen, calls);
    // One message appears in each case, the summary or the plain one.
    QCOMPARE(platform.Messages.size(), 1);
}

void tst_FindNext::bufferReplace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");
    QTest::newRow("from the first character") << "aXa"
                                              << "a"
                                              << "b"
                                              << "bXb" << 2;
    // After each removal the next match slides to the same position. Moving on by one character
    // would skip it and leave an "a" behind.
    QTest::newRow("empty replacement removes every match") << "aaa"
                                                           << "a"
                                                           << ""
                                                           << "" << 3;
    // The last word already equals the replacement but is still counted, and the inserted "TD"
    // matches the needle without being replaced again.
    QTest::newRow("case ignored") << "Td td TD"
                                  << "td"
                                  << "TD"
                                  << "TD TD TD" << 3;
    // An empty needle would match at any position without moving forward, so it counts as no
    // match.
    QTest::newRow("empty search text does nothing") << "abc"
                                                    << ""
                                                    << "x"
                                                    << "abc" << 0;
}

void tst_FindNext::bufferReplace()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QFETCH(int, count);
    MemoryEditor buffer;
    buffer.SetText(text);
    SearchState search;
    // The first row has a match at 0, the same as this old position. FindNext would skip it as
    // already found, but a buffer replacement must start afresh.
    search.LastFoundPosition = 0; // left over from an earlier file
    QCOMPARE(ReplaceAllInBuffer(search, buffer, needle, replacement), count);
    QCOMPARE(buffer.Text(), result);
}

void tst_FindNext::literalSearchFoldsLatin1()
{
    const QString text = QString::fromLatin1("caf\xc9 caf\xe9");
    // The arguments after the needle are the start position, down, and match case. Starting at 1
    // passes the word at 0, and the one at 5 matches because the accented letter is folded as
    // well.
    QCOMPARE(FindLiteral(QStringView(text), QString::fromLatin1("CAF\xc9"), 1, true, false), 5);
    QCOMPARE(FindLiteral(QStringView(text), QString::fromLatin1("caf\xc9"), 0, true, true), 0);
    // Latin-1 uses one byte for each character, so positions in the bytes equal those in the
    // string.
    const QByteArray bytes = text.toLatin1();
    // Here an upward search tries the start position itself, unlike FindNext, which begins two
    // before the caret.
    QCOMPARE(FindLiteral(QByteArrayView(bytes), QString::fromLatin1("\xe9"), 8, false, false), 8);
    // Below 8 there is only the capital letter at 3, which does not match when case counts.
    QCOMPARE(FindLiteral(QByteArrayView(bytes), QString::fromLatin1("\xe9"), 7, false, true), -1);
}

QTEST_GUILESS_MAIN(tst_FindNext)
#include "tst_findnext.moc"
