#include "files/lineends.h"

#include "core/lineend.h"

namespace {
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');

// Every LF with a CR put before it, in characters or in bytes.
template <typename Text>
Text WithCrBeforeEachLf(Text text)
{
    return text.replace('\n', "\r\n");
}
} // namespace

QString SavedFileText(const QString &text)
{
    if (text.endsWith(Lf) || text.endsWith(Cr))
        return text;
    return text + CrLf;
}

QString UnixImportText(const QString &fileText)
{
    return WithCrBeforeEachLf(fileText);
}

QByteArray UnixImportText(const QByteArray &fileBytes)
{
    return WithCrBeforeEachLf(fileBytes);
}

QString UnixExportText(const QString &text)
{
    QString unix = text;
    unix.remove(Cr);
    if (!unix.endsWith(Lf))
        unix += Lf;
    return unix;
}
