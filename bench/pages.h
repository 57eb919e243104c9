// The pages the benchmarks work on: hand-written looking HTML full of
// tables, with CR LF line ends, built from whole rows so that every tag and
// every quoted value is closed.
#pragma once

#include <QString>

namespace benchpages {

constexpr int LargestDocument = 32000; // the largest page a window opens
constexpr int Megabyte = 1 << 20;

inline QString TableRow(int row)
{
    const QString n = QString::number(row);
    return QStringLiteral("<TR><TD WIDTH=\"50\" ALIGN=\"RIGHT\">") + n +
           QStringLiteral("</TD><TD><A HREF=\"items/item") + n + QStringLiteral(".html\">Item ") +
           n +
           QStringLiteral("</A></TD><TD VALIGN=\"TOP\"><FONT COLOR=\"#FF0000\">in stock</FONT>"
                          " since <B>1997</B>, see <I>notes</I></TD></TR>\r\n");
}

inline const QString PageHead = QStringLiteral(
    "<HTML>\r\n<HEAD>\r\n<TITLE>Price list</TITLE>\r\n"
    "<META NAME=\"GENERATOR\" CONTENT=\"hand\">\r\n</HEAD>\r\n"
    "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\r\n<H1 ALIGN=\"CENTER\">Price list</H1>\r\n");
inline const QString TableHead = QStringLiteral(
    "<TABLE BORDER=\"1\" CELLPADDING=\"2\" WIDTH=\"100%\">\r\n"
    "<THEAD><TR><TH ALIGN=\"LEFT\">No.</TH><TH>Name</TH><TH>Notes</TH></TR></THEAD>\r\n");
inline const QString TableEnd =
    QStringLiteral("</TABLE>\r\n<P>Prices as of this week; <A HREF=\"#top\">top</A>.</P>\r\n");
inline const QString PageEnd = QStringLiteral("</BODY>\r\n</HTML>\r\n");

// A complete page of tables of 20 rows, as long as it can be without
// exceeding `bytes`: the last table may be shorter, and the page always
// ends with its closing tags.
inline QString TablePage(int bytes)
{
    QString page = PageHead;
    page.reserve(bytes);
    const int closing = int(TableEnd.size() + PageEnd.size());
    for (int row = 1;; ++row) {
        const bool tableStarts = row % 20 == 1;
        const QString next = (tableStarts ? TableHead : QString()) + TableRow(row);
        if (page.size() + next.size() + closing > bytes) {
            if (!tableStarts)
                page += TableEnd;
            break;
        }
        page += next;
        if (row % 20 == 0)
            page += TableEnd;
    }
    return page + PageEnd;
}

// The same page with the lines of a UNIX file: LF alone.
inline QByteArray UnixTablePage(int bytes)
{
    return TablePage(bytes).toLatin1().replace("\r\n", "\n");
}

} // namespace benchpages
