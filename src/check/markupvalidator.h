#pragma once

#include "check/checkmessage.h"

#include <QByteArray>
#include <QString>

#include <memory>

// One validation of a page's markup with the SGML parser, against the DTD
// its DOCTYPE names through the catalog. The page goes in as UTF-8 and
// the messages come out with their places in the page's characters; a
// note the parser adds to an error ("start tag was here") is part of that
// error's text. The parser reads only files in the catalog's folder and
// fetches nothing.
class MarkupValidator {
public:
    struct Input {
        QByteArray Page;     // the page's text as UTF-8
        QByteArray Prologue; // put before the page, for a page without a DOCTYPE
        QString Catalog;     // the SGML open catalog to resolve the DTD with
    };

    MarkupValidator();
    ~MarkupValidator();
    MarkupValidator(const MarkupValidator &) = delete;
    MarkupValidator &operator=(const MarkupValidator &) = delete;

    CheckMessages Validate(const Input &input);
    // Ends a validation running on another thread early; it returns what
    // it found so far. A validation started afterwards is ended at once.
    void Halt();

private:
    struct Run;
    std::unique_ptr<Run> m_run;
};
