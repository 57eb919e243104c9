/*
 * Shows a grid with one row per toolbox button, holding its caption and the text it inserts. The
 * constructor fills two parallel arrays of boxes, and Fields and SetFields walk them by the same
 * index, so a row number means the same button in the arrays and in the values.
 */
#include "ui/dialogs/toolboxpage.h"

#include "ui/kit/formkit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The rows are labelled by the numbers their buttons are stored under.
constexpr int FirstButtonNumber = 4;

QLineEdit *MakeRowBox(const char *family, int row, QWidget *parent)
{
    // Numbers the boxes in the form family(index): "Text10" and row 2 give "Text10(2)". The byte
    // array is a named local so that constData stays valid during the call.
    const QByteArray name = QByteArray(family) + '(' + QByteArray::number(row) + ')';
    return MakeTextBox(name.constData(), parent);
}
} // namespace

ToolboxPage::ToolboxPage(QWidget *parent) : OptionsPage(parent)
{
    Explanation = MakeLabel(
        "Label12",
        QStringLiteral("Type in the respective Button text and Insertted text in the appropriate "
                       "boxes below to change buttons on the user-defined toolbox."),
        this);
    Explanation->setWordWrap(true);

    auto *grid = new QGridLayout;
    grid->addWidget(MakeLabel("Label13", QStringLiteral("Text on Button"), this), 0, 1);
    grid->addWidget(MakeLabel("Label14", QStringLiteral("Inserted Text"), this), 0, 2);
    for (int row = 0; row < int(CaptionBoxes.size()); ++row) {
        CaptionBoxes[row] = MakeRowBox("Text10", row, this);
        InsertedTextBoxes[row] = MakeRowBox("Text11", row, this);
        InsertedTextBoxes[row]->setMinimumWidth(260);
        // Rows count from 0 but labels from 4, so the five rows read Button 4 to Button 8.
        const int number = row + FirstButtonNumber;
        // One is added to the row because grid row 0 holds the column headings.
        grid->addWidget(MakeCaption(QStringLiteral("Button %1").arg(number), CaptionBoxes[row]),
                        row + 1, 0);
        // The row's caption and the column headings together name each box.
        AccessiblyNamed(CaptionBoxes[row], QStringLiteral("Text on button %1").arg(number));
        AccessiblyNamed(InsertedTextBoxes[row],
                        QStringLiteral("Inserted text of button %1").arg(number));
        grid->addWidget(CaptionBoxes[row], row + 1, 1);
        grid->addWidget(InsertedTextBoxes[row], row + 1, 2);
    }

    m_buttons = MakePageButtons({"Command11", "Command12", "SSCommand2"});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Explanation);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(MakeButtonRow(m_buttons));
}

ToolboxPageFields ToolboxPage::Fields() const
{
    ToolboxPageFields fields;
    // Relies on the values having no more entries than the box arrays, as the index is not
    // checked.
    for (int row = 0; row < int(fields.size()); ++row)
        fields[row] = {CaptionBoxes[row]->text(), InsertedTextBoxes[row]->text()};
    return fields;
}

void ToolboxPage::SetFields(const ToolboxPageFields &fields)
{
    for (int row = 0; row < int(fields.size()); ++row) {
        // Replaces whatever was typed in both boxes of the row.
        CaptionBoxes[row]->setText(fields[row].Caption);
        InsertedTextBoxes[row]->setText(fields[row].InsertedText);
    }
}
