#pragma once

#include <QByteArray>
#include <QString>

// How a document's characters are stored as bytes. A Latin-1 document holds
// one character per byte, so every byte value round-trips; a UTF-8 document
// holds its characters as UTF-8, with or without a byte-order mark.
enum class TextEncoding { Latin1, Utf8 };

struct DocumentEncoding {
    TextEncoding Kind = TextEncoding::Latin1;
    bool ByteOrderMark = false; // UTF-8 only: the file starts with EF BB BF
    bool operator==(const DocumentEncoding &o) const
    {
        return Kind == o.Kind && ByteOrderMark == o.ByteOrderMark;
    }
};

// The encoding of a file's bytes: UTF-8 when they are valid UTF-8 and hold
// a multi-byte sequence or start with the byte-order mark, else Latin-1.
DocumentEncoding EncodingOfBytes(const QByteArray &bytes);

// The bytes that hold the characters: all of them, less the byte-order mark
// where the encoding has one and the bytes start with it.
QByteArray CharacterBytes(const QByteArray &bytes, const DocumentEncoding &encoding);

// The characters of the bytes in the encoding (without the byte-order mark).
QString DecodedText(const QByteArray &bytes, const DocumentEncoding &encoding);

// The bytes of the text in the encoding, the byte-order mark first where the
// encoding has one. Latin-1 writes characters it cannot hold as "&#N;".
QByteArray EncodedBytes(const QString &text, const DocumentEncoding &encoding);

// The text as a document of the encoding holds it: a Latin-1 document gets
// "&#N;" for characters beyond one byte, a UTF-8 document every character.
QString DocumentText(const QString &text, TextEncoding encoding);

// The bytes of a file read by the open rule, as document text.
QString TextOfFileBytes(const QByteArray &bytes);

// The encoding's name as the status bar shows it: "Latin-1", "UTF-8" or
// "UTF-8 with BOM".
QString EncodingName(const DocumentEncoding &encoding);
