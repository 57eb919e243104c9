/*
 * Runs StripHtmlText over small pages and compares the whole result, line breaks included, with
 * the expected text. strippedText_data fills one row per page, and Qt Test calls strippedText once
 * for each row, so the rows share no state. The rows go from tags to entities to the wrapping of
 * long text at 80 characters. Every expected text ends in CR LF, because what is pending at the
 * end of the page goes out as a last line, even when it is empty.
 */
#include "convert/striphtml.h"
#include "core/lineend.h"

#include <QTest>

namespace {
// What an HR leaves in the file: the break before the hyphens ends the pending text, the one after
// them starts a fresh line.
const QString Rule = CrLf + QString(93, QLatin1Char('-')) + CrLf;

QString Chars(int count, char c = 'x')
{
    return QString(count, QLatin1Char(c));
}
} // namespace

// The page text without its HTML, cut into the lines of the stripped file.
class tst_StripHtml : public QObject {
    Q_OBJECT

private slots:
    void strippedText_data();
    void strippedText();
};

void tst_StripHtml::strippedText_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("file");

    QTest::newRow("empty page: one empty line") << QString() << CrLf;
    QTest::newRow("BR breaks the pending text")
        << QStringLiteral("Hello<BR>World") << QStringLiteral("Hello\r\nWorld\r\n");
    QTest::newRow("br in lower case") << QStringLiteral("a<br>b") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("P dropped") << QStringLiteral("<P>One</P>") << QStringLiteral("One\r\n");
    QTest::newRow("B dropped") << QStringLiteral("<B>bold</B>") << QStringLiteral("bold\r\n");
    QTest::newRow("title text kept")
        << QStringLiteral("<HEAD><TITLE>Page</TITLE>") << QStringLiteral("Page\r\n");
    QTest::newRow("source line breaks vanish")
        << QStringLiteral("one\r\ntwo") << QStringLiteral("onetwo\r\n");
    QTest::newRow("lone LF and TAB kept")
        << QStringLiteral("a\nb\tc") << QStringLiteral("a\nb\tc\r\n");
    QTest::newRow("HR with attributes") << QStringLiteral("<HR SIZE=2>") << Rule + CrLf;
    QTest::newRow("IMG") << QStringLiteral("a<IMG SRC=x.gif>b")
                         << QStringLiteral("a [IMAGE] b\r\n");
    QTest::newRow("heading end") << QStringLiteral("x</H2>y") << QStringLiteral("x\r\ny\r\n");
    QTest::newRow("head end") << QStringLiteral("</HEAD>") << CrLf + CrLf;
    QTest::newRow("html end") << QStringLiteral("</html>") << CrLf + CrLf;
    // In "</H2>" the closing bracket is four characters after the "<", in "</H>" only three.
    // Moving on four lands on the "l" of "lost", so the next bracket found is the one after
    // "lost", and the text resumes at "kept".
    QTest::newRow("heading end moves four on, past a closing bracket")
        << QStringLiteral("</H>lost>kept") << QStringLiteral("\r\nkept\r\n");
    QTest::newRow("centre end") << QStringLiteral("x</CENTER>") << QStringLiteral("x\r\n\r\n");
    QTest::newRow("LI") << QStringLiteral("<LI>one<LI>two") << QStringLiteral("\r\none\r\ntwo\r\n");
    QTest::newRow("BR with attributes gives nothing") << QStringLiteral("<BR CLEAR=ALL>") << CrLf;
    QTest::newRow("LI with attributes gives nothing") << QStringLiteral("<LI VALUE=3>") << CrLf;
    QTest::newRow("less-than without a closing one ends the scan")
        << QStringLiteral("kept<B lost") << QStringLiteral("kept\r\n");

    QTest::newRow("named entities") << QStringLiteral("a &amp; b &lt;c&gt; &quot;q&quot;")
                                    << QStringLiteral("a & b <c> \"q\"\r\n");
    QTest::newRow("entities in upper case")
        << QStringLiteral("&AMP;&LT;") << QStringLiteral("&<\r\n");
    QTest::newRow("nbsp") << QStringLiteral("&nbsp;") << QStringLiteral(" \r\n");
    QTest::newRow("ntilde is character 241")
        << QStringLiteral("Espa&ntilde;a") << QStringLiteral("Espa") + QChar(0xF1) + "a\r\n";
    QTest::newRow("ouml") << QStringLiteral("&ouml;") << QStringLiteral("o\r\n");
    QTest::newRow("copy keeps its name") << QStringLiteral("&copy;") << QStringLiteral("copy;\r\n");
    // The name is put in lower case before it is looked up; when it is not converted, only the
    // ampersand goes and the lower-case name stays in the text.
    QTest::newRow("Eacute keeps its name in lower case first")
        << QStringLiteral("&Eacute;") << QStringLiteral("eacute;\r\n");
    QTest::newRow("aelig") << QStringLiteral("&AElig;") << QStringLiteral("aelig;\r\n");
    QTest::newRow("unknown entity drops the ampersand")
        << QStringLiteral("AT&T &#169;") << QStringLiteral("ATT #169;\r\n");

    QTest::newRow("200 characters: two lines of 80 and one of 40")
        << Chars(200) << Chars(80) + CrLf + Chars(80) + CrLf + Chars(40) + CrLf;
    // The line goes out as soon as the 80th character arrives, so nothing is pending at the end
    // and the last line is empty.
    QTest::newRow("exactly 80: then an empty last line") << Chars(80) << Chars(80) + CrLf + CrLf;
    // The break of the BR counts as two characters: the count goes from 79 to 81 and never equals
    // 80, so no line is cut there.
    QTest::newRow("79 and BR pass 80 without a line")
        << Chars(79) + QStringLiteral("<BR>") << Chars(79) + CrLf + CrLf;
    // Only a count of exactly 80 cuts a line. After the jump from 79 to 81 the 100 further
    // characters stay on one line.
    QTest::newRow("past 80 the text grows to the end")
        << Chars(79) + QStringLiteral("<BR>") + Chars(100, 'y')
        << Chars(79) + CrLf + Chars(100, 'y') + CrLf;
    // The CR LF of the source is dropped before counting: 78 and the two of "ab" make 80, and the
    // line is cut before the "z".
    QTest::newRow("a source line break does not count")
        << Chars(78) + QStringLiteral("\r\nab") + Chars(3, 'z')
        << Chars(78) + QStringLiteral("ab") + CrLf + Chars(3, 'z') + CrLf;
    // Here 78 and the two characters of the break make exactly 80, so the cut adds a second CR LF
    // behind the one from the tag.
    QTest::newRow("a tag's line break counts")
        << Chars(78) + QStringLiteral("<BR>z") << Chars(78) + CrLf + CrLf + QStringLiteral("z\r\n");
}

void tst_StripHtml::strippedText()
{
    QFETCH(QString, page);
    QFETCH(QString, file);
    QCOMPARE(StripHtmlText(page), file);
}

QTEST_APPLESS_MAIN(tst_StripHtml)
#include "tst_striphtml.moc"
