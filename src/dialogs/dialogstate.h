#pragma once

#include <QString>

// The results of the shared dialog helpers (choose a colour, turn colour
// digits into components).
struct DialogState {
    QString ChosenColorHex;
    // The chosen colour as a colour number (red in the low byte), or -1 for none.
    long ChosenColorValue = -1;
    bool ColorDialogCancelled = false;
    QString HexRed;
    QString HexGreen;
    QString HexBlue;
};
