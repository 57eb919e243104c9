#pragma once

#include "ui/builders/colourfield.h"
#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

#include <array>

class Editor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct AppContext;
struct TablePropertiesFields;

// "Table Properties": the size of the table and the attributes of the
// table as a whole. "Co&ntinue..." takes them and closes it, so that the
// Table Maker can open.
class TablePropertiesDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit TablePropertiesDialog(AppContext &context, QWidget *parent = nullptr);

    TablePropertiesFields Fields() const;
    void SetFields(const TablePropertiesFields &fields);

private:
    QLayout *BuildCountFields();
    QGroupBox *BuildCaptionFrame();
    QLayout *BuildBorderFields();
    QGroupBox *BuildColoursFrame();
    QLayout *BuildSizeFields();
    QLayout *BuildButtons();
    std::array<const ColourField *, 4> ColourFields() const;

    void ShowCaptionOptions();
    void ShowBorderFields();
    void Continue();

    AppContext &m_context;
    DialogButtons m_buttons;

    QLineEdit *RowsBox;
    QLineEdit *ColumnsBox;
    QGroupBox *CaptionFrame;
    QLineEdit *CaptionBox;
    QRadioButton *AlignTopOption;
    QRadioButton *AlignBottomOption;
    QCheckBox *BorderCheck;
    QLabel *BorderSizeCaption;
    QLineEdit *BorderSizeBox;
    QLineEdit *CellSpacingBox;
    QLineEdit *CellPaddingBox;
    QGroupBox *ColoursFrame;
    ColourField BackgroundColour;
    ColourField BorderColour;
    ColourField BorderColourLight;
    ColourField BorderColourDark;
    QComboBox *WidthBox;
    QComboBox *HeightBox;
};

// The "&Table Maker..." command: "Table Properties", then, after
// "Co&ntinue...", the Table Maker, whose "&Done" writes the table into
// the editor at its selection.
void ShowTableProperties(AppContext &context, Editor *activeEditor, QWidget *parent);
