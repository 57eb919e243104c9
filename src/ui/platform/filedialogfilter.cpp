/*
 * Turns a string of descriptions and patterns separated by bars into Qt name filters, tidying each
 * half on its own before joining them.
 */
#include "ui/platform/filedialogfilter.h"

#include <QRegularExpression>

namespace {
QString Globs(const QString &pattern)
{
    QStringList globs;
    for (QString glob :
         pattern.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
        glob = glob.trimmed();
        globs.append(glob == QLatin1String("*.*") ? QStringLiteral("*") : glob);
    }
    return globs.join(QLatin1Char(' '));
}

// The description without a pattern list of its own in parentheses.
QString Description(const QString &description)
{
    // Only a group at the very end goes: "Text (old) (*.txt)" keeps "Text (old)".
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(description).remove(trailingPatterns);
}
} // namespace

QStringList QtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, so a last description without a pattern is dropped: "A|*.a|B"
    // gives one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters.append(QStringLiteral("%1 (%2)").arg(Description(parts[i]), Globs(parts[i + 1])));
    return filters;
}
