#pragma once

#include <QString>

// What the number typed into Go to Line asks for: a line of the page, or
// the message that tells the user why it names none.
struct LineRequest {
    int Line = 0; // 1 to the page's line count; 0 with a message
    QString Message;
};

// Reads the typed number, blanks around it allowed, against a page of
// `lineCount` lines.
LineRequest ReadLineNumber(const QString &typed, int lineCount);
