#pragma once

#include <QString>

class Platform;
struct DialogState;

// The services that the tag dialogs share: choosing a colour and turning
// colour digits into components.

// The three decimal components of a colour, as text ("255", "0").
struct RgbTexts {
    QString Red;
    QString Green;
    QString Blue;
};

// A colour number (red in the low byte, blue in the third) as six upper-case
// hexadecimal digits RRGGBB, leading zeros included.
QString ColorNumberToHex(long colour);

// Shows the colour chooser, starting at ChosenColorValue. OK sets
// ChosenColorValue and ChosenColorHex; a cancel only sets
// ColorDialogCancelled.
void ChooseColor(DialogState &dialogs, Platform &platform);

// The colour chooser of a colour field, starting afresh: true when a colour
// was chosen (ChosenColorHex and ChosenColorValue hold it), false when the
// chooser was cancelled.
bool ChooseFreshColor(DialogState &dialogs, Platform &platform);

// The components of the first six characters read as RRGGBB; any character
// that is not a hexadecimal digit, and a missing one, counts as 0. An empty
// text gives the dialogs' grey, 192 for each component.
RgbTexts HexToRgbValues(const QString &digits);

// HexToRgbValues into HexRed, HexGreen and HexBlue.
void HexToRgb(DialogState &dialogs, const QString &digits);
