/*
 * Reads an SGML open catalog into two lookup tables and answers which DTD file a page's
 * declaration refers to. ReadDtdCatalog splits the file into tokens and picks out the PUBLIC and
 * SYSTEM entries; DtdFor then searches the tables with the identifiers that FindDoctype extracted.
 */
#include "check/dtdcatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The catalog's words and literals, "--" comments left out.
QStringList CatalogTokens(const QString &text)
{
    QStringList tokens;
    int position = 0;
    const int size = int(text.size());
    while (position < size) {
        const QChar c = text[position];
        if (c.isSpace()) {
            ++position;
        } else if (text.mid(position, 2) == QLatin1String("--")) {
            const int end = int(text.indexOf(QLatin1String("--"), position + 2));
            position = end < 0 ? size : end + 2;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = int(text.indexOf(c, position + 1));
            // A literal without its closing quote takes the rest of the text.
            const int stop = end < 0 ? size : end;
            tokens << text.mid(position + 1, stop - position - 1);
            position = stop + 1;
        } else {
            int end = position;
            while (end < size && !text[end].isSpace())
                ++end;
            tokens << text.mid(position, end - position);
            position = end;
        }
    }
    return tokens;
}

bool IsDtd(const QString &file)
{
    return file.endsWith(QLatin1String(".dtd"), Qt::CaseInsensitive);
}

} // namespace

QString DtdCatalog::DtdFor(const Doctype &doctype) const
{
    // A public identifier the catalog does not know falls through to the system identifier instead
    // of ending the search.
    if (!doctype.PublicId.isEmpty() && PublicDtds.contains(doctype.PublicId))
        return PublicDtds.value(doctype.PublicId);
    return SystemDtds.value(doctype.SystemId);
}

DtdCatalog ReadDtdCatalog(const QString &path)
{
    DtdCatalog catalog;
    catalog.Path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalog.Problem = file.errorString();
        return catalog;
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList tokens = CatalogTokens(QString::fromUtf8(file.readAll()));
    for (int i = 0; i + 2 < tokens.size(); ++i) {
        const QString &keyword = tokens[i];
        const bool isPublic = keyword == QLatin1String("PUBLIC");
        if (!isPublic && keyword != QLatin1String("SYSTEM"))
            continue;
        const QString &dtd = tokens[i + 2];
        if (IsDtd(dtd)) {
            auto &table = isPublic ? catalog.PublicDtds : catalog.SystemDtds;
            // Public identifiers get the same white space collapsing as Doctype::PublicId, without
            // which the lookup could miss. A later entry for the same identifier replaces the
            // earlier one.
            table.insert(isPublic ? tokens[i + 1].simplified() : tokens[i + 1],
                         folder.absoluteFilePath(dtd));
        }
        // Together with the loop's own increment this passes the whole entry, DTD or not, so its
        // identifier and file name are not mistaken for keywords.
        i += 2;
    }
    return catalog;
}
