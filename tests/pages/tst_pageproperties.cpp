/*
 * Checks the pieces of HTML built from the page properties: the title, the attributes of the BODY
 * tag and three META lines. The first two builders return a string, while StoreMetaTags writes its
 * lines into a PageState. Expected strings are compared whole, so attribute order, quoting,
 * leading spaces and CR LF line ends are all part of what is checked.
 */
#include "pages/pageproperties.h"
#include "pages/pagestate.h"
#include "support/pagefields.h"

#include <QTest>

class tst_PageProperties : public QObject {
    Q_OBJECT
private slots:
    void pageTitle();
    void bodyAttributes_data();
    void bodyAttributes();
    void metaTags_data();
    void metaTags();
};

void tst_PageProperties::pageTitle()
{
    // The placeholder replaces an empty title only. A single space counts as a title and comes
    // back untrimmed.
    QCOMPARE(BuildPageTitle({}), QStringLiteral("Document Title should be typed here"));
    QCOMPARE(BuildPageTitle(TitleAndColor(QStringLiteral(" "), {})), QStringLiteral(" "));
}

void tst_PageProperties::bodyAttributes_data()
{
    QTest::addColumn<PagePropertiesFields>("fields");
    QTest::addColumn<QString>("attributes");
    PagePropertiesFields imageFirst;
    imageFirst.BackgroundFile = QStringLiteral("sky.gif");
    imageFirst.BackgroundColor = QStringLiteral("FFFFFF");
    imageFirst.FixedBackground = true;
    QTest::newRow("background image before the colours")
        << imageFirst << " BACKGROUND=\"sky.gif\" BGCOLOR=\"#FFFFFF\" BGPROPERTIES=FIXED";
    QTest::newRow("every field")
        << EveryField()
        << " BACKGROUND=\"sky.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" "
           "VLINK=\"#800080\""
           " ALINK=\"#FF0000\" LEFTMARGIN=\"10\" TOPMARGIN=\"20\" BGPROPERTIES=FIXED";
    // With no field set the result is empty, without even the space that otherwise precedes the
    // first attribute.
    QTest::newRow("nothing") << PagePropertiesFields{} << "";
    PagePropertiesFields asTyped;
    // Colours get a "#" in front but are not checked for hex digits, so "zz" gives "#zz". A margin
    // of one blank is not empty and is therefore written.
    asTyped.TextColor = QStringLiteral("zz");
    asTyped.TopMargin = QStringLiteral(" ");
    QTest::newRow("values as typed, blanks count") << asTyped << " TEXT=\"#zz\" TOPMARGIN=\" \"";
}

void tst_PageProperties::bodyAttributes()
{
    QFETCH(PagePropertiesFields, fields);
    QFETCH(QString, attributes);
    QCOMPARE(BuildBodyAttributes(fields), attributes);
}

void tst_PageProperties::metaTags_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("description and keywords")
        << "Pies"
        << "apple, plum" << false << ""
        << ""
        << QStringList{Description, "<META Name=\"keywords\" Content=\"apple, plum\">\r\n", ""};
    QTest::newRow("splash without delay or address")
        << ""
        << "" << true << ""
        << "" << QStringList{"", "", "<META HTTP-EQUIV=\"Refresh\" Content=\";URL=\">\r\n"};
    // Only the delay is trimmed: "  5 " becomes 5, while the blanks around next.htm stay in the
    // address.
    QTest::newRow("delay trimmed, address as typed")
        << ""
        << "" << true << "  5 "
        << " next.htm "
        << QStringList{"", "", "<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL= next.htm \">\r\n"};
    QTest::newRow("splash unchecked: no refresh line") << ""
                                                       << "" << false << "5"
                                                       << "next.htm" << QStringList{"", "", ""};
    // A lone LF gains a CR, and an existing CR LF is not doubled.
    QTest::newRow("line ends become CR LF")
        << "one\ntwo"
        << "a\r\nb" << false << ""
        << ""
        << QStringList{"<META Name=\"description\" Content=\"one\r\ntwo\">\r\n",
                       "<META Name=\"keywords\" Content=\"a\r\nb\">\r\n", ""};
}

void tst_PageProperties::metaTags()
{
    QFETCH(QString, description);
    QFETCH(QString, keywords);
    QFETCH(bool, splash);
    QFETCH(QString, seconds);
    QFETCH(QString, url);
    QFETCH(QStringList, lines);
    PageState page;
    // Old content shows that the line is replaced each time: with splash unchecked it must end up
    // empty, not keep "stale".
    page.MetaRefreshLine = QStringLiteral("stale");
    StoreMetaTags(page, {description, keywords, splash, seconds, url});
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE((QStringList{page.MetaDescriptionLine, page.MetaKeywordsLine, page.MetaRefreshLine}),
             lines);
}

QTEST_GUILESS_MAIN(tst_PageProperties)
#include "tst_pageproperties.moc"
