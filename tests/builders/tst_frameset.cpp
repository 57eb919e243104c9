/*
 * Checks the way from divider positions to a frameset's HTML: the tag of one frame, the layout
 * that the dividers make, the whole frameset text, and the collecting of tags from the frame
 * state. The helpers at the top build the expected lines, so a row states only what is special to
 * it. Tables and test functions are paired by name, the _data function filling the rows; the last
 * test has no table.
 */
#include "builders/frameset.h"
#include "builders/framestate.h"
#include "core/lineend.h"

#include <QTest>

Q_DECLARE_METATYPE(FrameMakerFields)

namespace {
// Must stay above Ending, which uses it: constants in one source file are initialised in the order
// they are written.
const QString Spaces5 = QString(5, QLatin1Char(' '));
const QString Spaces10 = QString(10, QLatin1Char(' '));

// The section every frameset ends with, after its cells.
const QStringList Ending = {
    QString(),
    QStringLiteral("<NOFRAMES>"),
    QStringLiteral("<BODY>"),
    Spaces5 + QStringLiteral(
                  "Enter HTML code and text here to be read by browsers that can't display frames"),
    QStringLiteral("</BODY>"),
    QStringLiteral("</NOFRAMES>"),
    QString(),
    QStringLiteral("</FRAMESET>"),
};

// Ending begins with an empty string, so a blank line separates the cells from NOFRAMES. The join
// puts line ends only between lines, so none follows the last tag.
QString Lines(const QStringList &lines)
{
    return (lines + Ending).join(CrLf);
}

// Positions are percentages and 0 means no divider. The two of a pair may come in either order,
// and either one may be used alone.
FrameMakerFields Dividers(int row1, int row2, int column1, int column2)
{
    FrameMakerFields fields;
    fields.RowDivider1 = row1;
    fields.RowDivider2 = row2;
    fields.ColumnDivider1 = column1;
    fields.ColumnDivider2 = column2;
    return fields;
}

// Frame tags that name their cell: <FRAME NAME=f1>, ...
QStringList NamedTags(int count)
{
    QStringList tags;
    // Cells are numbered from 1, so cell 1 is the first entry of the list.
    for (int cell = 1; cell <= count; ++cell)
        tags.append(QStringLiteral("<FRAME NAME=f%1>").arg(cell));
    return tags;
}

// The indent is five blanks in a layout divided one way and ten inside a nested row.
QString Tag(int cell, const QString &indent)
{
    return indent + QStringLiteral("<FRAME NAME=f%1>").arg(cell);
}

// A row of a layout divided both ways: its nested FRAMESET of the columns.
QStringList NestedRow(const QString &columns, const QList<int> &cells)
{
    QStringList lines{Spaces5 + QStringLiteral("<FRAMESET COLS=\"") + columns +
                      QStringLiteral("\">")};
    for (int cell : cells)
        lines.append(Tag(cell, Spaces10));
    lines.append(Spaces5 + QStringLiteral("</FRAMESET>"));
    return lines;
}
} // namespace

class tst_Frameset : public QObject {
    Q_OBJECT

private slots:
    void frameTag_data();
    void frameTag();
    void framesetHtml_data();
    void framesetHtml();
    void dividersMakeLayout_data();
    void dividersMakeLayout();
    void collectedTagsStopAtFrameCount();
};

void tst_Frameset::frameTag_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scrolling");
    QTest::addColumn<bool>("noResize");
    QTest::addColumn<QString>("marginHeight");
    QTest::addColumn<QString>("marginWidth");
    QTest::addColumn<QString>("tag");
    // Empty fields leave out their attributes with the blanks before them, so nothing but the bare
    // tag remains.
    QTest::newRow("all fields empty") << ""
                                      << ""
                                      << "" << false << ""
                                      << ""
                                      << "<FRAME>";
    QTest::newRow("only the source is quoted") << "top.htm"
                                               << "top"
                                               << "" << false << ""
                                               << ""
                                               << "<FRAME SRC=\"top.htm\" NAME=top>";
    QTest::newRow("every field, in order")
        << "a b.htm"
        << "main"
        << "No" << true << "5"
        << "7"
        << "<FRAME SRC=\"a b.htm\" NAME=main SCROLLING=No NORESIZE MARGINHEIGHT=5 MARGINWIDTH=7>";
    // The leading blank in " x" and the negative margin come out unchanged: the builder neither
    // trims nor checks values.
    QTest::newRow("values written as typed") << ""
                                             << " x"
                                             << "auto" << false << ""
                                             << "-1"
                                             << "<FRAME NAME= x SCROLLING=auto MARGINWIDTH=-1>";
}

void tst_Frameset::frameTag()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QString, scrolling);
    QFETCH(bool, noResize);
    QFETCH(QString, marginHeight);
    QFETCH(QString, marginWidth);
    QFETCH(QString, tag);
    // The braces fill the fields by position, so height must stay before width.
    QCOMPARE(BuildFrameTag({source, name, scrolling, noResize, marginHeight, marginWidth}), tag);
}

void tst_Frameset::framesetHtml_data()
{
    QTest::addColumn<FrameMakerFields>("fields");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("html");

    // The last part is written as * and not as a number: a divider at 25 gives "25%,*".
    QTest::newRow("two rows, the example")
        << Dividers(25, 0, 0, 0)
        << QStringList{"<FRAME SRC=\"top.htm\" NAME=top>", "<FRAME SRC=\"main.htm\" NAME=main>"}
        << Lines({"<FRAMESET ROWS=\"25%,*\" FRAMEBORDER=0>",
                  Spaces5 + "<FRAME SRC=\"top.htm\" NAME=top>",
                  Spaces5 + "<FRAME SRC=\"main.htm\" NAME=main>"});
    QTest::newRow("one column divider at 30")
        << Dividers(0, 0, 30, 0) << NamedTags(2)
        << Lines({"<FRAMESET COLS=\"30%,*\" FRAMEBORDER=0>", Tag(1, Spaces5), Tag(2, Spaces5)});
    // The positions are sorted first and then turned into sizes: 30 and 70 give 30%, 70 - 30 = 40%
    // and the rest.
    QTest::newRow("column dividers at 70 and 30")
        << Dividers(0, 0, 70, 30) << NamedTags(3)
        << Lines({"<FRAMESET COLS=\"30%,40%,*\" FRAMEBORDER=0>", Tag(1, Spaces5), Tag(2, Spaces5),
                  Tag(3, Spaces5)});
    // The second divider adds no part of size 0; two frames remain.
    QTest::newRow("two dividers at one place count as one")
        << Dividers(40, 40, 0, 0) << NamedTags(2)
        << Lines({"<FRAMESET ROWS=\"40%,*\" FRAMEBORDER=0>", Tag(1, Spaces5), Tag(2, Spaces5)});
    // Rows at 20 and 60 give 20%, 60 - 20 = 40% and the rest. The only column divider is the
    // second of its pair and still counts. Cells run along each row, so the second row holds 3 and
    // 4.
    QTest::newRow("six frames: three rows of two")
        << Dividers(20, 60, 0, 50) << NamedTags(6)
        << Lines(QStringList{"<FRAMESET ROWS=\"20%,40%,*\" FRAMEBORDER=0>"} +
                 NestedRow("50%,*", {1, 2}) + NestedRow("50%,*", {3, 4}) +
                 NestedRow("50%,*", {5, 6}));
    // Both directions at once: rows 60 and 30 are sorted into 30%, 30% and the rest, columns 10
    // and 90 into 10%, 80% and the rest.
    QTest::newRow("nine frames: three rows of three")
        << Dividers(60, 30, 10, 90) << NamedTags(9)
        << Lines(QStringList{"<FRAMESET ROWS=\"30%,30%,*\" FRAMEBORDER=0>"} +
                 NestedRow("10%,80%,*", {1, 2, 3}) + NestedRow("10%,80%,*", {4, 5, 6}) +
                 NestedRow("10%,80%,*", {7, 8, 9}));
    FrameMakerFields bordered = Dividers(0, 0, 50, 0);
    bordered.FrameBorder = true;
    // "0" is a filled-in spacing, not a missing one, so FRAMESPACING and BORDER are both written
    // with it. The other rows leave the field alone and expect neither.
    bordered.Spacing = QStringLiteral("0");
    QTest::newRow("border and spacing")
        << bordered << NamedTags(2)
        << Lines({"<FRAMESET COLS=\"50%,*\" FRAMEBORDER=1 FRAMESPACING=0 BORDER=0>",
                  Tag(1, Spaces5), Tag(2, Spaces5)});
    // A frame with nothing filled in still takes its cell, as a bare tag.
    QTest::newRow("an empty frame")
        << Dividers(0, 0, 0, 10) << QStringList{BuildFrameTag({}), "<FRAME NAME=b>"}
        << Lines({"<FRAMESET COLS=\"10%,*\" FRAMEBORDER=0>", Spaces5 + "<FRAME>",
                  Spaces5 + "<FRAME NAME=b>"});
}

void tst_Frameset::framesetHtml()
{
    QFETCH(FrameMakerFields, fields);
    QFETCH(QStringList, tags);
    QFETCH(QString, html);
    QCOMPARE(BuildFramesetHtml(fields, tags), html);
}

void tst_Frameset::dividersMakeLayout_data()
{
    QTest::addColumn<FrameMakerFields>("fields");
    QTest::addColumn<int>("frames");
    // The frame count is parts down times parts across, so no divider at all still makes one
    // frame.
    QTest::newRow("no divider") << Dividers(0, 0, 0, 0) << 1;
    QTest::newRow("both rows at one place") << Dividers(50, 50, 0, 0) << 2;
    // A divider at the very edge counts like any other.
    QTest::newRow("a divider at 100") << Dividers(0, 100, 0, 0) << 2;
    // Two row dividers make 3 rows and one column divider 2 columns, so 3 * 2 = 6; a second column
    // divider in the next row makes it 3 * 3 = 9.
    QTest::newRow("two rows, one column") << Dividers(20, 60, 50, 0) << 6;
    QTest::newRow("two of each") << Dividers(20, 60, 50, 70) << 9;
}

void tst_Frameset::dividersMakeLayout()
{
    QFETCH(FrameMakerFields, fields);
    QFETCH(int, frames);
    QCOMPARE(LayoutOf(fields).FrameCount(), frames);
    // A single frame is the one case that counts as not divided.
    QCOMPARE(LayoutOf(fields).Divided(), frames > 1);
}

// Tags of an earlier, larger layout are left in place but never written.
void tst_Frameset::collectedTagsStopAtFrameCount()
{
    FrameState frames;
    // FrameTags is indexed by cell number, so the loop starts at 1 and must reach MaxFrameCount
    // itself to fill the last cell.
    for (int cell = 1; cell <= MaxFrameCount; ++cell)
        frames.FrameTags[std::size_t(cell)] = QStringLiteral("<FRAME NAME=f%1>").arg(cell);
    // All cells hold tags, yet only f1 and f2 may be collected.
    frames.FrameCount = 2;
    QCOMPARE(CollectedFrameTags(frames), NamedTags(2));
}

// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Frameset)
#include "tst_frameset.moc"
