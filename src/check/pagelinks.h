#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

// The tags of a page as the link check reads them. A tag runs from "<"
// (followed by a letter, "/", "!" or "?") to its ">", outside comments
// ("<!--" to "-->"); attribute names are read in any letter case; a value
// is quoted with '"' or "'" (a ">" inside the quotes does not end the tag)
// or runs unquoted up to white space or ">".

// What a URL attribute's value names.
enum class LinkRole {
    Resource, // a page, an image, a sound, a form's action: its fragment is a bookmark
    Map,      // USEMAP: its fragment names a <MAP>
    Base,     // the HREF of <BASE>: what the page's other links are resolved against
};

// The value of one HREF, SRC, BACKGROUND, LOWSRC, DYNSRC, USEMAP or ACTION
// attribute, on any element, as written.
struct LinkValue {
    QStringView Value; // inside the quotes, untrimmed; a view into the page's text
    int Position = 0;  // of the value's first character (after an opening quote)
    LinkRole Role = LinkRole::Resource;
};

// Every URL attribute value of the page, in the order of the text.
QList<LinkValue> LinkValuesOf(QStringView text);

// The names a fragment of a link into a page can name.
struct PageAnchors {
    QSet<QString> Bookmarks; // the NAME of <A>, the ID of any element
    QSet<QString> Maps;      // the NAME of <MAP>

    const QSet<QString> &For(LinkRole role) const
    {
        return role == LinkRole::Map ? Maps : Bookmarks;
    }
};

PageAnchors AnchorsOf(QStringView text);
