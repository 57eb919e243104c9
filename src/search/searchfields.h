#pragma once

#include <QString>

// The fields of the Find dialog, as typed.
struct FindFields {
    QString SearchText;
    bool MatchCase = false;
    // As SearchState::SearchDirection: 1 down, 0 up.
    int Direction = 1;
};

// The fields of the Replace dialog, as typed.
struct ReplaceFields {
    QString SearchText;
    QString Replacement;
    bool MatchCase = false;
    int Direction = 1;
};
