/*
 * Checks the settings from the bytes of the ini file up to the loaded SettingsValues, and back
 * again through the save functions. Most cases put texts in a store, call LoadSettings and compare
 * members; others save first and then read the keys, the loaded values or the raw file. The table
 * cases turn SettingsTable into a map from key path to text, so that one comparison covers all its
 * entries. Messages meant for the user end up in a ScriptedPlatform, where the tests count and
 * read them. Stores share one temporary folder and are kept apart by file name.
 */
#include "core/memoryeditor.h"
#include "settings/inifile.h"
#include "settings/lenientnumber.h"
#include "settings/loadsettings.h"
#include "settings/menuswitches.h"
#include "settings/savepreferences.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"
#include "settings/unsavedsettings.h"
#include "settings/windowplacement.h"
#include "settings/workingfont.h"
#include "support/filesizelimit.h"
#include "support/folderfiles.h"
#include "support/scriptedplatform.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Every value the settings table fills, as text by "Section/Key" (numbered
// keys with their number), read through the table's members.
QMap<QString, QString> TableValues(SettingsValues values)
{
    // The map keeps its keys sorted, which tableNamesTheKeysOfTheFile relies on. Two table entries
    // with the same path would fall together into one.
    QMap<QString, QString> texts;
    for (const Setting &setting : SettingsTable) {
        const QString section = SectionName(setting.Where) + QLatin1Char('/');
        // Both ends of the range count, so 4 to 8 gives five entries.
        if (setting.Form == SettingForm::Numbered) {
            for (int number = setting.First; number <= setting.Last; ++number)
                texts[section + KeyName(setting, number)] = setting.Element(values, number);
        } else if (setting.Form == SettingForm::Number) {
            // The table holds a pointer to the member. The number is turned into text so that
            // every form fits the same map.
            texts[section + KeyName(setting.Where)] = QString::number(values.*setting.Number);
        } else {
            texts[section + KeyName(setting.Where)] = values.*setting.Text;
        }
    }
    return texts;
}

// A value as the file on disk holds it, parsed afresh: a second store on
// the same file would be served from the process's own cache of it.
QString ValueOnDisk(const QString &file, const QString &keyPath)
{
    // Problems come back as marker texts, not as a failed check, so the caller's QCOMPARE fails
    // and shows which one it was. The file is opened before it is parsed, and a failed open skips
    // the parsing.
    QFile disk(file);
    QSettings::SettingsMap map;
    if (!disk.open(QIODevice::ReadOnly) || !ReadIniFile(disk, map))
        return QStringLiteral("<unreadable>");
    return map.value(keyPath, QStringLiteral("<missing>")).toString();
}

// Tells storedKeyReachesOnlyItsMember where to store digits, since other text would not arrive as
// a number. Numbered keys give false, because their elements are texts.
bool IsNumberKey(const QString &section, const QString &key)
{
    for (const Setting &setting : SettingsTable) {
        if (setting.Form == SettingForm::Number && SectionName(setting.Where) == section &&
            KeyName(setting.Where) == key)
            return true;
    }
    return false;
}
} // namespace

// Where rows of one test open a store, the data tag or a hash of the key is part of its name, so
// no row sees another's keys. Only awkwardValuesRoundTrip uses one file for all its rows, each
// replacing the same key.
class tst_Settings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString IniFile(const QString &name) const
    {
        return m_dir.filePath(name + QLatin1String(".ini"));
    }

private slots:
    void emptyStoreGivesDefaults();
    void lenientParse_data();
    void lenientParse();
    void windowPlacementValues_data();
    void windowPlacementValues();
    void awkwardValuesRoundTrip_data();
    void awkwardValuesRoundTrip();
    void fileShowsNamesAsTheyAre();
    void handEditedFileReadsAsTyped_data();
    void handEditedFileReadsAsTyped();
    void unwritableStoreIsReportedOnce();
    void fullDiskKeepsTheSettingsFile();
    void placementIsWrittenWithLeadingBlank();
    void customSwitchesAreReadOnlyForCustomLevel();
    void missingDirectoryMessages_data();
    void missingDirectoryMessages();
    void storedFolderThatIsGoneReadsAsHome_data();
    void storedFolderThatIsGoneReadsAsHome();
    void savePreferencesKeepsEmptyFields();
    void savePreferencesSwitches();
    void saveMenuLevel_data();
    void saveMenuLevel();
    void tableNamesTheKeysOfTheFile();
    void emptyStoreGivesTableDefaults();
    void storedKeyReachesOnlyItsMember_data();
    void storedKeyReachesOnlyItsMember();
    void numberedKeysFillTheirElements();
    void savedSettingsLoadBack();
    void loadStartsFromCurrentValues();
    void applyWorkingFont_data();
    void applyWorkingFont();
};

void tst_Settings::emptyStoreGivesDefaults()
{
    SettingsStore store(IniFile(QStringLiteral("empty")));
    ScriptedPlatform platform;
    SettingsValues values;
    MemoryEditor editor;
    // The last argument supplies the values the load starts from, and the result replaces them.
    values = LoadSettings(store, platform, values);
    ApplyWorkingFont(&editor, values);

    QCOMPARE(values.WorkingFontName, QStringLiteral("MS Sans Serif"));
    QCOMPARE(values.WorkingFontSize, 10);
    QCOMPARE(editor.FontName(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(editor.FontSize(), 10);
    QCOMPARE(values.WorkingDirectory, QDir::homePath() + QLatin1Char('/'));
    QCOMPARE(values.ImageDirectory, QDir::homePath() + QLatin1Char('/'));
    // The load hands out the "c:\" marker as it is; turning it into an empty field is left to the
    // preferences page.
    for (const QString &path : {values.Browser, values.Browser2, values.ImageMapper,
                                values.FTPClient, values.PrinterProgram})
        QCOMPARE(path, QStringLiteral("c:\\"));
    QCOMPARE(values.WindowLeft, 0);
    QCOMPARE(values.WindowTop, 0);
    // This is the size for an absent key. A stored "0" is different and gives the screen's size,
    // as windowPlacementValues shows.
    QCOMPARE(values.WindowWidth, 5000);
    QCOMPARE(values.WindowHeight, 5000);
    for (const QString &onSwitch :
         {values.DocumentStartBox, values.ColorTags, values.TableColorTags, values.QuoteColorTags})
        QCOMPARE(onSwitch, QStringLiteral("on"));
    // The level stays empty in memory; nothing is put in its place at load time.
    QCOMPARE(values.UserLevel, QString());
    QCOMPARE(values.HTML3Menu, QStringLiteral("off"));
    // FormsMenu is empty, not "off", because this switch is read only at the custom level.
    // HTML3Menu is read at every level and so has its default.
    QCOMPARE(values.FormsMenu, QString());
    // The array is indexed by key number, so it starts at element 1.
    for (int n = 1; n <= 15; ++n)
        QCOMPARE(values.FavoriteUrls[n], QString());
    for (const QString &caption : values.CustomButtonCaptions)
        QCOMPARE(caption, QString());
    QVERIFY(platform.Messages.isEmpty());
}

void tst_Settings::lenientParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("rounded");
    QTest::newRow("leading blank") << " 1500" << 1500.0 << 1500;
    QTest::newRow("trailing letters") << "12abc" << 12.0 << 12;
    // Halves go to the even neighbour: -3.5 lies between -4 and -3 and becomes -4. Rounding
    // towards zero would give -3.
    QTest::newRow("negative half to even") << "-3.5" << -3.5 << -4;
    // Plain rounding of halves upwards would give 3 here; the next row rounds up because 4 is the
    // even neighbour of 3.5.
    QTest::newRow("half down to even") << "2.5" << 2.5 << 2;
    QTest::newRow("half up to even") << "3.5" << 3.5 << 4;
    // Text without a number at its start counts as 0 and is not an error, which the window and
    // font tests build on.
    QTest::newRow("not a number") << "abc" << 0.0 << 0;
    QTest::newRow("empty") << "" << 0.0 << 0;
    QTest::newRow("plus sign and fraction") << "+7.25x" << 7.25 << 7;
    QTest::newRow("point without digits") << "." << 0.0 << 0;
    // A digit before the point is not needed. 0.75 is no half, so it rounds to the nearest whole
    // number, 1.
    QTest::newRow("point then digits") << ".75" << 0.75 << 1;
    // Parsing stops at the second point and leaves 1.5, which then rounds to the even 2.
    QTest::newRow("second point stops") << "1.5.5" << 1.5 << 2;
}

void tst_Settings::lenientParse()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(int, rounded);
    QCOMPARE(ParseLenientNumber(text), number);
    // The optional must hold a value in each row, since none of these numbers leaves the 16-bit
    // range.
    QCOMPARE(ParseLenientInt16(text), std::optional<int>(rounded));
}

void tst_Settings::windowPlacementValues_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("expected");
    // The leading blank is how SaveWindowPlacement writes a number that is not negative.
    QTest::newRow("written form") << " 1500" << 1500;
    // 19200 is the width in twips that the ScriptedPlatform reports for its screen.
    QTest::newRow("zero gives screen width") << "0" << 19200;
    // Text parses as 0, so it takes the same way as the row above.
    QTest::newRow("text gives screen width") << "wide" << 19200;
    // 40000 is above 32767, the largest 16-bit number, so it is not taken over. The 0 in this row
    // is the member's starting value, which the check below translates into the screen width.
    QTest::newRow("out of range keeps value") << "40000" << 0;
}

void tst_Settings::windowPlacementValues()
{
    QFETCH(QString, width);
    QFETCH(int, expected);
    // The tag keeps the rows' stores apart, so each load sees only its own width.
    SettingsStore store(IniFile(QStringLiteral("placement-") + QTest::currentDataTag()));
    store.Put(QStringLiteral("Window"), QStringLiteral("WindowXSize"), width);
    ScriptedPlatform platform;
    SettingsValues values;
    values = LoadSettings(store, platform, values);
    // An out-of-range value leaves the program-wide value as it was (0),
    // which then reads as "use the screen's size".
    QCOMPARE(values.WindowWidth, expected == 0 ? platform.ScreenTwips.width() : expected);
}

void tst_Settings::awkwardValuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    // In QSettings' usual ini format an unquoted comma splits a value into a list; here it must
    // come back as one text.
    QTest::newRow("comma") << "a, b,c";
    // The value ends in a backslash, which must not swallow whatever follows it in the file.
    QTest::newRow("backslashes") << "c:\\Program Files\\Browser\\";
    QTest::newRow("quotes") << "say \"hi\" 'there'";
    // Blanks around a plain value are dropped on reading, so a value with blanks of its own has to
    // be protected when it is written.
    QTest::newRow("leading and trailing blanks") << "  padded  ";
    // A semicolon begins a comment line and an equals sign ends a key, but inside a value both are
    // ordinary characters.
    QTest::newRow("semicolon and equals") << "a=b; c";
    // QSettings marks encoded variants with this prefix, so a text that happens to look like one
    // must stay a text.
    QTest::newRow("at sign") << "@Variant(x)";
    QTest::newRow("latin-1 and unicode") << "caf\u00e9 \u20ac";
    QTest::newRow("empty") << "";
    // The quotes belong to the value and must not be taken for the ones that may surround a value
    // in the file.
    QTest::newRow("quoted whole") << "\"all in quotes\"";
    // Holds a real line end and, at its end, a backslash followed by the letter n. The two must
    // not be confused when read back.
    QTest::newRow("line ends") << "one\r\ntwo\\n";
    QTest::newRow("tab at the end") << "tab\t";
    QTest::newRow("tab at the start") << "\tstart";
    // Qt counts the no-break space as white space, so trimming would remove it just like a blank.
    // The same goes for the form feed and the line separator below.
    QTest::newRow("no-break spaces at both ends") << "\u00a0padded\u00a0";
    QTest::newRow("form feed at the end") << "feed\f";
    QTest::newRow("line separator at the start") << "\u2028line";
    QTest::newRow("only blanks") << "   ";
    QTest::newRow("lone CR") << "a\rb";
    QTest::newRow("one quote") << "\"";
    // The backslashes stand before n and r, and each pair must remain two characters. The next row
    // starts with a blank, so there the same path has to survive in a quoted value.
    QTest::newRow("backslash letters unquoted") << "c:\\new\\rest\\";
    QTest::newRow("backslash letters quoted") << " c:\\new\\rest\\";
    QTest::newRow("quote before backslashes") << "\"c:\\new\"";
    QTest::newRow("latin-1 letters") << "\u00e9t\u00e9 \u00ff";
}

void tst_Settings::awkwardValuesRoundTrip()
{
    QFETCH(QString, value);
    const QString file = IniFile(QStringLiteral("awkward"));
    {
        SettingsStore store(file);
        store.Put(QStringLiteral("Favorite URLs"), QStringLiteral("URL1"), value);
        // Writes the file now, so that the checks below do not depend on when the store is
        // destroyed.
        store.Sync();
    }
    SettingsStore reread(file);
    QCOMPARE(
        reread.Get(QStringLiteral("Favorite URLs"), QStringLiteral("URL1"), QStringLiteral("x")),
        value);
    // Get above may be answered from memory; this compares what the file itself holds.
    QCOMPARE(ValueOnDisk(file, QStringLiteral("Favorite URLs/URL1")), value);
}

// Sections and keys stand in the file exactly as named, and a file written
// by hand reads as expected.
void tst_Settings::fileShowsNamesAsTheyAre()
{
    // QSettings' usual format would write the blank in "Favorite URLs" as %20, which is why the
    // raw bytes are compared below.
    const QString file = IniFile(QStringLiteral("names"));
    {
        SettingsStore store(file);
        store.Put(QStringLiteral("Favorite URLs"), QStringLiteral("URL1"),
                  QStringLiteral("http://a/"));
        store.Put(QStringLiteral("Window"), QStringLiteral("LeftXCoord"), QStringLiteral(" 1500"));
        store.Sync();
    }
    // The user's store lives in the configuration folder.
    QCOMPARE(SettingsStore().FileName(), QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
                                             QStringLiteral("/Tessaly/Tessaly.ini"));

    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Read as raw bytes, so that line ends and quotes are checked too.
    const QByteArray text = written.readAll();
    // The key stands directly below its header, and a plain value gets no quotes.
    QVERIFY(text.contains("[Favorite URLs]\nURL1=http://a/\n"));
    // The leading blank would be lost without quotes, so this value has them.
    QVERIFY(text.contains("[Window]\nLeftXCoord=\" 1500\"\n"));

    const QString handWritten = IniFile(QStringLiteral("hand"));
    QFile hand(handWritten);
    QVERIFY(hand.open(QIODevice::WriteOnly));
    // Mixes what a person might type: a comment line before the first section, blanks around the
    // equals sign and CR LF line ends.
    hand.write("; my settings\r\n[Apps]\r\nBrowser = /usr/bin/firefox\r\n[Directory]\r\n"
               "WorkingDirectory=/home/me/pages/\r\n");
    // Closing flushes the buffered text; the store would otherwise find an empty file.
    hand.close();
    SettingsStore store(handWritten);
    QCOMPARE(store.Get(QStringLiteral("Apps"), QStringLiteral("Browser"), {}),
             QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(store.Get(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"), {}),
             QStringLiteral("/home/me/pages/"));
}

void tst_Settings::handEditedFileReadsAsTyped_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("browser");
    // Backslash n and backslash b are part of the path here, not escapes. The Font section after
    // it shows that parsing goes on correctly past the value.
    QTest::newRow("windows path") << QByteArray("[Apps]\r\nBrowser=c:\\new\\browser.exe\r\n"
                                                "[Font]\r\nFontName=Courier\r\n")
                                  << "c:\\new\\browser.exe";
    // Blanks inside a value are kept; only those at its ends are dropped, as the next row shows.
    QTest::newRow("path with blanks") << QByteArray("[Apps]\nBrowser=/opt/My Browser/run\n"
                                                    "[Font]\nFontName=Courier\n")
                                      << "/opt/My Browser/run";
    // Two backslashes at the start of a network path must both survive, while the blanks around
    // the value go.
    QTest::newRow("network path, blanks around")
        << QByteArray("[Apps]\nBrowser =  \\\\server\\share\\run.exe \n[Font]\nFontName=Courier\n")
        << "\\\\server\\share\\run.exe";
    // The bytes E9 and E0 do not form valid UTF-8 here, so they have to be read as Latin-1
    // letters.
    QTest::newRow("latin-1 letters") << QByteArray("[Apps]\r\nBrowser=/opt/caf\xe9/\xe0\r\n"
                                                   "[Font]\r\nFontName=Courier\r\n")
                                     << "/opt/caf\u00e9/\u00e0";
    // Here a carriage return alone ends a line. Looking only for line feeds would make the whole
    // file one line.
    QTest::newRow("CR-only line ends")
        << QByteArray("[Apps]\rBrowser=/usr/bin/x\r[Font]\rFontName=Courier\r") << "/usr/bin/x";
}

// A file edited by hand reads as typed, and keeps doing so after the
// program has written the file again.
void tst_Settings::handEditedFileReadsAsTyped()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, browser);
    const QString path = IniFile(QStringLiteral("edited-") + QTest::currentDataTag());
    QFile edited(path);
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write(file);
    edited.close();
    const QString apps = QStringLiteral("Apps");
    const QString font = QStringLiteral("Font");
    {
        // Both keys are read before anything is written, so this part tests the reading of the
        // typed file alone.
        SettingsStore store(path);
        QCOMPARE(store.Get(apps, QStringLiteral("Browser"), {}), browser);
        QCOMPARE(store.Get(font, QStringLiteral("FontName"), {}), QStringLiteral("Courier"));
        // Changes a key that is not compared later, only to make the store write the whole file
        // anew.
        store.Put(font, QStringLiteral("FontSize"), QStringLiteral("12"));
        // Sync reports success as a bool. Without this check an unwritten file would still hold
        // the typed values and the test would pass.
        QVERIFY(store.Sync());
    }
    QCOMPARE(ValueOnDisk(path, QStringLiteral("Apps/Browser")), browser);
    QCOMPARE(ValueOnDisk(path, QStringLiteral("Font/FontName")), QStringLiteral("Courier"));
    // Opens by path again, so this reads the file as the store has written it.
    QVERIFY(edited.open(QIODevice::ReadOnly));
    QVERIFY(!edited.readAll().contains("\xEF\xBF\xBD")); // no replacement characters
}

// Settings that cannot reach the disk are not lost without a word: one
// message names the file. A store that writes says nothing.
void tst_Settings::unwritableStoreIsReportedOnce()
{
    // An ordinary file used as if it were a folder. Writing below it fails whoever runs the test,
    // while a read-only folder would not stop an administrator.
    QFile notAFolder(IniFile(QStringLiteral("plain")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    SettingsStore unwritable(notAFolder.fileName() + QStringLiteral("/Tessaly.ini"));
    // Putting a value gives no sign of trouble; the failure shows when the settings have to reach
    // the disk.
    unwritable.Put(QStringLiteral("Font"), QStringLiteral("FontName"), QStringLiteral("Courier"));
    ScriptedPlatform platform;
    ReportUnsavedSettings(unwritable, platform);
    // Comparing the whole list makes sure there is one message and not several.
    QCOMPARE(platform.MessageTexts(), QStringList{SettingsNotSavedMessage(unwritable.FileName())});
    QVERIFY(platform.Messages.front().Text.contains(notAFolder.fileName() +
                                                    QStringLiteral("/Tessaly.ini")));
    QCOMPARE(platform.Messages.front().Icon, MessageIcon::Warning);

    // The counter-check takes the same steps with a path that can be written. It has its own
    // platform, so the warning above is not counted.
    SettingsStore writable(IniFile(QStringLiteral("writable")));
    writable.Put(QStringLiteral("Font"), QStringLiteral("FontName"), QStringLiteral("Courier"));
    ScriptedPlatform quiet;
    ReportUnsavedSettings(writable, quiet);
    QVERIFY(quiet.Messages.isEmpty());
}

// Settings that do not fit on the disk leave the file as it was, with
// nothing beside it, and are reported.
void tst_Settings::fullDiskKeepsTheSettingsFile()
{
    // A folder of its own, because the last check lists its content and files of other tests would
    // spoil it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Tessaly.ini"));
    SettingsStore store(file);
    store.Put(QStringLiteral("Font"), QStringLiteral("FontName"), QStringLiteral("Courier"));
    // Puts a complete older file on the disk, which the failed save must leave alone.
    QVERIFY(store.Sync());
    QFile disk(file);
    QVERIFY(disk.open(QIODevice::ReadOnly));
    const QByteArray before = disk.readAll();
    disk.close();
    // This address has 11739 characters, 9 before the filling and 11730 in it, so the file cannot
    // fit within the 8192 bytes allowed below.
    store.Put(QStringLiteral("Favorite URLs"), QStringLiteral("URL1"),
              QStringLiteral("http://a/") + QString(11730, QLatin1Char('x')));
    ScriptedPlatform platform;
    {
        // The block keeps the limit's lifetime as short as the one save that has to fail.
        FileSizeLimit full(8192);
        ReportUnsavedSettings(store, platform);
    }
    QCOMPARE(platform.MessageTexts(), QStringList{SettingsNotSavedMessage(file)});
    QVERIFY(disk.open(QIODevice::ReadOnly));
    // Compared byte for byte; a file cut off in the middle or partly rewritten would fail.
    QCOMPARE(disk.readAll(), before);
    // A half-written temporary file must not stay behind next to the settings.
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("Tessaly.ini")});
}

void tst_Settings::placementIsWrittenWithLeadingBlank()
{
    const QString file = IniFile(QStringLiteral("written"));
    SettingsStore store(file);
    // One negative coordinate among three other numbers: the blank stands where a minus sign would
    // be, so 1500 becomes " 1500" and -30 stays "-30".
    SaveWindowPlacement(store, QRect(1500, -30, 9000, 6000));
    QCOMPARE(store.Get(QStringLiteral("Window"), QStringLiteral("LeftXCoord"), {}),
             QStringLiteral(" 1500"));
    QCOMPARE(store.Get(QStringLiteral("Window"), QStringLiteral("LeftYCoord"), {}),
             QStringLiteral("-30"));
    QCOMPARE(store.Get(QStringLiteral("Window"), QStringLiteral("WindowXSize"), {}),
             QStringLiteral(" 9000"));
    QCOMPARE(store.Get(QStringLiteral("Window"), QStringLiteral("WindowYSize"), {}),
             QStringLiteral(" 6000"));

    ScriptedPlatform platform;
    SettingsValues values;
    // A second store on the same file. The lenient parse skips the leading blank, so the written
    // texts load as the original numbers.
    values = LoadSettings(SettingsStore(file), platform, values);
    QCOMPARE(QRect(values.WindowLeft, values.WindowTop, values.WindowWidth, values.WindowHeight),
             QRect(1500, -30, 9000, 6000));
}

void tst_Settings::customSwitchesAreReadOnlyForCustomLevel()
{
    SettingsStore store(IniFile(QStringLiteral("custom")));
    store.Put(QStringLiteral("Menu"), QStringLiteral("MenuSystem"), QStringLiteral("Custom"));
    store.Put(QStringLiteral("Menu"), QStringLiteral("FormsMenu"), QStringLiteral("on"));
    ScriptedPlatform platform;
    SettingsValues values;
    values = LoadSettings(store, platform, values);
    QCOMPARE(values.FormsMenu, QString()); // "Custom" is not exactly "custom"

    // Replaces the level in the same store, so only the spelling of the level differs between the
    // two loads.
    store.Put(QStringLiteral("Menu"), QStringLiteral("MenuSystem"), QStringLiteral("custom"));
    values = LoadSettings(store, platform, values);
    QCOMPARE(values.FormsMenu, QStringLiteral("on"));
    // At the custom level a switch without a key reads "off", whereas at other levels it is not
    // read and here stayed empty.
    QCOMPARE(values.JavaMenu, QStringLiteral("off"));
}

void tst_Settings::missingDirectoryMessages_data()
{
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("messages");
    // Neither folder has to exist for this row: only an empty stored folder is reported, and one
    // that is gone reads as home.
    QTest::newRow("both set") << "/w/"
                              << "/i/" << QStringList();
    // Both folders are empty, yet only the working directory is reported, so the user gets one
    // message and not two.
    QTest::newRow("working empty") << ""
                                   << "" << QStringList{NoWorkingDirectoryMessage};
    QTest::newRow("image empty") << "/w/"
                                 << "" << QStringList{NoImageDirectoryMessage};
}

void tst_Settings::missingDirectoryMessages()
{
    QFETCH(QString, working);
    QFETCH(QString, image);
    QFETCH(QStringList, messages);
    SettingsStore store(IniFile(QStringLiteral("dirs-") + QTest::currentDataTag()));
    // An empty text is stored on purpose. With no key at all the home folder would be used and
    // there would be nothing to report.
    store.Put(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"), working);
    store.Put(QStringLiteral("Directory"), QStringLiteral("ImageDirectory"), image);
    ScriptedPlatform platform;
    SettingsValues values;
    values = LoadSettings(store, platform, values);
    QCOMPARE(platform.MessageTexts(), messages);
    for (const ScriptedPlatform::Message &message : platform.Messages)
        QCOMPARE(message.Title, QStringLiteral("Tessaly 97 Shareware"));
}

void tst_Settings::storedFolderThatIsGoneReadsAsHome_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("homeFolder"); // the HOME the test runs with; empty: as it is
    QTest::addColumn<QString>("loaded");
    // Taken while the rows are built, before the test function changes HOME for one of them.
    const QString home = QDir::homePath() + QLatin1Char('/');
    const QString folder = m_dir.path() + QLatin1Char('/');
    QTest::newRow("folder there") << folder << "" << folder;
    QTest::newRow("folder gone") << "/nonexistent/typed/"
                                 << "" << home;
    // The test function creates this file, so the name must be the same in both places.
    QTest::newRow("a file") << IniFile(QStringLiteral("plain file")) << "" << home;
    // With the home folder gone as well, the root folder is the last resort.
    QTest::newRow("folder gone and no home either") << "/nonexistent/typed/"
                                                    << "/nonexistent/home"
                                                    << "/";
    // Empty is not replaced by home, because missingDirectoryMessages expects it to be reported.
    QTest::newRow("empty stays empty to be reported") << ""
                                                      << ""
                                                      << "";
}

// Both folders: the start folders of the file pane and of the choosers.
void tst_Settings::storedFolderThatIsGoneReadsAsHome()
{
    QFETCH(QString, stored);
    QFETCH(QString, homeFolder);
    QFETCH(QString, loaded);
    // Kept so that the guard below can put it back; later tests compare against the home folder.
    const QByteArray realHome = qgetenv("HOME");
    // On Unix QDir::homePath looks up HOME at each call, so the change takes effect for the load
    // below.
    if (!homeFolder.isEmpty())
        qputenv("HOME", QFile::encodeName(homeFolder));
    // Runs when the function is left, also when a failed QVERIFY or QCOMPARE returns early. It
    // comes before the first check for that reason.
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
    // Made for every row, though only the row that stores a file's path as its folder needs it.
    QFile plainFile(IniFile(QStringLiteral("plain file")));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    SettingsStore store(IniFile(QStringLiteral("folders-") + QTest::currentDataTag()));
    store.Put(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"), stored);
    store.Put(QStringLiteral("Directory"), QStringLiteral("ImageDirectory"), stored);
    ScriptedPlatform platform;
    const SettingsValues values = LoadSettings(store, platform);
    QCOMPARE(values.WorkingDirectory, loaded);
    QCOMPARE(values.ImageDirectory, loaded);
}

void tst_Settings::savePreferencesKeepsEmptyFields()
{
    SettingsStore store(IniFile(QStringLiteral("prefs-empty")));
    // An older value that the empty field on the page must not wipe out.
    store.Put(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"),
              QStringLiteral("/old/"));
    // A fresh page has empty text fields, nothing selected and indeterminate boxes, so only the
    // two fields set next may be written.
    SettingsPageFields fields;
    fields.WorkingFont = QStringLiteral("Courier");
    fields.FtpClient = QStringLiteral("/usr/bin/ftp");
    SavePreferences(store, fields);
    QCOMPARE(store.Get(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"), {}),
             QStringLiteral("/old/"));
    QCOMPARE(store.Get(QStringLiteral("Font"), QStringLiteral("FontName"), {}),
             QStringLiteral("Courier"));
    QCOMPARE(store.Get(QStringLiteral("Apps"), QStringLiteral("FTPClient"), {}),
             QStringLiteral("/usr/bin/ftp"));
    // The fallback text shows that the key is still absent and was not written as an empty one.
    QCOMPARE(store.Get(QStringLiteral("Apps"), QStringLiteral("Browser"), QStringLiteral("unset")),
             QStringLiteral("unset"));
    // Nothing selected and indeterminate boxes write nothing.
    QCOMPARE(store.Get(QStringLiteral("Miscellaneous"), QStringLiteral("ColorTags"),
                       QStringLiteral("unset")),
             QStringLiteral("unset"));
    QCOMPARE(
        store.Get(QStringLiteral("Menu"), QStringLiteral("HTML3Menu"), QStringLiteral("unset")),
        QStringLiteral("unset"));
}

void tst_Settings::savePreferencesSwitches()
{
    SettingsStore store(IniFile(QStringLiteral("prefs-switches")));
    SettingsPageFields fields;
    // The two options get opposite values, and so do the first two boxes, so two keys mixed up in
    // the save would be noticed.
    fields.DocumentStart = OnOffChoice::Off;
    fields.ColoredTags = OnOffChoice::On;
    fields.QuotedItems = CheckState::Unchecked;
    fields.DifferentiateTableTags = CheckState::Checked;
    fields.HideRarelyUsedItems = CheckState::Checked;
    SavePreferences(store, fields);
    const QString misc = QStringLiteral("Miscellaneous");
    QCOMPARE(store.Get(misc, QStringLiteral("DocumentStartBox"), {}), QStringLiteral("off"));
    QCOMPARE(store.Get(misc, QStringLiteral("ColorTags"), {}), QStringLiteral("on"));
    QCOMPARE(store.Get(misc, QStringLiteral("QuoteColorTags"), {}), QStringLiteral("off"));
    QCOMPARE(store.Get(misc, QStringLiteral("TableColorTags"), {}), QStringLiteral("on"));
    // Ticking "hide rarely-used items" stores "off" for the HTML 3 menu.
    QCOMPARE(store.Get(QStringLiteral("Menu"), QStringLiteral("HTML3Menu"), {}),
             QStringLiteral("off"));
}

void tst_Settings::saveMenuLevel_data()
{
    // The enum travels as an int and is turned back in the test function, which spares registering
    // it as a type for test data.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("switchesWritten");
    QTest::newRow("beginner") << int(MenuLevelChoice::Beginner) << "beginner" << false;
    QTest::newRow("custom") << int(MenuLevelChoice::Custom) << "custom" << true;
    // With no choice made, the level already in memory stays and is still written: the store
    // starts empty and holds "intermediate" afterwards.
    QTest::newRow("nothing selected keeps level")
        << int(MenuLevelChoice::None) << "intermediate" << false;
}

void tst_Settings::saveMenuLevel()
{
    QFETCH(int, choice);
    QFETCH(QString, level);
    QFETCH(bool, switchesWritten);
    SettingsStore store(IniFile(QStringLiteral("level-") + QTest::currentDataTag()));
    SettingsValues values;
    // Differs from the levels that the beginner and custom rows choose, so a choice that is
    // ignored would be noticed.
    values.UserLevel = QStringLiteral("intermediate");
    values.HTML3Menu = QStringLiteral("on");
    // The switch the rows look at. It is written with the custom level and left out with the other
    // choices, while JavaMenu stays empty throughout.
    values.FormsMenu = QStringLiteral("off");
    SaveMenuLevel(store, values, MenuLevelChoice(choice));
    QCOMPARE(values.UserLevel, level);
    QCOMPARE(store.Get(QStringLiteral("Menu"), QStringLiteral("MenuSystem"), {}), level);
    const QString forms =
        store.Get(QStringLiteral("Menu"), QStringLiteral("FormsMenu"), QStringLiteral("unset"));
    QCOMPARE(forms, switchesWritten ? QStringLiteral("off") : QStringLiteral("unset"));
    // A switch never set is empty and is not written over the stored one.
    QCOMPARE(store.Get(QStringLiteral("Menu"), QStringLiteral("JavaMenu"), QStringLiteral("unset")),
             QStringLiteral("unset"));
}

// The table names exactly the keys that settings files hold, spelled as
// they stand in the file.
void tst_Settings::tableNamesTheKeysOfTheFile()
{
    // The folder comes from a macro holding a string literal, which the compiler joins with the
    // file name.
    QFile file(QStringLiteral(TESSALY_TEST_DATA "/settingskeys.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList fileKeys;
    while (!file.atEnd()) {
        // Trimming removes the line end. A line with "Menu", a tab and "IEMenu" becomes
        // "Menu/IEMenu", the form TableValues uses. An empty line would add an empty entry and
        // fail the comparison.
        const QStringList fields =
            QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('\t'));
        fileKeys << fields.join(QLatin1Char('/'));
    }
    // Brings the lines into the order of the map's keys, so their order in the data file does not
    // matter.
    fileKeys.sort();
    // Fails in both directions: for a key the table lacks and for one only the table has. A new
    // setting therefore needs a line in the data file too.
    QCOMPARE(QStringList(TableValues(SettingsValues{}).keys()), fileKeys);
}

void tst_Settings::emptyStoreGivesTableDefaults()
{
    SettingsStore store(IniFile(QStringLiteral("table-empty")));
    ScriptedPlatform platform;
    QMap<QString, QString> expected;
    for (const Setting &setting : SettingsTable) {
        const QString section = SectionName(setting.Where) + QLatin1Char('/');
        if (setting.Form == SettingForm::Numbered) {
            for (int number = setting.First; number <= setting.Last; ++number)
                expected[section + KeyName(setting, number)] = QString();
        } else if (setting.Form == SettingForm::CustomSwitch) {
            // Not read without the custom level: they stay empty.
            expected[section + KeyName(setting.Where)] = QString();
        } else if (setting.Form == SettingForm::Folder) {
            // A folder without a key reads as the home folder, whatever the table gives as its
            // default.
            expected[section + KeyName(setting.Where)] = QDir::homePath() + QLatin1Char('/');
        } else {
            // Numbers are compared as text here, so their default in the table must be spelled the
            // way QString::number writes it, such as "10".
            expected[section + KeyName(setting.Where)] = QLatin1String(setting.Default);
        }
    }
    QCOMPARE(TableValues(LoadSettings(store, platform)), expected);
    QVERIFY(platform.Messages.isEmpty());
}

void tst_Settings::storedKeyReachesOnlyItsMember_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    // The rows come from the table itself, so a new entry is tested without adding a row.
    for (const QString &path : TableValues(SettingsValues{}).keys()) {
        if (path == QLatin1String("Menu/MenuSystem"))
            continue; // it decides which switches are read; see
                      // customSwitchesAreReadOnlyForCustomLevel
        const int slash = int(path.indexOf(QLatin1Char('/')));
        // Splits at the first slash: "Favorite URLs/URL1" gives "Favorite URLs" and "URL1".
        QTest::newRow(qPrintable(path)) << path.left(slash) << path.mid(slash + 1);
    }
}

// A value stored under one key of the table arrives in that key's member
// and changes no other.
void tst_Settings::storedKeyReachesOnlyItsMember()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    // A folder key reads only a folder that is there.
    const QString value = IsNumberKey(section, key) ? QStringLiteral("123")
                          : section == QLatin1String("Directory")
                              ? m_dir.path()
                              : QStringLiteral("value of ") + key;
    // Rows must not share a store, since a value left by one row would upset the baseline of the
    // next. The hash gives each key its own file name.
    SettingsStore store(IniFile(QStringLiteral("reach-") + QString::number(qHash(section + key))));
    // Without the custom level the menu switches would not be read, and their rows could not pass.
    store.Put(QStringLiteral("Menu"), QStringLiteral("MenuSystem"), QStringLiteral("custom"));
    ScriptedPlatform platform;
    // A baseline loaded before the value is stored. Only one entry of it is changed, so any other
    // member that moves fails the comparison.
    QMap<QString, QString> expected = TableValues(LoadSettings(store, platform));
    // The 123 used for number keys lies within the font size's 1 to 500 and the 16-bit range, so
    // it loads unchanged and gives the same text again.
    expected[section + QLatin1Char('/') + key] = value;

    store.Put(section, key, value);
    QCOMPARE(TableValues(LoadSettings(store, platform)), expected);
}

void tst_Settings::numberedKeysFillTheirElements()
{
    SettingsStore store(IniFile(QStringLiteral("numbered")));
    const QString urls = QStringLiteral("Favorite URLs");
    const QString toolbox = QStringLiteral("Toolbox");
    // Every number gets its own text, so elements that are shifted by one or swapped do not pass.
    for (int n = 1; n <= 15; ++n)
        store.Put(urls, QStringLiteral("URL%1").arg(n), QStringLiteral("http://%1/").arg(n));
    for (int n = 4; n <= 8; ++n) {
        store.Put(toolbox, QStringLiteral("ButtonText%1").arg(n),
                  QStringLiteral("caption %1").arg(n));
        store.Put(toolbox, QStringLiteral("ButtonInsText%1").arg(n),
                  QStringLiteral("<insert %1>").arg(n));
    }
    ScriptedPlatform platform;
    const SettingsValues values = LoadSettings(store, platform);
    // No key belongs to element 0, because the addresses are indexed by their key number from 1.
    QCOMPARE(values.FavoriteUrls[0], QString());
    for (int n = 1; n <= 15; ++n)
        QCOMPARE(values.FavoriteUrls[n], QStringLiteral("http://%1/").arg(n));
    // The Custom palette's buttons 0 to 4 hold ButtonText4 to ButtonText8.
    for (int button = 0; button <= 4; ++button)
        QCOMPARE(values.CustomButtonCaptions[button], QStringLiteral("caption %1").arg(button + 4));
    // Inserted texts are indexed by key number, unlike the captions, so the elements below 4 have
    // no key and stay empty.
    for (int n = 0; n <= 3; ++n)
        QCOMPARE(values.ToolboxInsertText[n], QString());
    for (int n = 4; n <= 8; ++n)
        QCOMPARE(values.ToolboxInsertText[n], QStringLiteral("<insert %1>").arg(n));
}

// What the preferences dialog, the menu level page and the main window save
// is what the next start loads.
void tst_Settings::savedSettingsLoadBack()
{
    SettingsStore store(IniFile(QStringLiteral("saved")));
    SettingsPageFields fields;
    // One folder is given with a slash at its end and the other without; both must load exactly as
    // they were saved.
    fields.WorkingDirectory = m_dir.path() + QLatin1Char('/');
    fields.ImageDirectory = m_dir.path();
    fields.WorkingFont = QStringLiteral("Courier");
    fields.FontSize = QStringLiteral("14");
    fields.Browser1 = QStringLiteral("/usr/bin/firefox");
    fields.Browser2 = QStringLiteral("/usr/bin/lynx");
    fields.GraphicsApp = QStringLiteral("/usr/bin/gimp");
    fields.FtpClient = QStringLiteral("/usr/bin/ftp");
    fields.PrintProgram = QStringLiteral("/usr/bin/lpr");
    fields.DocumentStart = OnOffChoice::Off;
    fields.ColoredTags = OnOffChoice::Off;
    fields.QuotedItems = CheckState::Unchecked;
    fields.DifferentiateTableTags = CheckState::Unchecked;
    fields.HideRarelyUsedItems = CheckState::Unchecked;
    SavePreferences(store, fields);
    SettingsValues saved;
    // Each switch gets a text made from its own key, so two switches that change places are
    // noticed. Neither the save nor the load insists on "on" or "off".
    for (const MenuSwitch &menuSwitch : MenuSwitches)
        saved.*menuSwitch.Value = QLatin1String(menuSwitch.Key) + QLatin1String(" value");
    // Both this call and SavePreferences can write HTML3Menu, so the later one decides what is
    // loaded.
    SaveMenuLevel(store, saved, MenuLevelChoice::Custom);
    // The negative left edge also takes the sign through the written text and back.
    SaveWindowPlacement(store, QRect(-15, 30, 7000, 8000));

    ScriptedPlatform platform;
    const SettingsValues loaded = LoadSettings(store, platform);
    QCOMPARE(loaded.WorkingDirectory, fields.WorkingDirectory);
    QCOMPARE(loaded.ImageDirectory, fields.ImageDirectory);
    QCOMPARE(loaded.WorkingFontName, fields.WorkingFont);
    QCOMPARE(loaded.WorkingFontSize, 14);
    // Both lists must keep the same order, as the names differ on the two sides: GraphicsApp on
    // the page is ImageMapper in the values, for example.
    QCOMPARE(QStringList({loaded.Browser, loaded.Browser2, loaded.ImageMapper, loaded.FTPClient,
                          loaded.PrinterProgram}),
             QStringList({fields.Browser1, fields.Browser2, fields.GraphicsApp, fields.FtpClient,
                          fields.PrintProgram}));
    // All four were turned off above because "on" is what an empty store gives, so a save that did
    // nothing would fail here.
    QCOMPARE(QStringList({loaded.DocumentStartBox, loaded.ColorTags, loaded.QuoteColorTags,
                          loaded.TableColorTags}),
             QStringList({"off", "off", "off", "off"}));
    QCOMPARE(loaded.UserLevel, QStringLiteral("custom"));
    for (const MenuSwitch &menuSwitch : MenuSwitches)
        QCOMPARE(loaded.*menuSwitch.Value, saved.*menuSwitch.Value);
    QCOMPARE(QRect(loaded.WindowLeft, loaded.WindowTop, loaded.WindowWidth, loaded.WindowHeight),
             QRect(-15, 30, 7000, 8000));
}

// Numbers that do not parse and the switches of a level other than custom
// keep the values the load started from; a font size out of its range
// reads as the default.
void tst_Settings::loadStartsFromCurrentValues()
{
    SettingsStore store(IniFile(QStringLiteral("current")));
    // 99999 does not fit in 16 bits. For the font size that means the default 10, not the 12 the
    // load starts from.
    store.Put(QStringLiteral("Font"), QStringLiteral("FontSize"), QStringLiteral("99999"));
    // Below -32768, so it is not taken over. Unlike the font size, the coordinate keeps its
    // starting value, 300.
    store.Put(QStringLiteral("Window"), QStringLiteral("LeftXCoord"), QStringLiteral("-40000"));
    store.Put(QStringLiteral("Menu"), QStringLiteral("MenuSystem"), QStringLiteral("advanced"));
    // Stored but not to be read, because the level is "advanced"; the "on" set below must win.
    store.Put(QStringLiteral("Menu"), QStringLiteral("IEMenu"), QStringLiteral("off"));
    SettingsValues current;
    current.WorkingFontSize = 12;
    current.WindowLeft = 300;
    current.IEMenu = QStringLiteral("on");
    // Text settings do not keep their starting value: with no key in the store the default
    // replaces this path.
    current.Browser = QStringLiteral("/replaced");
    ScriptedPlatform platform;
    const SettingsValues loaded = LoadSettings(store, platform, current);
    QCOMPARE(loaded.WorkingFontSize, 10);
    QCOMPARE(loaded.WindowLeft, 300);
    QCOMPARE(loaded.IEMenu, QStringLiteral("on"));
    QCOMPARE(loaded.Browser, QStringLiteral("c:\\"));
}

void tst_Settings::applyWorkingFont_data()
{
    QTest::addColumn<QString>("storedSize");
    QTest::addColumn<int>("editorSize");
    QTest::newRow("stored size") << "14" << 14;
    // The lenient parse stops at the first letter, so the size is 16.
    QTest::newRow("size with letters") << "16pt" << 16;
    QTest::newRow("smallest") << "1" << 1;
    // The last size allowed; 501 in the next row already falls back to 10.
    QTest::newRow("largest") << "500" << 500;
    QTest::newRow("above the largest reads as the default") << "501" << 10;
    // Would be too large as a point size as well, but this one already fails the 16-bit parse.
    QTest::newRow("out of the 16-bit range reads as the default") << "40000" << 10;
    QTest::newRow("huge reads as the default") << "99999999999999" << 10;
    QTest::newRow("zero reads as the default") << "0" << 10;
    // Above zero as typed, but rounding comes before the range check and leaves 0.
    QTest::newRow("rounded to zero reads as the default") << "0.4" << 10;
    QTest::newRow("negative reads as the default") << "-12" << 10;
    // Parses as 0, which is below the smallest size, so it ends like the zero row.
    QTest::newRow("not a number reads as the default") << "points" << 10;
}

// The name and the size always reach the editor; a stored size that is no
// point size from 1 to 500 reads as the default, 10.
void tst_Settings::applyWorkingFont()
{
    QFETCH(QString, storedSize);
    QFETCH(int, editorSize);
    SettingsStore store(IniFile(QStringLiteral("font-") + QTest::currentDataTag()));
    store.Put(QStringLiteral("Font"), QStringLiteral("FontName"), QStringLiteral("Courier"));
    store.Put(QStringLiteral("Font"), QStringLiteral("FontSize"), storedSize);
    ScriptedPlatform platform;
    SettingsValues current;
    // No row expects 11, so keeping the starting size instead of using the default would be
    // noticed.
    current.WorkingFontSize = 11;
    const SettingsValues loaded = LoadSettings(store, platform, current);
    QCOMPARE(loaded.WorkingFontSize, editorSize);
    MemoryEditor editor;
    // Gives the editor another name and size first, so the checks show that both were really set.
    editor.SetFontName(QStringLiteral("Arial"));
    editor.SetFontSize(9);
    ApplyWorkingFont(&editor, loaded);
    QCOMPARE(editor.FontName(), QStringLiteral("Courier"));
    QCOMPARE(editor.FontSize(), editorSize);
    ApplyWorkingFont(nullptr, loaded); // no editor: nothing to do
}

// The test class has its own main function here, so these tests build and run as a program
// separate from the preferences tests.
QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
