#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct FrameState;

inline const QString NoFramesMessage =
    QStringLiteral("No Frames have been created.  Use the Scrollbars to create frame boundaries.");

// The fields of "Frame Properties" for one frame cell, as typed.
struct FrameFields {
    QString Source;
    QString Name;
    QString Scrolling;
    bool NoResize = false;
    QString MarginHeight;
    QString MarginWidth;
};

// One FRAME tag; each attribute only when its field is given, and only the
// source quoted: <FRAME SRC="top.htm" NAME=top SCROLLING=No NORESIZE>.
QString BuildFrameTag(const FrameFields &fields);

// The fields of "Frame Maker": the four divider positions in percent of the
// page (0 when a divider is not used), the border switch and the spacing.
struct FrameMakerFields {
    int RowDivider1 = 0;
    int RowDivider2 = 0;
    int ColumnDivider1 = 0;
    int ColumnDivider2 = 0;
    bool FrameBorder = false;
    QString Spacing;
};

// The rows and columns that the dividers make.
struct FramesetLayout {
    QList<int> RowSizes;
    QList<int> ColumnSizes;

    int Rows() const { return int(RowSizes.size()) + 1; }
    int Columns() const { return int(ColumnSizes.size()) + 1; }
    int FrameCount() const { return Rows() * Columns(); }
    // False while neither direction is divided: there is one frame only.
    bool Divided() const { return FrameCount() > 1; }
};

FramesetLayout LayoutOf(const FrameMakerFields &fields);

// The frameset: the start tag with the size list of the rows (or, with no
// rows, of the columns), the border and the spacing; one nested FRAMESET
// per row when the rows are divided into columns too; the frame tags, cell
// by cell; the NOFRAMES section; the end tag, with no line end after it.
// CR LF line ends. `frameTags` holds the tags of cells 1, 2, ... in order.
QString BuildFramesetHtml(const FrameMakerFields &fields, const QStringList &frameTags);

// The tags "Frame Properties" collected for the current layout, cell 1 first.
QStringList CollectedFrameTags(const FrameState &frames);
