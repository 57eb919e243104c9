/*
 * Assembles the starting text of a new page from fixed HTML, the page state and the clock. The
 * kind of skeleton decides the META lines, the title, the empty lines after the head and the
 * ending. The caret distances at the end are counted from that ending, so the two must change
 * together.
 */
#include "pages/skeletons.h"

#include "core/clocktext.h"
#include "core/lineend.h"
#include "pages/pagestate.h"

namespace {
QString MetaLines(const PageState &page)
{
    // Each line brings its own line end or is empty, so no separator is needed.
    return page.MetaDescriptionLine + page.MetaKeywordsLine + page.MetaRefreshLine;
}

// What follows "<HEAD>" before the TITLE line.
QString AfterHead(Skeleton skeleton, const PageState &page)
{
    switch (skeleton) {
    case Skeleton::NewFromDocumentWindow:
    case Skeleton::NewFromMainWindow: return MetaLines(page);
    // The extra line end leaves an empty line before the title, even without META lines.
    case Skeleton::NewFromPalette: return MetaLines(page) + CrLf;
    // The start-up and frameset pages take no META lines.
    default: return QString();
    }
}

QString TitleLine(Skeleton skeleton, const PageState &page)
{
    const QString title = skeleton == Skeleton::StartupDefault
                              ? QStringLiteral("Document Title should go here")
                              : page.PageTitle;
    return QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>") + CrLf;
}

int EmptyLinesAfterHead(Skeleton skeleton)
{
    return skeleton == Skeleton::NewFromMainWindow || skeleton == Skeleton::NewFromPalette ? 2 : 1;
}

// "<!-- Created on December 05, 2026  at 09:05 PM -->": the date keeps its
// trailing blank, and the hour has two digits.
QString CreationComment(const QDateTime &now)
{
    const QString date = LongDateText(now.date()) + QLatin1Char(' ');
    // Padding to eight characters turns "9:05 PM" into "09:05 PM" and leaves "11:05 AM" alone.
    const QString time = ClockText(now.time()).rightJustified(8, QLatin1Char('0'));
    return QStringLiteral("<!-- Created on ") + date + QStringLiteral(" at ") + time +
           QStringLiteral(" -->") + CrLf;
}

QString Ending(Skeleton skeleton, const PageState &page)
{
    // A frameset page has no BODY, so the BODY attributes are not used.
    if (skeleton == Skeleton::FrameMaker)
        return CrLf.repeated(4) + QStringLiteral("</HTML>");
    return CrLf + QStringLiteral("<BODY") + page.BodyAttributes + QLatin1Char('>') + CrLf +
           CrLf.repeated(3) + QStringLiteral("</BODY>") + CrLf + QStringLiteral("</HTML>");
}
} // namespace

QString PageSkeleton(Skeleton skeleton, const PageState &page, const QDateTime &now)
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">") + CrLf +
           QStringLiteral("<HTML>") + CrLf + QStringLiteral("<HEAD>") + CrLf +
           AfterHead(skeleton, page) + TitleLine(skeleton, page) + QStringLiteral("</HEAD>") +
           CrLf + CrLf.repeated(EmptyLinesAfterHead(skeleton)) + CreationComment(now) +
           Ending(skeleton, page);
}

int SkeletonCaretFromEnd(Skeleton skeleton)
{
    // CR LF counts as two characters. A frameset page ends with four line ends and "</HTML>", 8 +
    // 7 = 15; the others with three line ends, "</BODY>", a line end and "</HTML>", 6 + 7 + 2 + 7
    // = 22.
    return skeleton == Skeleton::FrameMaker ? 15 : 22;
}
