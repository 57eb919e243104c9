/*
 * Prepares and writes the change to one file of a global replace. ReplacementOf reads the file
 * into the shared buffer, replaces there and returns old and new bytes; WriteReplacement stores
 * bytes in a separate step. Both report failure as a short text, and no value means success.
 */
#include "search/filereplacement.h"

#include "core/memoryeditor.h"
#include "core/textencoding.h"
#include "files/filetext.h"
#include "files/lineends.h"
#include "files/wholefile.h"
#include "search/findnext.h"
#include "search/globalreplace.h"

namespace {
// Fills the buffer with the file; the reason when it cannot.
std::optional<QString> FillBuffer(MemoryEditor &buffer, const FileReadResult &file)
{
    if (file.SpecialFile)
        return QStringLiteral("not a regular file");
    if (!file.Opened)
        return QStringLiteral("cannot be opened");
    // A file of exactly the limit is still accepted.
    if (file.Size > GlobalReplaceSizeLimit)
        return QStringLiteral("larger than 64K");
    SetFileText(buffer, file.Bytes);
    buffer.SetSelStart(0);
    return std::nullopt;
}
} // namespace

FileReplacement ReplacementOf(const ReplaceTexts &texts, const QString &path)
{
    FileReplacement file;
    FileReadResult read = ReadWholeFile(path, GlobalReplaceSizeLimit);
    file.Failure = FillBuffer(texts.Buffer, read);
    if (file.Failure)
        return file;
    file.Stamp = read.Stamp;
    // The bytes are moved out only now, after the buffer has been filled from them.
    file.Original = std::move(read.Bytes);
    MemoryEditor &buffer = texts.Buffer;
    // Asked after filling, so that the search texts are converted for this file's encoding.
    const TextEncoding encoding = buffer.Encoding().Kind;
    // With no match Replaced stays without a value, which differs from an empty result.
    if (ReplaceAllInBuffer(texts.Search, buffer, DocumentText(texts.FindText, encoding),
                           DocumentText(texts.Replacement, encoding)) > 0)
        file.Replaced = EncodedBytes(SavedFileText(buffer.Text()), buffer.Encoding());
    return file;
}

std::optional<QString> WriteReplacement(const QString &path, const QByteArray &bytes)
{
    const FileWriteResult written = WriteWholeFile(path, bytes);
    if (!written.Opened)
        return QStringLiteral("read only");
    if (!written.Written)
        return written.Error;
    return std::nullopt;
}
