#include "settings/fieldchecks.h"

#include "settings/fontsize.h"

namespace {
// Digits alone, blanks around them allowed.
bool IsWholeFontSize(const QString &typed)
{
    const QString digits = typed.trimmed();
    for (const QChar character : digits) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    bool parsed = false;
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

std::optional<FieldProblem> FirstFieldProblem(const SettingsPageFields &fields)
{
    const QString problem = FontSizeProblem(fields.FontSize);
    if (!problem.isEmpty())
        return FieldProblem{&SettingsPageFields::FontSize, problem};
    return std::nullopt;
}
