#pragma once

#include <QByteArray>

class Editor;

// Fills the editor with a file's bytes: the editor takes the encoding the
// bytes have by the open rule, then the bytes themselves.
void SetFileText(Editor &editor, const QByteArray &bytes);
