#pragma once

#include "builders/tablecells.h"
#include "builders/tablestate.h"
#include "ui/builders/colourfield.h"
#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

#include <QSignalBlocker>

#include <array>
#include <utility>
#include <vector>

class Editor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
struct AppContext;

// "Table Maker": the table as a grid with a header row and column, the
// current cell's text and the property controls of the selected cells.
// "&Done" writes the table at the editor's selection.
class TableMakerDialog : public CentredDialog {
    Q_OBJECT
public:
    TableMakerDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    // What the property controls show.
    CellFields Fields() const;
    // Shows a cell's values without storing them anywhere.
    void SetFields(const CellFields &fields);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // On the dialog's own background: empties the spans and the header flag
    // and lists the vertical alignments in the other order.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLayout *BuildGrid();
    QLayout *BuildCellText();
    QLayout *BuildCellProperties();
    QGroupBox *BuildCellColoursFrame();
    QGroupBox *BuildFontFrame();
    QLayout *BuildSizeAndButtons();
    void ConnectPropertyControls();
    void ConnectColourField(const ColourField &field);
    void FillAlignmentLists(const QStringList &vertical);
    // The property controls that are text boxes, with the value each edits.
    std::array<std::pair<CellValue, QLineEdit *>, 7> TextControls() const;
    // The property controls that are combo boxes.
    std::array<std::pair<CellValue, QComboBox *>, 4> ListControls() const;
    std::array<const ColourField *, 5> ColourFields() const;
    // Showing a cell's values stores nothing: the property controls keep
    // quiet while the returned blockers live.
    std::vector<QSignalBlocker> QuietPropertyControls() const;

    CellRect CurrentCell() const;
    CellRect SelectedCells() const;
    void StoreProperty(CellValue value, const QString &text, CellEdit edit);
    void SetCellText(int row, int column, const QString &text);
    void ShowSelectedCell();
    void StoreTypedCellText(const QString &text);
    bool HandleGridKey(QKeyEvent *key);
    bool HandleCellTextKey(QKeyEvent *key);
    void MoveDown();
    void FocusCellText();
    void ResizeRows(const QString &text);
    void ResizeColumns(const QString &text);
    void InsertImage();
    void Done();

    AppContext &m_context;
    Editor *m_editor;
    TableState &m_table;
    // The cell texts; cells cut off by shrinking the grid keep theirs here
    // and show them again when it grows.
    TableGrid m_cellTexts;
    DialogButtons m_buttons;

    QTableWidget *Grid;
    QScrollBar *RowHeightBar;
    QScrollBar *ColumnWidthBar;
    QLineEdit *CellTextBox;
    QPushButton *InsertImageButton;
    QLineEdit *ColumnSpanBox;
    QLineEdit *RowSpanBox;
    QComboBox *HorizontalAlignBox;
    QComboBox *VerticalAlignBox;
    QCheckBox *HeaderCheck;
    QGroupBox *CellColoursFrame;
    ColourField BackgroundColour;
    ColourField BorderColour;
    ColourField BorderColourLight;
    ColourField BorderColourDark;
    QGroupBox *FontFrame;
    QComboBox *FontNameBox;
    QComboBox *FontSizeBox;
    ColourField FontColour;
    QLineEdit *ResizeRowsBox;
    QLineEdit *ResizeColumnsBox;
};

// Shows the Table Maker for the table size and attributes that "Table
// Properties" set. However it closes, the next table starts with empty cell
// properties.
void ShowTableMaker(AppContext &context, Editor *activeEditor, QWidget *parent);
