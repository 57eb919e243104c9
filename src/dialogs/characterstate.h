#pragma once

#include <QString>

// What the Special Characters dialog leaves behind: the character
// reference picked last, empty until the first pick. It outlives the
// dialog and is never reset when the dialog opens.
struct CharacterState {
    QString ChosenSpecialCharacter;
};
