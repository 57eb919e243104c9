/*
 * Lists 69 names, first 36 array elements from "SSCommand22(0)" to "Command1(8)", then 33
 * unindexed ones.
 */
#include "core/documenttools.h"

namespace {
void AppendRange(QStringList &names, int first, int last)
{
    for (int n = first; n <= last; ++n)
        names.append(QStringLiteral("SSCommand%1").arg(n));
}
} // namespace

QStringList DocumentToolButtonNames()
{
    QStringList names;
    for (const char *array : {"SSCommand22", "SSCommand25", "SSCommand26", "Command1"}) {
        for (int index = 0; index <= 8; ++index)
            names.append(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
    }
    // Both ends are included; 22, 25 and 26 are left out here because the loop above names them as
    // arrays.
    AppendRange(names, 1, 12);
    AppendRange(names, 15, 21);
    AppendRange(names, 23, 24);
    AppendRange(names, 28, 39);
    return names;
}
