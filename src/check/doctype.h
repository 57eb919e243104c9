#pragma once

#include <QString>
#include <QStringView>

// The document type declaration at the head of a page, as far as a check
// needs it: which DTD it names, and whether its internal subset names an
// address with a scheme, which the parser would have to fetch.
struct Doctype {
    bool Present = false;
    QString PublicId; // white space collapsed, as the parser compares it
    QString SystemId;
    bool NamesOutsideAddress = false;
};

// The DOCTYPE before the page's first element, if any; comments, white
// space and processing instructions may come before it.
Doctype FindDoctype(QStringView text);

// Whether a system identifier or URL starts with a scheme ("http:").
bool HasScheme(QStringView address);
