#pragma once

#include <QByteArray>
#include <QString>

class Editor;

// What the text of a file goes through on its way into the editor (the
// UNIX import's line ends); by default nothing.
using TextTransform = QString (*)(const QString &text);

// Fills the editor with a file's bytes: the editor takes the encoding the
// bytes have by the open rule, then their characters as its text.
void SetFileText(Editor &editor, const QByteArray &bytes, TextTransform transform = nullptr);
