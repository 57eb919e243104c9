#include "files/lineends.h"

#include "core/lineend.h"

namespace {
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');
} // namespace

QString SavedFileText(const QString &text)
{
    if (text.endsWith(Lf) || text.endsWith(Cr))
        return text;
    return text + CrLf;
}

QString UnixImportText(const QString &fileText)
{
    return QString(fileText).replace(Lf, CrLf);
}

QByteArray UnixImportText(const QByteArray &fileBytes)
{
    return QByteArray(fileBytes).replace('\n', "\r\n");
}

QString UnixExportText(const QString &text)
{
    QString unix = text;
    unix.remove(Cr);
    if (!unix.endsWith(Lf))
        unix += Lf;
    return unix;
}
