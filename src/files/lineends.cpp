#include "files/lineends.h"

#include "core/lineend.h"

#include <algorithm>
#include <utility>

namespace {
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');

// The text with a CR put before every LF, made in place: the text grows
// once by its number of LFs (a large buffer grows without being copied), and
// its lines move up from the end. No second buffer of the text's size is
// written, and a growing replace, which moves the whole tail again for
// every batch of line ends it finds, would cost the square of the text.
template <typename Text, typename Unit>
Text WithCrBeforeEachLf(Text text, Unit cr, Unit lf)
{
    const qsizetype lineFeeds = text.count(lf);
    if (lineFeeds == 0)
        return text;
    const qsizetype unmoved = text.size();
    text.resize(unmoved + lineFeeds);
    Unit *from = text.data() + unmoved;
    Unit *to = text.data() + text.size();
    // Each pass moves the last unmoved line up behind a CR LF; once the two
    // ends meet, no LF is left before them.
    while (to != from) {
        Unit *lineStart = from;
        while (lineStart[-1] != lf)
            --lineStart;
        to = std::copy_backward(lineStart, from, to);
        *--to = lf;
        *--to = cr;
        from = lineStart - 1;
    }
    return text;
}
} // namespace

QString SavedFileText(const QString &text)
{
    if (text.endsWith(Lf) || text.endsWith(Cr))
        return text;
    return text + CrLf;
}

QString UnixImportText(QString fileText)
{
    return WithCrBeforeEachLf(std::move(fileText), Cr, Lf);
}

QByteArray UnixImportText(QByteArray fileBytes)
{
    return WithCrBeforeEachLf(std::move(fileBytes), '\r', '\n');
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
