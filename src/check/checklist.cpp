/*
 * Words the results of a page check for display, one line for each message and a closing line that
 * totals them by kind.
 */
#include "check/checklist.h"

#include <QStringList>

#include <algorithm>

QString MessageLineText(const CheckMessage &message)
{
    if (message.Line <= 0)
        return message.Text;
    // The message text is filled in last, so a "%1" inside it is not taken for a placeholder by a
    // later arg call.
    return QStringLiteral("Line %1, column %2: %3")
        .arg(message.Line)
        .arg(message.Column)
        .arg(message.Text);
}

namespace {

struct CountedKind {
    CheckKind Kind;
    const char *One;
    const char *Many;
};

// The order here is the order in the totals line. Notes have no row, so a page with nothing but
// notes still reports nothing to fix.
const CountedKind CountedKinds[] = {
    {CheckKind::Error, "error", "errors"},
    {CheckKind::MissingFile, "missing file", "missing files"},
    {CheckKind::MissingBookmark, "missing bookmark", "missing bookmarks"},
};

} // namespace

QString TotalsLineText(const CheckMessages &messages)
{
    QStringList counts;
    for (const CountedKind &counted : CountedKinds) {
        const auto count =
            std::count_if(messages.begin(), messages.end(),
                          [&](const CheckMessage &m) { return m.Kind == counted.Kind; });
        if (count > 0)
            counts << QStringLiteral("%1 %2").arg(count).arg(
                QLatin1String(count == 1 ? counted.One : counted.Many));
    }
    if (counts.isEmpty())
        return QStringLiteral("No errors, missing files or missing bookmarks: nothing to fix.");
    return counts.join(QStringLiteral(", "));
}
