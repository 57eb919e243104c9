/*
 * Runs a complete program through its file commands and checks what ends up on disk, in the window
 * titles, in the document slots and in the list of messages. Each test gets a fresh program that
 * starts in its own temporary folder with one untitled window, which is why the window counts
 * start from one. A test writes its input with MakeFile, queues the answers for coming dialogs and
 * prompts on the scripted platform, then calls DocumentFiles or triggers a menu item, and reads
 * the result back with Bytes and Messages. Answers must be queued before the command that asks for
 * them and are used up in that order.
 */
#include "files/documentfiles.h"
#include "files/documentslots.h"
#include "program/contextfiles.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/host/menubuilder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// Opening, saving and closing through the file commands of a whole
// program, with the file dialogs answered by the scripted platform.
class tst_FileCommands : public QObject {
    Q_OBJECT

private:
    // Declared before m_program: members are destroyed in reverse order, so the folder outlasts
    // the program that keeps its settings in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;

    QString Path(const QString &name) const { return m_dir->filePath(name); }
    void MakeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray Bytes(const QString &name) const;
    // Makes a new DocumentFiles on each call, so what one command must remember for the next, such
    // as the last folder used, has to outlive this object.
    DocumentFiles Files()
    {
        return DocumentFiles(FileServicesOf(m_program->Window.Context()), m_program->Window);
    }
    // Opens by path, with no dialog. The result is null both when nothing was opened and when the
    // returned object is not a DocumentWindow.
    DocumentWindow *OpenWindow(const QString &path)
    {
        return dynamic_cast<DocumentWindow *>(Files().OpenDocumentFile(path));
    }
    DocumentWindow *Active() const { return m_program->Window.ActiveDocumentWindow(); }
    int OpenWindows() const { return int(m_program->Window.Windows().Open().size()); }
    // Holds the texts of all messages since the program was made, so a test that compares the
    // whole list also proves that no further message came up.
    QStringList Messages() const { return m_program->Os.MessageTexts(); }

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no row
    // sees the files, windows or messages of the row before it.
    void init();
    void cleanup();
    void openSaveRoundTrip_data();
    void openSaveRoundTrip();
    void sizeLimit_data();
    void sizeLimit();
    void badInputOpensNoWindow_data();
    void badInputOpensNoWindow();
    void templateOpensUntitled();
    void failedSaveKeepsFileAndState_data();
    void failedSaveKeepsFileAndState();
    void savePromptAnswers_data();
    void savePromptAnswers();
    void openDialogFollowsFolders();
    void unixImportAndExport();
    void insertFileAtCaret();
    void recentMenusAfterOpening();
    void recentEntriesShowInEveryWindow();
    void commandLineFileOpensAfterUntitled();
    void commandLineFilesOpenInTheirOrder();
    void cancelledExitWritesNothing();
    void unwritableSettingsAreReportedOnceAtExit();
};

// The folder has to come first because Path() reads m_dir, and the settings file lies inside it.
// The trailing slash matters: openDialogFollowsFolders expects the same string as the first folder
// of the dialogs.
void tst_FileCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(Path(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path() + QLatin1Char('/'));
}

// Ends the program while its folder still exists; the other order would remove the folder and
// store.ini under a running program.
void tst_FileCommands::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

// A failed check returns from this helper only, not from the calling test, which goes on and is
// still reported as failed. The file is closed when the QFile goes out of scope, before the
// program reads it.
void tst_FileCommands::MakeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns a marker rather than an empty array when the file cannot be opened, so a test can tell
// "never written" from "written empty".
QByteArray tst_FileCommands::Bytes(const QString &name) const
{
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each row ends in a line break, because saving adds CR LF to text that lacks a final one, as
// templateOpensUntitled shows, and the bytes would then differ from the input.
void tst_FileCommands::openSaveRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray high;
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end. It gives 128 bytes, 130 with the CR LF.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high.append(char(byte));
    QTest::newRow("CR LF") << QByteArray("<P>one</P>\r\n<P>two</P>\r\n");
    QTest::newRow("LF only") << QByteArray("<P>one</P>\n<P>two</P>\n");
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\r\r\ne\r\n");
    QTest::newRow("bytes 0x80 to 0xFF") << high + "\r\n";
    // The length is given because a QByteArray made from a plain literal stops at the first NUL
    // and would hold just "a".
    QTest::newRow("NUL bytes") << QByteArray("a\0b\0\r\n", 6);
}

// Opens a file, saves it unedited and expects identical bytes, so neither loading nor saving may
// tidy up line ends, high bytes or NULs.
void tst_FileCommands::openSaveRoundTrip()
{
    QFETCH(QByteArray, bytes);
    MakeFile(QStringLiteral("page.htm"), bytes);
    DocumentWindow *window = OpenWindow(Path(QStringLiteral("page.htm")));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), Path(QStringLiteral("page.htm")));
    // One unit of text length for each byte in the file: nothing was merged, dropped or expanded
    // on loading.
    QCOMPARE(window->RichTextBox1->TextLength(), bytes.size());
    QVERIFY(!window->Record().Modified);
    QVERIFY(window->MenuItem(QStringLiteral("FileSave"))->isEnabled());

    // Set by hand, since no text was typed; the save must clear it again.
    window->Record().Modified = true;
    window->MenuItem(QStringLiteral("FileSave"))->trigger();
    QCOMPARE(Bytes(QStringLiteral("page.htm")), bytes);
    QVERIFY(!window->Record().Modified);
    QVERIFY(Messages().isEmpty());
}

// The limit is inclusive and lies at 32,000 bytes, not at the 32,768 that "32K" in the message
// might suggest.
void tst_FileCommands::sizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("opens");
    QTest::newRow("32,000 bytes") << 32000 << true;
    QTest::newRow("32,001 bytes") << 32001 << false;
}

void tst_FileCommands::sizeLimit()
{
    QFETCH(int, size);
    QFETCH(bool, opens);
    MakeFile(QStringLiteral("big.htm"), QByteArray(size, 'x'));
    DocumentWindow *window = OpenWindow(Path(QStringLiteral("big.htm")));
    QCOMPARE(window != nullptr, opens);
    // Two windows are the untitled one from the start plus the opened file; a refused file leaves
    // the first alone.
    QCOMPARE(OpenWindows(), opens ? 2 : 1);
    QCOMPARE(Messages(),
             opens ? QStringList()
                   : QStringList{QStringLiteral("Tessaly cannot open documents larger than 32K.")});
    QCOMPARE(m_program->State.Documents.Size(), opens ? 2 : 1); // no slot taken for a refused file
}

void tst_FileCommands::badInputOpensNoWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.htm";
    QTest::newRow("a folder") << "folder";
}

// The folder is made for both rows, while missing.htm never is. Both cases must give the same
// message with the full path, and no empty window may stay behind.
void tst_FileCommands::badInputOpensNoWindow()
{
    QFETCH(QString, name);
    QDir(m_dir->path()).mkpath(QStringLiteral("folder"));
    QVERIFY(!OpenWindow(Path(name)));
    QCOMPARE(Messages(), QStringList{QStringLiteral("Can't open file: ") + Path(name)});
    QCOMPARE(OpenWindows(), 1);
}

// A template gives its text but not its name: the window counts as untitled, number 2 because the
// start-up window holds 1, and the first save must ask for a name instead of overwriting page.tsl.
void tst_FileCommands::templateOpensUntitled()
{
    MakeFile(QStringLiteral("page.tsl"), "<HTML></HTML>");
    DocumentWindow *window = OpenWindow(Path(QStringLiteral("page.tsl")));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled:2"));
    QCOMPARE(window->RichTextBox1->Text(), QStringLiteral("<HTML></HTML>"));

    m_program->Os.ChosenFiles.enqueue(Path(QStringLiteral("saved.htm")));
    window->MenuItem(QStringLiteral("FileSave"))->trigger();
    QCOMPARE(m_program->Os.FileDialogs.size(), 1);
    QCOMPARE(m_program->Os.FileDialogs.first().Settings.DialogTitle, QStringLiteral("Save As"));
    // The template has no final line break, so the save added CR LF.
    QCOMPARE(Bytes(QStringLiteral("saved.htm")), QByteArray("<HTML></HTML>\r\n"));
    QCOMPARE(window->windowTitle(), Path(QStringLiteral("saved.htm")));
}

void tst_FileCommands::failedSaveKeepsFileAndState_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::newRow("inside a missing folder") << "nowhere/page.htm"
                                             << "Read only file.  Use Save As to save the file.";
    QTest::newRow("a folder") << "folder"
                              << "Read only file.  Use Save As to save the file.";
}

// Tries a target that cannot be written in two ways, by direct call and through Save As. After the
// direct call the title, the modified mark and the old file must be as before, so the user can
// still save elsewhere.
void tst_FileCommands::failedSaveKeepsFileAndState()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    QDir(m_dir->path()).mkpath(QStringLiteral("folder"));
    MakeFile(QStringLiteral("page.htm"), "old\r\n");
    DocumentWindow *window = OpenWindow(Path(QStringLiteral("page.htm")));
    window->RichTextBox1->SetText(QStringLiteral("new"));
    window->Record().Modified = true;

    QVERIFY(!Files().WriteDocumentFile(*window, Path(target)));
    QCOMPARE(Messages(), QStringList{message});
    QCOMPARE(window->windowTitle(), Path(QStringLiteral("page.htm")));
    QVERIFY(window->Record().Modified);
    QCOMPARE(Bytes(QStringLiteral("page.htm")), QByteArray("old\r\n"));

    // Save As to the bad target keeps the recent list as it was.
    m_program->Os.ChosenFiles.enqueue(Path(target));
    // OpenWindow opened the page by path, which adds no recent entry, so a visible first entry
    // could only come from this failed save.
    window->MenuItem(QStringLiteral("FileSaveAs"))->trigger();
    QVERIFY(!window->MenuItem(QStringLiteral("mnuRecentFile(1)"))->isVisible());
}

// Answers are stored as int and turned back into MessageAnswer in the test. An empty saveAs means
// that no file name is queued, and "<missing>" is what Bytes returns when out.htm was not written.
void tst_FileCommands::savePromptAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("yes, then a name")
        << int(MessageAnswer::Yes) << "out.htm" << true << QByteArray("typed\r\n");
    QTest::newRow("yes, then Save As cancelled")
        << int(MessageAnswer::Yes) << "" << false << QByteArray("<missing>");
    QTest::newRow("yes, then the write fails")
        << int(MessageAnswer::Yes) << "nowhere/out.htm" << false << QByteArray("<missing>");
    QTest::newRow("no") << int(MessageAnswer::No) << "" << true << QByteArray("<missing>");
    QTest::newRow("cancel") << int(MessageAnswer::Cancel) << "" << false << QByteArray("<missing>");
}

// The window may close only after "no" or after a save that succeeded; a cancelled or failed save
// must keep it open with its text and its slot.
void tst_FileCommands::savePromptAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(QByteArray, written);
    DocumentWindow *window = Active();
    window->RichTextBox1->SetText(QStringLiteral("typed"));
    window->Record().Modified = true;
    m_program->Os.Answers.enqueue(MessageAnswer(answer));
    if (!saveAs.isEmpty())
        m_program->Os.ChosenFiles.enqueue(Path(saveAs));

    window->MenuItem(QStringLiteral("FileClose"))->trigger();
    // Takes the first message, not the last, because the row with the failing write can add
    // another one after the prompt.
    const ScriptedPlatform::Message &prompt = m_program->Os.Messages.first();
    QCOMPARE(prompt.Text, QStringLiteral("The text in [Untitled:1] has changed.\r\n"
                                         "Do you want to save the changes?"));
    QCOMPARE(prompt.Title, QStringLiteral("Tessaly 97"));
    QCOMPARE(prompt.Buttons, MessageButtons::YesNoCancel);
    QCOMPARE(prompt.Icon, MessageIcon::Warning);
    QCOMPARE(OpenWindows(), closes ? 0 : 1);
    QCOMPARE(m_program->State.Documents.Record(1).SlotFree, closes);
    QCOMPARE(Bytes(QStringLiteral("out.htm")), written);
    // The editor is looked at only when the window stayed open; after a close the pointer may no
    // longer be valid.
    if (!closes)
        QCOMPARE(window->RichTextBox1->Text(), QStringLiteral("typed"));
}

// Open and save dialogs each remember their own folder. Two names are queued for four dialogs, so
// the last two get no file and serve only to show where they start.
void tst_FileCommands::openDialogFollowsFolders()
{
    QDir(m_dir->path()).mkpath(QStringLiteral("pages"));
    QDir(m_dir->path()).mkpath(QStringLiteral("saved"));
    MakeFile(QStringLiteral("pages/a.htm"), "a");
    ScriptedPlatform &os = m_program->Os;
    for (const QString &chosen :
         {Path(QStringLiteral("pages/a.htm")), Path(QStringLiteral("saved/b.htm"))})
        os.ChosenFiles.enqueue(chosen);
    Files().ShowOpenDialog();
    Files().SaveAs();
    Files().ShowOpenDialog();
    Files().AskSaveFileName();
    QCOMPARE(os.FileDialogs.size(), 4);
    const FileDialogSettings &firstOpen = os.FileDialogs[0].Settings;
    QCOMPARE(firstOpen.DialogTitle, QStringLiteral("Open"));
    QCOMPARE(firstOpen.InitDir, m_dir->path() + QLatin1Char('/'));
    QCOMPARE(firstOpen.FilterIndex, 3);
    QCOMPARE(firstOpen.Filter,
             QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files "
                            "(*.htm, *.html)|*.htm;*.html|Tessaly Template (*.tsl)|*.tsl"));
    // Still the starting folder although a.htm was just opened from pages: opening does not move
    // the save folder.
    QCOMPARE(os.FileDialogs[1].Settings.InitDir, m_dir->path() + QLatin1Char('/'));
    QCOMPARE(os.FileDialogs[1].Settings.Flags, FileDialogOverwritePrompt);
    QCOMPARE(os.FileDialogs[2].Settings.InitDir, Path(QStringLiteral("pages/")));
    QCOMPARE(os.FileDialogs[3].Settings.InitDir, Path(QStringLiteral("saved/")));
    // The save took the text of a.htm, which had become the active document, and added the final
    // line break.
    QCOMPARE(Bytes(QStringLiteral("saved/b.htm")), QByteArray("a\r\n"));
}

// Import turns each LF into CR LF, and export turns CR LF back into LF. "a\nb" becomes "a\r\nb" in
// the editor and "a\nb\n" on disk, with the final break added as a bare LF.
void tst_FileCommands::unixImportAndExport()
{
    MakeFile(QStringLiteral("unix.htm"), "a\nb");
    m_program->Os.ChosenFiles.enqueue(Path(QStringLiteral("unix.htm")));
    Active()->MenuItem(QStringLiteral("mnuOpenUNIX"))->trigger();
    // Asked for again because the import opened a new window and made it active.
    DocumentWindow *window = Active();
    QCOMPARE(window->windowTitle(), Path(QStringLiteral("unix.htm")));
    QCOMPARE(window->RichTextBox1->Text(), QStringLiteral("a\r\nb"));
    QCOMPARE(m_program->Os.FileDialogs.last().Settings.FilterIndex, 2);

    window->Record().Modified = true;
    m_program->Os.ChosenFiles.enqueue(Path(QStringLiteral("out.htm")));
    window->MenuItem(QStringLiteral("mnuUNIXsave"))->trigger();
    QCOMPARE(Bytes(QStringLiteral("out.htm")), QByteArray("a\nb\n"));
    QCOMPARE(m_program->Os.FileDialogs.last().Settings.DialogTitle,
             QStringLiteral("Save UNIX File As..."));
    // An export writes a copy: the document keeps its name and still counts as modified, unlike
    // after Save As.
    QCOMPARE(window->windowTitle(), Path(QStringLiteral("unix.htm")));
    QVERIFY(window->Record().Modified);

    // The import does not look at what stands before an LF, so a file that already has CR LF gets
    // a second CR: "a\r\nb" becomes "a\r\r\nb".
    MakeFile(QStringLiteral("dos.htm"), "a\r\nb");
    QCOMPARE(Files().OpenUnixFile(Path(QStringLiteral("dos.htm")))->DocumentEditor().Text(),
             QStringLiteral("a\r\r\nb"));
}

void tst_FileCommands::insertFileAtCaret()
{
    MakeFile(QStringLiteral("part.htm"), QByteArray(40000, 'p')); // no size limit here
    ScintillaEditor *editor = Active()->RichTextBox1;
    editor->SetText(QStringLiteral("ab"));
    editor->SetSelStart(1);
    m_program->Os.ChosenFiles.enqueue(Path(QStringLiteral("part.htm")));
    m_program->Os.ChosenFiles.enqueue(Path(QStringLiteral("gone.htm")));
    Active()->MenuItem(QStringLiteral("FileInsert"))->trigger();
    // 2 characters plus 40,000 inserted make 40,002, and the caret moves from 1 to 40,001, just
    // behind the inserted text.
    QCOMPARE(editor->TextLength(), 40002);
    QCOMPARE(editor->SelStart(), 40001);
    Active()
        ->MenuItem(QStringLiteral("FileInsert"))
        ->trigger(); // cannot be opened: nothing, silently
    QCOMPARE(editor->TextLength(), 40002);
    QVERIFY(Messages().isEmpty());
    // The second dialog came up with the file chosen in the first one already filled in.
    QCOMPARE(m_program->Os.FileDialogs.last().Settings.FileName, Path(QStringLiteral("part.htm")));
}

// Entries start at item 1 with the newest first; item 0 is hidden while the list is empty and
// shown once it has an entry. The menus of the document and of the main window must agree.
void tst_FileCommands::recentMenusAfterOpening()
{
    MainWindow &window = m_program->Window;
    QVERIFY(!Active()->MenuItem(QStringLiteral("mnuRecentFile(0)"))->isVisible());
    for (const char *name : {"1.htm", "2.htm"}) {
        MakeFile(QLatin1String(name), "x");
        m_program->Os.ChosenFiles.enqueue(Path(QLatin1String(name)));
        Files().ShowOpenDialog();
    }
    for (QWidget *owner : {window.DocumentMenuOwner(), window.OwnMenuOwner()}) {
        QVERIFY(MenuAction(owner, QStringLiteral("mnuRecentFile(0)"))->isVisible());
        QCOMPARE(MenuAction(owner, QStringLiteral("mnuRecentFile(1)"))->text(),
                 Path(QStringLiteral("2.htm")));
        QCOMPARE(MenuAction(owner, QStringLiteral("mnuRecentFile(2)"))->text(),
                 Path(QStringLiteral("1.htm")));
        QVERIFY(!MenuAction(owner, QStringLiteral("mnuRecentFile(3)"))->isVisible());
    }
    // Item 2 is 1.htm, which is already open, yet it gets another window: the untitled one, 1.htm,
    // 2.htm and 1.htm again make four.
    Active()->MenuItem(QStringLiteral("mnuRecentFile(2)"))->trigger();
    QCOMPARE(Active()->windowTitle(), Path(QStringLiteral("1.htm")));
    QCOMPARE(OpenWindows(), 4);
}

// The list shows in the File menu of a window opened after it was filled,
// and of the first window once it is active again.
void tst_FileCommands::recentEntriesShowInEveryWindow()
{
    DocumentWindow *first = Active();
    MakeFile(QStringLiteral("1.htm"), "x");
    m_program->Os.ChosenFiles.enqueue(Path(QStringLiteral("1.htm")));
    Files().ShowOpenDialog();
    OpenUntitledDocument(m_program->Window, m_program->State.Documents);
    QVERIFY(Active() != first);
    QVERIFY(Active()->MenuItem(QStringLiteral("mnuRecentFile(1)"))->isVisible());
    // The first window was inactive while the list was filled, so this checks that its menu is
    // brought up to date by the time it is active.
    m_program->Window.MdiArea()->setActiveSubWindow(first);
    QCOMPARE(Active(), first);
    QVERIFY(first->MenuItem(QStringLiteral("mnuRecentFile(0)"))->isVisible());
    QCOMPARE(first->MenuItem(QStringLiteral("mnuRecentFile(1)"))->text(),
             Path(QStringLiteral("1.htm")));
}

void tst_FileCommands::commandLineFileOpensAfterUntitled()
{
    MakeFile(QStringLiteral("page one.htm"), "<P>");
    // A second program beside m_program, with a settings file of its own so that the two do not
    // share stored values. The space in the file name checks that the path is taken whole.
    TestProgram program(Path(QStringLiteral("second.ini")));
    program.StartUp(Path(QStringLiteral("page one.htm")));
    const std::vector<DocumentWindow *> windows = program.Window.Windows().Open();
    QCOMPARE(int(windows.size()), 2);
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral("Untitled:1"));
    QCOMPARE(windows[1]->windowTitle(), Path(QStringLiteral("page one.htm")));
    QCOMPARE(program.Window.ActiveDocumentWindow(), windows[1]);
}

// A desktop's launcher hands over every file chosen: each opens in its own
// window, in the order given, and the last one is active.
void tst_FileCommands::commandLineFilesOpenInTheirOrder()
{
    // b comes before a on purpose: a program that sorted the names would fail here.
    MakeFile(QStringLiteral("b.htm"), "<P>b");
    MakeFile(QStringLiteral("a.htm"), "<P>a");
    TestProgram program(Path(QStringLiteral("several.ini")));
    program.StartUp(QStringList{Path(QStringLiteral("b.htm")), Path(QStringLiteral("a.htm"))});
    const std::vector<DocumentWindow *> windows = program.Window.Windows().Open();
    QCOMPARE(int(windows.size()), 3);
    QCOMPARE(windows[1]->windowTitle(), Path(QStringLiteral("b.htm")));
    QCOMPARE(windows[2]->windowTitle(), Path(QStringLiteral("a.htm")));
    QCOMPARE(program.Window.ActiveDocumentWindow(), windows[2]);
}

void tst_FileCommands::cancelledExitWritesNothing()
{
    Active()->Record().Modified = true;
    m_program->Os.Answers.enqueue(MessageAnswer::Cancel);
    // Shown first, since a window that was never shown would be invisible in any case and the
    // check after the exit would say nothing.
    m_program->Window.show();
    Active()->MenuItem(QStringLiteral("FileExit"))->trigger();
    QVERIFY(m_program->Window.isVisible());
    QCOMPARE(OpenWindows(), 1);
    // The fallback "unset" comes back when the key is not stored, so the cancelled exit has not
    // saved the window position.
    QCOMPARE(m_program->Store.Get(QStringLiteral("Window"), QStringLiteral("LeftXCoord"),
                                  QStringLiteral("unset")),
             QStringLiteral("unset"));
}

// Settings that cannot be written are named in one message once the main
// window has closed, instead of vanishing without a word.
void tst_FileCommands::unwritableSettingsAreReportedOnceAtExit()
{
    // A path that goes through a regular file cannot be created by any user, while a folder made
    // read-only would not stop an administrator.
    MakeFile(QStringLiteral("not a folder"), "");
    const QString iniFile = Path(QStringLiteral("not a folder/Tessaly.ini"));
    TestProgram program(iniFile);
    program.StartUp();
    program.Store.Put(QStringLiteral("Startup"), QStringLiteral("RecentFile1"),
                      Path(QStringLiteral("a.htm")));
    program.Window.show();
    // The close must succeed even though the settings cannot be written; the failure is reported
    // but does not hold the program open.
    QVERIFY(program.Window.close());
    QVERIFY(!program.Window.isVisible());
    QCOMPARE(program.Os.MessageTexts(),
             QStringList{QStringLiteral("Tessaly could not write its settings to ") + iniFile +
                         QStringLiteral(". The settings changed in this session are lost.")});
    QCOMPARE(program.Os.Messages.front().Icon, MessageIcon::Warning);

    m_program->Window.show();
    QVERIFY(m_program->Window.close()); // a store that writes says nothing
    QVERIFY(Messages().isEmpty());
}

// The class is declared in this .cpp, so the moc output has to be included below it; without that
// the meta-object code for Q_OBJECT is missing at link time.
QTEST_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
