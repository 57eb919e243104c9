#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Styles of UTF-8 text: the colouring works per character (each UTF-16 code
// unit, as QString counts), the edit control styles per byte.

// The byte styles of `utf8`: each byte takes the style of its character; a
// character beyond the BMP (two code units) takes the first unit's style.
QByteArray SpreadOverBytes(const QByteArray &characterStyles, QByteArrayView utf8);

// The character styles of `utf8` whose bytes are styled `byteStyles`: each
// character takes the style of its first byte.
QByteArray GatherFromBytes(QByteArrayView byteStyles, QByteArrayView utf8);
