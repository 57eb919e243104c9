/*
 * Takes the encoding from the raw bytes and decodes with it, before a transform, if given, changes
 * the characters.
 */
#include "files/filetext.h"

#include "core/editor.h"
#include "core/textencoding.h"

void SetFileText(Editor &editor, const QByteArray &bytes, TextTransform transform)
{
    const DocumentEncoding encoding = EncodingOfBytes(bytes);
    const QString text = DecodedText(bytes, encoding);
    editor.SetEncoding(encoding);
    editor.SetText(transform ? transform(text) : text);
}
