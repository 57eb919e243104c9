/*
 * Checks which menu items are hidden for each user level. A row names the level, the switches that
 * are off and the items that must be hidden; hiddenItems writes the first two into SettingsValues
 * and compares the answer of UserLevelHiddenItems. Both lists are sorted first, so order is free
 * there, but a name too many, too few or twice fails. The order of the rarely used items has its
 * own test.
 */
#include "core/menulevels.h"
#include "settings/menuswitches.h"

#include <QtTest>

class tst_MenuLevels : public QObject {
    Q_OBJECT
private slots:
    void hiddenItems_data();
    void hiddenItems();
    void rarelyUsedItemsInOrder();
};

void tst_MenuLevels::hiddenItems_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("offSwitches");
    QTest::addColumn<QStringList>("hidden");

    // Holds every name of the intermediate list and 15 more, so a name added to that list normally
    // belongs here too.
    const QStringList beginner = {
        "mnuBanner", "BASE", "ISINDEX", "LINK", "NEXTID", "mnuAlignP", "mnuByline", "Listing",
        "mnuLit", "Plaintext", "Pre", "mnuTab", "mnuAbbrev", "mnuAcronym", "mnuArg", "mnuAuthor",
        "CITE", "mnuCode", "mnuCredit", "DFN", "mnuDeleteText", "mnuFootNote", "mnuInlineQuote",
        "mnuInsertText", "mnuKBD", "mnuNote", "mnuPerson", "SAMP", "VAR", "mnuStrikethru",
        "mnuSUB", "mnuSUP", "mnuForm", "mnuFrameMaker", "mnuTable", "mnuNSHR", "mnuLineBreak",
        "mnuNoBreak", "mnuUsemap", "mnuWordBreak", "sep14", "mnuIEtags", "sep15", "mnuJavaTags"};
    const QStringList intermediate = {
        "mnuBanner", "BASE", "ISINDEX", "LINK", "NEXTID", "mnuByline", "Listing", "mnuLit",
        "Plaintext", "mnuTab", "mnuAbbrev", "mnuAcronym", "mnuArg", "mnuAuthor", "mnuCredit",
        "DFN", "mnuDeleteText", "mnuFootNote", "mnuInlineQuote", "mnuInsertText", "mnuNote",
        "mnuPerson", "mnuStrikethru", "mnuFrameMaker", "mnuNoBreak", "mnuUsemap", "mnuWordBreak",
        "sep15", "mnuJavaTags"};
    // The same 27 names that rarelyUsedItemsInOrder counts. They differ from the intermediate
    // list: CITE and VAR are here, for example, but mnuUsemap is not.
    const QStringList rare = {
        "mnuBanner", "BASE", "ISINDEX", "LINK", "NEXTID", "mnuByline", "Listing", "mnuLit",
        "Plaintext", "mnuTab", "mnuAbbrev", "mnuAcronym", "mnuArg", "mnuAuthor", "CITE",
        "mnuCode", "mnuCredit", "DFN", "mnuDeleteText", "mnuFootNote", "mnuInlineQuote",
        "mnuInsertText", "mnuKBD", "mnuNote", "mnuPerson", "SAMP", "VAR"};

    QTest::newRow("beginner") << "beginner" << QStringList() << beginner;
    QTest::newRow("Beginner in mixed case") << "BeGiNNer" << QStringList() << beginner;
    QTest::newRow("intermediate") << "INTERMEDIATE" << QStringList() << intermediate;
    // FormsMenu is off and still nothing is hidden: the switches count only at the custom level.
    // The next row asks the same of an empty level.
    QTest::newRow("advanced") << "advanced" << QStringList{"FormsMenu"} << QStringList();
    QTest::newRow("empty counts as advanced") << "" << QStringList{"FormsMenu"} << QStringList();
    QTest::newRow("custom, all on") << "custom" << QStringList() << QStringList();
    // The separator sep15 goes together with mnuJavaTags, so that no separator is left without its
    // item.
    QTest::newRow("custom, forms and java off")
        << "Custom" << QStringList{"FormsMenu", "JavaMenu"}
        << QStringList{"mnuForm", "mnuJavaTags", "sep15"};
    QTest::newRow("custom, html 3 and netscape off")
        << "custom" << QStringList{"HTML3Menu", "NetscapeMenu", "AnchorMenu"}
        << rare + QStringList{"mnuNSHR", "mnuLineBreak", "mnuNoBreak", "mnuWordBreak"};
    // With all switches off, HeadElements goes as one entry, and each of the two separators goes
    // with its menu.
    QTest::newRow("custom, every switch off")
        << "custom"
        << QStringList{"HTML3Menu", "StructMenu", "AnchorMenu", "FormsMenu", "TablesMenu",
                       "NetscapeMenu", "IEMenu", "JavaMenu"}
        << rare + QStringList{"HeadElements", "mnuForm", "mnuTable", "mnuNSHR", "mnuLineBreak",
                              "mnuNoBreak", "mnuWordBreak", "mnuIEtags", "sep14", "mnuJavaTags",
                              "sep15"};
}

void tst_MenuLevels::hiddenItems()
{
    QFETCH(QString, level);
    QFETCH(QStringList, offSwitches);
    QFETCH(QStringList, hidden);
    SettingsValues values;
    values.UserLevel = level;
    // Only exactly "off" counts: "OFF" and empty leave a group visible.
    for (const MenuSwitch &menuSwitch : MenuSwitches) {
        // Value is a pointer to a member of SettingsValues, so the reference writes straight into
        // the setting that belongs to the key. The loop sets each switch in the table, so no
        // default value of these settings decides a row.
        QString &value = values.*menuSwitch.Value;
        value = offSwitches.contains(QLatin1String(menuSwitch.Key)) ? QStringLiteral("off")
                                                                   : QStringLiteral("OFF");
    }
    // Covers the empty value for one switch. The condition is needed because clearing it would
    // undo the "off" of the row that turns all switches off.
    if (!offSwitches.contains(QLatin1String("TablesMenu")))
        values.TablesMenu.clear();
    QStringList actual = UserLevelHiddenItems(values);
    actual.sort();
    hidden.sort();
    QCOMPARE(actual, hidden);
}

void tst_MenuLevels::rarelyUsedItemsInOrder()
{
    const QStringList items = RarelyUsedItems();
    // The sort in hiddenItems hides the order, so the count and three positions are checked here:
    // the first, the tenth (index 9) and the last.
    QCOMPARE(items.size(), 27);
    QCOMPARE(items.first(), QStringLiteral("mnuBanner"));
    QCOMPARE(items.at(9), QStringLiteral("mnuTab"));
    QCOMPARE(items.last(), QStringLiteral("VAR"));
}

QTEST_GUILESS_MAIN(tst_MenuLevels)
#include "tst_menulevels.moc"
