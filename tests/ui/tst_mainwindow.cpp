#include "core/documentevents.h"
#include "files/documentfiles.h"
#include "menus/menulevels.h"
#include "menus/menutree.h"
#include "program/contextfiles.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/accessiblenames.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/scriptedplatform.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/files/folderlist.h"
#include "ui/files/startchooserdialog.h"
#include "ui/host/documentwindow.h"
#include "ui/host/menubuilder.h"
#include "ui/host/statusband.h"
#include "ui/mainwindow.h"
#include "ui/startscreendialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPoint>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

// A main window with its own store, platform and program-wide values,
// starting with the start screen.
struct Program : TestProgram {
    explicit Program(const QString &iniFile) : TestProgram(iniFile, false) {}
};

class tst_MainWindow : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the ini files of finished tests stay beside the current
    // one and are told apart by name alone.
    QTemporaryDir m_dir;
    QString m_ini;
    // Written by Start after its dialogs have closed; it says nothing about a program that a test
    // builds by itself.
    bool m_startScreenShown = false;
    bool m_chooserShown = false;
    // Starts a program on this test's store, answering the start screen.
    std::unique_ptr<Program> Start(bool dontShowAgain = false);
    // Writes the user level into this test's store before it starts.
    void StoreMenuSystem(const QString &level) const;

private slots:
    void init();
    void startScreenLeadsToFirstDocument();
    void dontShowAgainSkipsStartScreenNextTime();
    void exitWritesWindowPlacement();
    void storedPlacementIsRestored();
    void firstStartOpensCentredAtFourFifths();
    void editorEventsUpdateStatusBar();
    void menuBarFollowsActiveDocument();
    void menuItemStatesAtStart();
    void laterDocumentsOpenMaximized();
    void firstPaintShowsFolderAndNamedFile();
    void noTimerRunsBeforeFirstPaint();
    void commandsMatchMenuItems_data();
    void commandsMatchMenuItems();
    void userLevelTrimsFirstWindowOnly();
    void menuBarShowsActiveWindowsOwnMenus();
    void hiddenItemsShortcutDoesNotFire();
    void closeAllStopsAtRefusedClose();
    void everyControlHasAnAccessibleName();
};

void tst_MainWindow::init()
{
    // For example, exitWritesWindowPlacement gets exitWritesWindowPlacement.ini. The rows of a
    // data-driven test share one name, so a later row starts on the file the earlier one left.
    m_ini = m_dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction()));
}

std::unique_ptr<Program> tst_MainWindow::Start(bool dontShowAgain)
{
    auto program = std::make_unique<Program>(m_ini);
    ModalWatch<StartScreenDialog> startScreen([dontShowAgain](StartScreenDialog *dialog) {
        Child<QCheckBox>(dialog, "DontShowCheck")->setChecked(dontShowAgain);
        Child<QPushButton>(dialog, "StartEditorButton")->click();
    });
    // "Open an Existing HTML Document?", then the Open dialog is cancelled:
    // an empty Untitled:1.
    ModalWatch<StartChooserDialog> chooser(
        [](StartChooserDialog *dialog) { Child<QPushButton>(dialog, "Command2")->click(); });
    program->StartUp(QString());
    m_startScreenShown = startScreen.WasShown();
    m_chooserShown = chooser.WasShown();
    return program;
}

// Call this before Start. It writes through a store of its own, which is synced and gone by the
// time the program opens the same file.
void tst_MainWindow::StoreMenuSystem(const QString &level) const
{
    SettingsStore store(m_ini);
    store.Put(QStringLiteral("Menu"), QStringLiteral("MenuSystem"), level);
    store.Sync();
}

void tst_MainWindow::startScreenLeadsToFirstDocument()
{
    auto program = Start();
    QVERIFY(m_startScreenShown);
    QVERIFY(m_chooserShown);
    // Exactly one file dialog came up, the one behind the chooser's Open button; as it yields no
    // file, the empty document checked below is the fallback.
    QCOMPARE(program->Os.FileDialogs.size(), 1);
    MainWindow &window = program->Window;
    // A maximised document window shows its caption in the frame's, too.
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Tessaly 97")));
    QCOMPARE(window.objectName(), QStringLiteral("MDIForm1"));
    DocumentWindow *document = window.ActiveDocumentWindow();
    QVERIFY(document);
    QCOMPARE(document->windowTitle(), QStringLiteral("Untitled:1"));
    QCOMPARE(document->Tag(), QStringLiteral("1"));
    QVERIFY(document->isMaximized());
    QCOMPARE(document->RichTextBox1->Text(), QString());
    QCOMPARE(document->RichTextBox1->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(program->State.Shell.StartupComplete, 1);
    QCOMPARE(program->State.Documents.Size(), 1);
}

void tst_MainWindow::dontShowAgainSkipsStartScreenNextTime()
{
    {
        // The inner block destroys the first program before the second is built, so the setting
        // can pass between them only through the ini file.
        auto first = Start(true);
        QCOMPARE(
            first->Store.Get(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"), {}),
            QStringLiteral("off"));
        first->Window.close();
    }
    // If the start screen does appear, it is rejected rather than left blocking the test, and the
    // WasShown check below then fails.
    ModalWatch<StartScreenDialog> startScreen([](StartScreenDialog *dialog) { dialog->reject(); },
                                              500);
    // The chooser may or may not appear here; whichever happens, a document window must be open
    // afterwards.
    ModalWatch<StartChooserDialog> chooser([](StartChooserDialog *dialog) { dialog->reject(); });
    auto second = std::make_unique<Program>(m_ini);
    second->StartUp(QString());
    QVERIFY(!startScreen.WasShown());
    QVERIFY(second->Window.ActiveDocumentWindow());
}

void tst_MainWindow::exitWritesWindowPlacement()
{
    auto program = Start();
    const QString window = QStringLiteral("Window");
    // The default "none" is returned only when the key is absent, which shows that nothing is
    // written before the exit.
    QCOMPARE(program->Store.Get(window, QStringLiteral("WindowXSize"), QStringLiteral("none")),
             QStringLiteral("none"));
    program->Window.ActiveDocumentWindow()->MenuItem(QStringLiteral("FileExit"))->trigger();
    QVERIFY(!program->Window.isVisible());
    // A second store on the same file proves that the values reached the disk and not just the
    // program's memory.
    SettingsStore reread(m_ini);
    for (const char *key : {"LeftXCoord", "LeftYCoord", "WindowXSize", "WindowYSize"}) {
        const QString value = reread.Get(window, QLatin1String(key), QString());
        QVERIFY2(!value.isEmpty(), key);
        // Numbers are stored with a sign position: a space for zero and above, as in " 9000", or a
        // minus sign, as in "-60".
        QVERIFY2(value.startsWith(QLatin1Char(' ')) || value.startsWith(QLatin1Char('-')), key);
    }
    // The format check above would accept " 0", so the width must also be positive.
    QVERIFY(reread.Get(window, QStringLiteral("WindowXSize"), {}).trimmed().toInt() > 0);
}

void tst_MainWindow::storedPlacementIsRestored()
{
    {
        SettingsStore store(m_ini);
        store.Put(QStringLiteral("Window"), QStringLiteral("WindowXSize"), QStringLiteral(" 9000"));
        // A stored height of 0 is not taken literally: the program is expected to fall back to the
        // full screen height, while the valid width is kept.
        store.Put(QStringLiteral("Window"), QStringLiteral("WindowYSize"), QStringLiteral("0"));
        store.Sync();
    }
    auto program = Start();
    QCOMPARE(program->State.Settings.WindowWidth, 9000);
    QCOMPARE(program->State.Settings.WindowHeight, program->Os.ScreenTwips.height());
    // Stored sizes are in twips, 1440 to the inch. At 96 dpi, 9000 * 96 / 1440 gives 600 pixels;
    // multiplying first keeps the integer division from losing precision.
    QCOMPARE(program->Window.width(), 9000 * program->Window.logicalDpiX() / 1440);
}

void tst_MainWindow::firstStartOpensCentredAtFourFifths()
{
    auto program = Start();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = program->Window.frameGeometry();
    // The outer frame is measured, borders and title included. The multiplication comes first and
    // QSize rounds the division: a width of 1366 becomes 5464 and then 1093.
    QCOMPARE(frame.size(), available.size() * 4 / 5);
    QCOMPARE(frame.center(), available.center());
}

void tst_MainWindow::editorEventsUpdateStatusBar()
{
    auto program = Start();
    DocumentWindow *document = program->Window.ActiveDocumentWindow();
    ScintillaEditor *editor = document->RichTextBox1;
    StatusBand *status = program->Window.Status();
    program->Window.show();
    // Simulated input and label layout need a window that is really on screen; the wait returns
    // false if it never gets there.
    QVERIFY(QTest::qWaitForWindowExposed(&program->Window));

    QTest::keyClicks(editor, QStringLiteral("abc"));
    QCOMPARE(editor->Text(), QStringLiteral("abc"));
    QCOMPARE(status->PanelText(StatusPanel::SSPanel1), QStringLiteral("Pos: 3"));
    QCOMPARE(status->PanelText(StatusPanel::Panel3D6), QStringLiteral(" 3 bytes"));
    QVERIFY(document->Record().Modified); // typing alone marks the document

    // Cleared so that the next check sees the click's own effect and not the mark left by typing.
    document->Record().Modified = false;
    // The click goes to the viewport, the child widget that receives a scroll area's mouse input.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(document->Record().Modified); // and so does a mouse release
    QCOMPARE(status->PanelText(StatusPanel::Panel3D6), QStringLiteral(" 3 bytes"));
    QCOMPARE(status->PanelText(StatusPanel::Panel3D2), QStringLiteral("Press F1 for Help"));
    QCOMPARE(status->PanelText(StatusPanel::Panel3D3), QStringLiteral("9:05 PM"));

    // The click left the caret wherever it landed, so it is placed explicitly. Inserting the 7
    // characters of the tag pair at 1 puts it at 1 + 7 = 8.
    editor->SetSelStart(1);
    editor->SetSelText(QStringLiteral("<B></B>")); // as a dialog writes
    QCoreApplication::processEvents();
    QCOMPARE(status->PanelText(StatusPanel::SSPanel1), QStringLiteral("Pos: 8"));

    // The size of a page over a megabyte shows whole.
    status->SetPanelText(StatusPanel::Panel3D6, DocumentSizePanelText(1000016));
    auto *sizePanel = status->findChild<QLabel *>(QStringLiteral("Panel3D6"));
    // Polled, because the label is resized by a later layout pass; its inner width must hold the
    // full text or the number would be cut off.
    QTRY_VERIFY(sizePanel->contentsRect().width() >=
                sizePanel->fontMetrics().horizontalAdvance(sizePanel->text()));
}

void tst_MainWindow::menuBarFollowsActiveDocument()
{
    auto program = Start();
    MainWindow &window = program->Window;
    // Reads the bar afresh on each call, by object name, so the checks do not depend on the
    // visible captions.
    auto menuNames = [&window] {
        QStringList names;
        for (QAction *action : window.menuBar()->actions())
            names.append(action->objectName());
        return names;
    };
    QCOMPARE(menuNames().first(), QStringLiteral("FileMenu"));
    QVERIFY(menuNames().contains(QStringLiteral("InsertMenu")));

    window.ActiveDocumentWindow()->close();
    QCoreApplication::processEvents();
    // With no document left, the bar must hold exactly these three menus in this order.
    QCOMPARE(menuNames(), (QStringList{QStringLiteral("FileMenu"), QStringLiteral("OptionsMenu"),
                                       QStringLiteral("HelpMenu")}));
    QVERIFY(program->State.Documents.Record(1).SlotFree);
    QVERIFY(!program->State.Documents.AnyDocumentOpen());
}

// A page opened over a maximised one fills the document area, and so does
// the one under it when it comes back to the front.
void tst_MainWindow::laterDocumentsOpenMaximized()
{
    auto program = Start();
    MainWindow &window = program->Window;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("second.htm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("<P>") == 3);
    file.close();
    DocumentWindow *first = window.ActiveDocumentWindow();
    QVERIFY(DocumentFiles(FileServicesOf(window.Context()), window).OpenDocumentFile(path));
    QCoreApplication::processEvents();
    const QSize area = window.MdiArea()->viewport()->size();
    DocumentWindow *second = window.ActiveDocumentWindow();
    QVERIFY(second != first);
    QVERIFY(second->isMaximized());
    QCOMPARE(second->size(), area);
    window.MdiArea()->setActiveSubWindow(first);
    QCoreApplication::processEvents();
    QVERIFY(first->isMaximized());
    QCOMPARE(first->size(), area);
}

// What the main window shows when it is first painted.
struct FirstPaint : QObject {
    explicit FirstPaint(MainWindow &window) : Window(window) { window.installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !std::exchange(Painted, true)) {
            Caption = Window.ActiveDocumentWindow()->windowTitle();
            const auto *list = Window.findChild<FolderList *>(QStringLiteral("Dir1"));
            for (int row = 0; row < list->count(); ++row)
                Folders.append(list->item(row)->text().trimmed());
        }
        return false;
    }

    MainWindow &Window;
    bool Painted = false;
    QString Caption;
    QStringList Folders;
};

// A start without questions paints its window once everything it shows at
// start-up is in it: the working folder listed in the file pane and the
// file named on the command line open as the active document.
void tst_MainWindow::firstPaintShowsFolderAndNamedFile()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("pictures")));
    const QString path = folder.filePath(QStringLiteral("named.htm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("<P>") == 3);
    file.close();
    TestProgram program(m_ini);
    FirstPaint firstPaint(program.Window);
    program.Store.Put(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"),
                      folder.path());
    program.StartUp(path);
    QCoreApplication::processEvents();
    QVERIFY(firstPaint.Painted);
    QCOMPARE(firstPaint.Caption, path);
    QVERIFY(firstPaint.Folders.contains(QStringLiteral("pictures")));
}

// Work left for the idle time, such as wrapping the lines of a page, waits
// until the window has had its first paint: while start-up waits for the
// window manager to frame the window, no timer runs.
void tst_MainWindow::noTimerRunsBeforeFirstPaint()
{
    TestProgram program(m_ini);
    FirstPaint firstPaint(program.Window);
    std::optional<bool> paintedBeforeTimer;
    // A timer, as the edit control's idle work uses; a single shot of no
    // time would be a queued call instead.
    QTimer idleWork;
    idleWork.setSingleShot(true);
    connect(&idleWork, &QTimer::timeout, [&] { paintedBeforeTimer = firstPaint.Painted; });
    idleWork.start(0);
    program.StartUp();
    QTRY_VERIFY(paintedBeforeTimer.has_value());
    QVERIFY(*paintedBeforeTimer);
}

void tst_MainWindow::menuItemStatesAtStart()
{
    auto program = Start();
    DocumentWindow *document = program->Window.ActiveDocumentWindow();
    QVERIFY(document->MenuItem(QStringLiteral("FileExit"))->isEnabled());
    QVERIFY(document->MenuItem(QStringLiteral("About"))->isEnabled());
    QVERIFY(document->MenuItem(QStringLiteral("mnuTable"))->isEnabled()); // submenus stay open
    // The store is new, so there is no recent file for this entry to show.
    QVERIFY(!document->MenuItem(QStringLiteral("mnuRecentFile(1)"))->isVisible());
}

void tst_MainWindow::commandsMatchMenuItems_data()
{
    // The enum travels as an int, which needs no metatype declaration, and the test casts it back.
    QTest::addColumn<int>("tree");
    QTest::newRow("document window menus") << int(MenuTree::Document);
    QTest::newRow("main window's own menu") << int(MenuTree::Main);
}

// A misspelt registration would look exactly like an unbuilt item, so every
// registered name must name an item of its tree, and every item is enabled
// exactly when it has a command.
void tst_MainWindow::commandsMatchMenuItems()
{
    QFETCH(int, tree);
    auto program = Start();
    const MenuTree menuTree = MenuTree(tree);
    const std::vector<MenuEntry> &entries =
        menuTree == MenuTree::Main ? MainMenuTree() : DocumentMenuTree();
    QWidget *owner = menuTree == MenuTree::Main ? program->Window.OwnMenuOwner()
                                                : program->Window.DocumentMenuOwner();
    // Holds the names of both trees, so a registered name passes if either tree has it.
    QSet<QString> everyItem;
    for (const auto *anyTree : {&DocumentMenuTree(), &MainMenuTree()}) {
        for (const MenuEntry &entry : *anyTree)
            everyItem.insert(QLatin1String(entry.Name));
    }
    const CommandTable &commands = program->Window.Commands();
    for (const QString &name : commands.Names(menuTree))
        QVERIFY2(everyItem.contains(name), qPrintable(name));
    for (const MenuEntry &entry : entries) {
        const QString name = QLatin1String(entry.Name);
        QAction *action = MenuAction(owner, name);
        QVERIFY2(action, qPrintable(name));
        // Separators and submenu titles run no command themselves, so the comparison does not
        // apply to them.
        if (action->isSeparator() || action->menu())
            continue;
        // A hidden item (an unused recent file) reports itself disabled.
        const bool enabled = action->isEnabled() || !action->isVisible();
        // The equality works both ways: an enabled item without a command fails, and so does a
        // disabled one that has a command. A hidden item counts as enabled and therefore needs a
        // command too.
        QVERIFY2(enabled == (commands.Find(name, menuTree) != nullptr), qPrintable(name));
    }
}

void tst_MainWindow::userLevelTrimsFirstWindowOnly()
{
    StoreMenuSystem(QStringLiteral("Beginner"));
    auto program = Start();
    DocumentWindow *first = program->Window.ActiveDocumentWindow();
    const QStringList hidden = BeginnerHiddenItems();
    for (const MenuEntry &entry : DocumentMenuTree()) {
        const QString name = QLatin1String(entry.Name);
        if (name.startsWith(QLatin1String("mnuRecentFile")))
            continue; // hidden until the recent list is filled
        // Also checked both ways: listed items must be hidden, and the others must still be
        // visible.
        QVERIFY2(first->MenuItem(name)->isVisible() == !hidden.contains(name), qPrintable(name));
    }
    // A window opened some other way than as a new document keeps every item.
    const int slot = program->State.Documents.AllocateDocumentSlot();
    program->Window.OpenDocumentWindow(slot, QStringLiteral("page.htm"));
    DocumentWindow *second = program->Window.Windows().At(slot);
    QVERIFY(second->MenuItem(QStringLiteral("mnuTab"))->isVisible());
    QCOMPARE(program->Window.ActiveDocumentWindow(), second);
}

// The menu bar's item of a given name.
QAction *MenuBarItem(MainWindow &window, const QString &name)
{
    for (QAction *menu : window.menuBar()->actions()) {
        // The search goes through nested children, so items in submenus are found too. Every entry
        // on the bar must have a menu, and callers must expect null for an unknown name.
        if (QAction *item = menu->menu()->findChild<QAction *>(name))
            return item;
    }
    return nullptr;
}

// A window opened some other way than as a new document, which keeps every
// item; it becomes the active window.
DocumentWindow *OpenUntrimmedWindow(Program &program)
{
    const int slot = program.State.Documents.AllocateDocumentSlot();
    // The cast is unchecked and relies on the opened window being a DocumentWindow.
    return &static_cast<DocumentWindow &>(
        program.Window.OpenDocumentWindow(slot, QStringLiteral("page.htm")));
}

void tst_MainWindow::menuBarShowsActiveWindowsOwnMenus()
{
    StoreMenuSystem(QStringLiteral("Beginner"));
    auto program = Start();
    MainWindow &window = program->Window;
    DocumentWindow *first = window.ActiveDocumentWindow();
    // Set on the first window alone, so the check mark tells the two windows' menus apart.
    first->SetMenuItemChecked(QStringLiteral("mnuToolbox"), true);
    DocumentWindow *second = OpenUntrimmedWindow(*program);
    const QString subscript = QStringLiteral("mnuSUB"); // hidden for beginners
    const QString toolbox = QStringLiteral("mnuToolbox");

    // The second window was opened last and is active here. Items are looked up anew after every
    // switch instead of keeping a pointer, since the bar may then show another window's actions.
    QVERIFY(MenuBarItem(window, subscript)->isVisible());
    QVERIFY(!MenuBarItem(window, toolbox)->isChecked());
    // No events are processed before the checks, so the bar must change within the activation call
    // itself.
    window.MdiArea()->setActiveSubWindow(first);
    QVERIFY(!MenuBarItem(window, subscript)->isVisible());
    QVERIFY(MenuBarItem(window, toolbox)->isChecked());
    window.MdiArea()->setActiveSubWindow(second);
    QVERIFY(MenuBarItem(window, subscript)->isVisible());
    QVERIFY(!MenuBarItem(window, toolbox)->isChecked());

    // Each window keeps its own state while another one is active.
    QVERIFY(first->MenuItemState().IsHidden(subscript));
    QVERIFY(first->MenuItemState().IsChecked(toolbox));
    QVERIFY(!second->MenuItemState().IsHidden(subscript));
}

void tst_MainWindow::hiddenItemsShortcutDoesNotFire()
{
    StoreMenuSystem(QStringLiteral("Beginner"));
    auto program = Start();
    MainWindow &window = program->Window;
    DocumentWindow *first = window.ActiveDocumentWindow();
    DocumentWindow *second = OpenUntrimmedWindow(*program);
    window.activateWindow();
    // Shortcuts are matched against the active window, so without this wait the key presses could
    // go unanswered for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Ctrl+F1 is Subscript, which the beginner's first window hides.
    window.MdiArea()->setActiveSubWindow(first);
    first->RichTextBox1->setFocus();
    QTest::keyClick(first->RichTextBox1, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(first->RichTextBox1->Text(), QString());
    window.MdiArea()->setActiveSubWindow(second);
    second->RichTextBox1->setFocus();
    QTest::keyClick(second->RichTextBox1, Qt::Key_F1, Qt::ControlModifier);
    // The same key working here shows that the first window's empty text came from the hidden item
    // and not from a key that never arrived.
    QVERIFY(second->RichTextBox1->Text().contains(QStringLiteral("<SUB>")));
}

void tst_MainWindow::closeAllStopsAtRefusedClose()
{
    auto program = Start();
    MainWindow &window = program->Window;
    QStringList asked;
    // Together with the document from the start this makes three, in slots 1 to 3, with the last
    // one active.
    for (int n = 0; n < 2; ++n)
        window.OpenDocumentWindow(program->State.Documents.AllocateDocumentSlot(), QString());
    for (DocumentWindow *document : window.Windows().Open()) {
        document->SetCloseQuery([&asked](DocumentWindow &closing) {
            asked.append(closing.Tag());
            // Agrees to the first question and refuses the second: the list has size 1 on the
            // first call and 2 on the second.
            return asked.size() != 2;
        });
    }
    window.ActiveDocumentWindow()->MenuItem(QStringLiteral("mnuCloseAll"))->trigger();
    // The active window 3 is asked first and closes, then 1 refuses. Window 2 is missing from the
    // list because the refusal ends the whole run, so 1 and 2 remain open.
    QCOMPARE(asked, (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    QCOMPARE(int(window.Windows().Open().size()), 2);
    QVERIFY(program->State.Documents.Record(3).SlotFree);
    QVERIFY(!program->State.Documents.Record(1).SlotFree);
}

// The window as a screen reader meets it, with a document open, every page
// of the palette made and the file pane showing folders at some depth.
void tst_MainWindow::everyControlHasAnAccessibleName()
{
    TestProgram program(m_ini);
    program.StartUp();
    MainWindow &window = program.Window;
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("pages/images")));
    window.ShowFolderInFileBrowser(m_dir.filePath(QStringLiteral("pages")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = Child<QTabBar>(&window, "TabStrip");
    QVERIFY(tabs);
    for (int page = 0; page < tabs->count(); ++page)
        tabs->setCurrentIndex(page);
    const QStringList faults = AccessibleNameFaults(&window);
    // A long list would be cut short in the failure message.
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n  "))));
}

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
