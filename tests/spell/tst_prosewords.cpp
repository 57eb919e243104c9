/*
 * Checks which words of an HTML page are handed on for spelling, where in the source each one
 * stands, and which language a page declares. Each table row gives a page and what must come out;
 * word texts are compared in page order, so a missing, extra or swapped word fails. The
 * line-by-line test feeds ScanProse one line at a time, hands each returned state to the next
 * call, and compares the result with ProseWordsOf on the whole page. The tests share no state.
 */
#include "spell/pagelanguage.h"
#include "spell/prosewords.h"

#include <QTest>

namespace {

// Each word as "text@start+length", the source it came from.
QStringList Described(const QList<ProseWord> &words)
{
    QStringList described;
    for (const ProseWord &word : words)
        described << QStringLiteral("%1@%2+%3").arg(word.Text).arg(word.Start).arg(word.Length);
    return described;
}

QStringList TextsOf(const QList<ProseWord> &words)
{
    QStringList texts;
    for (const ProseWord &word : words)
        texts << word.Text;
    return texts;
}

// The words of the page scanned line by line, each line from the state the
// line before it ended in.
QList<ProseWord> WordsLineByLine(const QString &page)
{
    QList<ProseWord> words;
    ProseState state = FreshProse;
    qsizetype start = 0;
    while (start < page.size()) {
        // The slice takes its newline with it, and a last line without one runs to the end of the
        // page. The "comment across lines" page is cut at 0, 9 and 17.
        const qsizetype end = page.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? page.size() : end + 1;
        // Passing the line's start makes word places count from the page, not the line; otherwise
        // they could not match those of ProseWordsOf.
        state = ScanProse(QStringView(page).sliced(start, next - start), state, int(start),
                          [&words](const ProseWord &word) { words.append(word); });
        start = next;
    }
    return words;
}

} // namespace

class tst_ProseWords : public QObject {
    Q_OBJECT
private slots:
    void wordsToSpell_data();
    void wordsToSpell();
    void wordsKeepTheirSource();
    void linesScanAloneAsTheWholePage_data();
    void linesScanAloneAsTheWholePage();
    void pageLanguage_data();
    void pageLanguage();
    void declaredLanguage_data();
    void declaredLanguage();
};

void tst_ProseWords::wordsToSpell_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("words");
    // Splits at blanks, so an expected word cannot hold one itself.
    const auto words = [](const char *list) {
        return QString::fromUtf8(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    QTest::newRow("text between tags") << "<P ALIGN=center>teh recieve</P>" << words("teh recieve");
    // The three values are in double quotes, single quotes and none, and the attribute names
    // differ in case.
    QTest::newRow("spelt attributes")
        << "<IMG SRC=\"pics/a.gif\" ALT=\"recieve\" title='one two'><TABLE SUMMARY=three>"
        << words("recieve one two three");
    QTest::newRow("other attributes unspelt")
        << "<A HREF=\"page.htm\" NAME=flowr CLASS=\"wrod\">link</A>" << words("link");
    // An attribute without a value yields nothing, not even its own name.
    QTest::newRow("attribute names unspelt") << "<P ALT>x</P>" << words("x");
    QTest::newRow("comment") << "a<!-- hidden wrod -->b" << words("a b");
    QTest::newRow("declaration") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">Hi"
                                 << words("Hi");
    QTest::newRow("script and style")
        << "<SCRIPT>var wrod = 1;</SCRIPT>after<style type=text/css>p {colr: red}</STYLE>end"
        << words("after end");
    QTest::newRow("named references") << "caf&eacute; na&iuml;ve" << words("café naïve");
    QTest::newRow("numeric references") << "caf&#233; caf&#xE9;" << words("café café");
    QTest::newRow("references in a spelt value")
        << "<IMG ALT=\"Caf&eacute; sign\">" << words("Café sign");
    // Unlike a letter such as &eacute;, these two references end the word they stand in.
    QTest::newRow("separating references")
        << "fish&amp;chips bread&nbsp;butter" << words("fish chips bread butter");
    // A name that is no known reference is read as text, with "&" and ";" as separators.
    QTest::newRow("unknown reference") << "rock&roll;band" << words("rock roll band");
    QTest::newRow("digits") << "route 66 and A4 or 3rd" << words("route and or");
    // Four capitals are still skipped and five are spelt, so ABCDE marks the border.
    QTest::newRow("short capitals") << "NASA HTML URL ABCDE I" << words("ABCDE");
    // A colon, slash, "@", dot or underscore inside a run drops the whole run, but the full stop
    // after "end" only ends the word.
    QTest::newRow("addresses and files")
        << "see http://example.com or me@example.org or index.htm or a/b or snake_case end."
        << words("see or or or or end");
    QTest::newRow("punctuation") << "(Hello), \"world\"! Yes; no?" << words("Hello world Yes no");
    QTest::newRow("hyphens") << "well-known - dash --double" << words("well known dash double");
    // An apostrophe counts only between letters; the typographic one (U+2019) comes out as the
    // plain one.
    QTest::newRow("apostrophes") << "don't 'quoted' it\xE2\x80\x99s" << words("don't quoted it's");
    // A "<" before a blank opens no tag; if it did, "b" would be swallowed.
    QTest::newRow("less-than in text") << "a < b" << words("a b");
    QTest::newRow("tag splits a word") << "w<B>or</B>d" << words("w or d");
    QTest::newRow("letters beyond Latin-1") << "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82"
                                            << words("\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82");
    QTest::newRow("end tag of SCRIPT in any case") << "<script>x</Script>word" << words("word");
}

void tst_ProseWords::wordsToSpell()
{
    QFETCH(QString, page);
    QFETCH(QStringList, words);
    QCOMPARE(TextsOf(ProseWordsOf(page)), words);
}

// A word's place covers its source, references as written.
void tst_ProseWords::wordsKeepTheirSource()
{
    // "caf&eacute;" starts after the three characters of the tag and takes 3 + 8 = 11 in the
    // source, though the word has four letters. The quote at 15 is left out, so "teh" starts at
    // 16.
    const QString page = QStringLiteral("<P>caf&eacute; \"teh\"</P>");
    QCOMPARE(Described(ProseWordsOf(page)),
             (QStringList{QStringLiteral("café@3+11"), QStringLiteral("teh@16+3")}));
}

void tst_ProseWords::linesScanAloneAsTheWholePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("tag across lines") << "one <IMG\nSRC=\"x.gif\"\nALT=\"two\nthree\">four";
    QTest::newRow("comment across lines") << "a <!-- b\nc --> d\ne";
    QTest::newRow("script across lines") << "<SCRIPT>\nvar x;\n</SCRIPT>\nwords here";
    // The breaks fall inside a spelt and an unspelt value, so the state has to carry the open
    // quote and whether the value's words count.
    QTest::newRow("unspelt value across lines") << "<A TITLE='x\ny' HREF=\"a\nb\">link</A>";
}

// What a line's words are depends only on the state it starts in.
void tst_ProseWords::linesScanAloneAsTheWholePage()
{
    QFETCH(QString, page);
    // Only agreement of the two scans is checked here, places included; which words are right is
    // settled by wordsToSpell.
    QCOMPARE(Described(WordsLineByLine(page)), Described(ProseWordsOf(page)));
}

void tst_ProseWords::pageLanguage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");
    QTest::newRow("none") << "<HTML><BODY>x</BODY></HTML>"
                          << "";
    QTest::newRow("on HTML") << "<HTML LANG=\"en-GB\"><BODY>x"
                             << "en-GB";
    // BODY's language wins over the one HTML gave before it.
    QTest::newRow("on BODY first") << "<html lang=en><body bgcolor=white lang='de-DE'>"
                                   << "de-DE";
    QTest::newRow("not another attribute") << "<BODY XLANG=fr>"
                                           << "";
    // Tag names must match whole, and LANG on a paragraph does not speak for the page.
    QTest::newRow("not another tag") << "<HTMLX LANG=fr><P LANG=de>"
                                     << "";
}

void tst_ProseWords::pageLanguage()
{
    QFETCH(QString, page);
    QFETCH(QString, language);
    QCOMPARE(PageLanguage(page), language);
}

// The bytes of a page in either encoding; a BODY tag past the stretch
// looked at is not read, so the HTML tag's language stands.
void tst_ProseWords::declaredLanguage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("language");
    QTest::newRow("utf-8 before the tag")
        << QByteArray("<!-- caf\xC3\xA9 --><HTML><BODY LANG=\"fr\">") << "fr";
    // The padding is built from the constant, so BODY starts 14 bytes past the stretch whatever
    // its size.
    QTest::newRow("body past the stretch")
        << QByteArray("<HTML LANG=en>") + QByteArray(DeclaringStretchBytes, ' ') +
               QByteArray("<BODY LANG=de>")
        << "en";
}

void tst_ProseWords::declaredLanguage()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, language);
    QCOMPARE(DeclaredLanguage(page), language);
}

// No application object is made; nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_ProseWords)
#include "tst_prosewords.moc"
