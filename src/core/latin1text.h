#pragma once

#include <QByteArray>
#include <QString>

// Documents hold one byte per character. These conversions keep every byte
// value and turn characters that one byte cannot hold into HTML numeric
// character references, so nothing typed, pasted or inserted becomes "?".

// Text whose characters are all 0..255, with every other character written
// as "&#N;" (N its Unicode code point).
QString ToDocumentText(const QString &text);

// The bytes of document text (characters beyond 0..255 converted first).
QByteArray ToDocumentBytes(const QString &text);

// Document text of the given bytes, one character per byte.
QString FromDocumentBytes(const QByteArray &bytes);
