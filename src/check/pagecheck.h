#pragma once

#include "check/checkmessage.h"

#include <QString>

class MarkupValidator;

// What a page check looks at: the document's text as the editor holds it,
// saved or not, and where the page is saved.
struct PageCheckRequest {
    QString Text;
    QString PagePath;  // empty for an untitled page
    QString DtdFolder; // the folder of the W3C catalogs sgml.soc and xml.soc
};

struct PageCheckReport {
    QString DtdName; // "HTML 4.01 Transitional"; empty when the markup was not validated
    // Validity and link messages in the order of the text; the notes about
    // the page as a whole come first.
    CheckMessages Messages;
};

// The folder the W3C DTDs were found in when the program was built.
QString InstalledDtdFolder();

// Validates the markup against the DTD the page's DOCTYPE names (HTML 3.2
// when it has none) and checks its links.
PageCheckReport CheckPage(const PageCheckRequest &request, MarkupValidator &validator);
