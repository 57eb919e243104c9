/*
 * Loads a file's bytes into an editor, with the encoding worked out from those same bytes.
 */
#include "files/filetext.h"

#include "core/editor.h"
#include "core/textencoding.h"

void SetFileText(Editor &editor, const QByteArray &bytes)
{
    editor.SetFileBytes(bytes, EncodingOfBytes(bytes));
}
