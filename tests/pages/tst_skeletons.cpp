/*
 * Compares each kind of page skeleton with its complete expected text, then checks where the caret
 * goes in two of them. PageSkeleton takes the kind, a PageState and the time, so passing fixed
 * times makes the creation comment predictable. Expected texts are put together from shared
 * pieces, and the kinds differ mainly in which pieces they use and in the number of CR LF pairs
 * between them.
 */
#include "pages/pagestate.h"
#include "pages/skeletons.h"

#include <QDateTime>
#include <QTest>

// Every skeleton written out in full, with a fixed clock.
class tst_Skeletons : public QObject {
    Q_OBJECT
private slots:
    void skeletonText_data();
    void skeletonText();
    void caretPosition_data();
    void caretPosition();
};

namespace {
const char *const Doctype =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n";
const char *const Comment = "<!-- Created on December 19, 2026  at 04:07 AM -->\r\n";
// Starts with its own CR LF. As the comment before it already ends in one, an empty line separates
// the two.
const char *const Body = "\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>";
const char *const Meta = "<META Name=\"keywords\" Content=\"a, b\">\r\n";

PageState Page()
{
    PageState page;
    page.PageTitle = QStringLiteral("My Page");
    page.BodyAttributes = QStringLiteral(" BGCOLOR=\"#FFFFFF\"");
    // Only the three New skeletons are expected to contain this line; the frame maker and start-up
    // ones leave it out although the page has it.
    page.MetaKeywordsLine = QLatin1String(Meta);
    return page;
}
} // namespace

void tst_Skeletons::skeletonText_data()
{
    QTest::addColumn<int>("skeleton");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("text");
    const QDateTime morning(QDate(2026, 12, 19), QTime(4, 7));
    const QString doctype = QLatin1String(Doctype);
    const QString comment = QLatin1String(Comment);
    const QString title = QStringLiteral("<TITLE>My Page</TITLE>\r\n</HEAD>\r\n");

    // The New variants differ in blank lines alone: one before the comment here, two for the main
    // window, and for the palette another one ahead of the title.
    QTest::newRow("document window New") << int(Skeleton::NewFromDocumentWindow) << morning
                                         << doctype + Meta + title + "\r\n" + comment + Body;
    QTest::newRow("main window New") << int(Skeleton::NewFromMainWindow) << morning
                                     << doctype + Meta + title + "\r\n\r\n" + comment + Body;
    QTest::newRow("palette New") << int(Skeleton::NewFromPalette) << morning
                                 << doctype + Meta + "\r\n" + title + "\r\n\r\n" + comment + Body;
    QTest::newRow("frame maker") << int(Skeleton::FrameMaker) << morning
                                 << doctype + title + "\r\n" + comment + "\r\n\r\n\r\n\r\n</HTML>";
    // The fixed title is expected even though the page passed in is called My Page.
    QTest::newRow("start-up default")
        << int(Skeleton::StartupDefault) << morning
        << doctype + "<TITLE>Document Title should go here</TITLE>\r\n</HEAD>\r\n\r\n" + comment +
               Body;
    QTest::newRow("start-up new") << int(Skeleton::StartupNew) << morning
                                  << doctype + title + "\r\n" + comment + Body;
    // Day and hour are padded to two digits on a 12-hour clock: 13:30 on the 5th gives "05" and
    // "01:30 PM".
    QTest::newRow("afternoon, short date")
        << int(Skeleton::StartupNew) << QDateTime(QDate(2027, 3, 5), QTime(13, 30))
        << doctype + title + "\r\n<!-- Created on March 05, 2027  at 01:30 PM -->\r\n" + Body;
    // The hour after midnight is written as 12, so 00:05 becomes 12:05 AM.
    QTest::newRow("noon and midnight hours")
        << int(Skeleton::FrameMaker) << QDateTime(QDate(2027, 1, 1), QTime(0, 5))
        << doctype + title +
               "\r\n<!-- Created on January 01, 2027  at 12:05 AM -->\r\n\r\n\r\n\r\n\r\n</HTML>";
}

void tst_Skeletons::skeletonText()
{
    QFETCH(int, skeleton);
    QFETCH(QDateTime, now);
    QFETCH(QString, text);
    QCOMPARE(PageSkeleton(Skeleton(skeleton), Page(), now), text);
}

void tst_Skeletons::caretPosition_data()
{
    QTest::addColumn<int>("skeleton");
    QTest::addColumn<QString>("atCaret");
    // The caret position is given by the text that follows it. Here that is three CR LF pairs and
    // the closing tags, 22 characters, which puts the caret on the line below the BODY tag.
    QTest::newRow("page: first empty line in the body")
        << int(Skeleton::NewFromMainWindow) << "\r\n\r\n\r\n</BODY>\r\n</HTML>";
    QTest::newRow("frameset: first empty line after the comment")
        << int(Skeleton::FrameMaker) << "\r\n\r\n\r\n\r\n</HTML>";
}

void tst_Skeletons::caretPosition()
{
    QFETCH(int, skeleton);
    QFETCH(QString, atCaret);
    const QString text =
        PageSkeleton(Skeleton(skeleton), Page(), QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
    // Counting from the end keeps the position independent of the title and attributes, whose
    // lengths vary but which come before the caret.
    QCOMPARE(text.right(SkeletonCaretFromEnd(Skeleton(skeleton))), atCaret);
}

QTEST_GUILESS_MAIN(tst_Skeletons)
#include "tst_skeletons.moc"
