/*
 * Checks how a stored level name becomes a MenuLevel and which menu item names each level hides.
 * Beginner and intermediate have fixed lists, while the custom list is computed from the switches
 * in SettingsValues. The two tests with a _data slot run once per table row. The hidden items are
 * compared as sorted lists, so the order of the rarely used ones is checked apart, in the last
 * test.
 */
#include "menus/menulevels.h"
#include "settings/menuswitches.h"

#include <QTest>

class tst_MenuLevels : public QObject {
    Q_OBJECT
private slots:
    void levels_data();
    void levels();
    void hiddenItems_data();
    void hiddenItems();
    void rarelyUsedItemsInOrder();
};

void tst_MenuLevels::levels_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("expected");
    // The enum travels through the table as int, so MenuLevel needs no registration as a Qt meta
    // type.
    QTest::newRow("beginner") << "beginner" << int(MenuLevel::Beginner);
    QTest::newRow("Beginner in mixed case") << "BeGiNNer" << int(MenuLevel::Beginner);
    QTest::newRow("intermediate in capitals") << "INTERMEDIATE" << int(MenuLevel::Intermediate);
    QTest::newRow("Custom") << "Custom" << int(MenuLevel::Custom);
    QTest::newRow("advanced") << "advanced" << int(MenuLevel::Advanced);
    // Text that matches no level name falls back to Advanced instead of being reported as an
    // error; the empty string and "expert" take the same path.
    QTest::newRow("empty counts as advanced") << "" << int(MenuLevel::Advanced);
    QTest::newRow("unknown counts as advanced") << "expert" << int(MenuLevel::Advanced);
}

void tst_MenuLevels::levels()
{
    QFETCH(QString, level);
    QFETCH(int, expected);
    SettingsValues values;
    values.UserLevel = level;
    QCOMPARE(int(UserMenuLevel(values)), expected);
}

// The items each level hides: the two level columns, and for the custom
// level the groups switched off.
void tst_MenuLevels::hiddenItems_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("offSwitches");
    QTest::addColumn<QStringList>("hidden");

    const QStringList beginner = {
        "mnuBanner",     "BASE",         "ISINDEX",        "LINK",          "NEXTID",
        "mnuAlignP",     "mnuByline",    "Listing",        "mnuLit",        "Plaintext",
        "Pre",           "mnuTab",       "mnuAbbrev",      "mnuAcronym",    "mnuArg",
        "mnuAuthor",     "CITE",         "mnuCode",        "mnuCredit",     "DFN",
        "mnuDeleteText", "mnuFootNote",  "mnuInlineQuote", "mnuInsertText", "mnuKBD",
        "mnuNote",       "mnuPerson",    "SAMP",           "VAR",           "mnuStrikethru",
        "mnuSUB",        "mnuSUP",       "mnuForm",        "mnuFrameMaker", "mnuTable",
        "mnuNSHR",       "mnuLineBreak", "mnuNoBreak",     "mnuUsemap",     "mnuWordBreak",
        "sep14",         "mnuIEtags",    "sep15",          "mnuJavaTags"};
    // All 29 names here are also among the 44 of the beginner list, so going from intermediate
    // down to beginner hides more and brings nothing back.
    const QStringList intermediate = {
        "mnuBanner", "BASE",          "ISINDEX",       "LINK",           "NEXTID",
        "mnuByline", "Listing",       "mnuLit",        "Plaintext",      "mnuTab",
        "mnuAbbrev", "mnuAcronym",    "mnuArg",        "mnuAuthor",      "mnuCredit",
        "DFN",       "mnuDeleteText", "mnuFootNote",   "mnuInlineQuote", "mnuInsertText",
        "mnuNote",   "mnuPerson",     "mnuStrikethru", "mnuFrameMaker",  "mnuNoBreak",
        "mnuUsemap", "mnuWordBreak",  "sep15",         "mnuJavaTags"};
    // CITE, mnuCode, mnuKBD, SAMP and VAR are in this list but not in the intermediate one, so
    // neither list can stand in for the other.
    const QStringList rare = {"mnuBanner",     "BASE",        "ISINDEX",
                              "LINK",          "NEXTID",      "mnuByline",
                              "Listing",       "mnuLit",      "Plaintext",
                              "mnuTab",        "mnuAbbrev",   "mnuAcronym",
                              "mnuArg",        "mnuAuthor",   "CITE",
                              "mnuCode",       "mnuCredit",   "DFN",
                              "mnuDeleteText", "mnuFootNote", "mnuInlineQuote",
                              "mnuInsertText", "mnuKBD",      "mnuNote",
                              "mnuPerson",     "SAMP",        "VAR"};

    QTest::newRow("beginner") << "beginner" << QStringList() << beginner;
    QTest::newRow("intermediate") << "intermediate" << QStringList() << intermediate;
    QTest::newRow("custom, all on") << "custom" << QStringList() << QStringList();
    QTest::newRow("custom, forms and java off") << "Custom" << QStringList{"FormsMenu", "JavaMenu"}
                                                << QStringList{"mnuForm", "mnuJavaTags", "sep15"};
    // Three switches are off, and the expected result is the 27 rare names plus four more, 31 in
    // all.
    QTest::newRow("custom, html 3 and netscape off")
        << "custom" << QStringList{"HTML3Menu", "NetscapeMenu", "AnchorMenu"}
        << rare + QStringList{"mnuNSHR", "mnuLineBreak", "mnuNoBreak", "mnuWordBreak"};
    QTest::newRow("custom, every switch off")
        << "custom" << QStringList{"HTML3Menu",  "StructMenu",   "AnchorMenu", "FormsMenu",
                                   "TablesMenu", "NetscapeMenu", "IEMenu",     "JavaMenu"}
        << rare + QStringList{"HeadElements", "mnuForm",     "mnuTable",     "mnuNSHR",
                              "mnuLineBreak", "mnuNoBreak",  "mnuWordBreak", "mnuIEtags",
                              "sep14",        "mnuJavaTags", "sep15"};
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
        // Value is a pointer to a member of SettingsValues, so this reference writes straight into
        // the field that belongs to the switch. A switch added to the table is set here without a
        // change to the loop.
        QString &value = values.*menuSwitch.Value;
        // Switches that should stay on get "OFF" rather than "on", which makes each row also prove
        // that the comparison is case-sensitive, unlike that of the level name.
        value = offSwitches.contains(QLatin1String(menuSwitch.Key)) ? QStringLiteral("off")
                                                                    : QStringLiteral("OFF");
    }
    // Supplies the empty case, and has to come after the loop, which would otherwise overwrite it
    // with "OFF". When a row turns TablesMenu off, the "off" from the loop is kept.
    if (!offSwitches.contains(QLatin1String("TablesMenu")))
        values.TablesMenu.clear();
    // Only the custom function reads the switches. "Custom" with a capital matches neither
    // comparison and so also ends up there.
    QStringList actual = level == QLatin1String("beginner")       ? BeginnerHiddenItems()
                         : level == QLatin1String("intermediate") ? IntermediateHiddenItems()
                                                                  : CustomLevelHiddenItems(values);
    // Row lists are joined in a different order from the menu's, as with "mnuJavaTags" before
    // "sep15". Sorting keeps duplicates, so a name returned twice still fails.
    actual.sort();
    hidden.sort();
    QCOMPARE(actual, hidden);
}

void tst_MenuLevels::rarelyUsedItemsInOrder()
{
    const QStringList items = RarelyUsedItems();
    // A failed QCOMPARE leaves the test function, so a list that is too short never reaches the
    // indexed access below.
    QCOMPARE(items.size(), 27);
    QCOMPARE(items.first(), QStringLiteral("mnuBanner"));
    QCOMPARE(items.at(9), QStringLiteral("mnuTab"));
    QCOMPARE(items.last(), QStringLiteral("VAR"));
}

QTEST_GUILESS_MAIN(tst_MenuLevels)
#include "tst_menulevels.moc"
