/*
 * Lets the user fill in a table on a grid and writes it as HTML over the editor's selection. Typed
 * texts go from the cell text box into m_cellTexts and are mirrored in the grid, while property
 * edits go straight into the program's shared table state, for the cells that CellsToWrite picks.
 * Moving the selection runs the other way: ShowSelectedCell loads the stored values into the
 * controls with their signals blocked, so that showing never stores. Cell positions count from 1
 * in the stored data and from 0 in the grid widget.
 */
#include "ui/builders/tablemakerdialog.h"

#include "builders/tablecellimage.h"
#include "builders/tablehtml.h"
#include "builders/tableproperties.h"
#include "core/editor.h"
#include "core/platform.h"
#include "core/taginsertion.h"
#include "core/undostep.h"
#include "gui/twips.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/kit/colourswatch.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/focusmark.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {
// A twip is 1/1440 inch, so at 96 dots per inch 600 twips come to 40 pixels.
constexpr int DataRowTwips = 600;
constexpr int DataColumnTwips = 2500;
const QStringList HorizontalAlignments{QStringLiteral("Left"), QStringLiteral("Right"),
                                       QStringLiteral("Center")};
const QStringList VerticalAlignments{QStringLiteral("Top"), QStringLiteral("Bottom"),
                                     QStringLiteral("Middle")};
// Takes the place of VerticalAlignments after a double click on the dialog's background.
const QStringList VerticalAlignmentsReordered{QStringLiteral("Top"), QStringLiteral("Middle"),
                                              QStringLiteral("Bottom")};

// Puts new entries into the list and keeps the text it shows.
void RefillList(QComboBox *box, const QStringList &entries)
{
    // The text has to be saved first: clear empties it, and addItems on an empty box selects the
    // first entry. With "Center" showing, the box passes through an empty text and "Left" before
    // "Center" is put back. Index -1 drops that selection, so no entry counts as chosen.
    const QString shown = box->currentText();
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

QStringList SortedFontNames()
{
    QStringList names = QFontDatabase::families();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// The font sizes of the list: 1 to 7.
QStringList FontSizeItems()
{
    QStringList sizes;
    for (int size = 1; size <= 7; ++size)
        sizes << QString::number(size);
    return sizes;
}

// Qt has separate codes for the main key and the one on the number pad.
bool IsEnterKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Tab and Shift+Tab only move the focus on, and a modifier pressed alone
// waits for the key it goes with: neither is typing.
bool IsTypingKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return false;
    default: return true;
    }
}

// The character a key press types, or nothing for a command key.
QString TypedCharacter(const QKeyEvent *key)
{
    // Shift is not among the tested modifiers, so capitals count as typed characters.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Keys such as Backspace or Escape can carry a control character as their text, hence the test
    // for a printable one.
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint() ? text : QString();
}
} // namespace

// Connecting, reading, filling and silencing the property controls all loop over this table and
// ListControls. A text box missing here would neither store its value nor show the selected
// cell's. The header check box has its own line in each of those places.
std::array<std::pair<CellValue, QLineEdit *>, 7> TableMakerDialog::TextControls() const
{
    return {{{CellValue::ColumnSpan, ColumnSpanBox},
             {CellValue::RowSpan, RowSpanBox},
             {CellValue::BackgroundColor, BackgroundColour.Box},
             {CellValue::BorderColor, BorderColour.Box},
             {CellValue::BorderColorLight, BorderColourLight.Box},
             {CellValue::BorderColorDark, BorderColourDark.Box},
             {CellValue::FontColor, FontColour.Box}}};
}

std::array<std::pair<CellValue, QComboBox *>, 4> TableMakerDialog::ListControls() const
{
    return {{{CellValue::HorizontalAlign, HorizontalAlignBox},
             {CellValue::VerticalAlign, VerticalAlignBox},
             {CellValue::FontName, FontNameBox},
             {CellValue::FontSize, FontSizeBox}}};
}

// The pointers lead to the dialog's own members, so they hold for as long as the dialog does.
std::array<const ColourField *, 5> TableMakerDialog::ColourFields() const
{
    return {&BackgroundColour, &BorderColour, &BorderColourLight, &BorderColourDark, &FontColour};
}

// m_table refers to the program's state and is no copy, so property edits and size changes take
// effect there at once, before Done. The cell texts and the editor's text are different: the texts
// live in this dialog and the editor is untouched until Done.
TableMakerDialog::TableMakerDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor),
      m_table(context.State.Table)
{
    setObjectName(QStringLiteral("HTMLTable"));
    setWindowTitle(QStringLiteral("Table Maker"));

    // The Build methods create the controls, so they must all run before the connections below use
    // the pointers.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(BuildGrid());
    layout->addLayout(BuildCellText());
    layout->addLayout(BuildCellProperties());
    layout->addLayout(BuildSizeAndButtons());

    // Border colours can be edited only if the table was given a border in its attributes.
    const bool border = !m_table.Attributes.Border.isEmpty();
    BorderColour.SetEnabled(border);
    BorderColourLight.SetEnabled(border);
    BorderColourDark.SetEnabled(border);

    ConnectPropertyControls();
    // Both signals are needed. HandleCellTextKey can narrow a block to the current cell without
    // moving that cell, which only the selection signal reports. When the current cell does move,
    // the selection may change first, and the signal for the current cell then shows the right
    // values.
    connect(Grid, &QTableWidget::currentCellChanged, this, &TableMakerDialog::ShowSelectedCell);
    connect(Grid, &QTableWidget::itemSelectionChanged, this, &TableMakerDialog::ShowSelectedCell);
    connect(Grid, &QTableWidget::cellClicked, this, &TableMakerDialog::FocusCellText);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TableMakerDialog::FocusCellText);
    connect(CellTextBox, &QLineEdit::textChanged, this, &TableMakerDialog::StoreTypedCellText);
    // The bar sets one height for all rows, converted from twips to pixels at each move.
    connect(RowHeightBar, &QScrollBar::valueChanged, this, [this](int twips) {
        for (int row = 0; row < Grid->rowCount(); ++row)
            Grid->setRowHeight(row, TwipsToPixelsY(twips));
    });
    connect(ColumnWidthBar, &QScrollBar::valueChanged, this, [this](int twips) {
        for (int column = 0; column < Grid->columnCount(); ++column)
            Grid->setColumnWidth(column, TwipsToPixelsX(twips));
    });
    connect(ResizeRowsBox, &QLineEdit::textChanged, this, &TableMakerDialog::ResizeRows);
    connect(ResizeColumnsBox, &QLineEdit::textChanged, this, &TableMakerDialog::ResizeColumns);
    connect(InsertImageButton, &QPushButton::clicked, this, &TableMakerDialog::InsertImage);
    connect(m_buttons.Ok, &QPushButton::clicked, this, &TableMakerDialog::Done);
    // The filters see key presses before the grid and the text box do, so typing and Enter can be
    // redirected.
    Grid->installEventFilter(this);
    CellTextBox->installEventFilter(this);

    // The connections are already in place here, so selecting the first cell fills the controls;
    // the direct call after it makes sure of that even if no signal came.
    Grid->setCurrentCell(0, 0);
    ShowSelectedCell();
}

// The grid, with the bar that sets the rows' height beside it and the bar
// that sets the columns' width below it; each is marked while it has the focus.
QLayout *TableMakerDialog::BuildGrid()
{
    Grid = AccessiblyNamed(
        Named(new QTableWidget(m_table.TableRows, m_table.TableColumns, this), "Grid1"),
        QStringLiteral("Table cells"));
    // Cells have no editor of their own; a character typed on the grid is passed to the cell text
    // box by HandleGridKey.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps the selection one rectangle, which SelectedCells relies on when it takes just the
    // first range.
    Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control instead of stepping from cell to cell.
    Grid->setTabKeyNavigation(false);
    // Without this the headers' own minimum size would stop the bars early: 100 twips is less than
    // 7 pixels at 96 dots per inch.
    Grid->verticalHeader()->setMinimumSectionSize(1);
    Grid->horizontalHeader()->setMinimumSectionSize(1);
    Grid->setMinimumSize(640, 280);
    for (int row = 0; row < Grid->rowCount(); ++row)
        Grid->setRowHeight(row, TwipsToPixelsY(DataRowTwips));
    for (int column = 0; column < Grid->columnCount(); ++column)
        Grid->setColumnWidth(column, TwipsToPixelsX(DataColumnTwips));

    RowHeightBar = AccessiblyNamed(Named(new QScrollBar(Qt::Vertical, this), "VScroll1"),
                                   QStringLiteral("Row height"));
    RowHeightBar->setRange(100, 1000);
    RowHeightBar->setSingleStep(10);
    RowHeightBar->setPageStep(50);
    // The value is set before the constructor connects the bar, so the rows keep the height given
    // above until the bar is first moved. The column bar works the same way.
    RowHeightBar->setValue(100);
    ColumnWidthBar = AccessiblyNamed(Named(new QScrollBar(Qt::Horizontal, this), "HScroll1"),
                                     QStringLiteral("Column width"));
    ColumnWidthBar->setRange(350, 2500);
    ColumnWidthBar->setSingleStep(50);
    ColumnWidthBar->setPageStep(200);
    ColumnWidthBar->setValue(350);
    // A scroll bar takes no focus by default; with this it can be reached by Tab and moved with
    // the arrow keys.
    for (QScrollBar *bar : {RowHeightBar, ColumnWidthBar})
        bar->setFocusPolicy(Qt::StrongFocus);
    // Neither the grid nor a scroll bar shows the focus by itself.
    for (QWidget *control : std::initializer_list<QWidget *>{Grid, RowHeightBar, ColumnWidthBar})
        new FocusMark(control);

    auto *layout = new QGridLayout;
    layout->addWidget(Grid, 0, 0);
    layout->addWidget(RowHeightBar, 0, 1);
    layout->addWidget(ColumnWidthBar, 1, 0);
    return layout;
}

QLayout *TableMakerDialog::BuildCellText()
{
    CellTextBox = MakeTextBox("Text1", this);
    InsertImageButton = MakeButton("Command3", QStringLiteral("&Insert Image..."), this);
    auto *layout = new QHBoxLayout;
    layout->addWidget(MakeCaption(QStringLiteral("Cell Text:"), CellTextBox));
    layout->addWidget(CellTextBox, 1);
    layout->addWidget(InsertImageButton);
    return layout;
}

QLayout *TableMakerDialog::BuildCellProperties()
{
    auto *heading = MakeLabel("Label1", QStringLiteral("Cell Properties"), this);
    ColumnSpanBox = MakeTextBox("Text2", this);
    RowSpanBox = MakeTextBox("Text3", this);
    // The alignment boxes are editable, so a cell's value may be a text that is not in the list.
    HorizontalAlignBox = MakeComboBox("Combo1", this, ComboKind::Editable, HorizontalAlignments);
    VerticalAlignBox = MakeComboBox("Combo2", this, ComboKind::Editable, VerticalAlignments);
    HeaderCheck = MakeCheckBox("Check1", QStringLiteral("Table Header"), this);
    auto *values = new QFormLayout;
    values->addRow(heading);
    values->addRow(MakeCaption(QStringLiteral("Column Span:"), ColumnSpanBox), ColumnSpanBox);
    values->addRow(MakeCaption(QStringLiteral("Row Span:"), RowSpanBox), RowSpanBox);
    values->addRow(MakeCaption(QStringLiteral("Horizontal Align:"), HorizontalAlignBox),
                   HorizontalAlignBox);
    values->addRow(MakeCaption(QStringLiteral("Vertical Align:"), VerticalAlignBox),
                   VerticalAlignBox);
    values->addRow(HeaderCheck);

    auto *layout = new QHBoxLayout;
    layout->addLayout(values);
    layout->addWidget(BuildCellColoursFrame(), 0, Qt::AlignTop);
    layout->addWidget(BuildFontFrame(), 0, Qt::AlignTop);
    return layout;
}

QGroupBox *TableMakerDialog::BuildCellColoursFrame()
{
    CellColoursFrame = MakeFrame("Frame1", QStringLiteral("Cell Colors"), this);
    auto *grid = new QGridLayout(CellColoursFrame);
    // The four fields are assigned by position and have the same type, so a swapped pair would
    // compile and exchange two colours. The assignment must also come before ConnectColourField,
    // which uses the box and swatch held in these members.
    std::tie(BackgroundColour, BorderColour, BorderColourLight, BorderColourDark) =
        MakeTableColourFields({"Text4", "Text5", "Text6", "Text7"}, CellColoursFrame, grid);
    return CellColoursFrame;
}

QGroupBox *TableMakerDialog::BuildFontFrame()
{
    FontFrame = MakeFrame("Frame2", QStringLiteral("Font"), this);
    FontNameBox = MakeComboBox("Combo3", FontFrame, ComboKind::Editable, SortedFontNames());
    FontSizeBox = MakeComboBox("Combo4", FontFrame, ComboKind::Editable, FontSizeItems());
    auto *grid = new QGridLayout(FontFrame);
    grid->addWidget(MakeCaption(QStringLiteral("Name:"), FontNameBox), 0, 0);
    grid->addWidget(FontNameBox, 0, 1, 1, 2);
    grid->addWidget(MakeCaption(QStringLiteral("Size:"), FontSizeBox), 1, 0);
    grid->addWidget(FontSizeBox, 1, 1, 1, 2);
    FontColour = MakeColourField("Text8", "Picture5", QStringLiteral("Color:"), FontFrame, grid, 2);
    return FontFrame;
}

QLayout *TableMakerDialog::BuildSizeAndButtons()
{
    ResizeRowsBox = MakeTextBox("Text9", this);
    ResizeColumnsBox = MakeTextBox("Text10", this);
    // The width follows the font: five digits and 12 pixels more.
    for (QLineEdit *box : {ResizeRowsBox, ResizeColumnsBox})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    m_buttons =
        MakeDialogButtons(this, {"Command1", "Command2", "SSCommand1", QStringLiteral("&Done")});
    auto *layout = new QHBoxLayout;
    layout->addWidget(MakeLabel("Label3", QStringLiteral("Change size of Table:"), this));
    layout->addWidget(MakeCaption(QStringLiteral("Rows:"), ResizeRowsBox));
    layout->addWidget(ResizeRowsBox);
    layout->addWidget(MakeCaption(QStringLiteral("Columns:"), ResizeColumnsBox));
    layout->addWidget(ResizeColumnsBox);
    layout->addStretch();
    layout->addWidget(m_buttons.Ok);
    layout->addWidget(m_buttons.Cancel);
    layout->addWidget(m_buttons.Help);
    return layout;
}

void TableMakerDialog::ConnectPropertyControls()
{
    // The capture copies value, so the lambda keeps its own after the loop has moved on; before
    // C++20 a structured binding could not be captured by its plain name.
    for (const auto &[value, box] : TextControls())
        connect(box, &QLineEdit::textChanged, this, [this, value = value](const QString &text) {
            StoreProperty(value, text, CellEdit::Typed);
        });
    for (const auto &[value, box] : ListControls()) {
        // Typing raises only this signal. Picking an entry that changes the text raises this one
        // and then textActivated, so the value is stored first as Typed and then as Chosen, and
        // CellsToWrite can treat the two differently.
        connect(box, &QComboBox::editTextChanged, this, [this, value = value](const QString &text) {
            StoreProperty(value, text, CellEdit::Typed);
        });
        connect(box, &QComboBox::textActivated, this, [this, value = value](const QString &text) {
            StoreProperty(value, text, CellEdit::Chosen);
        });
    }
    // The flag is kept as the text "1" or "0", the same form that Fields returns and SetFields
    // compares with. The toggled signal also comes when the program changes the box, so the double
    // click on the background stores the cleared flag too.
    connect(HeaderCheck, &QCheckBox::toggled, this, [this](bool checked) {
        StoreProperty(CellValue::Header, checked ? QStringLiteral("1") : QStringLiteral("0"),
                      CellEdit::Chosen);
    });
    ConnectColourField(BackgroundColour);
    ConnectColourField(BorderColour);
    ConnectColourField(BorderColourLight);
    ConnectColourField(BorderColourDark);
    ConnectColourField(FontColour);
}

// The swatch follows its box while one cell is selected; with several, the
// controls show what they showed before, swatches included.
void TableMakerDialog::ConnectColourField(const ColourField &field)
{
    // The lambda holds a reference to field, so the argument has to be a member of the dialog and
    // not a temporary.
    connect(field.Box, &QLineEdit::textChanged, this, [this, &field] {
        if (SelectedCells().IsSingleCell())
            ShowBoxColour(m_context.State.Dialogs, field);
    });
    connect(field.Swatch, &ColourSwatch::clicked, this,
            [this, &field] { ChooseFieldColour(m_context.State.Dialogs, m_context.Os, field); });
}

CellFields TableMakerDialog::Fields() const
{
    // Each text goes into the slot numbered by its CellValue, so the order of the control tables
    // does not matter.
    CellFields fields;
    for (const auto &[value, box] : TextControls())
        fields[std::size_t(value)] = box->text();
    for (const auto &[value, box] : ListControls())
        fields[std::size_t(value)] = box->currentText();
    fields[std::size_t(CellValue::Header)] =
        HeaderCheck->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return fields;
}

void TableMakerDialog::SetFields(const CellFields &fields)
{
    // The blockers need a name to live until the method ends. Without them each setText would
    // write the shown cell's value back through StoreProperty.
    const std::vector<QSignalBlocker> quiet = QuietPropertyControls();
    for (const auto &[value, box] : TextControls())
        box->setText(fields[std::size_t(value)]);
    for (const auto &[value, box] : ListControls())
        box->setEditText(fields[std::size_t(value)]);
    HeaderCheck->setChecked(fields[std::size_t(CellValue::Header)] == QLatin1String("1"));
    // The swatches normally follow the boxes' textChanged signal, which is blocked here, so they
    // are brought up to date by hand.
    for (const ColourField *field : ColourFields())
        ShowBoxColour(m_context.State.Dialogs, *field);
}

std::vector<QSignalBlocker> TableMakerDialog::QuietPropertyControls() const
{
    // A QSignalBlocker can be moved but not copied, so the vector may grow and be returned without
    // unblocking anything. The signals resume when the caller's vector is destroyed.
    std::vector<QSignalBlocker> blockers;
    for (const auto &control : TextControls())
        blockers.emplace_back(control.second);
    for (const auto &control : ListControls())
        blockers.emplace_back(control.second);
    blockers.emplace_back(HeaderCheck);
    return blockers;
}

// Turns the grid's position into one that counts from 1, as a rectangle of a single cell. Without
// a current cell Qt reports -1, which becomes 0 and then 1, so the result is the first cell and
// never an index below 1.
CellRect TableMakerDialog::CurrentCell() const
{
    const int row = qMax(Grid->currentRow(), 0) + 1;
    const int column = qMax(Grid->currentColumn(), 0) + 1;
    return {row, column, row, column};
}

// Gives the selected block counted from 1, or the current cell if nothing is selected. Grid rows 0
// to 1 in column 2 give top 1, left 3, bottom 2, right 3.
CellRect TableMakerDialog::SelectedCells() const
{
    const QList<QTableWidgetSelectionRange> ranges = Grid->selectedRanges();
    if (ranges.isEmpty())
        return CurrentCell();
    const QTableWidgetSelectionRange &range = ranges.first();
    return {range.topRow() + 1, range.leftColumn() + 1, range.bottomRow() + 1,
            range.rightColumn() + 1};
}

// Writes straight into the shared table state. CellsToWrite decides between the selection and the
// current cell from the kind of value and whether it was typed or chosen.
void TableMakerDialog::StoreProperty(CellValue value, const QString &text, CellEdit edit)
{
    WriteCellValue(m_table.CellAttributes, value, text,
                   CellsToWrite(value, edit, SelectedCells(), CurrentCell()));
}

// Row and column count from 1 here. The text is kept twice: m_cellTexts is what Done writes out,
// and the grid item is only its display.
void TableMakerDialog::SetCellText(int row, int column, const QString &text)
{
    m_cellTexts.At(row, column) = text;
    QTableWidgetItem *item = Grid->item(row - 1, column - 1);
    // A grid cell has no item until one is set; setItem hands the new one over to the grid, which
    // deletes it.
    if (!item) {
        item = new QTableWidgetItem;
        Grid->setItem(row - 1, column - 1, item);
    }
    item->setText(text);
}

// The current cell's text in the box; one selected cell's values in the
// property controls.
void TableMakerDialog::ShowSelectedCell()
{
    // Without this test CurrentCell would pass off a missing current cell as the first one.
    if (Grid->currentRow() < 0 || Grid->currentColumn() < 0)
        return;
    const CellRect current = CurrentCell();
    const QString &text = m_cellTexts.At(current.TopRow, current.LeftColumn);
    // Setting an equal text would still throw the caret to the end, for instance when the first
    // key in the text box narrows a block to the current cell. The blocker keeps the shown text
    // from being stored again as if typed.
    if (CellTextBox->text() != text) {
        const QSignalBlocker quiet(CellTextBox);
        CellTextBox->setText(text);
    }
    // By now the text box follows the current cell even for a block; only the property controls
    // keep their former values.
    if (!SelectedCells().IsSingleCell())
        return;
    SetFields(CellFieldsAt(m_table.CellAttributes, current.TopRow, current.LeftColumn));
}

// A text too long for a cell is told, and the cell keeps its first 255
// characters: the box is cut back to them, which stores them.
void TableMakerDialog::StoreTypedCellText(const QString &text)
{
    if (text.size() > MaxCellTextLength) {
        m_context.Os.ShowMessage(CellTextTooLongMessage);
        // The caret is read before setText, which moves it to the end. With 260 characters and the
        // caret at 258 it goes to 255; a caret at 100 stays at 100.
        const int caret = qMin(CellTextBox->cursorPosition(), MaxCellTextLength);
        // This raises textChanged, so the method runs again inside this call with the shortened
        // text and stores it. That is why the outer call returns without storing.
        CellTextBox->setText(text.left(MaxCellTextLength));
        CellTextBox->setCursorPosition(caret);
        return;
    }
    // Even with a block selected, the text goes to the current cell alone.
    const CellRect current = CurrentCell();
    SetCellText(current.TopRow, current.LeftColumn, text);
}

// Returning true swallows a key, and false lets the watched control handle it as usual. Events
// other than key presses go to the base class.
bool TableMakerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == Grid)
            return HandleGridKey(key);
        if (watched == CellTextBox)
            return HandleCellTextKey(key);
    }
    return CentredDialog::eventFilter(watched, event);
}

// Enter moves down a row; a typed character becomes the cell's whole text
// and the typing goes on in the cell text box. Other keys move as usual.
bool TableMakerDialog::HandleGridKey(QKeyEvent *key)
{
    // Enter is swallowed even on the last row, so it does not travel on to the dialog, where it
    // could press a default button.
    if (IsEnterKey(key)) {
        MoveDown();
        return true;
    }
    const QString typed = TypedCharacter(key);
    if (typed.isEmpty())
        return false;
    // setText replaces the old text and stores the new one through StoreTypedCellText. Over a cell
    // holding "old", typing "a" and then "b" leaves "ab", since the focus moves to the box with
    // the caret after the "a".
    CellTextBox->setText(typed);
    FocusCellText();
    return true;
}

// A typing key first narrows the selection to the current cell; Enter
// then moves down a row.
bool TableMakerDialog::HandleCellTextKey(QKeyEvent *key)
{
    if (!IsTypingKey(key))
        return false;
    // Setting the same current cell again drops the rest of the block. This comes before the key
    // takes effect, so the property controls already show this one cell.
    if (!SelectedCells().IsSingleCell())
        Grid->setCurrentCell(Grid->currentRow(), Grid->currentColumn());
    if (!IsEnterKey(key))
        return false;
    MoveDown();
    return true;
}

// Stays in the same column, and does nothing on the last row or without a current cell.
void TableMakerDialog::MoveDown()
{
    const int row = Grid->currentRow();
    if (row >= 0 && row + 1 < Grid->rowCount())
        Grid->setCurrentCell(row + 1, Grid->currentColumn());
}

void TableMakerDialog::FocusCellText()
{
    CellTextBox->setFocus();
    // Moves the caret to the end without marking, so the next key adds to the text instead of
    // replacing it.
    CellTextBox->end(false);
}

// A count in 1..50 sets the rows; the texts of rows that come back show again.
void TableMakerDialog::ResizeRows(const QString &text)
{
    // This runs at each change of the box: typing "12" gives 1 row first and then 12. Text that
    // yields no count leaves the table as it is.
    const std::optional<int> rows = ReadResizeCount(text);
    if (!rows)
        return;
    const int before = Grid->rowCount();
    m_table.TableRows = *rows;
    // Cutting rows off deletes their grid items but not the texts in m_cellTexts.
    Grid->setRowCount(*rows);
    // Refills only the rows that were added; when the grid shrinks, the loop has nothing to do.
    // Going from 1 row to 12 visits rows 2 to 12, which brings back texts cut off while the number
    // was being typed.
    for (int row = before + 1; row <= *rows; ++row)
        for (int column = 1; column <= Grid->columnCount(); ++column)
            if (!m_cellTexts.At(row, column).isEmpty())
                SetCellText(row, column, m_cellTexts.At(row, column));
    // The former current cell may have been cut off, while the first one exists at any size.
    Grid->setCurrentCell(0, 0);
}

void TableMakerDialog::ResizeColumns(const QString &text)
{
    const std::optional<int> columns = ReadResizeCount(text);
    if (!columns)
        return;
    const int before = Grid->columnCount();
    m_table.TableColumns = *columns;
    Grid->setColumnCount(*columns);
    // The same refill for columns: growing from 2 to 4 visits columns 3 and 4 of each row.
    for (int row = 1; row <= Grid->rowCount(); ++row)
        for (int column = before + 1; column <= *columns; ++column)
            if (!m_cellTexts.At(row, column).isEmpty())
                SetCellText(row, column, m_cellTexts.At(row, column));
    Grid->setCurrentCell(0, 0);
}

void TableMakerDialog::InsertImage()
{
    const QString tag =
        BrowseForCellImage(m_context.State.Files, m_context.State.Settings, m_context.Os);
    // With an empty tag there is nothing to insert, and the cell's text stays as it is.
    if (tag.isEmpty())
        return;
    // Goes in at the caret, in place of any marked text. It raises textChanged like typing does,
    // so the tag is stored with the cell and counts towards the length limit.
    CellTextBox->insert(tag);
    CellTextBox->setFocus();
}

void TableMakerDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click that a child control ignores is passed up to the dialog as well, so the
    // position has to be tested.
    if (IsBackground(event->position().toPoint())) {
        // Signals are not blocked here, so each control that changes also stores its empty value
        // through StoreProperty.
        ColumnSpanBox->clear();
        RowSpanBox->clear();
        HeaderCheck->setChecked(false);
        FillAlignmentLists(VerticalAlignmentsReordered);
    }
    CentredDialog::mouseDoubleClickEvent(event);
}

// New lists for both alignment boxes; what they show stays, and nothing
// is stored.
void TableMakerDialog::FillAlignmentLists(const QStringList &vertical)
{
    // While refilling, the boxes pass through other texts, and unblocked signals would write those
    // into the table.
    const QSignalBlocker quietHorizontal(HorizontalAlignBox);
    const QSignalBlocker quietVertical(VerticalAlignBox);
    RefillList(HorizontalAlignBox, HorizontalAlignments);
    RefillList(VerticalAlignBox, vertical);
}

void TableMakerDialog::Done()
{
    if (m_editor) {
        // The snapshot has to be taken before SetSelText changes the editor's text. Without an
        // editor nothing is written and the dialog just closes.
        SaveUndoSnapshot(m_context.State.Tags, m_editor);
        UndoStep step(m_editor);
        // The size is passed separately because m_cellTexts may still hold texts of cells that
        // were cut off.
        m_editor->SetSelText(BuildTableHtml(m_table.Attributes, m_table.TableRows,
                                            m_table.TableColumns, m_cellTexts,
                                            m_table.CellAttributes));
    }
    accept();
}

void ShowTableMaker(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    {
        // The dialog works on the shared table state by reference, so the block ends its life
        // before the cell values are cleared.
        TableMakerDialog dialog(context, activeEditor, parent);
        dialog.exec();
    }
    // Done, Cancel and the close box alike: the cell values belong to the
    // table just made or abandoned, not to the next one.
    context.State.Table.CellAttributes.Clear();
}
