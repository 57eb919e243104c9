#pragma once

#include <QString>

class Editor;
struct TagState;

// The three ways of putting fixed tags into the active document. Each does
// nothing without an editor.

// Remembers the editor's text and caret as the one undo snapshot.
void SaveUndoSnapshot(TagState &tags, const Editor *editor);

// Puts OpenTag before and CloseTag after the selection and selects the
// same text again inside them; with nothing selected the caret ends
// between the two tags. Takes the undo snapshot first.
void WrapSelection(TagState &tags, Editor *editor);

// Replaces the selection with OpenTag alone, after the undo snapshot.
void InsertOpenTag(TagState &tags, Editor *editor);

// Replaces the selection with the text; no snapshot, the caret ends after it.
void InsertText(Editor *editor, const QString &text);
