/*
 * Turns the frame maker's divider positions and the collected frame tags into the text of a whole
 * frameset. LayoutOf converts the dividers into row and column sizes, and BuildFramesetHtml
 * chooses from them between one flat run of frames and a nested frameset for each row.
 * BuildFrameTag makes the tag of a single cell, and CollectedFrameTags reads finished tags back
 * from the shared state. The tag list has to be in cell order, because a tag is matched to its
 * cell by position alone.
 */
#include "builders/frameset.h"

#include "builders/framedividers.h"
#include "builders/framestate.h"
#include "core/lineend.h"

namespace {
const QString FrameIndent = QString(5, QLatin1Char(' '));
const QString NestedFrameIndent = QString(10, QLatin1Char(' '));

// " NAME=value", or nothing when the value is empty.
QString Attribute(const char *name, const QString &value)
{
    if (value.isEmpty())
        return QString();
    // The space is part of the attribute, so callers can join results directly and a skipped
    // attribute leaves no gap.
    return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
}

QString StartTag(const FramesetLayout &layout, const FrameMakerFields &fields)
{
    // Rows win when both directions are divided; the columns then appear in the nested framesets
    // instead. Row sizes 30 and 40 give ROWS="30%,40%,*".
    const bool rows = !layout.RowSizes.isEmpty();
    const QString sizes = SizeList(rows ? layout.RowSizes : layout.ColumnSizes);
    QString tag = QStringLiteral("<FRAMESET") +
                  (rows ? QStringLiteral(" ROWS=\"") : QStringLiteral(" COLS=\"")) + sizes +
                  QLatin1Char('"');
    tag += fields.FrameBorder ? QStringLiteral(" FRAMEBORDER=1") : QStringLiteral(" FRAMEBORDER=0");
    // One field feeds two attributes: a spacing of 4 writes FRAMESPACING=4 BORDER=4.
    if (!fields.Spacing.isEmpty())
        tag += Attribute("FRAMESPACING", fields.Spacing) + Attribute("BORDER", fields.Spacing);
    return tag + QLatin1Char('>') + CrLf;
}

QString FrameLine(const QString &indent, const QStringList &frameTags, int index)
{
    // value() gives an empty string past the end of the list, so a missing tag leaves an indented
    // blank line rather than an out-of-range access.
    return indent + frameTags.value(index) + CrLf;
}

QString SingleDirectionCells(const FramesetLayout &layout, const QStringList &frameTags)
{
    QString cells;
    for (int index = 0; index < layout.FrameCount(); ++index)
        cells += FrameLine(FrameIndent, frameTags, index);
    return cells;
}

// Each row its own FRAMESET of the columns, with that row's frames.
QString RowByRowCells(const FramesetLayout &layout, const QStringList &frameTags)
{
    const QString rowStart = FrameIndent + QStringLiteral("<FRAMESET COLS=\"") +
                             SizeList(layout.ColumnSizes) + QStringLiteral("\">") + CrLf;
    QString cells;
    for (int row = 0; row < layout.Rows(); ++row) {
        cells += rowStart;
        // Cells are numbered across, then down, and the list counts from 0: with two columns, the
        // first frame of the second row is index 2, which is cell 3.
        for (int column = 0; column < layout.Columns(); ++column)
            cells += FrameLine(NestedFrameIndent, frameTags, row * layout.Columns() + column);
        cells += FrameIndent + QStringLiteral("</FRAMESET>") + CrLf;
    }
    return cells;
}

QString NoFramesSection()
{
    return QStringLiteral("<NOFRAMES>") + CrLf + QStringLiteral("<BODY>") + CrLf + FrameIndent +
           QStringLiteral(
               "Enter HTML code and text here to be read by browsers that can't display frames") +
           CrLf + QStringLiteral("</BODY>") + CrLf + QStringLiteral("</NOFRAMES>") + CrLf;
}
} // namespace

QString BuildFrameTag(const FrameFields &fields)
{
    QString tag = QStringLiteral("<FRAME");
    if (!fields.Source.isEmpty())
        tag += QStringLiteral(" SRC=\"") + fields.Source + QLatin1Char('"');
    tag += Attribute("NAME", fields.Name) + Attribute("SCROLLING", fields.Scrolling);
    if (fields.NoResize)
        tag += QStringLiteral(" NORESIZE");
    tag += Attribute("MARGINHEIGHT", fields.MarginHeight) +
           Attribute("MARGINWIDTH", fields.MarginWidth);
    return tag + QLatin1Char('>');
}

FramesetLayout LayoutOf(const FrameMakerFields &fields)
{
    return {DivisionSizes(fields.RowDivider1, fields.RowDivider2),
            DivisionSizes(fields.ColumnDivider1, fields.ColumnDivider2)};
}

QString BuildFramesetHtml(const FrameMakerFields &fields, const QStringList &frameTags)
{
    const FramesetLayout layout = LayoutOf(fields);
    // With only one direction divided, the outer size list already describes every frame, so no
    // nesting is needed.
    const bool bothDirections = layout.Rows() > 1 && layout.Columns() > 1;
    return StartTag(layout, fields) +
           (bothDirections ? RowByRowCells(layout, frameTags)
                           : SingleDirectionCells(layout, frameTags)) +
           CrLf + NoFramesSection() + CrLf + QStringLiteral("</FRAMESET>");
}

QStringList CollectedFrameTags(const FrameState &frames)
{
    QStringList tags;
    // Stopping at FrameCount keeps out tags left from a larger earlier layout, and MaxFrameCount
    // keeps the index inside the array. Entry 0 is skipped, so cell 1 becomes list index 0.
    for (int cell = 1; cell <= frames.FrameCount && cell <= MaxFrameCount; ++cell)
        tags.append(frames.FrameTags[std::size_t(cell)]);
    return tags;
}
