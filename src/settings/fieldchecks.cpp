/*
 * Checks the typed folders and font size of the Settings page before they are saved. Each check
 * takes the text and returns a message, or an empty string when the text will do;
 * FirstFieldProblem runs them in order and stops at the first message.
 */
#include "settings/fieldchecks.h"

#include "settings/fontsize.h"

#include <QFileInfo>

#include <utility>

namespace {
// Digits alone, blanks around them allowed.
bool IsWholeFontSize(const QString &typed)
{
    const QString digits = typed.trimmed();
    for (const QChar character : digits) {
        // toInt alone would accept a sign, so "+12" is refused here.
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    bool parsed = false;
    // Blanks alone pass the loop as an empty string and fail here, as does a number too large for
    // an int.
    const int size = digits.toInt(&parsed);
    return parsed && IsUsableFontSize(size);
}

QString FontSizeProblem(const QString &typed)
{
    if (typed.isEmpty() || IsWholeFontSize(typed))
        return {};
    return QStringLiteral("The font size must be a whole number from %1 to %2.")
        .arg(SmallestFontSize)
        .arg(LargestFontSize);
}
} // namespace

QString FolderProblem(const QString &folder)
{
    const QFileInfo typed(folder);
    if (folder.isEmpty() || typed.isDir())
        return {};
    if (!typed.exists())
        return QStringLiteral("The folder %1 does not exist.").arg(folder);
    return QStringLiteral("%1 is not a folder.").arg(folder);
}

std::optional<FieldProblem> FirstFieldProblem(const SettingsPageFields &fields)
{
    using Fields = SettingsPageFields;
    using Check = QString (*)(const QString &);
    // The order of the rows decides which problem is reported when several fields have one.
    const std::pair<QString Fields::*, Check> checks[] = {
        {&Fields::WorkingDirectory, &FolderProblem},
        {&Fields::ImageDirectory, &FolderProblem},
        {&Fields::FontSize, &FontSizeProblem},
    };
    for (const auto &[field, check] : checks) {
        const QString problem = check(fields.*field);
        if (!problem.isEmpty())
            return FieldProblem{field, problem};
    }
    return std::nullopt;
}
