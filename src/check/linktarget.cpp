/*
 * Splits a URL attribute's value into views of its path and fragment, and undoes percent escapes
 * in a single part. LocalTargetOf turns away values with a scheme or a host, then cuts without
 * decoding; PercentDecoded is meant for a piece already cut, so an escaped "%23" or "%3F" stays
 * part of a name. The views point into the caller's text, which has to outlive them.
 */
#include "check/linktarget.h"

#include <QByteArray>

namespace {

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsSchemeCharacter(QChar c)
{
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-';
}

// Whether the value starts with a scheme: a letter, then letters, digits,
// "+", "." or "-", then ":".
bool HasScheme(QStringView value)
{
    if (value.isEmpty() || !IsAsciiLetter(value.front()))
        return false;
    qsizetype at = 1;
    while (at < value.size() && IsSchemeCharacter(value[at]))
        ++at;
    return at < value.size() && value[at] == u':';
}

// The value of a hexadecimal digit, -1 for any other character.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<LinkTarget> LocalTargetOf(QStringView value)
{
    value = value.trimmed();
    if (value.isEmpty() || HasScheme(value) || value.startsWith(u"//"))
        return std::nullopt;
    LinkTarget target;
    target.Value = value;
    // The fragment is cut before the query, since a "?" after the "#" belongs to it: "a.htm#x?y"
    // gives the path "a.htm" and the fragment "x?y".
    const qsizetype hash = value.indexOf(u'#');
    if (hash >= 0) {
        target.Fragment = value.sliced(hash + 1);
        value = value.first(hash);
    }
    const qsizetype question = value.indexOf(u'?');
    target.Path = question >= 0 ? value.first(question) : value;
    return target;
}

QString PercentDecoded(QStringView part)
{
    if (!part.contains(u'%'))
        return part.toString();
    // Decoding works on bytes and converts once at the end, because one character may take several
    // escapes: "%C3%A9" becomes the bytes C3 and A9, which together are one "é".
    const QByteArray bytes = part.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '%' && at + 2 < bytes.size()) {
            const int high = HexValue(bytes[at + 1]);
            const int low = HexValue(bytes[at + 2]);
            if (high >= 0 && low >= 0) {
                decoded += char(high * 16 + low);
                at += 2;
                continue;
            }
        }
        decoded += bytes[at];
    }
    return QString::fromUtf8(decoded);
}
