/*
 * Checks how stored settings turn into the fields of the preferences pages and how those fields
 * are written back. The usual path puts texts in a fresh ini file, loads them into a
 * SettingsValues, derives a page from it, saves, and reads the keys again; the rules that need no
 * file start from a SettingsValues set by hand. Cases share a temporary folder but no ini file,
 * because the path is built from the running function and its data row. A ScriptedPlatform takes
 * the place of the screen and collects the messages a load gives.
 */
#include "settings/custommenu.h"
#include "settings/favoriteurls.h"
#include "settings/loadsettings.h"
#include "settings/preferencefields.h"
#include "settings/savepreferences.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"
#include "settings/toolboxpage.h"
#include "support/scriptedplatform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Passed to Get as the fallback, so an absent key reads as this text while a key stored empty
// reads as an empty string. In data rows it also means that no key is stored at all.
const QString Unset = QStringLiteral("<unset>");
const QString On = QStringLiteral("on");
const QString Off = QStringLiteral("off");

// Counts from 1, so a count of 3 with prefix "u" gives u1, u2, u3. A count of zero gives an empty
// list.
QStringList Numbered(int count, const QString &prefix)
{
    QStringList list;
    for (int n = 1; n <= count; ++n)
        list.append(prefix + QString::number(n));
    return list;
}
} // namespace

// What the preferences dialog's pages show when they open and what their
// OK buttons write.
class tst_Preferences : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Works only while a test function runs, since both name parts come from QTest. Without data
    // rows the tag is null and adds nothing. A slash in a tag would point into a folder that does
    // not exist, so rows that open a store must have none.
    QString IniFile() const
    {
        return m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                              QString::fromLatin1(QTest::currentDataTag()) +
                              QStringLiteral(".ini"));
    }

private slots:
    void emptyStoreOpensWithDefaults();
    // Qt Test finds a _data slot by its name, calls it first, and then runs the matching function
    // once for each row it added.
    void programFieldsRoundTrip_data();
    void programFieldsRoundTrip();
    void switchesShowAsOptions_data();
    void switchesShowAsOptions();
    void indeterminateBoxWritesNothing_data();
    void indeterminateBoxWritesNothing();
    void favoriteUrlsWriteAllFifteenKeys();
    void replaceOrInsertUrl_data();
    void replaceOrInsertUrl();
    void toolboxRowNeedsBothFields_data();
    void toolboxRowNeedsBothFields();
    void customMenuOpensWithCurrentSwitches_data();
    void customMenuOpensWithCurrentSwitches();
    void unsetSwitchesKeepStoredOnes();
};

void tst_Preferences::emptyStoreOpensWithDefaults()
{
    SettingsStore store(IniFile());
    ScriptedPlatform platform;
    const SettingsValues values = LoadSettings(store, platform);
    const SettingsPageFields page = SettingsPageOf(values);
    // Loaded home folders end in a slash, which QDir::homePath leaves out.
    const QString home = QDir::homePath() + QLatin1Char('/');
    QCOMPARE(page.WorkingDirectory, home);
    QCOMPARE(page.ImageDirectory, home);
    QCOMPARE(page.WorkingFont, QStringLiteral("MS Sans Serif"));
    // The page holds the size as text, while the loaded value is the number 10.
    QCOMPARE(page.FontSize, QStringLiteral("10"));
    // The stored "c:\" names no program here: the fields show none set.
    for (const QString &program :
         {page.Browser1, page.Browser2, page.GraphicsApp, page.FtpClient, page.PrintProgram})
        QVERIFY(program.isEmpty());
    QCOMPARE(page.DocumentStart, OnOffChoice::On);
    QCOMPARE(page.ColoredTags, OnOffChoice::On);
    QCOMPARE(page.QuotedItems, CheckState::Checked);
    QCOMPARE(page.DifferentiateTableTags, CheckState::Checked);
    // The HTML 3 switch loads as "off" from an empty store, and this box shows its opposite, so it
    // is ticked.
    QCOMPARE(page.HideRarelyUsedItems, CheckState::Checked);
    // An empty store loads an empty level, which the page shows as the advanced choice.
    QCOMPARE(MenuLevelChoiceOf(values), MenuLevelChoice::Advanced);
    QCOMPARE(FavoriteUrlList(values), QStringList(FavoriteUrlSlots, QString()));
    for (const ToolboxRowFields &row : ToolboxPageOf(values)) {
        QVERIFY(row.Caption.isEmpty());
        QVERIFY(row.InsertedText.isEmpty());
    }
    // Folders without a key read as the home folder, not as empty, so no message about a missing
    // directory may appear.
    QVERIFY(platform.Messages.isEmpty());
}

// A program path as the page shows it, and what the store holds after the
// page is saved unchanged: the "not set" marker shows as an empty field and
// stays stored as it was, any other path shows and stays as it is.
void tst_Preferences::programFieldsRoundTrip_data()
{
    QTest::addColumn<QString>("stored"); // Unset: no key in the store
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("storedAfter");
    // A null string. QString's comparison treats null and empty alike, so it matches either.
    const QString none;
    const QString marker = QStringLiteral("c:\\");
    const QString capitals = QStringLiteral("C:\\");
    const QString program = QStringLiteral("/usr/bin/lynx");
    // Begins with the marker but is longer. Testing only the start of the path would wrongly blank
    // this field.
    const QString belowMarker = QStringLiteral("c:\\net\\browser.exe");
    // The load fills in "c:\", the page shows it as empty, and the save skips an empty field, so
    // the key is still absent afterwards.
    QTest::newRow("never stored") << Unset << none << Unset;
    QTest::newRow("the marker, as an older run wrote it") << marker << none << marker;
    // The marker is recognised whatever its case, and the stored spelling survives because the
    // empty field is not written.
    QTest::newRow("the marker in capitals") << capitals << none << capitals;
    QTest::newRow("a program") << program << program << program;
    QTest::newRow("a path below the marker's folder") << belowMarker << belowMarker << belowMarker;
    QTest::newRow("empty") << none << none << none;
}

void tst_Preferences::programFieldsRoundTrip()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, storedAfter);
    // The five keys behind the five program fields. They get the same text, so their order does
    // not matter here.
    const QStringList keys{"Browser", "Browser2", "ImageMapper", "FTPClient", "PrinterProgram"};
    SettingsStore store(IniFile());
    // A row with Unset leaves the keys out; storing the text itself would test an odd path instead
    // of an absent key.
    if (stored != Unset) {
        for (const QString &key : keys)
            store.Put(QStringLiteral("Apps"), key, stored);
    }
    ScriptedPlatform platform;
    const SettingsPageFields page = SettingsPageOf(LoadSettings(store, platform));
    for (const QString &program :
         {page.Browser1, page.Browser2, page.GraphicsApp, page.FtpClient, page.PrintProgram})
        QCOMPARE(program, shown);
    SavePreferences(store, page);
    for (const QString &key : keys)
        QCOMPARE(store.Get(QStringLiteral("Apps"), key, Unset), storedAfter);
}

// A switch that is on or empty shows as "On" (ticked); the HTML 3 menu
// switch is the other way round, ticking "hide rarely-used items".
void tst_Preferences::switchesShowAsOptions_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shownOn");
    QTest::addColumn<bool>("hideTicked");
    QTest::newRow("on") << On << true << false;
    // Empty counts as on for the four ordinary switches but not for the HTML 3 menu, so both
    // columns are true. The second column is therefore not simply the first one negated.
    QTest::newRow("empty") << QString() << true << true;
    QTest::newRow("off") << Off << false << true;
    QTest::newRow("upper case ON") << QStringLiteral("ON") << true << false;
}

void tst_Preferences::switchesShowAsOptions()
{
    QFETCH(QString, stored);
    QFETCH(bool, shownOn);
    QFETCH(bool, hideTicked);
    SettingsValues values;
    // One text goes into all five members, so each row checks the ordinary rule and the reversed
    // one together.
    values.DocumentStartBox = values.ColorTags = stored;
    values.QuoteColorTags = values.TableColorTags = values.HTML3Menu = stored;
    const SettingsPageFields page = SettingsPageOf(values);
    const OnOffChoice option = shownOn ? OnOffChoice::On : OnOffChoice::Off;
    const CheckState ticked = shownOn ? CheckState::Checked : CheckState::Unchecked;
    QCOMPARE(page.DocumentStart, option);
    QCOMPARE(page.ColoredTags, option);
    QCOMPARE(page.QuotedItems, ticked);
    QCOMPARE(page.DifferentiateTableTags, ticked);
    QCOMPARE(page.HideRarelyUsedItems, hideTicked ? CheckState::Checked : CheckState::Unchecked);
}

// Each indeterminate box leaves its own key alone and no other.
void tst_Preferences::indeterminateBoxWritesNothing_data()
{
    // Index into the boxes array of the test function; the numbers in the rows must follow that
    // array's order.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("key");
    QTest::newRow("Quoted items") << 0 << "Miscellaneous/QuoteColorTags";
    QTest::newRow("Differentiate Table tags") << 1 << "Miscellaneous/TableColorTags";
    QTest::newRow("Hide rarely-used items") << 2 << "Menu/HTML3Menu";
}

void tst_Preferences::indeterminateBoxWritesNothing()
{
    QFETCH(int, box);
    QFETCH(QString, key);
    SettingsStore store(IniFile());
    SettingsPageFields fields;
    CheckState *boxes[] = {&fields.QuotedItems, &fields.DifferentiateTableTags,
                           &fields.HideRarelyUsedItems};
    // The two other boxes need a definite state. If they stayed indeterminate their keys would be
    // unset too, and the last check could not tell them from the box under test.
    for (CheckState *each : boxes)
        *each = CheckState::Unchecked;
    *boxes[box] = CheckState::Indeterminate;
    SavePreferences(store, fields);
    const QStringList keys{QStringLiteral("Miscellaneous/QuoteColorTags"),
                           QStringLiteral("Miscellaneous/TableColorTags"),
                           QStringLiteral("Menu/HTML3Menu")};
    for (const QString &each : keys) {
        // The text before the first slash is the section and the rest is the key: "Menu/HTML3Menu"
        // gives "Menu" and "HTML3Menu".
        const QString value = store.Get(each.section(QLatin1Char('/'), 0, 0),
                                        each.section(QLatin1Char('/'), 1), Unset);
        // Holds only if the row's own key is unset and the two others are written. The message
        // names the key that broke the rule.
        QVERIFY2((value == Unset) == (each == key), qPrintable(each));
    }
}

// A shorter list still writes all fifteen keys: empty slots and slots past
// its end overwrite the old addresses with empty ones, also in memory.
void tst_Preferences::favoriteUrlsWriteAllFifteenKeys()
{
    SettingsStore store(IniFile());
    // Fills the slots beforehand, so a key that the save skips would still read "old".
    for (int n = 1; n <= FavoriteUrlSlots; ++n)
        store.Put(QStringLiteral("Favorite URLs"), QStringLiteral("URL%1").arg(n),
                  QStringLiteral("old"));
    SettingsValues values;
    // Slot 2 is empty inside the list, and slots 4 to 15 lie past its end.
    const QStringList list{QStringLiteral("http://a.example/"), QString(),
                           QStringLiteral("http://c.example/")};
    SaveFavoriteUrls(store, values, list);
    for (int n = 1; n <= FavoriteUrlSlots; ++n) {
        // QList's value gives an empty string past the end, where indexing would be out of range:
        // for n = 4 it asks for index 3 of a list of three.
        const QString expected = list.value(n - 1);
        QCOMPARE(store.Get(QStringLiteral("Favorite URLs"), QStringLiteral("URL%1").arg(n), Unset),
                 expected);
        // The array in memory is indexed by key number, so list entry 0 belongs in element 1.
        QCOMPARE(values.FavoriteUrls[n], expected);
    }
}

void tst_Preferences::replaceOrInsertUrl_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("expected");
    const QStringList full = Numbered(15, QStringLiteral("u"));
    QStringList replaced = full;
    // Index 4 is the fifth entry, "u5", the same index the replacing row selects.
    replaced[4] = QStringLiteral("new");
    // A selection of -1 means none. With fifteen entries there is no slot left to add to, so the
    // list must come back unchanged.
    QTest::newRow("nothing selected, fifteen slots: refused") << full << -1 << full;
    QTest::newRow("nothing selected, fourteen: added at the end")
        << Numbered(14, QStringLiteral("u")) << -1
        << Numbered(14, QStringLiteral("u")) + QStringList{QStringLiteral("new")};
    QTest::newRow("selected entry replaced in place") << full << 4 << replaced;
    QTest::newRow("selected empty slot filled")
        << QStringList{QString(), QString()} << 1 << QStringList{QString(), QStringLiteral("new")};
}

void tst_Preferences::replaceOrInsertUrl()
{
    // A local copy, not const, because the call below changes the list in place.
    QFETCH(QStringList, list);
    QFETCH(int, selected);
    QFETCH(QStringList, expected);
    ReplaceOrInsertUrl(list, selected, QStringLiteral("new"));
    QCOMPARE(list, expected);
}

void tst_Preferences::toolboxRowNeedsBothFields_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("both") << "Sig"
                          << "<ADDRESS>me</ADDRESS>" << true;
    QTest::newRow("caption without text") << "Sig"
                                          << "" << false;
    QTest::newRow("text without caption") << ""
                                          << "<HR>" << false;
}

void tst_Preferences::toolboxRowNeedsBothFields()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(bool, written);
    SettingsStore store(IniFile());
    SettingsValues values;
    // An older caption, so that a refused row can be seen to leave it alone.
    values.CustomButtonCaptions[2] = QStringLiteral("Old");
    ToolboxPageFields fields;
    // Row 2 belongs to keys numbered 6, as the palette's rows 0 to 4 use the numbers 4 to 8.
    // Captions in memory are indexed by row, inserted texts by key number, hence elements 2 and 6
    // below.
    fields[2] = {caption, text};
    SaveToolboxPage(store, values, fields);
    // The palette shows a saved row at once.
    QCOMPARE(values.CustomButtonCaptions[2], written ? caption : QStringLiteral("Old"));
    QCOMPARE(values.ToolboxInsertText[6], written ? text : QString());
    const QString toolbox = QStringLiteral("Toolbox");
    // An incomplete row must write neither key, not just the half that was filled in.
    QCOMPARE(store.Get(toolbox, QStringLiteral("ButtonText6"), Unset), written ? caption : Unset);
    QCOMPARE(store.Get(toolbox, QStringLiteral("ButtonInsText6"), Unset), written ? text : Unset);
    // These belong to the first and last rows, 0 and 4, which were left empty and must not be
    // written along with row 2.
    for (const QString &other : {QStringLiteral("ButtonText4"), QStringLiteral("ButtonInsText8")})
        QCOMPARE(store.Get(toolbox, other, Unset), Unset);
}

// Only "off" hides a group's items, so only "off" shows an empty box.
void tst_Preferences::customMenuOpensWithCurrentSwitches_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("off") << Off << false;
    QTest::newRow("on") << On << true;
    QTest::newRow("never set") << QString() << true;
}

void tst_Preferences::customMenuOpensWithCurrentSwitches()
{
    QFETCH(QString, value);
    QFETCH(bool, ticked);
    SettingsValues values;
    values.FormsMenu = value;
    // Fixed at "off" in each row, so one box is known to be empty whatever the row tests.
    values.JavaMenu = Off;
    CustomMenuFields fields = CustomMenuOf(values);
    QCOMPARE(fields[3], ticked);
    QCOMPARE(fields[7], false);
    // Box 0 belongs to HTML3Menu, 3 to FormsMenu and 7 to JavaMenu.
    fields[0] = false;
    SetCustomMenu(values, fields);
    QCOMPARE(values.HTML3Menu, Off);
    // Confirming the page turns a switch that was never set into "on", because its box opened
    // ticked.
    QCOMPARE(values.FormsMenu, ticked ? On : Off);
    QCOMPARE(values.TablesMenu, On);
    QCOMPARE(values.JavaMenu, Off);
}

// Choosing the custom level without confirming the custom menus, while
// another level was loaded, leaves the switches empty; the stored ones stay.
void tst_Preferences::unsetSwitchesKeepStoredOnes()
{
    SettingsStore store(IniFile());
    const QString menu = QStringLiteral("Menu");
    store.Put(menu, QStringLiteral("MenuSystem"), QStringLiteral("advanced"));
    // One switch is off and the other on, so overwriting both with the same value would be
    // noticed.
    store.Put(menu, QStringLiteral("FormsMenu"), Off);
    store.Put(menu, QStringLiteral("IEMenu"), On);
    ScriptedPlatform platform;
    SettingsValues values = LoadSettings(store, platform);
    // The precondition of this test: at the advanced level the load does not read the stored
    // "off".
    QVERIFY(values.FormsMenu.isEmpty());
    SaveMenuLevel(store, values, MenuLevelChoice::Custom);
    QCOMPARE(store.Get(menu, QStringLiteral("MenuSystem"), Unset), QStringLiteral("custom"));
    QCOMPARE(store.Get(menu, QStringLiteral("FormsMenu"), Unset), Off);
    QCOMPARE(store.Get(menu, QStringLiteral("IEMenu"), Unset), On);
    QCOMPARE(store.Get(menu, QStringLiteral("StructMenu"), Unset), Unset);
    // HTML3Menu is read for every level, so it is written with the level.
    QCOMPARE(store.Get(menu, QStringLiteral("HTML3Menu"), Unset), Off);
}

// Runs without a GUI application, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_Preferences)
#include "tst_preferences.moc"
