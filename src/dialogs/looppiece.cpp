/*
 * Fills the Loop list and turns the box's entry into an attribute.
 */
#include "dialogs/looppiece.h"

namespace {
const QString NoLoop = QStringLiteral("None");
constexpr int FirstCount = 2;
constexpr int LastCount = 10;
} // namespace

QStringList LoopBoxItems()
{
    QStringList items{NoLoop};
    for (int count = FirstCount; count <= LastCount; ++count)
        items << QString::number(count);
    items << QStringLiteral("Infinite");
    return items;
}

QString LoopAttribute(const LoopEntry &entry)
{
    // Only a chosen "None" is dropped; typed, it gives " LOOP=None".
    if (entry.Text.isEmpty() || (!entry.Typed && entry.Text == NoLoop))
        return {};
    return QStringLiteral(" LOOP=") + entry.Text;
}
