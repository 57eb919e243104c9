#pragma once

#include <QString>

// The state that Find, Replace, Global Replace and the tag lookups share.
struct SearchState {
    QString SearchText;
    // Offered again when Find or Replace opens with nothing selected.
    QString LastSearchText;
    int MatchCase = 0;       // 1: match case
    int SearchDirection = 1; // 1: down, anything else: up
    bool FirstSearch = false;
    // The caret right after the last search step, found or not; -1 when a
    // replacement moved on since, so the next step starts at the caret.
    int LastFoundPosition = -1;
    int SearchDone = 0;
    int ReplaceCount = 0;
    QString ReplaceSummary;
};
