/*
 * Checks which element counts as open at the caret and which text completes its end tag. Each row
 * goes through a small helper that makes strings of its literals; completion() then takes the
 * caret mark out of the page and passes the page and the offset to EndTagCompletion. The expected
 * text is the name and the closing bracket without the "</" already typed; an empty one means that
 * nothing is completed. The rows move from plain nesting to comments, quotes and scripts, and then
 * to elements that end without an end tag.
 */
#include "core/endtagcompletion.h"

#include <QTest>

// The end tag that "</" completes, read from the page before it. In each
// page "|" marks the caret, just after the typed "</".
class tst_EndTagCompletion : public QObject {
    Q_OBJECT
private slots:
    void completion_data();
    void completion();
};

void tst_EndTagCompletion::completion_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("completion");
    // Pages are read as Latin-1, and the first "|" in a page is taken for the caret, so a page
    // cannot use that character before it.
    const auto row = [](const char *name, const char *page, const char *completion) {
        QTest::newRow(name) << QString::fromLatin1(page) << QString::fromLatin1(completion);
    };
    row("innermost of nested elements", "<UL><LI><B>x</|", "B>");
    row("closed elements are passed", "<P><B>x</B> <I>y</I> z</|", "P>");
    row("an end tag closes what is open inside it", "<DIV><B><I>x</DIV> y</|", "");
    row("a stray end tag changes nothing", "<B>x</I> y</|", "B>");
    row("nothing open", "plain text</|", "");
    row("single tags are passed over",
        "<B>a<BR>b<IMG SRC=\"x.gif\"><HR><INPUT><META><LINK><BASE><AREA><PARAM><BASEFONT>"
        "<ISINDEX><WBR><BGSOUND><EMBED><FRAME><COL><NEXTID>c</|",
        "B>");
    row("a self-closed start tag opens nothing", "<B>x<SPAN/>y</|", "B>");
    row("the case of the start tag", "<Table><tr><td>x</td></tr></|", "Table>");
    row("the case of each element's own start tag", "<b><I>x</|", "I>");
    row("end tags close in any letter case", "<b><i>x</I></|", "b>");
    row("inside a comment", "<B>x<!-- note </|", "");
    row("after a comment", "<B>x<!-- <I> -->y</|", "B>");
    row("a comment hides the tags it holds", "<B><!-- </B> -->x</|", "B>");
    row("inside a tag", "<B>x<A HREF=index.htm </|", "");
    row("inside a quoted value", "<B>x<A HREF=\"a</|", "");
    // The quote is never closed, so the bracket ends the tag and A is open. In the row before, no
    // bracket follows at all and the caret is still inside the tag.
    row("a quoted value ends at the tag's >", "<B><A TITLE=\"x>y</|", "A>");
    row("a < inside a quoted value starts no tag", "<B><A TITLE=\"a<b\">c</|", "A>");
    row("a tag left open ends at the next <", "<B><I x<U>y</|", "U>");
    row("a < that starts no tag", "<B>1 < 2</|", "B>");
    row("a declaration opens nothing", "<!DOCTYPE html><?xml x?><B>x</|", "B>");
    // Read as markup, "<b" would start a tag and the caret would be inside it; in a script only
    // its end tag counts.
    row("the text of a script is no markup", "<SCRIPT>if (a<b) x</|", "SCRIPT>");
    row("after a script", "<P><SCRIPT>if (a<b) x</SCRIPT>y</|", "P>");
    // A name or a bracket right after the caret means that the end tag is already written, so
    // nothing is added; a blank does not stop the completion.
    row("a name follows the caret", "<B>x</|B>", "");
    row("a > follows the caret", "<B>x</|>", "");
    row("a blank follows the caret", "<B>x</| y", "B>");
    row("an open list item counts as open", "<UL><LI>one</|", "LI>");
    // The second LI ends the first. Were both open, the one </LI> would leave an LI and the answer
    // would be "LI>" instead of "UL>".
    row("a list item ends the one before it", "<UL><LI>one<LI>two</LI></|", "UL>");
    // The inner list is a border: its LI leaves the outer LI open, and </UL> closes only the inner
    // list with its item.
    row("a list item of a nested list ends nothing outside it", "<UL><LI>one<UL><LI>a</UL></|",
        "LI>");
    row("a cell ends the cell before it", "<TABLE><TR><TD>a<TD>b</TD></|", "TR>");
    // The second TR ends the open TD as well as its row, so after </TD></TR> only the table is
    // left.
    row("a row ends the row before it", "<TABLE><TR><TD>a<TR><TD>b</TD></TR></|", "TABLE>");
    row("a definition ends the term", "<DL><DT>term<DD>x</DD></|", "DL>");
    row("an option ends the option before it", "<SELECT><OPTION>a<OPTION>b</OPTION></|", "SELECT>");
    row("a block ends the paragraph", "<BODY><P>a<B>b<DIV>c</DIV></|", "BODY>");
    row("a paragraph ends the one before it", "<P>a<P>b</P></|", "");
    row("a rule ends the paragraph", "<BODY><P>a<HR>b</|", "BODY>");
    // The DIV would end an open paragraph, but here the cell stands between them, so the P around
    // the table stays open.
    row("a block in a cell leaves the paragraph around the table open",
        "<P><TABLE><TR><TD><DIV>x</DIV></TD></TR></TABLE></|", "P>");
    row("at the start of the text", "</|", "");
}

void tst_EndTagCompletion::completion()
{
    QFETCH(QString, page);
    QFETCH(QString, completion);
    // With the mark removed, its index is the offset just behind "</". Every row needs a mark:
    // without one, indexOf gives -1.
    const qsizetype caret = page.indexOf(u'|');
    page.remove(caret, 1);
    QCOMPARE(EndTagCompletion(page, caret), completion);
}

QTEST_GUILESS_MAIN(tst_EndTagCompletion)
#include "tst_endtagcompletion.moc"
