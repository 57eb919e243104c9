/*
 * Tests the scanners that find tags and quoted values and give them colours. The full scan is
 * checked in several forms against the same expected ranges: as a list of ranges, as one colour
 * per character, and as one colour per byte. A further test cuts a page at its line starts and
 * scans the second part from the state the first ended in, which must colour the bytes as one scan
 * of the whole does. The quick scan has its own table, since it ends tags and values by other
 * rules, and a last table covers the setting that switches colours on.
 */
#include "colour/tagscan.h"
#include "core/utf8styles.h"
#include "settings/switches.h"

#include <QTest>

#include <algorithm>

using Ranges = QList<PaintedRange>;
using Positions = QList<int>;

// Lets Qt Test print a range when a comparison fails, for example 1+11 followed by its three
// colour parts. It stays outside the unnamed namespace because Qt Test finds it by
// argument-dependent lookup on PaintedRange. Qt Test frees the returned string.
char *toString(const PaintedRange &range)
{
    return QTest::toString(QStringLiteral("%1+%2 (%3,%4,%5)")
                               .arg(range.Start)
                               .arg(range.Length)
                               .arg(range.Colour.Red)
                               .arg(range.Colour.Green)
                               .arg(range.Colour.Blue));
}

namespace {

PaintedRange Tag(int start, int length)
{
    return {start, length, TagColour};
}
PaintedRange Table(int start, int length)
{
    return {start, length, TableTagColour};
}
PaintedRange Quoted(int start, int length)
{
    return {start, length, QuotedColour};
}

// The colour of each character once the ranges are painted over plain text.
QList<Rgb> PaintedOverPlain(qsizetype length, const Ranges &ranges)
{
    // Later ranges paint over earlier ones, and the expected lists rely on it: a tag's first range
    // includes the opening quote, which the quoted range then covers. The fill has no bounds
    // check, so a range must lie within the length.
    QList<Rgb> colours(length, PlainColour);
    for (const PaintedRange &range : ranges)
        std::fill_n(colours.begin() + range.Start, range.Length, range.Colour);
    return colours;
}

// Colours holds one palette index per character, so the indexes are turned into real colours
// before they are compared with painted ranges.
QList<Rgb> ColoursOf(const TagColouring &colouring)
{
    QList<Rgb> colours;
    for (const char index : colouring.Colours)
        colours.append(TagPalette.value(index));
    return colours;
}

} // namespace

class tst_TagScan : public QObject {
    Q_OBJECT
private slots:
    void fullScan_data();
    void fullScan();
    void stretchesScanOnAsTheWholeText_data();
    void stretchesScanOnAsTheWholeText();
    void quickScan_data();
    void quickScan();
    void colourSwitch_data();
    void colourSwitch();
};

void tst_TagScan::fullScan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tableColours");
    QTest::addColumn<bool>("quoteColours");
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<Positions>("missingQuoteAt");

    // The tag's first range covers 1 to 11 and the value 11 to 14, so the opening quote at 11 is
    // in both. What follows the closing quote, here the greater-than at 15, is a range of its own.
    QTest::newRow("TD with a quoted WIDTH between plain text")
        << "a<TD WIDTH=\"50\">b" << true << true
        << Ranges{Table(1, 11), Quoted(11, 4), Table(15, 1)} << Positions{};
    QTest::newRow("TABLE and /TABLE")
        << "<TABLE BORDER=\"1\"></TABLE>" << true << true
        << Ranges{Table(0, 15), Quoted(14, 3), Table(17, 1), Table(18, 8)} << Positions{};
    QTest::newRow("table tag names in lower case")
        << "<table><td></tr>" << true << true << Ranges{Table(0, 7), Table(7, 4), Table(11, 5)}
        << Positions{};
    QTest::newRow("table colours off")
        << "<TABLE><TR>x" << false << true << Ranges{Tag(0, 7), Tag(7, 4)} << Positions{};
    QTest::newRow("THEAD is a table tag, TT is not")
        << "<THEAD><TT>" << true << true << Ranges{Table(0, 7), Tag(7, 4)} << Positions{};
    QTest::newRow("table tag cut off by the end of the text")
        << "x</TABLE" << true << true << Ranges{Table(1, 7)} << Positions{};
    QTest::newRow("empty quoted value")
        << "<A NAME=\"\">" << true << true << Ranges{Tag(0, 9), Quoted(8, 2), Tag(10, 1)}
        << Positions{};
    // A less-than opens a tag whatever follows it, even a blank: the range runs from 2 to the
    // greater-than at 6.
    QTest::newRow("less-than in running text")
        << "a < b > c" << true << true << Ranges{Tag(2, 5)} << Positions{};
    QTest::newRow("less-than as the last character")
        << "a<" << true << true << Ranges{Tag(1, 1)} << Positions{};
    QTest::newRow("tag unclosed at the end of the text")
        << "x<B" << true << true << Ranges{Tag(1, 2)} << Positions{};
    QTest::newRow("unclosed tag swallows the next tag's less-than")
        << "<B<I>x</I>" << true << true << Ranges{Tag(0, 3), Tag(6, 4)} << Positions{};
    QTest::newRow("less-than inside a quoted value")
        << "<A T=\"<\">" << true << true << Ranges{Tag(0, 6), Quoted(5, 3), Tag(8, 1)}
        << Positions{};
    // The greater-than at 10 ends both the value and the tag, and takes the quoted colour. Its
    // position is what MissingQuoteAt reports, and the y after it is plain again.
    QTest::newRow("closing quote missing before the greater-than")
        << "<A HREF=\"x>y" << true << true << Ranges{Tag(0, 9), Quoted(8, 3)} << Positions{10};
    QTest::newRow("two values without closing quotes")
        << "<A B=\"x><C D=\"y>" << true << true
        << Ranges{Tag(0, 6), Quoted(5, 3), Tag(8, 6), Quoted(13, 3)} << Positions{7, 15};
    // The exception to that rule: directly after the opening quote at 5, the greater-than at 6
    // does not end the value, which runs on to the quote at 8.
    QTest::newRow("greater-than right after the opening quote belongs to the value")
        << "<A B=\">x\">" << true << true << Ranges{Tag(0, 6), Quoted(5, 4), Tag(9, 1)}
        << Positions{};
    // Running out of text inside a value is not reported as a missing quote. That takes a
    // greater-than.
    QTest::newRow("text ends inside a quoted value")
        << "<A HREF=\"x" << true << true << Ranges{Tag(0, 9), Quoted(8, 2)} << Positions{};
    QTest::newRow("text ends on an opening quote")
        << "<A B=\"" << true << true << Ranges{Tag(0, 6), Quoted(5, 1)} << Positions{};
    // With quote colours off the value is not tracked apart, so its greater-than simply ends the
    // tag and no position is reported.
    QTest::newRow("quote colours off: values in the tag colour, no message")
        << "<A B=\"x\"><C D=\"y>" << true << false << Ranges{Tag(0, 9), Tag(9, 8)} << Positions{};
    QTest::newRow("text without tags")
        << "plain \"quoted\" text > here" << true << true << Ranges{} << Positions{};
    QTest::newRow("empty text") << QString() << true << true << Ranges{} << Positions{};
}

void tst_TagScan::fullScan()
{
    QFETCH(QString, text);
    QFETCH(bool, tableColours);
    QFETCH(bool, quoteColours);
    QFETCH(Ranges, ranges);
    QFETCH(Positions, missingQuoteAt);

    const TagScanResult result = ScanTags(text, {tableColours, quoteColours});
    QCOMPARE(result.Ranges, ranges);
    QCOMPARE(result.MissingQuoteAt, missingQuoteAt);
    // The same scan as one colour per character, as the colouring pass uses it.
    const TagColouring colouring = ScanTagColours(text, {tableColours, quoteColours});
    QCOMPARE(ColoursOf(colouring), PaintedOverPlain(text.size(), ranges));
    QCOMPARE(colouring.MissingQuoteAt, missingQuoteAt);
    // And over the bytes of the Latin-1 page, as the pass scans the editor's.
    const TagColouring byBytes = ScanByteColours(text.toLatin1(), {tableColours, quoteColours});
    QCOMPARE(byBytes.Colours, colouring.Colours);
    QCOMPARE(byBytes.MissingQuoteAt, missingQuoteAt);
}

void tst_TagScan::stretchesScanOnAsTheWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("tableColours");
    QTest::addColumn<bool>("quoteColours");

    // Mixes CRLF, lone CR and lone LF, with line ends inside tags, table tags and values. Near the
    // end come a value closed by a greater-than on the next line and one whose opening quote is
    // the last character before a line end.
    const QByteArray page =
        "<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n<TABLE\r\nBORDER=\"1\"><TR><TD\r\n"
        "ALIGN=\"RIGHT\">1</TD></TR></TABLE>\r\n<A HREF=\"a\r\nb.htm\">x</A>\r\n"
        "<TD TITLE=\"a\rb\nc\">y<B\r\n<I>z</I>\n<A B=\"x\r\n>y\r\n<P T=\"\r\n\">";
    QTest::newRow("tags, table tags and values across lines") << page << false << true << true;
    QTest::newRow("table colours off") << page << false << false << true;
    QTest::newRow("quote colours off") << page << false << true << false;
    QTest::newRow("Latin-1 letters in tags and values")
        << QByteArray("<P TITLE=\"\xe9t\xe9\r\n\">\xe0</P>\r\n<TD \xe9>") << false << true << true;
    QTest::newRow("UTF-8 characters in tags and values")
        << QString::fromUtf8("<P TITLE=\"\u00e9t\U0001F600\r\n\">\u00e0</P>\r\n<TD \u00e9>")
               .toUtf8()
        << true << true << true;
}

// Scanning the bytes in two stretches, the second one on from the state the
// first one ends in, colours them as the full scan colours the whole text,
// at whichever line start the text is cut. There the colour of the line end
// before it tells that state, except inside a quoted value.
void tst_TagScan::stretchesScanOnAsTheWholeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QFETCH(bool, tableColours);
    QFETCH(bool, quoteColours);
    const TagScanOptions options{tableColours, quoteColours};
    const QString text = utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    const QByteArray characterColours = ScanTagColours(text, options).Colours;
    // The expected colours come from scanning characters. In UTF-8 a character can take several
    // bytes, so its colour is spread over them to give one entry per byte.
    const QByteArray expected = utf8 ? SpreadOverBytes(characterColours, bytes) : characterColours;
    QCOMPARE(ScanStretchColours(bytes, {}, options).Colours, expected);
    QCOMPARE(ScanByteColours(bytes, options).Colours, expected);

    // Starts at 1 and stops before the size, so neither stretch is empty and reading bytes[cut]
    // stays in range.
    for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
        const char before = bytes[cut - 1];
        // A cut between CR and LF is no line start. In the page the first CR is byte 6 and its LF
        // byte 7, so the cut at 7 is skipped and the one at 8 is used.
        if ((before != '\r' && before != '\n') || (before == '\r' && bytes[cut] == '\n'))
            continue; // not a line start
        const StretchColouring head = ScanStretchColours(bytes.first(cut), {}, options);
        const StretchColouring tail = ScanStretchColours(bytes.sliced(cut), head.End, options);
        QCOMPARE(head.Colours + tail.Colours, expected);
        const std::optional<TagScanState> read =
            StateAfterLineEnd(TagColourIndex(expected[cut - 1]), options);
        // Values have the same colour in table tags and in others, so inside one the colour cannot
        // tell which tag colour comes back after the closing quote. No state is expected there,
        // and a scan has to get it from the stretch before.
        if (expected[cut - 1] == QuotedIndex)
            QVERIFY(!read);
        else
            QCOMPARE(read, std::optional<TagScanState>(head.End));
    }
}

void tst_TagScan::quickScan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("ranges");

    QTest::newRow("tag with a quoted value between plain text")
        << "<P ALIGN=\"CENTER\">x" << Ranges{Tag(0, 10), Quoted(9, 8), Tag(17, 1)};
    QTest::newRow("table tag in the tag colour") << "<TABLE><TD>" << Ranges{Tag(0, 7), Tag(7, 4)};
    // Here the quick scan differs from the full one: a less-than does not end the tag, so the
    // range runs on to the greater-than at 4.
    QTest::newRow("less-than inside a tag belongs to it") << "<B<I>x" << Ranges{Tag(0, 5)};
    // A greater-than does not end a value either. The value goes from the quote at 5 to the one at
    // 9, whereas the full scan would stop at 7.
    QTest::newRow("greater-than inside a quoted value belongs to it")
        << "<A B=\"x>y\">" << Ranges{Tag(0, 6), Quoted(5, 5), Tag(10, 1)};
    QTest::newRow("empty quoted value")
        << "<A B=\"\">" << Ranges{Tag(0, 6), Quoted(5, 2), Tag(7, 1)};
    QTest::newRow("text ends inside a quoted value")
        << "<A B=\"xy" << Ranges{Tag(0, 6), Quoted(5, 3)};
    QTest::newRow("text ends on an opening quote") << "<A B=\"" << Ranges{Tag(0, 6), Quoted(5, 1)};
    QTest::newRow("tag unclosed at the end of the text") << "a<B" << Ranges{Tag(1, 2)};
    QTest::newRow("text without tags") << "no \"tags\" > here" << Ranges{};
}

void tst_TagScan::quickScan()
{
    QFETCH(QString, text);
    QFETCH(Ranges, ranges);
    QCOMPARE(QuickScanTags(text), ranges);
}

void tst_TagScan::colourSwitch_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << "on" << true;
    QTest::newRow("ON") << "ON" << true;
    QTest::newRow("oN") << "oN" << true;
    // An unset switch counts as on, so colours show until they are turned off.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("off") << "off" << false;
    // The value is compared without trimming, so a leading blank makes it count as off, as does a
    // word other than "on".
    QTest::newRow("blank before on") << " on" << false;
    QTest::newRow("yes") << "yes" << false;
}

void tst_TagScan::colourSwitch()
{
    QFETCH(QString, value);
    QFETCH(bool, on);
    QCOMPARE(SwitchIsOnOrEmpty(value), on);
}

QTEST_GUILESS_MAIN(tst_TagScan)
#include "tst_tagscan.moc"
