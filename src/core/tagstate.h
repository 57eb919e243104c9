#pragma once

#include "core/textencoding.h"

#include <QByteArray>
#include <QString>

// The tag pair and the one undo snapshot shared by every insertion command.
struct TagState {
    QString OpenTag;
    QString CloseTag;
    // The snapshot's text as the document's bytes in its encoding (no
    // byte-order mark): taking it copies the edit control's buffer as it
    // is, and only restoring it turns the bytes into characters.
    QByteArray UndoBytes;
    TextEncoding UndoEncoding = TextEncoding::Latin1;
    QString UndoText() const { return DecodedText(UndoBytes, {UndoEncoding, false}); }
    // Wider than a 16-bit caret, so a snapshot beyond 32,767 never fails.
    int UndoCaret = 0;
    // The editor the snapshot was taken from (0: none yet), and its undo
    // history at that moment.
    quint64 UndoDocumentId = 0;
    quint64 UndoHistoryId = 0;
};
