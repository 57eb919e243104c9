/*
 * Decides from the bytes alone whether a file is UTF-8 or Latin-1, and converts between bytes and
 * text. EncodingOfBytes yields the DocumentEncoding that the conversions take; it has to be kept
 * for writing back, since the decoded text no longer shows whether a mark was there. Decoding
 * drops the mark and encoding puts it back.
 */
#include "core/textencoding.h"

#include "core/latin1text.h"

#include <QStringDecoder>

namespace {
const QByteArray ByteOrderMark("\xEF\xBB\xBF");

bool HoldsMultiByteSequence(const QByteArray &bytes)
{
    for (char byte : bytes) {
        if (uchar(byte) >= 0x80)
            return true;
    }
    return false;
}

// The UTF-8 decoder that keeps a leading U+FEFF as a character: the caller
// takes the byte-order mark off itself, so only a second one is left.
QString DecodeUtf8(QByteArrayView bytes, bool *valid = nullptr)
{
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    // The conversion runs only when the result becomes a QString, so hasError() has to be asked
    // after this.
    QString text = decoder.decode(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}
} // namespace

DocumentEncoding EncodingOfBytes(const QByteArray &bytes)
{
    const bool mark = bytes.startsWith(ByteOrderMark);
    if (!mark && !HoldsMultiByteSequence(bytes))
        return {};
    // The bytes "caf" and E9 pass the test above but end in an unfinished sequence, so they are
    // Latin-1; a mark in front would not change that.
    bool valid = false;
    DecodeUtf8(bytes, &valid);
    if (!valid)
        return {};
    return {TextEncoding::Utf8, mark};
}

QByteArray CharacterBytes(const QByteArray &bytes, const DocumentEncoding &encoding)
{
    const bool marked = encoding.Kind == TextEncoding::Utf8 && encoding.ByteOrderMark &&
                        bytes.startsWith(ByteOrderMark);
    return marked ? bytes.sliced(ByteOrderMark.size()) : bytes;
}

QString DecodedText(const QByteArray &bytes, const DocumentEncoding &encoding)
{
    if (encoding.Kind == TextEncoding::Latin1)
        return FromDocumentBytes(bytes);
    return DecodeUtf8(CharacterBytes(bytes, encoding));
}

QByteArray EncodedBytes(const QString &text, const DocumentEncoding &encoding)
{
    if (encoding.Kind == TextEncoding::Latin1)
        return ToDocumentBytes(text);
    // Empty text with the mark still gives three bytes.
    return encoding.ByteOrderMark ? ByteOrderMark + text.toUtf8() : text.toUtf8();
}

QString DocumentText(const QString &text, TextEncoding encoding)
{
    return encoding == TextEncoding::Latin1 ? ToDocumentText(text) : text;
}

QString TextOfFileBytes(const QByteArray &bytes)
{
    return DecodedText(bytes, EncodingOfBytes(bytes));
}

QString EncodingName(const DocumentEncoding &encoding)
{
    if (encoding.Kind == TextEncoding::Latin1)
        return QStringLiteral("Latin-1");
    return encoding.ByteOrderMark ? QStringLiteral("UTF-8 with BOM") : QStringLiteral("UTF-8");
}
