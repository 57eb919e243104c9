/*
 * Feeds whole pages, held in strings, to CheckPage and compares the worded messages and the DTD
 * name of the report that comes back. The DOCTYPE cases share one data-driven test, which turns
 * the report into lines so that wording, position and order are checked together. A second test
 * points the check at folders whose catalog or DTD cannot be read, and the last one totals
 * hand-made messages without checking a page. The tests that do check a page go through one
 * helper, which makes a new validator per call.
 */
#include "check/checklist.h"
#include "check/markupvalidator.h"
#include "check/pagecheck.h"
#include "support/foldertest.h"

#include <QtTest>

namespace {

const QString Html401 =
    QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n");
const QString Head = QStringLiteral("<HTML><HEAD><TITLE>T</TITLE></HEAD>\n");

// Keeps the order of the messages, so comparing the lines also tests that notes come before the
// validator's errors.
QStringList LinesOf(const PageCheckReport &report)
{
    QStringList lines;
    for (const CheckMessage &message : report.Messages)
        lines << MessageLineText(message);
    return lines;
}

} // namespace

class TestPageCheck : public FolderTest {
    Q_OBJECT
private slots:
    void validatesAgainstTheDoctype_data();
    void validatesAgainstTheDoctype();
    void aCatalogOrDtdThatCannotBeReadIsOneMessage();
    void totalsCountEachKind();

private:
    // Not a slot, so Qt Test does not run it as a test. The empty second member leaves the page
    // without a file, hence the note about links in the expected lines.
    PageCheckReport Check(const QString &text, const QString &folder = InstalledDtdFolder())
    {
        MarkupValidator validator;
        return CheckPage({text, QString(), folder}, validator);
    }
};

void TestPageCheck::validatesAgainstTheDoctype_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("dtd");
    QTest::addColumn<QStringList>("lines");
    // Expected in each row: after the note on the DOCTYPE where there is one, and before the
    // errors that carry a position.
    const QString untitled = QStringLiteral("Links are checked once the page is saved.");
    // Column 20 is the end of the closing P tag, where the open B comes to light: the body tag
    // takes columns 1 to 6, P 7 to 9, B 10 to 12, the word 13 to 16 and the closing tag 17 to 20.
    QTest::newRow("omitted end tag")
        << Html401 + Head + QStringLiteral("<BODY><P><B>bold</P></BODY></HTML>\n")
        << QStringLiteral("HTML 4.01 Transitional")
        << QStringList{untitled,
                       QStringLiteral("Line 3, column 20: end tag for \"B\" omitted, but its "
                                      "declaration does not permit this; start tag was here "
                                      "(line 3, column 10)")};
    // The position is that of the value, not of the name: FOO stands in columns 10 to 12, the
    // equals sign in 13 and the opening quote in 14.
    QTest::newRow("attribute the DTD lacks")
        << Html401 + Head + QStringLiteral("<BODY><P FOO=\"1\">x</P></BODY></HTML>\n")
        << QStringLiteral("HTML 4.01 Transitional")
        << QStringList{untitled,
                       QStringLiteral("Line 3, column 14: there is no attribute \"FOO\"")};
    QTest::newRow("valid") << Html401 + Head + QStringLiteral("<BODY><P>x</P></BODY></HTML>\n")
                           << QStringLiteral("HTML 4.01 Transitional") << QStringList{untitled};
    QTest::newRow("no DOCTYPE: HTML 3.2")
        << Head + QStringLiteral("<BODY><SPAN>x</SPAN></BODY></HTML>\n")
        << QStringLiteral("HTML 3.2 Final")
        << QStringList{QStringLiteral("The page has no DOCTYPE; it was checked as HTML 3.2."),
                       untitled, QStringLiteral("Line 2, column 12: element \"SPAN\" undefined")};
    QTest::newRow("XHTML, through the XML catalog")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title>"
                          "</head>\n<body><p>a<br />b</p></body></html>\n")
        << QStringLiteral("XHTML 1.0 Strict") << QStringList{untitled};
    // When nothing was validated, the DTD name is expected to be empty as well.
    QTest::newRow("modern DOCTYPE")
        << QStringLiteral("<!DOCTYPE html>\n<html><p>x</html>\n") << QString()
        << QStringList{QStringLiteral("The DOCTYPE names no DTD that can be checked, so the "
                                      "markup was not validated."),
                       untitled};
    // The public identifier alone would name a DTD, but the address in the internal subset is
    // enough to drop the whole validation.
    QTest::newRow("internal subset naming an address")
        << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\" [\n"
                          "<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]>\n<P>&x;\n")
        << QString()
        << QStringList{QStringLiteral("The DOCTYPE names an address on the network, which is "
                                      "not fetched, so the markup was not validated."),
                       untitled};
    // A character beyond one byte before the error counts as one column,
    // whether the page is stored as Latin-1 or as UTF-8.
    QTest::newRow("after a Latin-1 character")
        << Html401 + Head + QStringLiteral("<BODY><P>caf\u00e9 <I FOO=1>x</I></BODY></HTML>\n")
        << QStringLiteral("HTML 4.01 Transitional")
        << QStringList{untitled,
                       QStringLiteral("Line 3, column 22: there is no attribute \"FOO\"")};
    // The second character is two UTF-16 units in the QString and four bytes in UTF-8, yet one
    // column: the euro sign is 10, this one 11, the space 12, and the value of FOO 20.
    QTest::newRow("after characters beyond 16 bits")
        << Html401 + Head +
               QStringLiteral("<BODY><P>\u20ac\U0001F600 <I FOO=1>x</I></BODY></HTML>\n")
        << QStringLiteral("HTML 4.01 Transitional")
        << QStringList{untitled,
                       QStringLiteral("Line 3, column 20: there is no attribute \"FOO\"")};
}

void TestPageCheck::validatesAgainstTheDoctype()
{
    QFETCH(QString, page);
    QFETCH(QString, dtd);
    QFETCH(QStringList, lines);
    const PageCheckReport report = Check(page);
    QCOMPARE(LinesOf(report), lines);
    QCOMPARE(report.DtdName, dtd);
}

void TestPageCheck::aCatalogOrDtdThatCannotBeReadIsOneMessage()
{
    const QString page = Html401 + Head + QStringLiteral("<BODY><P>x</BODY></HTML>\n");
    const PageCheckReport noCatalog = Check(page, Path(QStringLiteral("none")));
    // QCOMPARE leaves the function on failure, so the count also guards the index below. It shows
    // too that an unreadable catalog does not set off a run of markup errors.
    QCOMPARE(noCatalog.Messages.size(), 2);
    QVERIFY(noCatalog.Messages[0].Text.startsWith(
        QStringLiteral("The DTD catalog %1 could not be read: ")
            .arg(Path(QStringLiteral("none/sgml.soc")))));

    // Now the catalog can be read, but the DTD it maps the identifier to is not there. The
    // relative name is resolved against the catalog's folder, as the expected path shows.
    MakeFile(QStringLiteral("sgml.soc"),
             "PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"gone/loose.dtd\"\n");
    MakeFile(QStringLiteral("xml.soc"), "");
    const PageCheckReport noDtd = Check(page, m_dir.path());
    QCOMPARE(noDtd.Messages.size(), 2);
    QVERIFY(noDtd.Messages[0].Text.startsWith(QStringLiteral("The DTD %1 could not be read: ")
                                                  .arg(Path(QStringLiteral("gone/loose.dtd")))));
    QVERIFY(noDtd.DtdName.isEmpty());
}

void TestPageCheck::totalsCountEachKind()
{
    // The kinds are mixed so that counting has to go by kind. The note is left out: five messages
    // give 2 + 1 + 1.
    const CheckMessages messages{{1, 1, CheckKind::Error, QString()},
                                 {2, 1, CheckKind::MissingFile, QString()},
                                 {3, 1, CheckKind::Error, QString()},
                                 {0, 0, CheckKind::Note, QString()},
                                 {4, 1, CheckKind::MissingBookmark, QString()}};
    QCOMPARE(TotalsLineText(messages),
             QStringLiteral("2 errors, 1 missing file, 1 missing bookmark"));
    QCOMPARE(TotalsLineText({messages[3]}),
             QStringLiteral("No errors, missing files or missing bookmarks: nothing to fix."));
}

QTEST_GUILESS_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
