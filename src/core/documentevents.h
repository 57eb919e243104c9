#pragma once

#include "core/textencoding.h"
#include "core/textlines.h"

#include <QString>

class Editor;
class Platform;
class StatusPanels;
struct DocumentRecord;

// Above this many bytes the editor warns at every mouse release.
constexpr int EditSizeLimit = 31990;

inline const QString EditSizeLimitMessage =
    QStringLiteral("Tessaly cannot edit files larger than 32K.");

// "Pos:" and the caret position with its leading blank.
QString CaretPanelText(int position);
// The document length with its leading blank, then " bytes".
QString DocumentSizePanelText(int length);
// The caret's line and column, then the encoding's name ("Ln 12, Col 5
// UTF-8", three blanks between).
QString EncodingPanelText(const LinePlace &caret, const DocumentEncoding &encoding);

// What the editor's events do to the status bar and the document record.
// The document window calls these for its own editor.
// The caret panel, and the caret's line and column in the encoding panel.
void ShowCaretPosition(const Editor &editor, StatusPanels &panels);
void ShowDocumentSize(const Editor &editor, StatusPanels &panels);
// The caret's line and column and the document's encoding in the encoding
// panel (`EncodingPanelText`).
void ShowDocumentEncoding(const Editor &editor, StatusPanels &panels);
// Any change of the text, whoever makes it (typing, a command, Undo): the
// document counts as modified, and the caret and size panels follow. The
// new, open and save routines clear the flag after they have set the text.
void HandleEditorTextChanged(DocumentRecord &record, const Editor &editor, StatusPanels &panels);
// With no document open, the caret, size and encoding panels describe
// nothing.
void ClearDocumentPanels(StatusPanels &panels);
void HandleEditorMouseDown(StatusPanels &panels, Platform &platform);
void HandleEditorMouseUp(DocumentRecord &record, const Editor &editor, StatusPanels &panels,
                         Platform &platform);
