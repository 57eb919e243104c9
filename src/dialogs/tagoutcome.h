#pragma once

#include <QString>

class Editor;
class Platform;
struct TagState;

// What the OK of a tag dialog comes to: either the HTML to insert, or a
// message to show with the field that gets the focus after it (by its
// control name; empty leaves the focus where it is).
struct TagOutcome {
    QString Html;
    QString Message;
    QString FocusField;

    bool Refused() const { return !Message.isEmpty(); }
};

inline TagOutcome Inserting(const QString &html)
{
    return {html, {}, {}};
}

inline TagOutcome Refusing(const QString &message, const QString &focusField = QString())
{
    return {{}, message, focusField};
}

// The OK action of a tag dialog: takes the undo snapshot, then shows the
// outcome's message or puts its HTML in place of the selection, leaving the
// caret after it. True when the HTML went in and the dialog may close.
bool InsertTagOutcome(TagState &tags, Platform &platform, Editor *editor,
                      const TagOutcome &outcome);
