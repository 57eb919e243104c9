#pragma once

#include <QString>

class Editor;
class Platform;
struct FormElementFields;

// The form maker's buttons as they act on the document: each writes its
// piece at once at the caret, replacing the selection, or shows why not.
// Each returns whether it wrote, and does nothing without an editor.

// The form's start tag; the messages of a missing method or action.
bool InsertFormStart(Platform &platform, Editor *editor, const QString &method,
                     const QString &action);

// The element's line; the type's message when a required field is empty.
// Nothing, and no message, for an unknown type.
bool InsertFormElement(Platform &platform, Editor *editor, const QString &type,
                       const FormElementFields &fields);

// One option of a selection list, from the option fields (MaxLength,
// Source, Checked); a message when the option has no text.
bool InsertFormOption(Platform &platform, Editor *editor, const FormElementFields &fields);

// A fixed piece: the end of a selection list or of the form.
void InsertFormPiece(Editor *editor, const QString &piece);
