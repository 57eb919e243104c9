#pragma once

#include "files/diskstamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

class MemoryEditor;
struct SearchState;

// One file of a global replace run, read and searched: why it cannot be
// changed, or the bytes it holds and those it would get, which are nothing
// when it holds nothing to replace.
struct FileReplacement {
    std::optional<QString> Failure; // short, to follow the path in the final message
    DiskStamp Stamp;                // the file as it was read
    QByteArray Original;
    std::optional<QByteArray> Replaced;
};

// What a run replaces, in the document's CR LF line ends, and the buffer it
// replaces in.
struct ReplaceTexts {
    SearchState &Search;
    MemoryEditor &Buffer;
    const QString &FindText;
    const QString &Replacement;
};

// Reads the file by the open rule (core/textencoding.h), replaces the text
// in characters and gives the result in the file's own encoding, with a
// final line end only when it has none. Touches no file.
FileReplacement ReplacementOf(const ReplaceTexts &texts, const QString &path);

// Writes the new bytes through a temporary file; the reason when they
// cannot be written, the file then left as it was.
std::optional<QString> WriteReplacement(const QString &path, const QByteArray &bytes);
