/*
 * Checks how a table is turned into HTML and how the values behind it are read: the row and column
 * counts typed as text, the cells an edit applies to, and the image picked for a cell. The HTML
 * rows carry a setup function that runs on a fresh one-cell table, after which the attributes are
 * built from the fields and handed to the table builder together with the texts and cell values.
 * The counts and the image are tested through ScriptedPlatform, which supplies dialog answers and
 * records what was asked or shown, so no real dialog is needed.
 */
#include "builders/tablecellimage.h"
#include "builders/tablecells.h"
#include "builders/tablehtml.h"
#include "builders/tableproperties.h"
#include "core/lineend.h"
#include "program/programstate.h"
#include "support/scriptedplatform.h"

#include <QTest>

#include <functional>

namespace {
// Row and RowEnd carry their own line breaks, unlike the start line and the closing tag, so they
// can be added without CrLf.
const QString Row = QStringLiteral("        <TR>\r\n");
const QString RowEnd = QStringLiteral("        </TR>\r\n");

QString CellLine(const QString &cell)
{
    // Cells stand 16 blanks in, one step of eight deeper than their TR.
    return QString(16, QLatin1Char(' ')) + cell + CrLf;
}

// A table of one row: its start line (caption included) and its cell lines.
QString OneRowTable(const QString &start, const QStringList &cells)
{
    // A start line with a caption brings its inner line break with it but not the last one, which
    // is added here.
    QString html = start + CrLf + Row;
    for (const QString &cell : cells)
        html += CellLine(cell);
    // Nothing follows the closing tag, not even a line break.
    return html + RowEnd + QStringLiteral("</TABLE>");
}

// A table and the cells that fill it.
struct TableCase {
    // The defaults describe a table of one empty cell, so a setup that touches neither count is
    // matched by OneRowTable with a single cell.
    TablePropertiesFields Fields;
    int Rows = 1;
    int Columns = 1;
    TableGrid Texts;
    CellAttributeTables Cells;
};
using CaseSetup = std::function<void(TableCase &)>;

// Takes row and column before the value, while the attribute tables take the value first. Rows and
// columns count from 1.
void SetCell(TableCase &table, int row, int column, CellValue value, const char *text)
{
    table.Cells.Value(value, row, column) = QLatin1String(text);
}

// Both corners belong to the rectangle: Cells(2, 2, 2, 2) is one cell, not an empty area.
CellRect Cells(int top, int left, int bottom, int right)
{
    return {top, left, bottom, right};
}
} // namespace

// Test columns hold their data as QVariant, so the function type and the cell types must be
// declared before the _data functions use them.
Q_DECLARE_METATYPE(CaseSetup)
Q_DECLARE_METATYPE(CellValue)
Q_DECLARE_METATYPE(CellEdit)
Q_DECLARE_METATYPE(CellRect)

class tst_TableHtml : public QObject {
    Q_OBJECT

private slots:
    void buildTableHtml_data();
    void buildTableHtml();
    void everyAttributeInOrder();
    void readTableCount_data();
    void readTableCount();
    void readResizeCount_data();
    void readResizeCount();
    void continueTakesCountsInOrder_data();
    void continueTakesCountsInOrder();
    void cellsToWrite_data();
    void cellsToWrite();
    void cellImage_data();
    void cellImage();
};

void tst_TableHtml::buildTableHtml_data()
{
    QTest::addColumn<CaseSetup>("setup");
    QTest::addColumn<QString>("html");

    // The second row is never filled and still gets its cells. FONT appears just around Cost, the
    // one cell with a font value, while the header flag changes the tag from TD to TH instead of
    // adding an attribute.
    QTest::newRow("the two by two example")
        << CaseSetup([](TableCase &t) {
               t.Rows = t.Columns = 2;
               t.Fields.Border = true;
               t.Fields.BorderSize = QStringLiteral("1");
               t.Fields.Width = QStringLiteral("50%");
               t.Fields.Caption = QStringLiteral("Prices");
               t.Fields.CaptionAlign = CaptionAlignment::Top;
               t.Texts.At(1, 1) = QStringLiteral("Item");
               t.Texts.At(1, 2) = QStringLiteral("Cost");
               SetCell(t, 1, 1, CellValue::Header, "1");
               SetCell(t, 1, 2, CellValue::HorizontalAlign, "Right");
               SetCell(t, 1, 2, CellValue::FontColor, "FF0000");
           })
        << QStringLiteral("<TABLE BORDER=1 WIDTH=\"50%\">\r\n"
                          "<CAPTION ALIGN=Top>Prices</CAPTION>\r\n"
                          "        <TR>\r\n"
                          "                <TH>Item</TH>\r\n"
                          "                <TD ALIGN=Right><FONT COLOR=FF0000>Cost</FONT></TD>\r\n"
                          "        </TR>\r\n"
                          "        <TR>\r\n"
                          "                <TD></TD>\r\n"
                          "                <TD></TD>\r\n"
                          "        </TR>\r\n"
                          "</TABLE>");
    // The flag without a size gives a bare BORDER, while the next row shows that a size of "0" is
    // written as a value and not treated as empty.
    QTest::newRow("border without a size")
        << CaseSetup([](TableCase &t) { t.Fields.Border = true; })
        << OneRowTable(QStringLiteral("<TABLE BORDER>"), {QStringLiteral("<TD></TD>")});
    QTest::newRow("border of size 0") << CaseSetup([](TableCase &t) {
        t.Fields.Border = true;
        t.Fields.BorderSize = QStringLiteral("0");
    }) << OneRowTable(QStringLiteral("<TABLE BORDER=0>"), {QStringLiteral("<TD></TD>")});
    // The Border flag governs the size and the three colours together: with the flag unset, none
    // of them is written although all are filled.
    QTest::newRow("border colours without the border") << CaseSetup([](TableCase &t) {
        t.Fields.BorderSize = QStringLiteral("3");
        t.Fields.BorderColor = QStringLiteral("FF0000");
        t.Fields.BorderColorLight = QStringLiteral("00FF00");
        t.Fields.BorderColorDark = QStringLiteral("0000FF");
    }) << OneRowTable(QStringLiteral("<TABLE>"), {QStringLiteral("<TD></TD>")});
    QTest::newRow("caption without alignment")
        << CaseSetup([](TableCase &t) { t.Fields.Caption = QStringLiteral("Prices"); })
        << OneRowTable(QStringLiteral("<TABLE>\r\n<CAPTION>Prices</CAPTION>"),
                       {QStringLiteral("<TD></TD>")});
    QTest::newRow("caption at the bottom")
        << CaseSetup([](TableCase &t) {
               t.Fields.Caption = QStringLiteral("Prices");
               t.Fields.CaptionAlign = CaptionAlignment::Bottom;
           })
        << OneRowTable(QStringLiteral("<TABLE>\r\n<CAPTION ALIGN=Bottom>Prices</CAPTION>"),
                       {QStringLiteral("<TD></TD>")});
    // The alignment belongs to the CAPTION tag, so without a caption text it has nowhere to go and
    // leaves no trace.
    QTest::newRow("alignment without a caption")
        << CaseSetup([](TableCase &t) { t.Fields.CaptionAlign = CaptionAlignment::Top; })
        << OneRowTable(QStringLiteral("<TABLE>"), {QStringLiteral("<TD></TD>")});
    QTest::newRow("font size only")
        << CaseSetup([](TableCase &t) {
               t.Texts.At(1, 1) = QStringLiteral("text");
               SetCell(t, 1, 1, CellValue::FontSize, "3");
           })
        << OneRowTable(QStringLiteral("<TABLE>"),
                       {QStringLiteral("<TD><FONT SIZE=3>text</FONT></TD>")});
    // FACE is quoted, while the size and colour of a font are not. The cell has no text, which
    // shows that a font value alone is enough for the FONT tag.
    QTest::newRow("font name quoted")
        << CaseSetup([](TableCase &t) { SetCell(t, 1, 1, CellValue::FontName, "Arial"); })
        << OneRowTable(QStringLiteral("<TABLE>"),
                       {QStringLiteral("<TD><FONT FACE=\"Arial\"></FONT></TD>")});
    // The flag is kept as text: "1" gives TH, whereas "0" gives TD just like a value left empty.
    // The middle cell is the one not set.
    QTest::newRow("header flag 0, empty and 1")
        << CaseSetup([](TableCase &t) {
               t.Columns = 3;
               SetCell(t, 1, 1, CellValue::Header, "0");
               SetCell(t, 1, 3, CellValue::Header, "1");
           })
        << OneRowTable(QStringLiteral("<TABLE>"),
                       {QStringLiteral("<TD></TD>"), QStringLiteral("<TD></TD>"),
                        QStringLiteral("<TH></TH>")});
    // The builder does not leave out the cells that a span covers: three columns give three cells
    // even though the first one spans two.
    QTest::newRow("a span keeps one line per grid cell")
        << CaseSetup([](TableCase &t) {
               t.Columns = 3;
               SetCell(t, 1, 1, CellValue::ColumnSpan, "2");
               SetCell(t, 1, 1, CellValue::RowSpan, "2");
           })
        << OneRowTable(QStringLiteral("<TABLE>"),
                       {QStringLiteral("<TD COLSPAN=2 ROWSPAN=2></TD>"),
                        QStringLiteral("<TD></TD>"), QStringLiteral("<TD></TD>")});
    // A value counts as missing when it is empty, not when it is blank. CELLSPACING= is therefore
    // followed by two blanks, the value itself and the separator before WIDTH.
    QTest::newRow("values of spaces are written")
        << CaseSetup([](TableCase &t) {
               t.Fields.CellSpacing = QStringLiteral(" ");
               t.Fields.Width = QStringLiteral("  ");
               t.Texts.At(1, 1) = QStringLiteral(" ");
               SetCell(t, 1, 1, CellValue::VerticalAlign, " ");
               SetCell(t, 1, 1, CellValue::FontColor, " ");
           })
        << OneRowTable(QStringLiteral("<TABLE CELLSPACING=  WIDTH=\"  \">"),
                       {QStringLiteral("<TD VALIGN= ><FONT COLOR= > </FONT></TD>")});
    // Cell text may hold markup of its own, so quotes, ampersands and tags must come through
    // unchanged.
    QTest::newRow("texts as typed, unescaped")
        << CaseSetup(
               [](TableCase &t) { t.Texts.At(1, 1) = QStringLiteral("<IMG SRC=\"a.gif\"> & <B>"); })
        << OneRowTable(QStringLiteral("<TABLE>"),
                       {QStringLiteral("<TD><IMG SRC=\"a.gif\"> & <B></TD>")});
    // The size stays one by one while the neighbours at (1, 2), (2, 1) and (2, 2) are filled.
    // Values outside the current size may exist in the tables and must not reach the HTML.
    QTest::newRow("cells beyond the size are not read") << CaseSetup([](TableCase &t) {
        t.Texts.At(1, 2) = QStringLiteral("cut off");
        t.Texts.At(2, 1) = QStringLiteral("cut off");
        SetCell(t, 2, 2, CellValue::Header, "1");
    }) << OneRowTable(QStringLiteral("<TABLE>"), {QStringLiteral("<TD></TD>")});
}

void tst_TableHtml::buildTableHtml()
{
    QFETCH(CaseSetup, setup);
    QFETCH(QString, html);
    // A new table for each row, so values set by one setup cannot leak into the next.
    TableCase table;
    setup(table);
    QCOMPARE(BuildTableHtml(BuildTableAttributes(table.Fields), table.Rows, table.Columns,
                            table.Texts, table.Cells),
             html);
}

// Every attribute of the table and of a cell, in the order they are written.
void tst_TableHtml::everyAttributeInOrder()
{
    TablePropertiesFields fields;
    fields.Border = true;
    fields.BorderSize = QStringLiteral("2");
    fields.CellSpacing = QStringLiteral("3");
    fields.CellPadding = QStringLiteral("4");
    fields.Width = QStringLiteral("90%");
    fields.Height = QStringLiteral("50%");
    fields.BackgroundColor = QStringLiteral("111111");
    fields.BorderColor = QStringLiteral("222222");
    fields.BorderColorLight = QStringLiteral("333333");
    fields.BorderColorDark = QStringLiteral("444444");
    TableCase table;
    // Listed in the order of the CellValue enumerators, because the loop uses the index as the
    // enumerator. There are twelve entries, and the number must equal CellValueCount: adding an
    // enumerator means adding a value here at the same position.
    const char *values[] = {"2",      "3",      "Center", "Top",   "AAAAAA", "BBBBBB",
                            "CCCCCC", "DDDDDD", "1",      "Arial", "5",      "EEEEEE"};
    // The ninth value, "1", is the header flag. It shows up as the TH tag, which is why the
    // expected attributes jump from the cell's colours to the font.
    for (int value = 0; value < CellValueCount; ++value)
        SetCell(table, 1, 1, CellValue(value), values[value]);
    table.Texts.At(1, 1) = QStringLiteral("x");
    QCOMPARE(
        BuildTableHtml(BuildTableAttributes(fields), 1, 1, table.Texts, table.Cells),
        OneRowTable(QStringLiteral("<TABLE BORDER=2 CELLSPACING=3 CELLPADDING=4 WIDTH=\"90%\" "
                                   "HEIGHT=\"50%\" BGCOLOR=111111 BORDERCOLOR=222222 "
                                   "BORDERCOLORLIGHT=333333 BORDERCOLORDARK=444444>"),
                    {QStringLiteral("<TH COLSPAN=2 ROWSPAN=3 ALIGN=Center VALIGN=Top "
                                    "BGCOLOR=AAAAAA BORDERCOLOR=BBBBBB "
                                    "BORDERCOLORLIGHT=CCCCCC BORDERCOLORDARK=DDDDDD>"
                                    "<FONT FACE=\"Arial\" SIZE=5 COLOR=EEEEEE>x</FONT></TH>")}));
}

void tst_TableHtml::readTableCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("tooLarge");
    // Text that gives no usable count falls back to 10 without being called too large. The same
    // holds for "0", "abc", negative numbers and what rounds to zero.
    QTest::newRow("empty") << QString() << 10 << false;
    QTest::newRow("zero") << QStringLiteral("0") << 10 << false;
    QTest::newRow("no number") << QStringLiteral("abc") << 10 << false;
    QTest::newRow("one") << QStringLiteral("1") << 1 << false;
    QTest::newRow("fifty") << QStringLiteral("50") << 50 << false;
    // For the two rows marked too large the count of 10 is a filler that the test does not
    // compare.
    QTest::newRow("fifty-one") << QStringLiteral("51") << 10 << true;
    // The nearest whole number would be 50, which is allowed, yet the text is refused: a fraction
    // above the limit is already too much.
    QTest::newRow("just above fifty") << QStringLiteral("50.2") << 10 << true;
    // Reading stops at the first character that does not belong to the number, so "5a" counts as
    // 5.
    QTest::newRow("leading number of 5a") << QStringLiteral("5a") << 5 << false;
    QTest::newRow("leading blanks") << QStringLiteral("  7") << 7 << false;
    QTest::newRow("negative") << QStringLiteral("-3") << 10 << false;
    QTest::newRow("rounds to zero") << QStringLiteral("0.4") << 10 << false;
    // The results fit adding one, rounding halves to even and taking one off again: 1.5 becomes
    // 2.5, then 2, then 1, while 2.5 becomes 3.5, then 4, then 3. In the same way 0.5 becomes 1.5,
    // then 2, then 1. Plain rounding to even would give 2, 2 and 0.
    QTest::newRow("half rounds to even after adding one") << QStringLiteral("1.5") << 1 << false;
    QTest::newRow("two and a half") << QStringLiteral("2.5") << 3 << false;
    QTest::newRow("a half") << QStringLiteral("0.5") << 1 << false;
}

void tst_TableHtml::readTableCount()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(bool, tooLarge);
    const TableCount read = ReadTableCount(text);
    QCOMPARE(read.TooLarge, tooLarge);
    // The value is compared just for accepted counts; for a refused one the flag is what matters.
    if (!tooLarge)
        QCOMPARE(read.Value, count);
}

void tst_TableHtml::readResizeCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count"); // 0: the table stays as it is
    QTest::newRow("twelve") << QStringLiteral("12") << 12;
    QTest::newRow("fifty") << QStringLiteral("50") << 50;
    // Blanks on both sides are accepted, but the rest must be a number as a whole: "5a" is refused
    // here, whereas ReadTableCount takes 5 from it.
    QTest::newRow("blanks around") << QStringLiteral(" 7 ") << 7;
    QTest::newRow("rounded") << QStringLiteral("2.5") << 3;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("negative") << QStringLiteral("-1") << 0;
    QTest::newRow("rounds to zero") << QStringLiteral("0.4") << 0;
    // Above the limit the result is the same as for unreadable text; there is no separate sign for
    // too large as in TableCount.
    QTest::newRow("fifty-one") << QStringLiteral("51") << 0;
    QTest::newRow("not a whole number text") << QStringLiteral("5a") << 0;
    QTest::newRow("a sign alone") << QStringLiteral("-") << 0;
    // Number parsers commonly accept "nan" as a valid floating-point text, so it needs its own
    // row: it must not turn into a count.
    QTest::newRow("not a number") << QStringLiteral("nan") << 0;
}

void tst_TableHtml::readResizeCount()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    // The result is optional, and no value is read as 0 here, which matches the 0 in the count
    // column.
    QCOMPARE(ReadResizeCount(text).value_or(0), count);
}

void tst_TableHtml::continueTakesCountsInOrder_data()
{
    QTest::addColumn<QString>("rowsText");
    QTest::addColumn<QString>("columnsText");
    QTest::addColumn<bool>("continues");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("both taken") << "3"
                                << "4" << true << 3 << 4 << QStringList();
    // Empty fields are not an error: the counts become 10, not the 7 and 8 that the table had
    // before.
    QTest::newRow("both empty") << ""
                                << "" << true << 10 << 10 << QStringList();
    // Both texts are over the limit but a single message is expected, so the check stops at the
    // rows and the old 7 and 8 stay.
    QTest::newRow("rows refused first")
        << "51"
        << "60" << false << 7 << 8 << QStringList{TooManyRowsMessage};
    // Rows are stored before the columns are looked at: 5 has replaced 7 when the columns are
    // refused, and it is not rolled back.
    QTest::newRow("columns refused after the rows are taken")
        << "5"
        << "51" << false << 5 << 8 << QStringList{TooManyColumnsMessage};
}

void tst_TableHtml::continueTakesCountsInOrder()
{
    QFETCH(QString, rowsText);
    QFETCH(QString, columnsText);
    QFETCH(bool, continues);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QStringList, messages);
    TableState table;
    // Starting counts that differ from the default of 10 and from the typed numbers, so a count
    // left alone can be told from one that was set.
    table.TableRows = 7;
    table.TableColumns = 8;
    // A leftover attribute as a marker. The width field below stays empty, so building the
    // attributes clears this text; if it is still there afterwards, nothing was built.
    table.Attributes.Width = QStringLiteral(" WIDTH=\"1\"");
    ScriptedPlatform os;
    TablePropertiesFields fields;
    fields.Rows = rowsText;
    fields.Columns = columnsText;
    QCOMPARE(ContinueTableProperties(table, os, fields), continues);
    QCOMPARE(table.TableRows, rows);
    QCOMPARE(table.TableColumns, columns);
    // Comparing the whole list also catches an extra message or one in the wrong order.
    QCOMPARE(os.MessageTexts(), messages);
    // A refused press builds no attributes.
    QCOMPARE(table.Attributes.Width.isEmpty(), continues);
}

void tst_TableHtml::cellsToWrite_data()
{
    QTest::addColumn<CellValue>("value");
    QTest::addColumn<CellEdit>("edit");
    QTest::addColumn<CellRect>("selection");
    QTest::addColumn<CellRect>("written");
    // The block covers rows 1 to 2 and columns 1 to 3, and the current cell lies inside it, so
    // writing one cell and writing six give different results.
    const CellRect block = Cells(1, 1, 2, 3);
    const CellRect current = Cells(2, 2, 2, 2);
    // Typing a horizontal alignment, font name or font size changes the current cell alone, while
    // choosing one changes the whole selection. Vertical alignment and the column span are the
    // exceptions: typed values go to the whole selection as well.
    QTest::newRow("typed horizontal alignment")
        << CellValue::HorizontalAlign << CellEdit::Typed << block << current;
    QTest::newRow("chosen horizontal alignment")
        << CellValue::HorizontalAlign << CellEdit::Chosen << block << block;
    QTest::newRow("typed vertical alignment")
        << CellValue::VerticalAlign << CellEdit::Typed << block << block;
    QTest::newRow("chosen vertical alignment")
        << CellValue::VerticalAlign << CellEdit::Chosen << block << block;
    QTest::newRow("typed font name") << CellValue::FontName << CellEdit::Typed << block << current;
    QTest::newRow("chosen font name") << CellValue::FontName << CellEdit::Chosen << block << block;
    QTest::newRow("typed font size") << CellValue::FontSize << CellEdit::Typed << block << current;
    QTest::newRow("chosen font size") << CellValue::FontSize << CellEdit::Chosen << block << block;
    QTest::newRow("typed span") << CellValue::ColumnSpan << CellEdit::Typed << block << block;
    QTest::newRow("header flag") << CellValue::Header << CellEdit::Chosen << block << block;
    // With one cell selected, the selection and the current cell are the same rectangle.
    QTest::newRow("one cell selected")
        << CellValue::VerticalAlign << CellEdit::Chosen << current << current;
}

void tst_TableHtml::cellsToWrite()
{
    QFETCH(CellValue, value);
    QFETCH(CellEdit, edit);
    QFETCH(CellRect, selection);
    QFETCH(CellRect, written);
    // The last argument is the current cell, the same (2, 2) that the expected rectangles are
    // built on.
    const CellRect target = CellsToWrite(value, edit, selection, Cells(2, 2, 2, 2));
    QCOMPARE(target.TopRow, written.TopRow);
    QCOMPARE(target.LeftColumn, written.LeftColumn);
    QCOMPARE(target.BottomRow, written.BottomRow);
    QCOMPARE(target.RightColumn, written.RightColumn);

    CellAttributeTables cells;
    WriteCellValue(cells, value, QStringLiteral("v"), target);
    int writtenCells = 0;
    // Counts filled cells over the full table, index 0 included, so a write outside the target is
    // noticed too. The block must give (2 - 1 + 1) * (3 - 1 + 1) = 6 and the current cell 1.
    for (int row = 0; row <= MaxTableSize; ++row)
        for (int column = 0; column <= MaxTableSize; ++column)
            writtenCells += !cells.Value(value, row, column).isEmpty();
    QCOMPARE(writtenCells, (written.BottomRow - written.TopRow + 1) *
                               (written.RightColumn - written.LeftColumn + 1));
}

void tst_TableHtml::cellImage_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("imageDirectory");
    // The tag holds the file name without its folder, in its original letter case. The folder goes
    // to the settings with its closing slash.
    QTest::newRow("name keeps its case") << "/home/u/Pics/Logo.GIF"
                                         << "<IMG SRC=\"Logo.GIF\">"
                                         << "/home/u/Pics/";
    // An empty choice stands for a closed dialog: no tag comes back and the image folder keeps its
    // value.
    QTest::newRow("cancelled") << ""
                               << ""
                               << "/home/u/images/";
}

void tst_TableHtml::cellImage()
{
    QFETCH(QString, chosen);
    QFETCH(QString, tag);
    QFETCH(QString, imageDirectory);
    ProgramState state;
    state.Settings.ImageDirectory = QStringLiteral("/home/u/images/");
    // A name left from an earlier browse. The cancelled row expects an empty tag, so this name
    // must not be returned in place of a new choice.
    state.Files.LastBrowse.Name = QStringLiteral("earlier.gif");
    ScriptedPlatform os;
    // The answer has to be queued before the call, which opens the dialog and takes it from there.
    os.ChosenFiles.enqueue(chosen);
    QCOMPARE(BrowseForCellImage(state.Files, state.Settings, os), tag);
    QCOMPARE(state.Settings.ImageDirectory, imageDirectory);
    QCOMPARE(os.FileDialogs.size(), 1);
    // Read after the size check, because first() needs a list that is not empty.
    const FileDialogSettings &asked = os.FileDialogs.first().Settings;
    QCOMPARE(asked.Filter, TableImageFilter);
    QCOMPARE(asked.FilterIndex, 2);
    // The dialog opens in the folder known before the choice, even in the row where the chosen
    // file then moves the setting to Pics.
    QCOMPARE(asked.InitDir, QStringLiteral("/home/u/images/"));
}

QTEST_GUILESS_MAIN(tst_TableHtml)
#include "tst_tablehtml.moc"
