#pragma once

#include "check/doctype.h"

#include <QHash>
#include <QString>

// The DTDs an SGML open catalog names: its PUBLIC and SYSTEM entries whose
// file is a DTD, the file made absolute against the catalog's folder.
struct DtdCatalog {
    QString Path;
    QHash<QString, QString> PublicDtds;
    QHash<QString, QString> SystemDtds;
    QString Problem; // why the catalog could not be read; empty when it was

    // The DTD file the declaration names, public identifier first (the
    // catalogs prefer them); empty when the catalog names none.
    QString DtdFor(const Doctype &doctype) const;
};

DtdCatalog ReadDtdCatalog(const QString &path);
