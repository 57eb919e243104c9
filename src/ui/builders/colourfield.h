#pragma once

#include <QString>

#include <array>
#include <tuple>

class ColourSwatch;
class Platform;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
struct DialogState;

// One colour field of the table maker's forms: its caption, its box of six
// digits and the swatch that shows the colour and opens the chooser.
struct ColourField {
    QLabel *Caption = nullptr;
    QLineEdit *Box = nullptr;
    ColourSwatch *Swatch = nullptr;

    // The caption, the box and the swatch together.
    void SetEnabled(bool enabled) const;
};

// Makes the field in that order, so Tab goes from the box to its swatch,
// and adds it to a row of the grid: caption, box, swatch.
ColourField MakeColourField(const char *boxName, const char *swatchName, const QString &caption,
                            QWidget *parent, QGridLayout *grid, int row);

// The colour rows both table forms have, under a "Pick" heading over the
// swatches: background, border, and the border's light and dark edges, the
// boxes named in that order and the swatches Picture1 to Picture4.
using TableColourFields = std::tuple<ColourField, ColourField, ColourField, ColourField>;
TableColourFields MakeTableColourFields(const std::array<const char *, 4> &boxNames, QWidget *frame,
                                        QGridLayout *grid);

// The swatch shows the colour of the box's digits; an empty box shows the
// dialogs' grey.
void ShowBoxColour(DialogState &dialogs, const ColourField &field);

// The colour chooser for the field: unless it is cancelled, the box gets the
// six digits and the focus, and the swatch the colour.
void ChooseFieldColour(DialogState &dialogs, Platform &platform, const ColourField &field);
