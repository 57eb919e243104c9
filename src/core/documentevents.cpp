/*
 * Turns the editor's state into status bar text and keeps the document's Modified flag. The Handle
 * functions take the editor's events and set the panels directly or through the Show functions. No
 * value is kept between calls: each one reads the editor or the clock anew.
 */
#include "core/documentevents.h"

#include "core/clocktext.h"
#include "core/documenttable.h"
#include "core/editor.h"
#include "core/numbertext.h"
#include "core/platform.h"
#include "core/statuspanels.h"

QString CaretPanelText(int position)
{
    // SignedNumberText supplies the blank after the colon: position 12 reads "Pos: 12".
    return QStringLiteral("Pos:") + SignedNumberText(position);
}

QString DocumentSizePanelText(int length)
{
    return SignedNumberText(length) + QStringLiteral(" bytes");
}

QString EncodingPanelText(const LinePlace &caret, const DocumentEncoding &encoding)
{
    return QStringLiteral("Ln %1, Col %2   %3")
        .arg(caret.Line)
        .arg(caret.Column)
        .arg(EncodingName(encoding));
}

void ShowCaretPosition(const Editor &editor, StatusPanels &panels)
{
    panels.SetPanelText(StatusPanel::SSPanel1, CaretPanelText(editor.SelStart()));
    // The encoding panel also holds the line and column, so it would go stale if only the position
    // were rewritten.
    ShowDocumentEncoding(editor, panels);
}

void ShowDocumentSize(const Editor &editor, StatusPanels &panels)
{
    panels.SetPanelText(StatusPanel::Panel3D6, DocumentSizePanelText(editor.ByteLength()));
}

void HandleEditorTextChanged(DocumentRecord &record, const Editor &editor, StatusPanels &panels)
{
    record.Modified = true;
    ShowCaretPosition(editor, panels);
    ShowDocumentSize(editor, panels);
}

void ShowDocumentEncoding(const Editor &editor, StatusPanels &panels)
{
    panels.SetPanelText(StatusPanel::Encoding,
                        EncodingPanelText(editor.CaretPlace(), editor.Encoding()));
}

void ClearDocumentPanels(StatusPanels &panels)
{
    panels.SetPanelText(StatusPanel::Panel3D6, QString());
    panels.SetPanelText(StatusPanel::SSPanel1, QString());
    panels.SetPanelText(StatusPanel::Encoding, QString());
}

void HandleEditorMouseDown(StatusPanels &panels, Platform &platform)
{
    panels.SetPanelText(StatusPanel::Panel3D2, QStringLiteral("Press F1 for Help"));
    // The time is that of the click; nothing here advances it between mouse events.
    panels.SetPanelText(StatusPanel::Panel3D3, ClockText(platform.Now().time()));
}

void HandleEditorMouseUp(DocumentRecord &record, const Editor &editor, StatusPanels &panels,
                         Platform &platform)
{
    record.Modified = true;
    // The panel and the limit check share this one value, so the size shown is the size tested.
    const int length = editor.ByteLength();
    panels.SetPanelText(StatusPanel::Panel3D6, DocumentSizePanelText(length));
    // 31990 bytes still pass, 31991 bring up the message. The early return then leaves the clock
    // panel as it was, while the size panel is already up to date.
    if (length > EditSizeLimit) {
        platform.ShowMessage(EditSizeLimitMessage);
        return;
    }
    panels.SetPanelText(StatusPanel::Panel3D3, ClockText(platform.Now().time()));
}
