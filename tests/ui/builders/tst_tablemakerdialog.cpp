/*
 * Drives the two table dialogs as a user would and checks the HTML that reaches the editor. Many
 * cases are data: a row lists steps, Apply turns each into keys, clicks or settings on a named
 * control, and buildsTable runs them in the properties dialog and then in the maker dialog before
 * it compares the text, caret, undo text and messages. The other tests look at controls, sizes,
 * drawing or stored state, and one runs inside the whole program. A handler for a modal dialog
 * must be registered before the call that shows the dialog, because the steps run while that call
 * is still waiting.
 */
#include "builders/tablecells.h"
#include "core/lineend.h"
#include "core/memoryeditor.h"
#include "gui/twips.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogcontrols.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "support/testprogram.h"
#include "ui/builders/tablemakerdialog.h"
#include "ui/builders/tablepropertiesdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The editor's text around the table: the table replaces "old".
const QString Before = QStringLiteral("A ");
const QString Selected = QStringLiteral("old");
const QString After = QStringLiteral(" B");

// A step of the user's: an action, the control's name and its arguments.
//   set NAME TEXT     the box shows TEXT (a check box or option: "1" checks it)
//   type NAME TEXT    keys typed into the control
//   keys NAME K...    keys pressed from the control on, as PressKeys takes them
//   choose NAME TEXT  the list entry TEXT chosen
//   enter NAME        Enter pressed in the control
//   click NAME        the button pressed
//   cell R C          the current cell, alone selected
//   select R1 C1 R2 C2  the rectangle selected, its first cell current
//   image PATH        "&Insert Image..." with PATH chosen
//   colour NAME N     the swatch pressed and colour number N chosen
//   shows R C TEXT    the grid shows TEXT in the cell
//   lists NAME A,B,C  the list holds these entries
//   background        a double-click on the dialog's own background
using Steps = QList<QStringList>;

// A table text from its start line (caption included) and the cells of each row.
QString Table(const QString &start, const QList<QStringList> &rows)
{
    // The lines between start and end each close with CrLf, but the last one does not, since the
    // editor text goes on directly after the table. One row with one cell gives five lines: the
    // start, the row's opening, the cell indented by 16, the row's end and the table's end.
    QString html = start + CrLf;
    for (const QStringList &cells : rows) {
        html += QStringLiteral("        <TR>\r\n");
        for (const QString &cell : cells)
            html += QString(16, QLatin1Char(' ')) + cell + CrLf;
        html += QStringLiteral("        </TR>\r\n");
    }
    return html + QStringLiteral("</TABLE>");
}

// Finds a control by the name a step gives. A wrong name is a mistake in the test data, so it
// stops the whole run instead of failing a single row.
QWidget *Control(QWidget *dialog, const QString &name)
{
    QWidget *control = Child(dialog, name.toLatin1().constData());
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

// Where keys for the control go: an editable list takes them in its line.
QWidget *KeyTarget(QWidget *control)
{
    // A list that is not editable has no line edit and would give null here, so "type" steps need
    // an editable list.
    auto *list = qobject_cast<QComboBox *>(control);
    return list ? list->lineEdit() : control;
}

// Sets the value in one change, where "type" sends one key at a time. The difference matters for
// boxes that react to each change: "set" with 12 is seen as 12, while "type" is seen as 1 and then
// 12. For a button, text other than "1" unchecks it.
void SetText(QWidget *control, const QString &text)
{
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->setText(text);
    else if (auto *list = qobject_cast<QComboBox *>(control))
        list->setEditText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setChecked(text == QLatin1String("1"));
}

// Qt sends textActivated just for a user's choice, not for setCurrentIndex, so the signal is
// emitted by hand. The index is set first so that a handler already finds the new entry current.
void Choose(QWidget *control, const QString &entry)
{
    auto *list = qobject_cast<QComboBox *>(control);
    const int index = list->findText(entry);
    // A failed check leaves this function alone. The failure is recorded, but the caller carries
    // on with its next step.
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
    emit list->textActivated(entry);
}

// Steps count rows and columns from 1, the grid from 0. The current cell is set first because that
// replaces the earlier selection; setRangeSelected then adds the rectangle without moving the
// current cell. In the other order the rectangle would be lost.
void SelectCells(QWidget *dialog, int top, int left, int bottom, int right)
{
    auto *grid = Child<QTableWidget>(dialog, "Grid1");
    grid->setCurrentCell(top - 1, left - 1);
    grid->setRangeSelected(QTableWidgetSelectionRange(top - 1, left - 1, bottom - 1, right - 1),
                           true);
}

// Carries out one step in whichever of the two dialogs is given. The actions without a control
// name are handled first, because for them step[1] is a row number or a path and looking it up as
// a control would stop the run. The arguments are not counted, so a step must have as many as its
// action reads.
void Apply(QWidget *dialog, ScriptedPlatform &os, const QStringList &step)
{
    const QString &action = step[0];
    if (action == QLatin1String("cell"))
        return SelectCells(dialog, step[1].toInt(), step[2].toInt(), step[1].toInt(),
                           step[2].toInt());
    if (action == QLatin1String("select"))
        return SelectCells(dialog, step[1].toInt(), step[2].toInt(), step[3].toInt(),
                           step[4].toInt());
    if (action == QLatin1String("shows")) {
        // A cell that was never filled may have no item at all; it counts as showing empty text.
        const QTableWidgetItem *item =
            Child<QTableWidget>(dialog, "Grid1")->item(step[1].toInt() - 1, step[2].toInt() - 1);
        QCOMPARE(item ? item->text() : QString(), step[3]);
        return;
    }
    if (action == QLatin1String("background")) {
        // The point must lie on the bare dialog. If a layout change puts a control there, the
        // check fails here instead of the double-click silently testing something else.
        const QPoint corner(2, 2);
        QVERIFY(!dialog->childAt(corner));
        QTest::mouseDClick(dialog, Qt::LeftButton, {}, corner);
        return;
    }
    if (action == QLatin1String("image")) {
        // The answer is queued before the press, because the file is asked for during the click.
        os.ChosenFiles.enqueue(step[1]);
        return Child<QAbstractButton>(dialog, "Command3")->click();
    }
    QWidget *control = Control(dialog, step[1]);
    if (action == QLatin1String("keys"))
        PressKeys(control, step.mid(2));
    else if (action == QLatin1String("set"))
        SetText(control, step[2]);
    else if (action == QLatin1String("type"))
        QTest::keyClicks(KeyTarget(control), step[2]);
    else if (action == QLatin1String("choose"))
        Choose(control, step[2]);
    else if (action == QLatin1String("lists")) {
        // The entries are compared as one joined text, so their order and number count as well: a
        // list filled twice would fail.
        auto *list = qobject_cast<QComboBox *>(control);
        QStringList entries;
        for (int index = 0; index < list->count(); ++index)
            entries << list->itemText(index);
        QCOMPARE(entries.join(QLatin1Char(',')), step[2]);
    } else if (action == QLatin1String("enter"))
        QTest::keyClick(control, Qt::Key_Return);
    else if (action == QLatin1String("click"))
        qobject_cast<QAbstractButton *>(control)->click();
    else if (action == QLatin1String("colour")) {
        // The number is read as hexadecimal, so "0000FF" becomes 255, and it is queued before the
        // press that asks for it.
        os.ChosenColors.enqueue(step[2].toLong(nullptr, 16));
        qobject_cast<QAbstractButton *>(control)->click();
    } else
        qFatal("unknown step %s", qPrintable(action));
}
} // namespace

// Qt Test calls init and cleanup around each test function, and around each row of one that has a
// data function, so no row sees the state an earlier one left.
class tst_TableMakerDialog : public DialogTest {
    Q_OBJECT

private:
private slots:
    void init();
    void cleanup();
    void buildsTable_data();
    void buildsTable();
    void enablingRules();
    void cellBorderColoursNeedTableBorder_data();
    void cellBorderColoursNeedTableBorder();
    void nextTableStartsWithEmptyCells_data();
    void nextTableStartsWithEmptyCells();
    void tooManyRowsKeepsDialogOpen();
    void barsSizeEveryDataRowAndColumn_data();
    void barsSizeEveryDataRowAndColumn();
    void gridAndBarsShowTheFocus_data();
    void gridAndBarsShowTheFocus();
    void menuItemWritesTableIntoDocument();
};

void tst_TableMakerDialog::init()
{
    ResetContext();
    // The text becomes "A old B" with the three characters from position 2 selected. Text on both
    // sides shows whether a builder touches more than the selection.
    m_editor->SetText(Before + Selected + After);
    m_editor->SetSelStart(int(Before.size()));
    m_editor->SetSelLength(int(Selected.size()));
}

void tst_TableMakerDialog::cleanup()
{
    ReleaseContext();
}

void tst_TableMakerDialog::buildsTable_data()
{
    QTest::addColumn<Steps>("properties");
    QTest::addColumn<Steps>("maker");
    // The maker dialog's closing button: "Command1" writes the table, "Command2" cancels.
    QTest::addColumn<QString>("closeWith");
    // An empty text means that nothing is written and the selected text stays.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("messages");

    // In the properties dialog "Text1" takes the number of rows and "Text2" the number of columns.
    const Steps twoByTwo{{"set", "Text1", "2"}, {"set", "Text2", "2"}};
    const QString plain = QStringLiteral("<TABLE>");
    const QString empty = QStringLiteral("<TD></TD>");

    // "Check1" comes before "Text4" because the border box is disabled until the border is
    // checked, as enablingRules shows. In the maker dialog "Check1" is another control, the header
    // flag, which turns the first cell into a TH.
    QTest::newRow("the two by two example")
        << Steps{{"set", "Text1", "2"},  {"set", "Text2", "2"},     {"set", "Check1", "1"},
                 {"type", "Text4", "1"}, {"type", "Combo1", "50%"}, {"type", "Text3", "Prices"},
                 {"set", "Option1", "1"}}
        << Steps{{"cell", "1", "1"},         {"set", "Check1", "1"},
                 {"type", "Text1", "Item"},  {"cell", "1", "2"},
                 {"type", "Text1", "Cost"},  {"choose", "Combo1", "Right"},
                 {"type", "Text8", "FF0000"}}
        << "Command1"
        << Table(QStringLiteral("<TABLE BORDER=1 WIDTH=\"50%\">\r\n"
                                "<CAPTION ALIGN=Top>Prices</CAPTION>"),
                 {{QStringLiteral("<TH>Item</TH>"),
                   QStringLiteral("<TD ALIGN=Right><FONT COLOR=FF0000>Cost</FONT></TD>")},
                  {empty, empty}})
        << QStringList();
    // A choice from the list reaches the four selected cells. The next row types the same word and
    // reaches just the current cell, which SelectCells leaves at the top left.
    QTest::newRow("a chosen horizontal alignment fills the selection")
        << twoByTwo << Steps{{"select", "1", "1", "2", "2"}, {"choose", "Combo1", "Center"}}
        << "Command1"
        << Table(plain, {{"<TD ALIGN=Center></TD>", "<TD ALIGN=Center></TD>"},
                         {"<TD ALIGN=Center></TD>", "<TD ALIGN=Center></TD>"}})
        << QStringList();
    QTest::newRow("a typed horizontal alignment goes to the current cell")
        << twoByTwo << Steps{{"select", "1", "1", "2", "2"}, {"type", "Combo1", "Center"}}
        << "Command1" << Table(plain, {{"<TD ALIGN=Center></TD>", empty}, {empty, empty}})
        << QStringList();
    // Shift+Right, Shift+Down select four cells; Tab goes on through the
    // bars, "Cell Text:", "&Insert Image...", the spans, to "Horizontal Align:".
    const QStringList fourCells{"Shift+Right", "Shift+Down"};
    // Seven Tabs lead from the grid to "Combo1", the third of them into the cell text. From there
    // the last four are enough, which is why a later row takes mid(3).
    const QStringList toHorizontalAlign{"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"};
    // Nothing is chosen at first, so three presses pass Left and Right and stop at Center.
    const QStringList chooseCenter{"Down", "Down", "Down"};
    const QString centred = Table(plain, {{"<TD ALIGN=Center></TD>", "<TD ALIGN=Center></TD>"},
                                          {"<TD ALIGN=Center></TD>", "<TD ALIGN=Center></TD>"}});
    QTest::newRow("keys: Tab through the cell text keeps the selection")
        << twoByTwo
        << Steps{QStringList{"keys", "Grid1"} + fourCells + toHorizontalAlign + chooseCenter}
        << "Command1" << centred << QStringList();
    // Three Tabs reach the cell text, then the focus goes back and forth twice. Going back is
    // tried both as Shift+Tab and as Shift+Backtab, the key Qt usually reports for that
    // combination. Passing through the box must not narrow the selection; typing in it does, as a
    // later row shows.
    QTest::newRow("keys: Shift+Tab out of the cell text and back keeps the selection")
        << twoByTwo
        << Steps{QStringList{"keys", "Grid1"} + fourCells +
                 QStringList{"Tab", "Tab", "Tab", "Shift+Tab", "Tab", "Shift+Backtab", "Tab"} +
                 toHorizontalAlign.mid(3) + chooseCenter}
        << "Command1" << centred << QStringList();
    // Extending the selection by keys moves the current cell along to row 2, column 2, so the
    // alignment lands in the last cell. With a "select" step it would be the first.
    QTest::newRow("keys: a typed horizontal alignment left with Tab goes to the current cell")
        << twoByTwo
        << Steps{QStringList{"keys", "Grid1"} + fourCells + toHorizontalAlign +
                 QStringList{"type:Center", "Tab"}}
        << "Command1" << Table(plain, {{empty, empty}, {empty, "<TD ALIGN=Center></TD>"}})
        << QStringList();
    // Unlike the horizontal alignment, a typed vertical one goes to the whole selection, here both
    // cells of column 2.
    QTest::newRow("a typed vertical alignment fills the selection")
        << twoByTwo << Steps{{"select", "1", "2", "2", "2"}, {"type", "Combo2", "Top"}}
        << "Command1"
        << Table(plain, {{empty, "<TD VALIGN=Top></TD>"}, {empty, "<TD VALIGN=Top></TD>"}})
        << QStringList();
    // Both cells of row 2 are selected, yet just the first, the current one, gets the size.
    QTest::newRow("a typed font size goes to the current cell")
        << twoByTwo << Steps{{"select", "2", "1", "2", "2"}, {"type", "Combo4", "3"}} << "Command1"
        << Table(plain, {{empty, empty}, {"<TD><FONT SIZE=3></FONT></TD>", empty}})
        << QStringList();
    // Four cells are selected, but after the "x" the alignment reaches the first cell alone.
    // Without that key it would fill all four, as typed vertical alignments do.
    QTest::newRow("a key in the cell text narrows the selection to the current cell")
        << twoByTwo
        << Steps{{"select", "1", "1", "2", "2"}, {"type", "Text1", "x"}, {"type", "Combo2", "Top"}}
        << "Command1" << Table(plain, {{"<TD VALIGN=Top>x</TD>", empty}, {empty, empty}})
        << QStringList();
    QTest::newRow("the header flag fills the selection")
        << twoByTwo << Steps{{"select", "1", "1", "1", "2"}, {"set", "Check1", "1"}} << "Command1"
        << Table(plain, {{"<TH></TH>", "<TH></TH>"}, {empty, empty}}) << QStringList();
    // Both selected cells get spans and the header flag before the double-click, and the expected
    // table has neither, while the vertical alignment stays. The "lists" steps check that the
    // alignment lists still hold their three entries once each.
    QTest::newRow("a double-click on the background empties spans and header flag")
        << twoByTwo
        << Steps{{"select", "1", "1", "1", "2"},
                 {"type", "Text2", "2"},
                 {"type", "Text3", "3"},
                 {"set", "Check1", "1"},
                 {"choose", "Combo2", "Top"},
                 {"background"},
                 {"lists", "Combo2", "Top,Middle,Bottom"},
                 {"lists", "Combo1", "Left,Right,Center"}}
        << "Command1"
        << Table(plain, {{"<TD VALIGN=Top></TD>", "<TD VALIGN=Top></TD>"}, {empty, empty}})
        << QStringList();
    // The selection covers one cell with an alignment and one without. If refilling the list
    // stored a value, either the first cell would lose its Top or the second would gain an entry.
    QTest::newRow("the lists a background double-click refills store nothing")
        << twoByTwo
        << Steps{{"cell", "1", "1"},
                 {"choose", "Combo2", "Top"},
                 {"select", "1", "1", "2", "1"},
                 {"background"}}
        << "Command1" << Table(plain, {{"<TD VALIGN=Top></TD>", empty}, {empty, empty}})
        << QStringList();
    // No cell is picked, so the span goes to the first cell, current at opening. The cell beside
    // it is still written.
    QTest::newRow("a span keeps the covered cells")
        << twoByTwo << Steps{{"type", "Text2", "2"}} << "Command1"
        << Table(plain, {{"<TD COLSPAN=2></TD>", empty}, {empty, empty}}) << QStringList();
    // "Text9" resizes the rows. Shrinking to 1 cuts off rows 2 and 3, and growing to 3 must bring
    // their texts back. The box is emptied in between because typed keys are added to its text:
    // the 3 would otherwise make 13.
    QTest::newRow("shrinking and growing keeps the cut-off texts")
        << Steps{{"set", "Text1", "3"}, {"set", "Text2", "1"}}
        << Steps{{"cell", "2", "1"},       {"type", "Text1", "kept"},   {"cell", "3", "1"},
                 {"type", "Text1", "too"}, {"type", "Text9", "1"},      {"set", "Text9", ""},
                 {"type", "Text9", "3"},   {"shows", "2", "1", "kept"}, {"shows", "3", "1", "too"}}
        << "Command1" << Table(plain, {{empty}, {"<TD>kept</TD>"}, {"<TD>too</TD>"}})
        << QStringList();
    // The keys arrive one by one, so the table has one row after the "1" and twelve after the "2".
    // The text in row 2 must survive that short moment, and the final "set" returns to two rows to
    // show it.
    QTest::newRow("typing 12 into Rows: keeps the lower texts")
        << Steps{{"set", "Text1", "2"}, {"set", "Text2", "1"}}
        << Steps{{"cell", "2", "1"},
                 {"type", "Text1", "kept"},
                 {"type", "Text9", "12"},
                 {"set", "Text9", "2"}}
        << "Command1" << Table(plain, {{empty}, {"<TD>kept</TD>"}}) << QStringList();
    // Values above, below and between the whole numbers are tried, and one that is no number. The
    // table must keep its two rows and one column after each.
    QTest::newRow("resize values outside 1 to 50 change nothing")
        << Steps{{"set", "Text1", "2"}, {"set", "Text2", "1"}}
        << Steps{{"set", "Text9", "51"},
                 {"set", "Text9", "0.4"},
                 {"set", "Text9", "-1"},
                 {"set", "Text10", "0"},
                 {"set", "Text10", "x"}}
        << "Command1" << Table(plain, {{empty}, {empty}}) << QStringList();
    // The column is added first, because there is no second column to select before that.
    QTest::newRow("a column added by resizing")
        << Steps{{"set", "Text1", "1"}, {"set", "Text2", "1"}}
        << Steps{{"set", "Text10", "2"}, {"cell", "1", "2"}, {"type", "Text1", "new"}} << "Command1"
        << Table(plain, {{empty, "<TD>new</TD>"}}) << QStringList();
    // The first 255 characters are set at once without a message. The one further key brings the
    // message, and the "b" is not kept.
    QTest::newRow("a cell keeps 255 characters after the message")
        << Steps{{"set", "Text1", "1"}, {"set", "Text2", "1"}}
        << Steps{{"set", "Text1", QString(255, QLatin1Char('a'))}, {"type", "Text1", "b"}}
        << "Command1"
        << Table(plain, {{QStringLiteral("<TD>") + QString(255, QLatin1Char('a')) +
                          QStringLiteral("</TD>")}})
        << QStringList{CellTextTooLongMessage};
    // The "n" typed in the grid replaces "old", and "ew" in the text box completes it. Enter moves
    // to row 2, which gets "two"; Enter in the last row stays there, so the "!" does not reach
    // "new". The same holds for the two Enters in the grid, after which "2" replaces the text of
    // row 2.
    QTest::newRow("a key in the grid replaces the text; Enter moves down")
        << Steps{{"set", "Text1", "2"}, {"set", "Text2", "1"}}
        << Steps{{"type", "Text1", "old"}, {"type", "Grid1", "n"},   {"type", "Text1", "ew"},
                 {"enter", "Text1"},       {"type", "Text1", "two"}, {"enter", "Text1"},
                 {"type", "Text1", "!"},   {"cell", "1", "1"},       {"enter", "Grid1"},
                 {"enter", "Grid1"},       {"type", "Grid1", "2"}}
        << "Command1" << Table(plain, {{"<TD>new</TD>"}, {"<TD>2</TD>"}}) << QStringList();
    // The tag carries the bare file name without its folder, and the capital letters stay.
    QTest::newRow("Insert Image puts the tag at the caret, in the name's case")
        << Steps{{"set", "Text1", "1"}, {"set", "Text2", "1"}}
        << Steps{{"type", "Text1", "see "}, {"image", "/home/u/Pics/Logo.GIF"}} << "Command1"
        << Table(plain, {{"<TD>see <IMG SRC=\"Logo.GIF\"></TD>"}}) << QStringList();
    // "Picture1" sets the text colour and "Picture5" the background. The tags show the same digits
    // the steps give.
    QTest::newRow("a swatch colours the cell")
        << Steps{{"set", "Text1", "1"}, {"set", "Text2", "1"}}
        << Steps{{"colour", "Picture1", "0000FF"}, {"colour", "Picture5", "FF0000"}} << "Command1"
        << Table(plain, {{"<TD BGCOLOR=FF0000><FONT COLOR=0000FF></FONT></TD>"}}) << QStringList();
    // The attributes come in a fixed order, whatever the order of the steps. The border has no
    // number because "Text4" stays empty. "Text5" is the cell spacing in the first dialog but a
    // border colour in the second: the same name stands for different boxes.
    QTest::newRow("table colours and border colours with the border")
        << Steps{{"set", "Text1", "1"},       {"set", "Text2", "1"},
                 {"set", "Check1", "1"},      {"colour", "Picture1", "00FF00"},
                 {"type", "Text8", "000080"}, {"type", "Text5", "2"},
                 {"type", "Text6", "3"},      {"type", "Combo2", "20%"}}
        << Steps{{"type", "Text5", "ABCDEF"}} << "Command1"
        << Table(QStringLiteral("<TABLE BORDER CELLSPACING=2 CELLPADDING=3 HEIGHT=\"20%\" "
                                "BGCOLOR=00FF00 BORDERCOLOR=000080>"),
                 {{"<TD BORDERCOLOR=ABCDEF></TD>"}})
        << QStringList();
    // The width and colour are entered while the border is checked. Unchecking it afterwards must
    // drop both from the tag.
    QTest::newRow("border colours are left out once the border is unchecked")
        << Steps{{"set", "Text1", "1"},       {"set", "Text2", "1"},  {"set", "Check1", "1"},
                 {"type", "Text8", "FF0000"}, {"type", "Text4", "2"}, {"set", "Check1", "0"}}
        << Steps{} << "Command1" << Table(plain, {{empty}}) << QStringList();
    // With neither option chosen the caption has no ALIGN; the first row of this table shows it
    // with one.
    QTest::newRow("a caption's option unchecked")
        << Steps{{"set", "Text1", "1"}, {"set", "Text2", "1"}, {"type", "Text3", "Prices"}}
        << Steps{} << "Command1"
        << Table(QStringLiteral("<TABLE>\r\n<CAPTION>Prices</CAPTION>"), {{empty}})
        << QStringList();
    QTest::newRow("Cancel writes nothing")
        << Steps{{"set", "Text1", "1"}, {"set", "Text2", "1"}} << Steps{{"type", "Text1", "text"}}
        << "Command2" << QString() << QStringList();
}

void tst_TableMakerDialog::buildsTable()
{
    QFETCH(Steps, properties);
    QFETCH(Steps, maker);
    QFETCH(QString, closeWith);
    QFETCH(QString, table);
    QFETCH(QStringList, messages);
    // Both handlers press a closing button as their last act. Without it the modal call below
    // would never return.
    ModalWatch<TablePropertiesDialog> propertiesWatch([&](TablePropertiesDialog *dialog) {
        for (const QStringList &step : properties)
            Apply(dialog, m_os, step);
        Child<QAbstractButton>(dialog, "Command1")->click();
    });
    ModalWatch<TableMakerDialog> makerWatch([&](TableMakerDialog *dialog) {
        for (const QStringList &step : maker)
            Apply(dialog, m_os, step);
        Child<QAbstractButton>(dialog, closeWith.toLatin1().constData())->click();
    });
    // One call runs both dialogs: "Command1" in the properties dialog leads on to the maker
    // dialog.
    ShowTableProperties(*m_context, m_editor.get(), nullptr);
    QVERIFY(propertiesWatch.WasShown());
    QVERIFY(makerWatch.WasShown());
    const bool written = !table.isEmpty();
    QCOMPARE(m_editor->Text(), Before + (written ? table : Selected) + After);
    if (written) {
        // The caret stands right behind the table, at the table's length plus the two characters
        // before it.
        QCOMPARE(m_editor->SelStart(), int((Before + table).size()));
        // Undo keeps the whole text from before the table went in, not just the replaced part.
        QCOMPARE(m_state.Tags.UndoText(), Before + Selected + After);
    }
    QCOMPARE(m_os.MessageTexts(), messages);
}

void tst_TableMakerDialog::enablingRules()
{
    // Entries as an earlier table would leave them. They are set before the dialog is built, so
    // that the checks below can tell whether opening clears them.
    m_state.Table.Attributes.Border = QStringLiteral(" BORDER");
    m_state.Table.Attributes.BackgroundColor = QStringLiteral(" BGCOLOR=FFFFFF");
    TablePropertiesDialog dialog(*m_context);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The entries an earlier table left are emptied at open.
    QVERIFY(m_state.Table.Attributes.Border.isEmpty());
    QVERIFY(m_state.Table.Attributes.BackgroundColor.isEmpty());
    // The border's boxes together with their caption and swatches; the same names are checked with
    // the border off and on.
    const QList<const char *> borderControls{"Text4",        "Text8",    "Text9",    "Text10",
                                             "Text8Caption", "Picture2", "Picture3", "Picture4"};
    for (const char *name : borderControls)
        QVERIFY2(!Child(&dialog, name)->isEnabled(), name);
    // The background colour does not depend on the border.
    QVERIFY(Child(&dialog, "Picture1")->isEnabled());
    QVERIFY(!Child(&dialog, "Option1")->isEnabled());
    QVERIFY(!Child(&dialog, "Option2")->isEnabled());

    // One character of caption is enough to enable both positions, but neither is chosen for the
    // user. Deleting it disables them again.
    QTest::keyClicks(Child(&dialog, "Text3"), QStringLiteral("P"));
    QVERIFY(Child(&dialog, "Option1")->isEnabled());
    QVERIFY(Child(&dialog, "Option2")->isEnabled());
    QVERIFY(!Child<QAbstractButton>(&dialog, "Option1")->isChecked());
    QTest::keyClick(Child(&dialog, "Text3"), Qt::Key_Backspace);
    QVERIFY(!Child(&dialog, "Option1")->isEnabled());

    Child<QAbstractButton>(&dialog, "Check1")->click();
    for (const char *name : borderControls)
        QVERIFY2(Child(&dialog, name)->isEnabled(), name);
    // Checking the border also moves the keyboard to the width box.
    QCOMPARE(dialog.focusWidget(), Child(&dialog, "Text4"));
    Child<QAbstractButton>(&dialog, "Check1")->click();
    QVERIFY(!Child(&dialog, "Text8")->isEnabled());
}

void tst_TableMakerDialog::cellBorderColoursNeedTableBorder_data()
{
    // The value is the attribute as it is stored, with its leading space; empty means no border.
    QTest::addColumn<QString>("border");
    QTest::newRow("table with a border") << QStringLiteral(" BORDER=1");
    QTest::newRow("table without a border") << QString();
}

void tst_TableMakerDialog::cellBorderColoursNeedTableBorder()
{
    QFETCH(QString, border);
    m_state.Table.Attributes.Border = border;
    // The dialog is never shown, so these states must be in place once it is constructed.
    TableMakerDialog dialog(*m_context, m_editor.get());
    for (const char *name : {"Text5", "Text6", "Text7", "Text5Caption", "Picture2", "Picture4"})
        QCOMPARE(Child(&dialog, name)->isEnabled(), !border.isEmpty());
    // The text colour box stays usable with and without a border.
    QVERIFY(Child(&dialog, "Text4")->isEnabled());
    // No size is set in this test, so ten rows are what the dialog starts with by itself.
    QCOMPARE(Child<QTableWidget>(&dialog, "Grid1")->rowCount(), 10);
    QCOMPARE(Child<QTableWidget>(&dialog, "Grid1")->currentRow(), 0);
}

void tst_TableMakerDialog::nextTableStartsWithEmptyCells_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::newRow("Done") << "Command1";
    QTest::newRow("Cancel") << "Command2";
    // No button name: the test calls close() instead.
    QTest::newRow("the close box") << "";
}

void tst_TableMakerDialog::nextTableStartsWithEmptyCells()
{
    QFETCH(QString, closeWith);
    // A single cell, so whatever the first dialog stores must be at row 1, column 1.
    m_state.Table.TableRows = m_state.Table.TableColumns = 1;
    ModalWatch<TableMakerDialog> first([&](TableMakerDialog *dialog) {
        Apply(dialog, m_os, {"set", "Check1", "1"});
        Apply(dialog, m_os, {"type", "Text2", "2"});
        if (closeWith.isEmpty())
            dialog->close();
        else
            Child<QAbstractButton>(dialog, closeWith.toLatin1().constData())->click();
    });
    ShowTableMaker(*m_context, m_editor.get(), nullptr);
    QVERIFY(first.WasShown());
    // Starts as true, so the test cannot pass if the second handler never runs.
    bool headerShown = true;
    ModalWatch<TableMakerDialog> second([&](TableMakerDialog *dialog) {
        headerShown = Child<QAbstractButton>(dialog, "Check1")->isChecked();
        dialog->reject();
    });
    ShowTableMaker(*m_context, m_editor.get(), nullptr);
    QVERIFY(second.WasShown());
    QVERIFY(!headerShown);
    // Goes through each kind of cell value, not just the header flag and span set above.
    for (int value = 0; value < CellValueCount; ++value)
        QVERIFY(m_state.Table.CellAttributes.Value(CellValue(value), 1, 1).isEmpty());
}

void tst_TableMakerDialog::tooManyRowsKeepsDialogOpen()
{
    // Shown without a modal loop, so the test can see that the dialog is still open after the
    // refused press. 51 is the first number over the limit.
    TablePropertiesDialog dialog(*m_context);
    dialog.show();
    Apply(&dialog, m_os, {"set", "Text1", "51"});
    Apply(&dialog, m_os, {"click", "Command1"});
    QVERIFY(dialog.isVisible());
    QCOMPARE(Child<QLineEdit>(&dialog, "Text1")->text(), QStringLiteral("51"));
    QCOMPARE(m_os.MessageTexts(),
             QStringList{QStringLiteral("The maximum number of table rows is 50.")});
}

void tst_TableMakerDialog::barsSizeEveryDataRowAndColumn_data()
{
    QTest::addColumn<bool>("rows");
    // The bar's new value in twips, a height or a width depending on the first column. It must lie
    // within the bar's range, as a scroll bar clamps what it is given.
    QTest::addColumn<int>("twips");
    QTest::newRow("row height") << true << 500;
    QTest::newRow("column width") << false << 1000;
}

void tst_TableMakerDialog::barsSizeEveryDataRowAndColumn()
{
    QFETCH(bool, rows);
    QFETCH(int, twips);
    m_state.Table.TableRows = 3;
    m_state.Table.TableColumns = 4;
    TableMakerDialog dialog(*m_context, m_editor.get());
    auto *grid = Child<QTableWidget>(&dialog, "Grid1");
    // The sizes before a bar is moved, read from the last row and column: 600 twips high and 2500
    // wide. The loops below expect the direction that is not changed to keep them.
    QCOMPARE(grid->rowHeight(2), TwipsToPixelsY(600));
    QCOMPARE(grid->columnWidth(3), TwipsToPixelsX(2500));
    // The headers are measured before the bar moves, because resizing the data cells must leave
    // them alone.
    const int headerWidth = grid->verticalHeader()->width();
    const int headerHeight = grid->horizontalHeader()->height();
    Child<QScrollBar>(&dialog, rows ? "VScroll1" : "HScroll1")->setValue(twips);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(grid->rowHeight(row), rows ? TwipsToPixelsY(twips) : TwipsToPixelsY(600));
    for (int column = 0; column < 4; ++column)
        QCOMPARE(grid->columnWidth(column), rows ? TwipsToPixelsX(2500) : TwipsToPixelsX(twips));
    QCOMPARE(grid->verticalHeader()->width(), headerWidth);
    QCOMPARE(grid->horizontalHeader()->height(), headerHeight);
}

void tst_TableMakerDialog::gridAndBarsShowTheFocus_data()
{
    // How often Tab is pressed, starting from the grid.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focused");
    QTest::newRow("grid") << 0 << "Grid1";
    QTest::newRow("row height bar") << 1 << "VScroll1";
    QTest::newRow("column width bar") << 2 << "HScroll1";
    QTest::newRow("cell text") << 3 << "Text1";
}

// As drawn: a frame in the highlight colour just outside the grid or the
// bar that has the focus, and around no other of the three.
void tst_TableMakerDialog::gridAndBarsShowTheFocus()
{
    QFETCH(int, tabs);
    QFETCH(QString, focused);
    TableMakerDialog dialog(*m_context, m_editor.get());
    dialog.show();
    // With no Tabs the list is empty and the focus stays on the grid, the first row's case.
    PressKeys(Child(&dialog, "Grid1"), QStringList(tabs, QStringLiteral("Tab")));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    const QImage drawn = dialog.grab().toImage();
    const QColor highlight = dialog.palette().color(QPalette::Highlight);
    for (const char *name : {"Grid1", "VScroll1", "HScroll1"}) {
        // One pixel wider on each side. For a control at (10, 10) of 20 by 20 pixels the two
        // corners checked are (9, 9) and (30, 30). This works while the three are direct children
        // of the dialog and the picture has one pixel per unit.
        const QRect around = Child(&dialog, name)->geometry().adjusted(-1, -1, 1, 1);
        const bool marked = drawn.pixelColor(around.topLeft()) == highlight &&
                            drawn.pixelColor(around.bottomRight()) == highlight;
        // Tests both ways: the focused control must have its frame and the other two must not.
        // With the focus in the cell text no frame may show.
        QVERIFY2(marked == (focused == QLatin1String(name)), name);
    }
}

// The menu item, in the whole program: the table goes into the active
// document as one undo step, marks it modified, and the keyboard is back
// in its editor.
void tst_TableMakerDialog::menuItemWritesTableIntoDocument()
{
    // Declared before the program, so the folder is removed after the program that keeps its
    // settings there is gone.
    QTemporaryDir dir;
    TestProgram program(dir.filePath(QStringLiteral("store.ini")));
    program.StartUpIn(dir.path());
    DocumentWindow *window = program.Window.ActiveDocumentWindow();
    ScintillaEditor *editor = window->RichTextBox1;
    const QString page = editor->Text();
    // Cleared so that the check further down sees the change made by the table and not one from
    // starting up.
    program.State.Documents.Record(window->Slot()).Modified = false;
    ModalWatch<TablePropertiesDialog> properties([&](TablePropertiesDialog *dialog) {
        Apply(dialog, program.Os, {"set", "Text1", "1"});
        Apply(dialog, program.Os, {"set", "Text2", "1"});
        Apply(dialog, program.Os, {"click", "Command1"});
    });
    ModalWatch<TableMakerDialog> maker([&](TableMakerDialog *dialog) {
        Apply(dialog, program.Os, {"type", "Text1", "x"});
        Apply(dialog, program.Os, {"click", "Command1"});
    });
    // With the caret at the start, the table is expected in front of the unchanged page.
    editor->SetSelStart(0);
    window->MenuItem(QStringLiteral("mnuTableMaker"))->trigger();
    QVERIFY(maker.WasShown());
    const QString table = Table(QStringLiteral("<TABLE>"), {{"<TD>x</TD>"}});
    QCOMPARE(editor->Text(), table + page);
    QVERIFY(program.State.Documents.Record(window->Slot()).Modified);
    // The focus may come back a little later through the event loop, so the check is repeated for
    // a while.
    QTRY_VERIFY(editor->hasFocus());
    editor->Undo();
    QCOMPARE(editor->Text(), page);
}

QTEST_MAIN(tst_TableMakerDialog)
#include "tst_tablemakerdialog.moc"
