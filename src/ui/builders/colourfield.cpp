/*
 * Makes the rows of caption, six-digit box and swatch for the table forms, and keeps box and
 * swatch in step. Colour goes two ways: digits in the box are split by HexToRgb and painted on the
 * swatch, while a colour from the chooser is written to both. The helpers hand their results over
 * in the shared DialogState, so they are read straight after each call.
 */
#include "ui/builders/colourfield.h"

#include "dialogs/dialoghelpers.h"
#include "dialogs/dialogstate.h"
#include "ui/kit/colourswatch.h"
#include "ui/kit/formkit.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// A colour number: red in the low byte, blue in the third.
QColor ColourOfNumber(long number)
{
    // For 0x0080FF this gives red 255, green 128 and blue 0; bits above the third byte are
    // dropped.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}
} // namespace

void ColourField::SetEnabled(bool enabled) const
{
    Caption->setEnabled(enabled);
    Box->setEnabled(enabled);
    Swatch->setEnabled(enabled);
}

ColourField MakeColourField(const char *boxName, const char *swatchName, const QString &caption,
                            QWidget *parent, QGridLayout *grid, int row)
{
    ColourField field;
    field.Box = MakeTextBox(boxName, parent);
    field.Box->setMaxLength(6);
    // Wide enough for six of the widest letters, with 12 pixels to spare for the frame and
    // margins.
    field.Box->setFixedWidth(field.Box->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) +
                             12);
    field.Caption = MakeCaption(caption, field.Box);
    field.Swatch = new ColourSwatch(swatchName, QString(), field.Box, parent);
    field.Swatch->setFixedWidth(field.Box->sizeHint().height() * 2);
    grid->addWidget(field.Caption, row, 0);
    grid->addWidget(field.Box, row, 1);
    grid->addWidget(field.Swatch, row, 2);
    return field;
}

TableColourFields MakeTableColourFields(const std::array<const char *, 4> &boxNames, QWidget *frame,
                                        QGridLayout *grid)
{
    // The heading takes row 0 of the swatch column, so the colour rows start at 1.
    grid->addWidget(MakeLabel("Label2", QStringLiteral("Pick"), frame), 0, 2, Qt::AlignHCenter);
    // A braced list is evaluated from left to right, so the fields are created, and visited by
    // Tab, from top to bottom.
    return {
        MakeColourField(boxNames[0], "Picture1", QStringLiteral("Background Color:"), frame, grid,
                        1),
        MakeColourField(boxNames[1], "Picture2", QStringLiteral("Border Color:"), frame, grid, 2),
        MakeColourField(boxNames[2], "Picture3", QStringLiteral("BorderColorLight:"), frame, grid,
                        3),
        MakeColourField(boxNames[3], "Picture4", QStringLiteral("BorderColorDark:"), frame, grid,
                        4)};
}

void ShowBoxColour(DialogState &dialogs, const ColourField &field)
{
    // HexToRgb leaves the three parts in dialogs as text, which toInt reads as decimal; a part
    // that is no number counts as 0.
    HexToRgb(dialogs, field.Box->text());
    field.Swatch->SetColour(
        QColor(dialogs.HexRed.toInt(), dialogs.HexGreen.toInt(), dialogs.HexBlue.toInt()));
}

void ChooseFieldColour(DialogState &dialogs, Platform &platform, const ColourField &field)
{
    if (!ChooseFreshColor(dialogs, platform))
        return;
    field.Box->setText(dialogs.ChosenColorHex);
    field.Box->setFocus();
    field.Swatch->SetColour(ColourOfNumber(dialogs.ChosenColorValue));
}
