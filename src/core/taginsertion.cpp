/*
 * Puts tags or plain text in place of the editor's selection. The tag routines first store text,
 * encoding, caret and history in the shared TagState, so each new snapshot overwrites the one
 * before.
 */
#include "core/taginsertion.h"

#include "core/editor.h"
#include "core/tagstate.h"

void SaveUndoSnapshot(TagState &tags, const Editor *editor)
{
    if (!editor)
        return;
    editor->CopyBytesInto(tags.UndoBytes);
    tags.UndoEncoding = editor->Encoding().Kind;
    tags.UndoCaret = editor->SelStart();
    tags.UndoDocumentId = editor->DocumentId();
    tags.UndoHistoryId = editor->UndoHistoryId();
}

void WrapSelection(TagState &tags, Editor *editor)
{
    if (!editor)
        return;
    SaveUndoSnapshot(tags, editor);
    const QString selection = editor->SelText();
    if (selection.isEmpty()) {
        editor->SetSelText(tags.OpenTag + tags.CloseTag);
        editor->SetFocus();
        // The caret stands after the inserted text, so it steps back over the closing tag:
        // "<B></B>" put in at 10 leaves it at 17, and 17 - 4 = 13.
        editor->SetSelStart(editor->SelStart() - tags.CloseTag.size());
        return;
    }
    const int length = selection.size();
    editor->SetSelText(tags.OpenTag + selection + tags.CloseTag);
    // With "word" selected at 10 the caret ends at 21, and 21 - (4 + 4) = 13 is where "word" now
    // starts.
    editor->SetSelStart(editor->SelStart() - (length + tags.CloseTag.size()));
    editor->SetSelLength(length);
    editor->SetFocus();
}

void InsertOpenTag(TagState &tags, Editor *editor)
{
    if (!editor)
        return;
    SaveUndoSnapshot(tags, editor);
    editor->SetSelText(tags.OpenTag);
    editor->SetFocus();
}

void InsertText(Editor *editor, const QString &text)
{
    if (!editor)
        return;
    editor->SetSelText(text);
    editor->SetFocus();
}
