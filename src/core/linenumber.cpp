/*
 * Turns typed text into a valid line number, or 0 with a message.
 */
#include "core/linenumber.h"

LineRequest ReadLineNumber(const QString &typed, int lineCount)
{
    const QString range = QStringLiteral("Enter a line number from 1 to %1.").arg(lineCount);
    const QString number = typed.trimmed();
    bool isNumber = false;
    // Read as 64 bits, so 3000000000 is reported as a missing line.
    const qlonglong line = number.toLongLong(&isNumber, 10);
    if (!isNumber)
        return {0, range};
    if (line < 1 || line > lineCount)
        return {0, QStringLiteral("The page has no line %1. ").arg(number) + range};
    return {int(line), QString()};
}
