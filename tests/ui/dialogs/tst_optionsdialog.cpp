/*
 * Checks the preferences dialog, its custom menu dialog and its folder chooser by operating named
 * controls and then reading the settings store, the settings in memory and a scripted platform
 * that records messages and hands out prepared answers. Tests of a dialog's own look or buttons
 * construct it directly; tests of what OK or Cancel leaves behind go through RunPreferences and so
 * through the command's entry point. The last three start a whole program to see the effect on its
 * windows, two of them also reading the settings file back. Prepared answers and ModalWatch
 * objects must be in place before the action that opens a modal dialog, since that action waits
 * for it to close.
 */
#include "core/memoryeditor.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/preferencefields.h"
#include "settings/settingsstore.h"
#include "spell/spellbook.h"
#include "support/dialogcontrols.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "support/testdictionaries.h"
#include "support/testprogram.h"
#include "ui/dialogs/custommenudialog.h"
#include "ui/dialogs/folderchooserdialog.h"
#include "ui/dialogs/optionsdialog.h"
#include "ui/editor/linenumbermargin.h"
#include "ui/editor/spellunderliner.h"
#include "ui/files/drivelist.h"
#include "ui/files/folderlist.h"
#include "ui/host/documentwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Given as the default when reading, so a key never written can be told from one stored empty:
// after a save URL15 reads "" while an incomplete toolbox row reads this.
const QString Unset = QStringLiteral("<unset>");

// findChild looks at descendants alone, so the form's own name needs its own test; the caption
// rows for window titles depend on it. The result is null when nothing matches.
QWidget *Control(QWidget *form, const QString &name)
{
    return form->objectName() == name ? form : form->findChild<QWidget *>(name);
}

// click() also works on a dialog that is not shown or a page that is not in front, but does
// nothing on a disabled button. A failed check here leaves this helper alone; the calling test
// runs on, already marked as failed.
void Click(QWidget *form, const char *name)
{
    auto *button = Child<QAbstractButton>(form, name);
    QVERIFY2(button, name);
    button->click();
}
} // namespace

// The preferences dialog driven by its controls' names: what it shows, what
// each page's OK writes, and its choosers.
class tst_OptionsDialog : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files made by one row are still there for the next;
    // init therefore gives each row its own settings file.
    QTemporaryDir m_dir;
    ProgramState m_state;
    ScriptedPlatform m_os;
    std::unique_ptr<SettingsStore> m_store;
    RecordingPanels m_panels;
    // Works on the members above rather than on copies: the tests read its effects from m_state
    // and m_os. Being declared after them, it is destroyed before them.
    std::unique_ptr<AppContext> m_context;
    // Not renewed by init, so its contents carry over from test to test. A test that depends on
    // its font has to set it first.
    MemoryEditor m_editor;
    // Asks the store object that the dialog wrote through, so no write to disk is needed before
    // the check.
    QString Stored(const char *section, const char *key) const
    {
        return m_store->Get(QLatin1String(section), QLatin1String(key), Unset);
    }
    // Runs `drive` on the dialog shown by the command's entry point.
    void RunPreferences(std::function<void(OptionsDialog *)> drive)
    {
        ModalWatch<OptionsDialog> watch(std::move(drive));
        ShowPreferences(*m_context, &m_editor, nullptr);
        // Without this check a dialog that never appeared would pass unnoticed, because the checks
        // inside `drive` would not have run.
        QVERIFY(watch.WasShown());
    }

private slots:
    void init();
    void captions_data();
    void captions();
    void emptyStoreFillsThePages();
    void settingsOkWritesFields_data();
    void settingsOkWritesFields();
    void settingsOkRefusesField_data();
    void settingsOkRefusesField();
    void colouredTagsOffHidesItsBoxes();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void programBrowse_data();
    void programBrowse();
    void cancelledFolderChooserKeepsStoredFolder();
    void fontsButtonFillsFontAndSize();
    void toolboxOkWritesCompleteRows();
    void favoriteUrlsReplaceAndSave();
    void customChoiceSetsSwitches();
    void cancelledCustomMenuKeepsStoredSwitches();
    void storedCustomLevelOpensWithoutAsking();
    void folderChooserReportsUnreadyDrive();
    void folderChooserRefusesMissingFolder();
    void folderChooserReportsUnreadableFolder();
    void customLevelHidesFormMakerInNewWindows();
    void editingSwitchesApplyAtOnceAndLast();
    void spellingPreferencesApplyAtOnce();
};

void tst_OptionsDialog::init()
{
    // State and platform are assigned in place, which drops answers and messages left by the
    // previous row.
    m_state = ProgramState{};
    m_os = ScriptedPlatform{};
    // The name joins function and row, for example cancelWritesNothingToolbox.ini, so each row
    // starts with an empty store. The old context is left with a destroyed store until the next
    // statement replaces it, so nothing may use it in between.
    m_store = std::make_unique<SettingsStore>(
        m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                       QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".ini")));
    m_context = std::make_unique<AppContext>(AppContext{m_state, m_os, *m_store, m_panels});
}

// Texts are compared exactly, with their spelling, double spaces and the & that marks a shortcut
// letter. A control named like its form stands for the window title, and a name ending in
// "Caption" for the label that belongs to a field.
void tst_OptionsDialog::captions_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    const QList<std::tuple<const char *, const char *, const char *>> rows{
        {"OptionsFrm", "OptionsFrm", "Options"},
        {"OptionsFrm", "Text1Caption", "Working Directory:"},
        {"OptionsFrm", "Text2Caption", "Image Directory:"},
        {"OptionsFrm", "Text3Caption", "Working Font:"},
        {"OptionsFrm", "Text4Caption", "Font Size:"},
        {"OptionsFrm", "Text5Caption", "Browser #1:"},
        {"OptionsFrm", "Text6Caption", "Browser #2:"},
        {"OptionsFrm", "Text7Caption", "Graphics App:"},
        {"OptionsFrm", "Text8Caption", "FTP Client:"},
        {"OptionsFrm", "Text9Caption", "Program used to Print documents:"},
        {"OptionsFrm", "Command3", "&Browse..."},
        {"OptionsFrm", "Command5", "&Fonts..."},
        {"OptionsFrm", "Command10", "&Browse..."},
        {"OptionsFrm", "Label10", "Document Start dialog box:"},
        {"OptionsFrm", "Label11", "Colored Tags:"},
        {"OptionsFrm", "Option1", "On"},
        {"OptionsFrm", "Option4", "Off"},
        {"OptionsFrm", "Check1", "Quoted items"},
        {"OptionsFrm", "Check2", "Differentiate Table tags"},
        {"OptionsFrm", "Check3", "Hide rarely-used HTML menu items"},
        {"OptionsFrm", "Command1", "&OK"},
        {"OptionsFrm", "Command2", "&Cancel"},
        {"OptionsFrm", "Label12",
         "Type in the respective Button text and Insertted text in the appropriate boxes below to "
         "change buttons on the user-defined toolbox."},
        {"OptionsFrm", "Label13", "Text on Button"},
        {"OptionsFrm", "Label14", "Inserted Text"},
        {"OptionsFrm", "Text10(0)Caption", "Button 4"},
        {"OptionsFrm", "Text10(4)Caption", "Button 8"},
        {"OptionsFrm", "Label15",
         "Select a URL or empty space above, type a new URL in the text box below and click the "
         "'Replace/Insert URL' button.  Click OK when finished."},
        {"OptionsFrm", "Command13", "&Replace/Insert URL"},
        {"OptionsFrm", "Frame1", "Pick Menu System"},
        {"OptionsFrm", "Option5", "Beginner -"},
        {"OptionsFrm", "Option6", "Intermediate -"},
        {"OptionsFrm", "Option7", "Advanced -"},
        {"OptionsFrm", "Option8", "Custom -"},
        {"OptionsFrm", "Label16",
         "HTML 3 tags and other rarely used tags are removed from this menu so as not to frighten "
         "new users.  There are many HTML tags out there which you will never use.  This menu "
         "system removes them to keep you thinking clearly and not overwhelm you."},
        {"OptionsFrm", "Label17",
         "Most of the HTML 3 tags which aren't commonly used are removed from this menu system.  "
         "Forms and HTML 3  Tables are included, however.  Internet Explorer tags are added to "
         "this menu."},
        {"OptionsFrm", "Label18",
         "All the HTML tags you could ever dream of are included in this file system.  All HTML 2 "
         "and proposed HTML 3 tags are here.  Extra attribute tags, HTML extensions and Java tags "
         "are also included."},
        {"OptionsFrm", "Label19",
         "Take your pick!!  Choose from a variety of menu items for your very own custom Tessaly "
         "menus.  This way you get just what you want."},
        {"CustomMenufrm", "CustomMenufrm", "Custom Menu Settings"},
        {"CustomMenufrm", "Frame1", "Include these items in your Custom menu:"},
        {"CustomMenufrm", "Check1", "HTML 3.0 Tags"},
        {"CustomMenufrm", "Check2", "Structure Tags"},
        {"CustomMenufrm", "Check3", "Anchors"},
        {"CustomMenufrm", "Check4", "Forms"},
        {"CustomMenufrm", "Check5", "Tables"},
        {"CustomMenufrm", "Check6", "Netscape 2 Tags"},
        {"CustomMenufrm", "Check7", "Internet Explorer Tags"},
        {"CustomMenufrm", "Check8", "Java Tags"},
        {"DirForm", "DirForm", "Choose Directory"},
        {"DirForm", "Command1", "&OK"},
        {"DirForm", "Command2", "&Cancel"},
    };
    // The form is part of the row's name because control names repeat: Check1 and Command1 each
    // occur in two of the forms.
    for (const auto &[form, control, caption] : rows)
        QTest::addRow("%s %s", form, control) << form << control << caption;
}

// All three forms are built for each row and the one whose object name matches is searched. None
// is shown, so captions must be set by construction.
void tst_OptionsDialog::captions()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    OptionsDialog options(*m_context, &m_editor);
    CustomMenuDialog custom(m_state.Settings);
    FolderChooserDialog folders(m_state.Preferences, m_os);
    QWidget *forms[] = {&options, &custom, &folders};
    for (QWidget *each : forms) {
        if (each->objectName() != form)
            continue;
        QWidget *widget = Control(each, control);
        QVERIFY(widget);
        QCOMPARE(CaptionOf(widget), caption);
        return;
    }
    // Reached when a row names a form that is not among the three, which would otherwise pass
    // without comparing anything.
    QFAIL("no such form");
}

void tst_OptionsDialog::emptyStoreFillsThePages()
{
    // A font other than the default, so the last comparison can succeed only if opening the dialog
    // changed it.
    m_editor.SetFontName(QStringLiteral("Courier"));
    OptionsDialog dialog(*m_context, &m_editor);
    dialog.show();
    // A child counts as visible only while its window is shown, so the visibility checks below
    // need this.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The default folders end in a slash, which homePath() does not supply.
    const QString home = QDir::homePath() + QLatin1Char('/');
    const QList<std::pair<const char *, QString>> texts{
        {"Text1", home},
        {"Text2", home},
        {"Text3", QStringLiteral("MS Sans Serif")},
        {"Text4", QStringLiteral("10")},
        // No program is set: the fields are empty, not "c:\".
        {"Text5", QString()},
        {"Text9", QString()},
        {"Text10(0)", QString()},
        {"Text11(4)", QString()},
    };
    for (const auto &[name, text] : texts)
        QCOMPARE(Child<QLineEdit>(&dialog, name)->text(), text);
    // With nothing stored the switches start on and the menu level is Advanced, Option7.
    for (const char *on : {"Option1", "Option3", "Check1", "Check2", "Check3", "Option7"})
        QVERIFY2(Child<QAbstractButton>(&dialog, on)->isChecked(), on);
    QVERIFY(Child(&dialog, "Check1")->isVisible());
    QVERIFY(Child(&dialog, "Check2")->isVisible());
    auto *urls = Child<QListWidget>(&dialog, "List1");
    QCOMPARE(urls->count(), 15);
    // The pattern needs at least one character, so finding nothing means that all 15 lines are
    // blank.
    QVERIFY(urls->findItems(QStringLiteral("?*"), Qt::MatchWildcard).isEmpty());
    QCOMPARE(Child<QTabWidget>(&dialog, "TabStrip1")->currentIndex(), 0);
    // Opening loads the settings and gives the active editor the working font.
    QCOMPARE(m_editor.FontName(), QStringLiteral("MS Sans Serif"));
}

// Each field typed and OK pressed: the field's key holds the text; an
// emptied field keeps the stored value.
void tst_OptionsDialog::settingsOkWritesFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    // Spaces, quotes, a semicolon and a dollar sign could be altered by an ini file or a shell;
    // the value must come back character for character.
    const QString program = QStringLiteral("/opt/my browser/run \"it\"; $HOME");
    const QString folder = m_dir.path() + QLatin1Char('/');
    // This folder is typed with a final slash and the image folder without one. Both are stored as
    // typed, so OK neither adds nor removes it.
    QTest::newRow("working folder") << "Text1" << folder << "Directory/WorkingDirectory" << folder;
    QTest::newRow("image folder") << "Text2" << m_dir.path() << "Directory/ImageDirectory"
                                  << m_dir.path();
    QTest::newRow("font") << "Text3"
                          << "Courier New"
                          << "Font/FontName"
                          << "Courier New";
    QTest::newRow("size") << "Text4"
                          << "12"
                          << "Font/FontSize"
                          << "12";
    // 1 and 500 are the ends of the accepted range; the refusing rows try 0 and 501.
    QTest::newRow("smallest size") << "Text4"
                                   << "1"
                                   << "Font/FontSize"
                                   << "1";
    QTest::newRow("largest size") << "Text4"
                                  << "500"
                                  << "Font/FontSize"
                                  << "500";
    QTest::newRow("browser 1") << "Text5" << program << "Apps/Browser" << program;
    QTest::newRow("browser 2") << "Text6" << program << "Apps/Browser2" << program;
    QTest::newRow("graphics") << "Text7" << program << "Apps/ImageMapper" << program;
    QTest::newRow("ftp") << "Text8" << program << "Apps/FTPClient" << program;
    QTest::newRow("print") << "Text9" << program << "Apps/PrinterProgram" << program;
    // An empty field does not clear the key, so the value put in the store before the dialog
    // opened must survive.
    QTest::newRow("emptied browser keeps stored") << "Text5"
                                                  << ""
                                                  << "Apps/Browser"
                                                  << "/usr/bin/old";
}

void tst_OptionsDialog::settingsOkWritesFields()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    // Stored for each row but of use to the Browser rows alone: one must overwrite it, the other
    // must keep it.
    m_store->Put(QStringLiteral("Apps"), QStringLiteral("Browser"), QStringLiteral("/usr/bin/old"));
    RunPreferences([&](OptionsDialog *dialog) {
        dialog->findChild<QLineEdit *>(field)->setText(typed);
        // A second change on the same page shows that OK writes the rest of the page along with
        // the field under test.
        Click(dialog, "Option2");
        Click(dialog, "Command1");
    });
    // The key splits at its first slash: "Apps/Browser" gives section Apps and key Browser.
    QCOMPARE(
        m_store->Get(key.section(QLatin1Char('/'), 0, 0), key.section(QLatin1Char('/'), 1), Unset),
        stored);
    QCOMPARE(Stored("Miscellaneous", "DocumentStartBox"), QStringLiteral("off"));
    // Check3 says "Hide" and starts checked, so its stored value is reversed: hidden items mean
    // "off".
    QCOMPARE(Stored("Menu", "HTML3Menu"), QStringLiteral("off"));
    // The whole list is compared, so the restart notice must appear exactly once and alone.
    QCOMPARE(m_os.MessageTexts(), QStringList{RestartMessage});
    // The settings are loaded again after OK.
    QCOMPARE(m_state.Settings.DocumentStartBox, QStringLiteral("off"));
}

// A field that OK cannot take is named in a message; the dialog stays open
// with that field focused, and nothing is stored.
void tst_OptionsDialog::settingsOkRefusesField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    const QString sizeMessage =
        QStringLiteral("The font size must be a whole number from 1 to 500.");
    // Covers a number too large for an int, both sides of the range, a negative, a fraction, a
    // unit suffix and a word. "12pt" must not be read as 12.
    for (const char *size : {"99999999999999", "0", "501", "-3", "12.5", "12pt", "twelve"})
        QTest::newRow(qPrintable(QStringLiteral("size ") + QLatin1String(size)))
            << "Text4" << size << "Font/FontSize" << sizeMessage;
    const QString missing = QStringLiteral("/nonexistent/typed");
    const QString missingMessage = QStringLiteral("The folder /nonexistent/typed does not exist.");
    QTest::newRow("missing working folder")
        << "Text1" << missing << "Directory/WorkingDirectory" << missingMessage;
    QTest::newRow("missing image folder")
        << "Text2" << missing << "Directory/ImageDirectory" << missingMessage;
    // Only the path is made here. settingsOkRefusesField creates the file before it opens the
    // dialog.
    const QString file = m_dir.filePath(QStringLiteral("a file"));
    QTest::newRow("working folder that is a file")
        << "Text1" << file << "Directory/WorkingDirectory" << file + " is not a folder.";
}

void tst_OptionsDialog::settingsOkRefusesField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, message);
    QFile file(m_dir.filePath(QStringLiteral("a file")));
    // Opening for writing creates the empty file; without it the message would be that the path
    // does not exist, not that it is no folder.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Results are carried out of the callback in flags. A failing QVERIFY inside would return
    // before the Cancel click that closes the dialog.
    bool stayedOpen = false;
    bool fieldFocused = false;
    RunPreferences([&](OptionsDialog *dialog) {
        auto *box = Child<QLineEdit>(dialog, qPrintable(field));
        box->setText(typed);
        // Changed together with the bad field, so the last check can show that a refused OK stores
        // none of the page, not even its valid parts.
        Click(dialog, "Option2");
        Click(dialog, "Command1");
        stayedOpen = dialog->isVisible();
        // A dialog's focusWidget() remembers the child that last took the focus, even when the
        // window is not the active one.
        fieldFocused = dialog->focusWidget() == box;
        Click(dialog, "Command2");
    });
    QCOMPARE(m_os.MessageTexts(), QStringList{message});
    QVERIFY(stayedOpen);
    QVERIFY(fieldFocused);
    // The row began with an empty store, so the default text means that the key was never written.
    QCOMPARE(
        m_store->Get(key.section(QLatin1Char('/'), 0, 0), key.section(QLatin1Char('/'), 1), Unset),
        Unset);
    QCOMPARE(Stored("Miscellaneous", "DocumentStartBox"), Unset);
}

// Option4 hides the two boxes and Option3 brings them back, so both directions of the switch are
// covered.
void tst_OptionsDialog::colouredTagsOffHidesItsBoxes()
{
    OptionsDialog dialog(*m_context, &m_editor);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Child(&dialog, "Option4"), Qt::LeftButton);
    QVERIFY(!Child(&dialog, "Check1")->isVisible());
    QVERIFY(!Child(&dialog, "Check2")->isVisible());
    QTest::mouseClick(Child(&dialog, "Option3"), Qt::LeftButton);
    QVERIFY(Child(&dialog, "Check1")->isVisible());
    QVERIFY(Child(&dialog, "Check2")->isVisible());
}

// Every page's Cancel leaves the store and the favourites as they were.
void tst_OptionsDialog::cancelWritesNothing_data()
{
    // Each page has a Cancel button of its own, and all of them must drop the changes of the whole
    // dialog.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Settings") << 0 << "Command2";
    QTest::newRow("Toolbox") << 1 << "Command12";
    QTest::newRow("Favorite URLs") << 2 << "Command15";
    QTest::newRow("Menu System") << 3 << "Command17";
}

// Controls on all four pages are touched whichever page is in front, so a Cancel that discarded
// its own page alone would fail.
void tst_OptionsDialog::cancelWritesNothing()
{
    QFETCH(int, page);
    QFETCH(QString, cancel);
    RunPreferences([&](OptionsDialog *dialog) {
        Child<QTabWidget>(dialog, "TabStrip1")->setCurrentIndex(page);
        dialog->findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(QStringLiteral("/b"));
        dialog->findChild<QLineEdit *>(QStringLiteral("Text10(0)"))->setText(QStringLiteral("A"));
        dialog->findChild<QLineEdit *>(QStringLiteral("Text11(0)"))->setText(QStringLiteral("B"));
        dialog->findChild<QLineEdit *>(QStringLiteral("Text12"))->setText(QStringLiteral("u"));
        Click(dialog, "Command13");
        Child<QRadioButton>(dialog, "Option5")->setChecked(true);
        dialog->findChild<QAbstractButton *>(cancel)->click();
    });
    // Pushes pending writes to disk first; otherwise a wrongly saved value could still be waiting
    // in memory when the file is looked at.
    QVERIFY(m_store->Sync());
    QFile file(m_store->FileName());
    // A file that was never created and one that is empty both count as nothing written.
    QVERIFY(!file.exists() || file.size() == 0);
    QVERIFY(m_os.Messages.isEmpty());
    QVERIFY(m_state.Settings.FavoriteUrls[1].isEmpty());
    // An empty level is what a store without one loads as; the dialog shows it as Advanced, but
    // showing it must not set it.
    QCOMPARE(m_state.Settings.UserLevel, QString());
}

// Each program button browses with its own title, "All Files" chosen;
// a cancel leaves its field empty.
void tst_OptionsDialog::programBrowse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("browser 1") << "Command6"
                               << "Text5"
                               << "Browse For Browser..."
                               << "/usr/bin/firefox";
    // An empty answer stands for a cancelled file dialog.
    QTest::newRow("browser 2") << "Command7"
                               << "Text6"
                               << "Browse For Browser..."
                               << "";
    QTest::newRow("graphics") << "Command8"
                              << "Text7"
                              << "Browse For ImageMapper..."
                              << "/usr/bin/gimp";
    QTest::newRow("ftp") << "Command9"
                         << "Text8"
                         << "Browse For FTP Client..."
                         << "/usr/bin/ftp";
    QTest::newRow("print") << "Command10"
                           << "Text9"
                           << "Browse For Printing Program..."
                           << "/usr/bin/lpr";
}

// The dialog is never shown: click() and the scripted file dialog need no visible window. A browse
// fills both the field and BrowsedProgram, with an empty text after a cancel.
void tst_OptionsDialog::programBrowse()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, title);
    QFETCH(QString, chosen);
    OptionsDialog dialog(*m_context, &m_editor);
    m_os.ChosenFiles.enqueue(chosen);
    dialog.findChild<QAbstractButton *>(button)->click();
    QCOMPARE(dialog.findChild<QLineEdit *>(field)->text(), chosen);
    QCOMPARE(m_state.Preferences.BrowsedProgram, chosen);
    // Also guards the next line, since constFirst() must not be called on an empty list.
    QCOMPARE(m_os.FileDialogs.size(), 1);
    const FileDialogSettings &shown = m_os.FileDialogs.constFirst().Settings;
    QCOMPARE(shown.DialogTitle, title);
    QCOMPARE(shown.Filter,
             QStringLiteral("All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat"));
    // Filters are counted from 1, so this is the first name and pattern pair, All Files.
    QCOMPARE(shown.FilterIndex, 1);
}

// Two rules meet here: cancelling the chooser empties the field, and OK leaves the stored value
// alone when a field is empty. Together they must keep /srv/old/, which need not exist because an
// empty field is not checked as a folder.
void tst_OptionsDialog::cancelledFolderChooserKeepsStoredFolder()
{
    m_store->Put(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"),
                 QStringLiteral("/srv/old/"));
    RunPreferences([](OptionsDialog *dialog) {
        ModalWatch<FolderChooserDialog> chooser([](FolderChooserDialog *folders) {
            // The chooser does start with a folder in its box, so the empty field found afterwards
            // is the result of the cancel.
            QVERIFY(!Child<QLineEdit>(folders, "Text1")->text().isEmpty());
            Click(folders, "Command2");
        });
        Click(dialog, "Command3");
        QVERIFY(chooser.WasShown());
        QCOMPARE(Child<QLineEdit>(dialog, "Text1")->text(), QString());
        Click(dialog, "Command1");
    });
    QCOMPARE(Stored("Directory", "WorkingDirectory"), QStringLiteral("/srv/old/"));
}

void tst_OptionsDialog::fontsButtonFillsFontAndSize()
{
    OptionsDialog dialog(*m_context, &m_editor);
    // Two answers for two clicks: the first picks a font, the second, without a value, cancels.
    m_os.ChosenFonts.enqueue(FontChoice{QStringLiteral("DejaVu Sans Mono"), 14});
    m_os.ChosenFonts.enqueue(std::nullopt);
    Click(&dialog, "Command5");
    // The font dialog must open on the values that the fields show for an empty store.
    QCOMPARE(m_os.FontDialogs.constFirst().Family, QStringLiteral("MS Sans Serif"));
    QCOMPARE(m_os.FontDialogs.constFirst().PointSize, 10);
    Click(&dialog, "Command5");
    // Read after the cancelled second click, so the first choice must have survived. The folder
    // and program choosers, by contrast, empty their field on a cancel.
    QCOMPARE(Child<QLineEdit>(&dialog, "Text3")->text(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(Child<QLineEdit>(&dialog, "Text4")->text(), QStringLiteral("14"));
}

// Rows count from 0 and buttons from 4, so Text10(0) and Text11(0) are stored as ButtonText4 and
// ButtonInsText4. The second row has a button text but nothing to insert and must be left out.
void tst_OptionsDialog::toolboxOkWritesCompleteRows()
{
    RunPreferences([](OptionsDialog *dialog) {
        Child<QLineEdit>(dialog, "Text10(0)")->setText(QStringLiteral("Sig"));
        Child<QLineEdit>(dialog, "Text11(0)")->setText(QStringLiteral("<ADDRESS>"));
        Child<QLineEdit>(dialog, "Text10(1)")->setText(QStringLiteral("Half"));
        Click(dialog, "Command11");
    });
    QCOMPARE(Stored("Toolbox", "ButtonText4"), QStringLiteral("Sig"));
    QCOMPARE(Stored("Toolbox", "ButtonInsText4"), QStringLiteral("<ADDRESS>"));
    QCOMPARE(Stored("Toolbox", "ButtonText5"), Unset);
    // Saving this page must not ask for a restart, unlike the Settings and Menu System pages.
    QVERIFY(m_os.Messages.isEmpty());
}

void tst_OptionsDialog::favoriteUrlsReplaceAndSave()
{
    m_store->Put(QStringLiteral("Favorite URLs"), QStringLiteral("URL3"),
                 QStringLiteral("http://old.example/"));
    RunPreferences([](OptionsDialog *dialog) {
        auto *list = Child<QListWidget>(dialog, "List1");
        auto *box = Child<QLineEdit>(dialog, "Text12");
        // No line is selected yet, so the button has nothing to replace: it clears the box and
        // must not append a sixteenth line.
        box->setText(QStringLiteral("http://refused.example/"));
        Click(dialog, "Command13");
        QCOMPARE(box->text(), QString());
        QCOMPARE(list->count(), 15);
        list->setCurrentRow(2);
        box->setText(QStringLiteral("http://new.example/"));
        Click(dialog, "Command13");
        QCOMPARE(list->item(2)->text(), QStringLiteral("http://new.example/"));
        Click(dialog, "Command14");
    });
    QCOMPARE(Stored("Favorite URLs", "URL3"), QStringLiteral("http://new.example/"));
    // Empty lines are saved too, as an empty text under their key and not as a missing key.
    QCOMPARE(Stored("Favorite URLs", "URL15"), QString());
    QCOMPARE(m_state.Settings.FavoriteUrls[3], QStringLiteral("http://new.example/"));
}

// Choosing "Custom -" asks for the custom menus, showing the switches as
// they are; OK there sets them in memory at once, and the page's OK
// stores them with the level.
void tst_OptionsDialog::customChoiceSetsSwitches()
{
    RunPreferences([](OptionsDialog *dialog) {
        // The page must be in front before the option is clicked, because a mouse event is sent to
        // the visible button.
        Child<QTabWidget>(dialog, "TabStrip1")->setCurrentIndex(3);
        ModalWatch<CustomMenuDialog> custom([](CustomMenuDialog *menus) {
            QVERIFY(!Child<QCheckBox>(menus, "Check1")->isChecked()); // HTML3Menu "off"
            QVERIFY(Child<QCheckBox>(menus, "Check4")->isChecked());
            // FormsMenu starts on, so unticking it makes a change that can be told from the
            // defaults later.
            Child<QCheckBox>(menus, "Check4")->setChecked(false);
            Click(menus, "Command1");
        });
        QTest::mouseClick(Child(dialog, "Option8"), Qt::LeftButton);
        // The custom menu dialog may come up only after the click has returned; this waits with
        // events running, so the page's OK is not pressed too early.
        QTRY_VERIFY(custom.WasShown());
        Click(dialog, "Command16");
    });
    QCOMPARE(m_state.Settings.UserLevel, QStringLiteral("custom"));
    QCOMPARE(m_state.Settings.FormsMenu, QStringLiteral("off"));
    QCOMPARE(Stored("Menu", "MenuSystem"), QStringLiteral("custom"));
    QCOMPARE(Stored("Menu", "FormsMenu"), QStringLiteral("off"));
    // The switches nobody touched are written as well, not just the changed one.
    QCOMPARE(Stored("Menu", "TablesMenu"), QStringLiteral("on"));
    QCOMPARE(m_os.MessageTexts(), QStringList{RestartMessage});
}

// Cancelling the menu dialog does not take back the choice of "Custom -": the page's OK still
// stores the level, but writes no switches.
void tst_OptionsDialog::cancelledCustomMenuKeepsStoredSwitches()
{
    m_store->Put(QStringLiteral("Menu"), QStringLiteral("MenuSystem"), QStringLiteral("beginner"));
    m_store->Put(QStringLiteral("Menu"), QStringLiteral("FormsMenu"), QStringLiteral("off"));
    RunPreferences([](OptionsDialog *dialog) {
        Child<QTabWidget>(dialog, "TabStrip1")->setCurrentIndex(3);
        ModalWatch<CustomMenuDialog> custom(
            [](CustomMenuDialog *menus) { Click(menus, "Command2"); });
        QTest::mouseClick(Child(dialog, "Option8"), Qt::LeftButton);
        QTRY_VERIFY(custom.WasShown());
        Click(dialog, "Command16");
    });
    QCOMPARE(Stored("Menu", "MenuSystem"), QStringLiteral("custom"));
    QCOMPARE(Stored("Menu", "FormsMenu"), QStringLiteral("off"));
    // Nothing was stored for this switch beforehand. Finding it still missing shows that the
    // switches were skipped, not rewritten with equal values.
    QCOMPARE(Stored("Menu", "JavaMenu"), Unset);
}

// Option8 is checked both by a user's click and by loading a stored custom level; the second must
// not open the menu dialog.
void tst_OptionsDialog::storedCustomLevelOpensWithoutAsking()
{
    m_store->Put(QStringLiteral("Menu"), QStringLiteral("MenuSystem"), QStringLiteral("custom"));
    // A custom menu dialog shown while loading would be caught and closed.
    ModalWatch<CustomMenuDialog> custom([](CustomMenuDialog *menus) { menus->reject(); });
    OptionsDialog dialog(*m_context, &m_editor);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Gives a dialog queued during loading the chance to appear before the check that none did.
    QCoreApplication::processEvents();
    QVERIFY(Child<QRadioButton>(&dialog, "Option8")->isChecked());
    QVERIFY(!custom.WasShown());
}

void tst_OptionsDialog::folderChooserReportsUnreadyDrive()
{
    FolderChooserDialog dialog(m_state.Preferences, m_os);
    dialog.show();
    const QString before = Child<FolderList>(&dialog, "Dir1")->Path();
    // Sends the drive list's signal by hand, so no such drive has to exist on the machine.
    emit Child<DriveList>(&dialog, "Drive1")->driveChanged(QStringLiteral("/no/such/volume"));
    QCOMPARE(m_os.Beeps, 1);
    QCOMPARE(m_os.MessageTexts(), QStringList{QStringLiteral("Drive not ready.")});
    QCOMPARE(Child<FolderList>(&dialog, "Dir1")->Path(), before);
    QVERIFY(dialog.isVisible());
    // After the failure the chooser must still be usable: an existing folder is accepted and
    // handed over in ChosenFolder.
    Child<QLineEdit>(&dialog, "Text1")->setText(m_dir.path());
    Click(&dialog, "Command1");
    QCOMPARE(m_state.Preferences.ChosenFolder, m_dir.path());
}

// A typed folder that is not there is refused: the chooser says so and
// stays open with the text in its box to mend.
void tst_OptionsDialog::folderChooserRefusesMissingFolder()
{
    FolderChooserDialog dialog(m_state.Preferences, m_os);
    dialog.show();
    auto *path = Child<QLineEdit>(&dialog, "Text1");
    path->setText(QStringLiteral("/nonexistent/typed"));
    Click(&dialog, "Command1");
    QCOMPARE(m_os.MessageTexts(),
             QStringList{QStringLiteral("The folder /nonexistent/typed does not exist.")});
    QVERIFY(dialog.isVisible());
    // The focus returns to the box, so the text can be corrected straight away.
    QCOMPARE(dialog.focusWidget(), path);
    QCOMPARE(path->text(), QStringLiteral("/nonexistent/typed"));
    // A refused path must not reach the caller's preferences, even though the box still shows it.
    QCOMPARE(m_state.Preferences.ChosenFolder, QString());
}

// A folder of the list gone since it was listed: named in a message, and
// the list stays where it was.
void tst_OptionsDialog::folderChooserReportsUnreadableFolder()
{
    const QString gone = m_dir.filePath(QStringLiteral("gone"));
    // Has to exist before SetPath reads the parent folder, or the list would have no entry for it.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("gone")));
    FolderChooserDialog dialog(m_state.Preferences, m_os);
    auto *folders = Child<FolderList>(&dialog, "Dir1");
    QVERIFY(folders->SetPath(m_dir.path()));
    // Matching the end of the text finds the entry whether or not something stands before the
    // folder's name.
    const QList<QListWidgetItem *> entries =
        folders->findItems(QStringLiteral("gone"), Qt::MatchEndsWith);
    // Stops the test before first() is called on an empty list.
    QCOMPARE(entries.size(), 1);
    // Removed after listing and before the double click, so the entry is still there but can no
    // longer be opened.
    QVERIFY(QDir().rmdir(gone));
    emit folders->itemDoubleClicked(entries.first());
    QCOMPARE(m_os.MessageTexts(),
             QStringList{QStringLiteral("The folder %1 cannot be read.").arg(gone)});
    QCOMPARE(folders->Path(), QDir::cleanPath(m_dir.path()));
}

// The whole program: a custom level without "Forms" leaves "&Form Maker..."
// out of the windows opened afterwards; the window already open keeps it.
void tst_OptionsDialog::customLevelHidesFormMakerInNewWindows()
{
    TestProgram program(m_dir.filePath(QStringLiteral("program.ini")));
    program.StartUpIn(m_dir.path());
    DocumentWindow *first = program.Window.ActiveDocumentWindow();
    {
        // The inner block ends this watch before the next one, for QDialog in general, is created.
        ModalWatch<OptionsDialog> options([](OptionsDialog *dialog) {
            Child<QTabWidget>(dialog, "TabStrip1")->setCurrentIndex(3);
            ModalWatch<CustomMenuDialog> custom([](CustomMenuDialog *menus) {
                Child<QCheckBox>(menus, "Check4")->setChecked(false);
                Click(menus, "Command1");
            });
            QTest::mouseClick(Child(dialog, "Option8"), Qt::LeftButton);
            QTRY_VERIFY(custom.WasShown());
            Click(dialog, "Command16");
        });
        first->MenuItem(QStringLiteral("mnuPrefs"))->trigger();
        QVERIFY(options.WasShown());
    }
    // The open window keeps its menu; the changed switch applies to windows created later.
    QVERIFY(first->MenuItem(QStringLiteral("mnuForm"))->isVisible());
    // Closes a dialog that the new file may bring up, so that trigger() can return. Whether one
    // appeared is not checked.
    ModalWatch<QDialog> properties([](QDialog *dialog) { dialog->reject(); });
    first->MenuItem(QStringLiteral("mnuNewFile"))->trigger();
    DocumentWindow *second = program.Window.ActiveDocumentWindow();
    // Without a second window the next check would look at the first one again.
    QVERIFY(second != first);
    QVERIFY(!second->MenuItem(QStringLiteral("mnuForm"))->isVisible());
}

// The Editing page opens with a fresh store's switches, writes "on" and
// "off" to [Editing], and its line numbers reach the open window at once,
// with no restart, and a window opened after a restart.
void tst_OptionsDialog::editingSwitchesApplyAtOnceAndLast()
{
    // Shared by both programs and by the store read between them; that is what makes the second
    // start a restart.
    const QString ini = m_dir.filePath(QStringLiteral("editing.ini"));
    {
        // The program ends with this block, before its settings file is read again from outside.
        TestProgram program(ini);
        program.StartUpIn(m_dir.path());
        DocumentWindow *window = program.Window.ActiveDocumentWindow();
        QVERIFY(!window->LineNumbers().IsShown());
        ModalWatch<OptionsDialog> options([](OptionsDialog *dialog) {
            Child<QTabWidget>(dialog, "TabStrip1")->setCurrentIndex(4);
            QVERIFY(Child<QCheckBox>(dialog, "ColourAsYouTypeCheck")->isChecked());
            QVERIFY(!Child<QCheckBox>(dialog, "CompleteEndTagsCheck")->isChecked());
            // One switch goes on and another off, and the end-tag switch stays as it was, so both
            // directions and an untouched value are checked in the file.
            Child<QCheckBox>(dialog, "LineNumbersCheck")->setChecked(true);
            Child<QCheckBox>(dialog, "ColourAsYouTypeCheck")->setChecked(false);
            Click(dialog, "EditingOk");
        });
        window->MenuItem(QStringLiteral("mnuPrefs"))->trigger();
        QVERIFY(options.WasShown());
        QVERIFY(window->LineNumbers().IsShown());
        // An empty list also rules out the restart message that the Settings page gives.
        QVERIFY(program.Os.Messages.isEmpty());
    }
    SettingsStore store(ini);
    QCOMPARE(store.Get(QStringLiteral("Editing"), QStringLiteral("LineNumbers"), Unset),
             QStringLiteral("on"));
    QCOMPARE(store.Get(QStringLiteral("Editing"), QStringLiteral("ColourAsYouType"), Unset),
             QStringLiteral("off"));
    QCOMPARE(store.Get(QStringLiteral("Editing"), QStringLiteral("CompleteEndTags"), Unset),
             QStringLiteral("off"));
    // A second program on the same file must show the line numbers from the stored setting alone.
    TestProgram restarted(ini);
    restarted.StartUpIn(m_dir.path());
    QVERIFY(restarted.Window.ActiveDocumentWindow()->LineNumbers().IsShown());
}
// The Editing page lists the installed dictionaries by name, the locale's
// (none here: the first) chosen for a fresh store; switching the underlining
// off reaches the open window at once, and both are stored.
void tst_OptionsDialog::spellingPreferencesApplyAtOnce()
{
    const QString ini = m_dir.filePath(QStringLiteral("spelling.ini"));
    {
        TestProgram program(ini);
        // Replaced before StartUpIn, so the first window already checks its spelling with the test
        // dictionaries. The empty second argument gives no locale to match.
        program.State.Spell = SpellBook(TestDictionaryFolders(), {});
        program.StartUpIn(m_dir.path());
        DocumentWindow *window = program.Window.ActiveDocumentWindow();
        QVERIFY(window->Spelling().IsOn());
        ModalWatch<OptionsDialog> options([](OptionsDialog *dialog) {
            Child<QTabWidget>(dialog, "TabStrip1")->setCurrentIndex(4);
            auto *languages = Child<QComboBox>(dialog, "SpellLanguageList");
            QCOMPARE(languages->count(), 2);
            // Entries show readable names; the code of the chosen dictionary appears only in the
            // store.
            QCOMPARE(languages->itemText(1), QStringLiteral("French (France)"));
            QCOMPARE(languages->currentText(), QStringLiteral("English (Australia)"));
            QVERIFY(Child<QCheckBox>(dialog, "SpellAsYouTypeCheck")->isChecked());
            Child<QCheckBox>(dialog, "SpellAsYouTypeCheck")->setChecked(false);
            SetControl(dialog, QStringLiteral("SpellLanguageList=French (France)"));
            Click(dialog, "EditingOk");
        });
        window->MenuItem(QStringLiteral("mnuPrefs"))->trigger();
        QVERIFY(options.WasShown());
        // The window was open throughout, so its underlining must have been switched off by OK
        // itself.
        QVERIFY(!window->Spelling().IsOn());
    }
    SettingsStore store(ini);
    QCOMPARE(store.Get(QStringLiteral("Editing"), QStringLiteral("SpellAsYouType"), Unset),
             QStringLiteral("off"));
    // The choice "French (France)" is stored as its code, fr_FR, not as the text in the list.
    QCOMPARE(store.Get(QStringLiteral("Editing"), QStringLiteral("SpellLanguage"), Unset),
             QStringLiteral("fr_FR"));
}

// Supplies main() with the QApplication that widgets need before one can be constructed.
QTEST_MAIN(tst_OptionsDialog)
#include "tst_optionsdialog.moc"
