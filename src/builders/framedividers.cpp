/*
 * Turns divider positions, given in either order, into division sizes and their FRAMESET notation.
 */
#include "builders/framedividers.h"

#include <algorithm>

QList<int> DivisionSizes(int first, int second)
{
    const int low = std::min(first, second);
    const int high = std::max(first, second);
    if (high == 0)
        return {};
    if (low == 0 || low == high)
        return {high};
    // Dividers at 70 and 30 give 30 and 40.
    return {low, high - low};
}

QString SizeList(const QList<int> &sizes)
{
    QString list;
    for (int size : sizes)
        list += QString::number(size) + QStringLiteral("%,");
    return list + QLatin1Char('*');
}
