#include "files/lineends.h"

#include "core/lineend.h"

#include <algorithm>

namespace {
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');

// The text with a CR put before every LF, written in one pass into a result
// sized once: a growing replace moves the whole tail again for every batch
// of line ends it finds, which costs the square of the text on a big file.
template <typename Text, typename Unit>
Text WithCrBeforeEachLf(const Text &text, Unit cr, Unit lf)
{
    const qsizetype lineFeeds = text.count(lf);
    if (lineFeeds == 0)
        return text;
    Text result(text.size() + lineFeeds, Qt::Uninitialized);
    auto out = result.data();
    auto from = text.cbegin();
    const auto end = text.cend();
    while (from != end) {
        const auto lineEnd = std::find(from, end, lf);
        out = std::copy(from, lineEnd, out);
        if (lineEnd == end)
            break;
        *out++ = cr;
        *out++ = lf;
        from = lineEnd + 1;
    }
    return result;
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
    return WithCrBeforeEachLf(fileText, Cr, Lf);
}

QByteArray UnixImportText(const QByteArray &fileBytes)
{
    return WithCrBeforeEachLf(fileBytes, '\r', '\n');
}

QString UnixExportText(const QString &text)
{
    QString unix = text;
    unix.remove(Cr);
    if (!unix.endsWith(Lf))
        unix += Lf;
    return unix;
}
