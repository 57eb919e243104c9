/*
 * Converts between QString text and one-byte characters, writing what does not fit as numeric
 * references.
 */
#include "core/latin1text.h"

#include <QList>

namespace {
bool FitsOneByte(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}
} // namespace

QString ToDocumentText(const QString &text)
{
    if (FitsOneByte(text))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    // Going through code points joins surrogate pairs, so U+1F600 becomes the single reference
    // "&#128512;" and not two.
    for (uint codePoint : text.toUcs4()) {
        if (codePoint <= 0xFF)
            out += QChar(codePoint);
        else
            out += QStringLiteral("&#%1;").arg(uint(codePoint));
    }
    return out;
}

QByteArray ToDocumentBytes(const QString &text)
{
    return ToDocumentText(text).toLatin1();
}

QString FromDocumentBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}
