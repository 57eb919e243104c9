#pragma once

#include <QString>

// The tag pair and the one undo snapshot shared by every insertion command.
struct TagState {
    QString OpenTag;
    QString CloseTag;
    QString UndoText;
    // Wider than a 16-bit caret, so a snapshot beyond 32,767 never fails.
    int UndoCaret = 0;
    // The editor the snapshot was taken from (0: none yet), and its undo
    // history at that moment.
    quint64 UndoDocumentId = 0;
    quint64 UndoHistoryId = 0;
};
