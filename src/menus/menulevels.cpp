/*
 * Works out which document menu items each user level hides, as lists of item names. The beginner
 * and intermediate lists are read from flags in the menu tree, while the custom level adds up
 * fixed groups of names, one group for each switch that is off. Nothing is hidden here; the
 * callers get the names only.
 */
#include "menus/menulevels.h"

#include "menus/menutree.h"
#include "settings/settingsvalues.h"

namespace {
// The flag is a pointer to a member, so one loop serves both levels. Names come out in tree order.
QStringList ItemsWhere(bool MenuEntry::*flag)
{
    QStringList names;
    for (const MenuEntry &entry : DocumentMenuTree()) {
        if (entry.*flag)
            names.append(QLatin1String(entry.Name));
    }
    return names;
}

bool IsOff(const QString &value)
{
    // The match is exact and minds case: "Off", "on" or an empty value leaves the group visible.
    return value == QLatin1String("off");
}
} // namespace

QStringList BeginnerHiddenItems()
{
    return ItemsWhere(&MenuEntry::HiddenForBeginner);
}

QStringList IntermediateHiddenItems()
{
    return ItemsWhere(&MenuEntry::HiddenForIntermediate);
}

QStringList RarelyUsedItems()
{
    // A fixed list that does not look at the tree, so an item renamed there must be renamed here
    // too.
    return {QStringLiteral("mnuBanner"),
            QStringLiteral("BASE"),
            QStringLiteral("ISINDEX"),
            QStringLiteral("LINK"),
            QStringLiteral("NEXTID"),
            QStringLiteral("mnuByline"),
            QStringLiteral("Listing"),
            QStringLiteral("mnuLit"),
            QStringLiteral("Plaintext"),
            QStringLiteral("mnuTab"),
            QStringLiteral("mnuAbbrev"),
            QStringLiteral("mnuAcronym"),
            QStringLiteral("mnuArg"),
            QStringLiteral("mnuAuthor"),
            QStringLiteral("CITE"),
            QStringLiteral("mnuCode"),
            QStringLiteral("mnuCredit"),
            QStringLiteral("DFN"),
            QStringLiteral("mnuDeleteText"),
            QStringLiteral("mnuFootNote"),
            QStringLiteral("mnuInlineQuote"),
            QStringLiteral("mnuInsertText"),
            QStringLiteral("mnuKBD"),
            QStringLiteral("mnuNote"),
            QStringLiteral("mnuPerson"),
            QStringLiteral("SAMP"),
            QStringLiteral("VAR")};
}

QStringList CustomLevelHiddenItems(const SettingsValues &values)
{
    QStringList hidden;
    if (IsOff(values.HTML3Menu))
        hidden += RarelyUsedItems();
    // One name is enough for a submenu, since hiding it hides what it holds.
    if (IsOff(values.StructMenu))
        hidden += QStringLiteral("HeadElements");
    // The anchor switch is kept with the others but governs no items.
    if (IsOff(values.FormsMenu))
        hidden += QStringLiteral("mnuForm");
    if (IsOff(values.TablesMenu))
        hidden += QStringLiteral("mnuTable");
    if (IsOff(values.NetscapeMenu))
        hidden += {QStringLiteral("mnuNSHR"), QStringLiteral("mnuLineBreak"),
                   QStringLiteral("mnuNoBreak"), QStringLiteral("mnuWordBreak")};
    if (IsOff(values.IEMenu))
        hidden += {QStringLiteral("mnuIEtags"), QStringLiteral("sep14")};
    if (IsOff(values.JavaMenu))
        hidden += {QStringLiteral("mnuJavaTags"), QStringLiteral("sep15")};
    // With all the switches tested here off the list has 38 names; with none off it is empty.
    return hidden;
}
