/*
 * Converts line ends between the editor's CR LF text and files.
 */
#include "files/lineends.h"

namespace {
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');
} // namespace

QString SavedFileText(const QString &text)
{
    if (text.endsWith(Lf) || text.endsWith(Cr))
        return text;
    return text + QStringLiteral("\r\n");
}

QString UnixImportText(const QString &fileText)
{
    QString text = fileText;
    // "a", LF, "b" becomes "a", CR, LF, "b".
    return text.replace(Lf, QStringLiteral("\r\n"));
}

QString UnixExportText(const QString &text)
{
    QString unix = text;
    unix.remove(Cr);
    // An empty document also gets here, and exports as a single LF.
    if (!unix.endsWith(Lf))
        unix += Lf;
    return unix;
}
