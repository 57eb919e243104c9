/*
 * Checks which links of a page are reported as missing, with their line, column and wording. A
 * folder of small files is made once, then each row passes a page text to CheckLinks under the
 * path of page.html and compares the messages, flattened to strings, with the expected list. Since
 * the list is compared as a whole, a link that no message mentions is thereby expected to be
 * accepted or skipped. The path supplies the folder for relative links, while the page's own
 * bookmarks come from the text passed in.
 */
#include "check/linkcheck.h"
#include "support/foldertest.h"

#include <QDir>
#include <QTest>

namespace {

QString KindName(CheckKind kind)
{
    // There is no default branch, so a compiler can warn when a kind is added without a name. The
    // question mark below covers a value outside the enumerators.
    switch (kind) {
    case CheckKind::Error: return "error";
    case CheckKind::MissingFile: return "file";
    case CheckKind::MissingBookmark: return "bookmark";
    case CheckKind::Note: return "note";
    }
    return "?";
}

// Each message as "line:column kind text", so that a failure shows them all.
QStringList Written(const CheckMessages &messages)
{
    // Kind and text go in last and in one arg call, because a message may quote a link such as
    // "my%20File.html". Had the text been filled in earlier, a later arg call would take its %20
    // for a place of its own.
    QStringList written;
    for (const CheckMessage &message : messages)
        written << QString("%1:%2 %3 %4")
                       .arg(message.Line)
                       .arg(message.Column)
                       .arg(KindName(message.Kind), message.Text);
    return written;
}

} // namespace

// A site folder: pages with anchors (one UTF-8, one Latin-1), a picture in
// a folder whose name has a capital, a folder, a file with a blank in its
// name and a document that is not a page. The page checked is page.html;
// its text on disk differs from the text checked.
class tst_LinkCheck : public FolderTest {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other test functions, so the rows share one folder and
    // must not change it.
    void initTestCase();
    void reports_data();
    void reports();
    void untitledPageGetsOneNote();
};

void tst_LinkCheck::initTestCase()
{
    // The folders have to exist before the files that go into them.
    QVERIFY(QDir(m_dir.path()).mkpath("Images"));
    QVERIFY(QDir(m_dir.path()).mkpath("docs"));
    // The anchor exists just in the file on disk, so a row can tell whether the checker read the
    // disk copy or the text it was given.
    MakeFile("page.html", "<A NAME=\"ondisk\"></A>");
    // The two pages hold the same accented name in different bytes: two bytes of UTF-8 here, the
    // single Latin-1 byte in latin.html, which is not valid UTF-8.
    MakeFile("other.html", "<A NAME=\"top\"></A><P ID=\"caf\xc3\xa9\"><MAP NAME=\"nav\"></MAP>");
    MakeFile("latin.html", "<a name=\"caf\xe9\">");
    MakeFile("Images/Logo.gif", "GIF89a");
    MakeFile("docs/guide.html", "<P>");
    MakeFile("my file.html", "<P>");
    // "%of" is not a percent escape, so a link to this name must be looked up with its percent
    // sign as it stands.
    MakeFile("50%off.html", "<P>");
    MakeFile("notes.pdf", "%PDF");
}

void tst_LinkCheck::reports_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");

    // Covers a plain relative path, dot segments, an absolute path and a backslash as separator.
    QTest::newRow("files that are there")
        << "<A HREF=\"other.html\"><IMG SRC=\"Images/Logo.gif\"><A HREF=\"docs/guide.html\">"
           "<A HREF=\"./docs/../other.html\"><A HREF=\"" +
               Path("other.html") +
               "\">"
               "<IMG SRC=\"Images\\Logo.gif\">"
        << QStringList();
    QTest::newRow("folders are fine")
        << "<A HREF=\"docs\"><A HREF=\"docs/\"><A HREF=\"Images/\"><A HREF=\".\">" << QStringList();
    // Columns count from 1 and point at the first character of the value: the nine characters of
    // <A HREF=" put gone.html at column 10.
    QTest::newRow("missing files")
        << "<A HREF=\"gone.html\">\n<IMG SRC=\"docs/gone.gif\"><A HREF=\"" + Path("gone.html") +
               "\">"
        << QStringList{"1:10 file missing file \"gone.html\"",
                       "2:11 file missing file \"docs/gone.gif\"",
                       "2:35 file missing file \"" + Path("gone.html") + "\""};
    // The hint keeps the link's own spelling of "./" and of backslashes and changes just the
    // letters. images/none.gif gets no hint, since no such file exists in any letter case.
    QTest::newRow("letter case of a file or a folder")
        << "<IMG SRC=\"Images/logo.GIF\"><IMG SRC=\"images/Logo.gif\"><A HREF=\"./DOCS/\">"
           "<IMG SRC=\"images\\logo.gif\"><IMG SRC=\"images/none.gif\">"
        << QStringList{"1:11 file missing file \"Images/logo.GIF\" (letter case differs: "
                       "\"Images/Logo.gif\")",
                       "1:38 file missing file \"images/Logo.gif\" (letter case differs: "
                       "\"Images/Logo.gif\")",
                       "1:64 file missing file \"./DOCS/\" (letter case differs: \"./docs/\")",
                       "1:83 file missing file \"images\\logo.gif\" (letter case differs: "
                       "\"Images\\Logo.gif\")",
                       "1:110 file missing file \"images/none.gif\""};
    QTest::newRow("addresses with a scheme or a host are never looked at")
        << "<A HREF=\"http://example.com/gone.html\"><A HREF=\"mailto:me@example.com\">"
           "<A HREF=\"javascript:go('gone.html')\"><A HREF=\"ftp://x/gone\"><A HREF=\"news:a.b\">"
           "<IMG SRC=\"//example.com/gone.gif\"><A HREF=\"HTTPS://x\"><A HREF=\"\"><A HREF=\" \">"
        << QStringList();
    // The note has no place in the text, hence 0:0, and it replaces all other messages, even the
    // one for the missing bookmark #x.
    QTest::newRow("a remote BASE leaves the links unchecked")
        << "<BASE HREF=\"http://example.com/\"><A HREF=\"gone.html\"><A HREF=\"#x\">"
        << QStringList{"0:0 note The page's BASE names an address on the network, so its links "
                       "were not checked."};
    QTest::newRow("a local BASE is a link of its own")
        << "<BASE HREF=\"docs/\"><base href=\"gone/\">"
        << QStringList{"1:32 file missing file \"gone/\""};
    // The query is cut off before the lookup and is absent from the message, while a link that is
    // nothing but a query is accepted. The path appears as written, with %20, but the hint shows
    // the decoded name found on disk.
    QTest::newRow("query and percent-encoding")
        << "<A HREF=\"my%20file.html?a=1&b=2\"><A HREF=\"?only=query\">"
           "<A HREF=\"gone.html?a=%zz\"><A HREF=\"my%20File.html\"><A HREF=\"100%.html\">"
           "<A HREF=\"50%off.html\">"
        << QStringList{"1:65 file missing file \"gone.html\"",
                       "1:91 file missing file \"my%20File.html\" (letter case differs: "
                       "\"my file.html\")",
                       "1:116 file missing file \"100%.html\""};
    // Names match by exact letter case, an ID serves as well as a NAME, and a bare "#" is
    // accepted. A link to page.html by name is checked against the text in hand, so #ondisk is
    // missing.
    QTest::newRow("bookmarks of this page")
        << "<A NAME=\"top\"></A><H2 ID=\"part\">\n"
           "<A HREF=\"#top\"><A HREF=\"#part\"><A HREF=\"#\"><A HREF=\"#Top\"><A HREF=\"#gone\">"
           "<A HREF=\"page.html#top\"><A HREF=\"page.html#ondisk\">"
        << QStringList{"2:53 bookmark missing bookmark \"#Top\"",
                       "2:68 bookmark missing bookmark \"#gone\"",
                       "2:108 bookmark missing bookmark \"page.html#ondisk\""};
    // The accented name matches written plainly or percent-encoded, and in both encodings of the
    // target page. The last link fails because nav names a MAP, which a plain link cannot point
    // to.
    QTest::newRow("bookmarks of another page, read by the open rule")
        << "<A HREF=\"other.html#top\"><A HREF=\"other.html#caf\xc3\xa9\">"
           "<A HREF=\"other.html#caf%C3%A9\"><A HREF=\"latin.html#caf\xc3\xa9\">"
           "<A HREF=\"other.html#none\"><A HREF=\"docs/../other.html?x#nav\">"
        << QStringList{"1:118 bookmark missing bookmark \"other.html#none\"",
                       "1:144 bookmark missing bookmark \"docs/../other.html?x#nav\""};
    // A missing page gives one message about the file and none about its bookmark. The fragment of
    // the PDF is ignored, because that file is not searched for anchors.
    QTest::newRow("a fragment of a missing page or of a file that is no page")
        << "<A HREF=\"gone.html#top\"><A HREF=\"Other.html#top\"><A HREF=\"notes.pdf#page=2\">"
        << QStringList{
               "1:10 file missing file \"gone.html\"",
               "1:34 file missing file \"Other.html\" (letter case differs: \"other.html\")"};
    // USEMAP looks among MAP names and HREF among anchors, so the same "here" is found by one and
    // missing for the other.
    QTest::newRow("an image map names a MAP")
        << "<MAP NAME=\"here\"></MAP><A NAME=\"top\">"
           "<IMG USEMAP=\"#here\"><IMG USEMAP=\"#top\"><IMG USEMAP=\"other.html#nav\">"
           "<IMG USEMAP=\"other.html#top\"><A HREF=\"#here\">"
        << QStringList{"1:71 bookmark missing bookmark \"#top\"",
                       "1:119 bookmark missing bookmark \"other.html#top\"",
                       "1:144 bookmark missing bookmark \"#here\""};
    QTest::newRow("every URL attribute, in any case and quoting")
        << "<BODY BACKGROUND='a.gif'><img src=b.gif><IMG LOWSRC = \"c.gif\" DYNSRC=d.avi>"
           "<FORM ACTION=\"e.cgi\"><a Href=f.html>"
        << QStringList{"1:19 file missing file \"a.gif\"", "1:35 file missing file \"b.gif\"",
                       "1:56 file missing file \"c.gif\"", "1:70 file missing file \"d.avi\"",
                       "1:90 file missing file \"e.cgi\"", "1:105 file missing file \"f.html\""};
    // Comments, plain text, other attributes, closing tags and the DOCTYPE are passed over, and a
    // quoted ">" does not end its tag. The blanks around e.html are dropped from the name, yet
    // column 97 is the leading blank, where the value starts.
    QTest::newRow("what is not a URL attribute of a tag")
        << "<!-- <A HREF=\"a.html\"> --><A TITLE=\"b.html\" NAME=c.html>a < b HREF=\"d.html\""
           "<A TITLE=\"x>y\" HREF=\" e.html \"></A HREF=\"f.html\"><!DOCTYPE HTML SRC=\"g\">"
        << QStringList{"1:97 file missing file \"e.html\""};
    // The emoji takes two UTF-16 units but counts as one column: 3 for <P>, 1 for the emoji and 9
    // up to the quote put the link at column 14, not 15. CR LF counts as one line break.
    QTest::newRow("places count characters, not code units")
        << "<P>\xc3\xa9\xf0\x9f\x98\x80</P>\r\n<P>\xf0\x9f\x98\x80<A HREF=\"gone.html\">\n"
           "\xf0\x9f\x98\x80\xf0\x9f\x98\x80<A HREF=\"#x\">"
        << QStringList{"2:14 file missing file \"gone.html\"",
                       "3:12 bookmark missing bookmark \"#x\""};
}

void tst_LinkCheck::reports()
{
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QCOMPARE(Written(CheckLinks(text, Path("page.html"))), messages);
}

void tst_LinkCheck::untitledPageGetsOneNote()
{
    // Without a path there is no folder to resolve links against, so two broken links give one
    // note and no messages of their own.
    QCOMPARE(Written(CheckLinks(QString("<A HREF=\"gone.html\"><A HREF=\"#x\">"), QString())),
             QStringList{"0:0 note Links are checked once the page is saved."});
}

QTEST_GUILESS_MAIN(tst_LinkCheck)
#include "tst_linkcheck.moc"
