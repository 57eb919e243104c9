/*
 * Puts form pieces into the document: a builder returns HTML or messages, the messages go to the
 * platform, and a piece that was built replaces the editor's selection. The editor is checked
 * before anything is built, so without one no message appears either.
 */
#include "builders/formmaker.h"

#include "builders/formelement.h"
#include "builders/formstart.h"
#include "core/editor.h"
#include "core/platform.h"

bool InsertFormStart(Platform &platform, Editor *editor, const QString &method,
                     const QString &action)
{
    if (!editor)
        return false;
    const FormStartHtml start = BuildFormStart(method, action);
    // Both messages can appear, one after the other, because method and action are checked
    // separately.
    for (const QString &message : start.Messages)
        platform.ShowMessage(message);
    if (start.Html.isEmpty())
        return false;
    editor->SetSelText(start.Html);
    return true;
}

bool InsertFormElement(Platform &platform, Editor *editor, const QString &type,
                       const FormElementFields &fields)
{
    if (!editor)
        return false;
    const FormElementHtml element = BuildFormElementHtml(type, fields);
    if (!element.Message.isEmpty())
        platform.ShowMessage(element.Message);
    // An unknown type arrives here with both texts empty and so returns false silently.
    if (element.Html.isEmpty())
        return false;
    editor->SetSelText(element.Html);
    return true;
}

bool InsertFormOption(Platform &platform, Editor *editor, const FormElementFields &fields)
{
    if (!editor)
        return false;
    if (fields.MaxLength.isEmpty()) {
        platform.ShowMessage(MissingAttributeMessage);
        return false;
    }
    editor->SetSelText(BuildOptionHtml(fields.MaxLength, fields.Source, fields.Checked));
    return true;
}

void InsertFormPiece(Editor *editor, const QString &piece)
{
    if (editor)
        editor->SetSelText(piece);
}
