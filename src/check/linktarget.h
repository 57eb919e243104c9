#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The local file a URL value names, split as written: the path before any
// "?query" or "#fragment", and the fragment.
struct LinkTarget {
    QStringView Value;    // the whole value, trimmed
    QStringView Path;     // empty for a link into the page itself
    QStringView Fragment; // after the "#"; empty when there is none
};

// The local target of a URL attribute's value, trimmed of white space;
// nothing for a value that is empty, has a scheme ("http:", "mailto:",
// "javascript:" ...) or is a network-path reference ("//host/...").
std::optional<LinkTarget> LocalTargetOf(QStringView value);

// A part of a URL with its "%XX" escapes turned back into characters, the
// escaped bytes read as UTF-8; a "%" that starts no escape stays as it is.
QString PercentDecoded(QStringView part);
