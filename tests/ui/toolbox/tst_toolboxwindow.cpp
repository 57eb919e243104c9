/*
 * Works the floating toolbox in a whole running program and checks which buttons show, which
 * document window it belongs to and what its buttons do. The item mnuToolbox of the active
 * document window shows or hides it, so it matters which window is active before Trigger(). Three
 * things have to agree after a change: the toolbox widget, the ToolboxShown state and the tick on
 * the window's item. init() starts a program in a new folder for each test, and cleanup() ends the
 * program before the folder goes.
 */
#include "core/toolbox.h"
#include "files/documentslots.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/testprogram.h"
#include "ui/dialogs/maillinkdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/host/statusband.h"
#include "ui/toolbox/toolbox.h"
#include "ui/toolbox/toolboxwindow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// The floating toolbox in a whole program: its groups, its buttons, and
// how it follows the document windows and the main window.
class tst_ToolboxWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;

    MainWindow &Window() const { return m_program->Window; }
    DocumentWindow *Active() const { return Window().ActiveDocumentWindow(); }
    // Asked for anew at each use, since closing the window it sits in leads to a newly loaded
    // toolbox; a pointer kept across that would be out of date.
    ToolboxWindow *Toolbox() const { return FindToolboxKeeper(Window())->Window(); }
    int Shown() const { return m_program->State.Shell.ToolboxShown; }
    // Acts on the active document window, so activating another one changes where the item is
    // triggered.
    void Trigger(const char *item) const { Active()->MenuItem(QLatin1String(item))->trigger(); }
    DocumentWindow *OpenSecondWindow() const;
    bool ShowsIn(DocumentWindow *window) const;
    // Looks inside the loaded toolbox, so mnuToolbox must have been triggered first.
    QToolButton *Button(const char *name) const { return Child<QToolButton>(Toolbox(), name); }

private slots:
    void init();
    void cleanup();
    void groupShowsOnlyItsOwnButtons_data();
    void groupShowsOnlyItsOwnButtons();
    void freshToolboxShowsCustomUnderItsCaption();
    void itemShowsAndHides();
    void followsTheActivatedWindow();
    void closingItsWindowMovesItToTheNextOne();
    void refusedCloseKeepsIt();
    void refusedExitShowsItAgain();
    void newPagesHideIt_data();
    void newPagesHideIt();
    void minimisingHidesAndRestoringShows();
    void buttonsWriteIntoTheDocument();
    void mailtoButtonOpensTheMailDialog();
    void buttonShowsItsHint();
};

void tst_ToolboxWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path() + QLatin1Char('/'));
    // Trigger() and other helpers dereference the active window, so a test cannot go on without
    // one.
    QVERIFY(Active());
}

void tst_ToolboxWindow::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

DocumentWindow *tst_ToolboxWindow::OpenSecondWindow() const
{
    // The new window becomes the active one, so a test that wants the first window must activate
    // it again.
    return &static_cast<DocumentWindow &>(
        OpenUntitledDocument(m_program->Window, m_program->State.Documents));
}

// Shown as the window's child, with the window's item ticked.
bool tst_ToolboxWindow::ShowsIn(DocumentWindow *window) const
{
    // The null check comes first, because without a toolbox there is no parent to ask.
    return Toolbox() && Toolbox()->parentWidget() == window && Toolbox()->isVisible() &&
           window->MenuItemState().IsChecked(QStringLiteral("mnuToolbox"));
}

void tst_ToolboxWindow::groupShowsOnlyItsOwnButtons_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    // The captions stand in the order of ToolboxTagButtons(), since the test collects them in that
    // order and compares the lists item by item.
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("Paragraph") << "Command6"
                               << "Paragraph Tags"
                               << QStringList{"<ADDRESS>", "<!-- -->", "<LIST>", "<PRE>", "<HR>"};
    QTest::newRow("Logical") << "Command7"
                             << "Logical Tags" << QStringList{"<CODE>", "<EM>",     "<FN>", "<KBD>",
                                                              "<SAMP>", "<STRONG>", "<VAR>"};
    QTest::newRow("Physical") << "Command8"
                              << "Physical Tags" << QStringList{"<S>", "<SUB>", "<SUP>", "<TT>"};
    QTest::newRow("Netscape") << "Command9"
                              << "Netscape Tags" << QStringList{"<BLINK>",   "<CENTER>", "<HR>...",
                                                                "Mailto...", "<NOBR>",   "<WBR>"};
    QTest::newRow("Table") << "Command10"
                           << "Table Tags" << QStringList{"<TABLE>", "<TD>", "<TH>", "<TR>"};
    QTest::newRow("Custom") << "Command12"
                            << "Custom Tags" << QStringList{"<P>", "<HR>", "<BR>"};
}

// Each group in turn after another, so that what the last one showed must
// go away.
void tst_ToolboxWindow::groupShowsOnlyItsOwnButtons()
{
    QFETCH(QString, group);
    QFETCH(QString, caption);
    QFETCH(QStringList, captions);
    Trigger("mnuToolbox");
    for (const ToolboxGroupButton &other : ToolboxGroupButtons())
        Button(other.Name)->click();
    Button(group.toLatin1().constData())->click();

    QCOMPARE(Toolbox()->windowTitle(), caption);
    QCOMPARE(Toolbox()->CaptionStrip->text(), caption);
    QStringList shown;
    for (const ToolboxTagButton &row : ToolboxTagButtons()) {
        QToolButton *button = Button(row.Name);
        if (!button->isVisible()) {
            QVERIFY2(!button->isEnabled(), row.Name);
            continue;
        }
        shown << button->text();
        // A button that names no menu item counts as built; otherwise its command must be found in
        // the document menu. A shown button is enabled exactly when this holds.
        const bool built =
            *row.MenuItem == '\0' ||
            Window().Commands().Find(QLatin1String(row.MenuItem), MenuTree::Document);
        QCOMPARE(button->isEnabled(), built);
    }
    QCOMPARE(shown, captions);
}

void tst_ToolboxWindow::freshToolboxShowsCustomUnderItsCaption()
{
    Trigger("mnuToolbox");
    // Before a group is chosen the caption is ToolBox, not Custom Tags, though Command1 and
    // Command3 already show and Command15(0) does not.
    QCOMPARE(Toolbox()->windowTitle(), QStringLiteral("ToolBox"));
    QVERIFY(Button("Command1")->isVisible() && Button("Command1")->isEnabled());
    QVERIFY(Button("Command3")->isVisible());
    QVERIFY(!Button("Command15(0)")->isVisible());
}

void tst_ToolboxWindow::itemShowsAndHides()
{
    Trigger("mnuToolbox");
    QVERIFY(ShowsIn(Active()));
    QCOMPARE(Shown(), 1);
    QVERIFY(Active()->MenuItem(QStringLiteral("mnuToolbox"))->isChecked());
    // Showing the toolbox must leave the keyboard with the editor.
    QVERIFY(Active()->RichTextBox1->hasFocus());

    Trigger("mnuToolbox");
    QVERIFY(!Toolbox()->isVisible());
    QCOMPARE(Shown(), 0);
    QVERIFY(!Active()->MenuItem(QStringLiteral("mnuToolbox"))->isChecked());
}

void tst_ToolboxWindow::followsTheActivatedWindow()
{
    DocumentWindow *first = Active();
    DocumentWindow *second = OpenSecondWindow();
    // The second window was made active on opening, so the first is activated before the item is
    // triggered in it.
    Window().MdiArea()->setActiveSubWindow(first);
    Trigger("mnuToolbox");
    Button("Command10")->click();

    Window().MdiArea()->setActiveSubWindow(second);
    QVERIFY(ShowsIn(second));
    QVERIFY(second->MenuItem(QStringLiteral("mnuToolbox"))->isChecked());
    QCOMPARE(Toolbox()->windowTitle(), QStringLiteral("Table Tags")); // moved, not loaded again

    // Hidden from the second window, it must not come back when the first one is activated.
    Trigger("mnuToolbox");
    Window().MdiArea()->setActiveSubWindow(first);
    QVERIFY(!Toolbox()->isVisible());
    QVERIFY(!first->MenuItemState().IsChecked(QStringLiteral("mnuToolbox")));
}

void tst_ToolboxWindow::closingItsWindowMovesItToTheNextOne()
{
    DocumentWindow *first = Active();
    DocumentWindow *second = OpenSecondWindow();
    Trigger("mnuToolbox");
    QVERIFY(ShowsIn(second));
    // The Table group serves as a mark: its caption would survive a move, while a newly loaded
    // toolbox is back at ToolBox.
    Button("Command10")->click();

    QVERIFY(second->close());
    // The next window may become active only after events have run, so this waits for it.
    QTRY_COMPARE(Active(), first);
    QVERIFY(ShowsIn(first));
    QCOMPARE(Shown(), 1);
    QCOMPARE(Toolbox()->windowTitle(), QStringLiteral("ToolBox")); // loaded afresh

    // No document window is left to move to, so the shown flag drops to 0.
    QVERIFY(first->close());
    QCOMPARE(Shown(), 0);
}

void tst_ToolboxWindow::refusedCloseKeepsIt()
{
    Trigger("mnuToolbox");
    // The typing changes the document, so closing it asks first. Cancel must be queued before
    // close(), which takes the answer during the call and then returns false.
    QTest::keyClicks(Active()->RichTextBox1, QStringLiteral("changed"));
    m_program->Os.Answers.enqueue(MessageAnswer::Cancel);
    QVERIFY(!Active()->close());
    QVERIFY(ShowsIn(Active()));
    QCOMPARE(Shown(), 1);
}

void tst_ToolboxWindow::refusedExitShowsItAgain()
{
    DocumentWindow *first = Active();
    DocumentWindow *second = OpenSecondWindow();
    Trigger("mnuToolbox");
    // The keys go to the first window's editor although the second is active. Just one document is
    // changed, so one queued answer is enough for the exit.
    QTest::keyClicks(first->RichTextBox1, QStringLiteral("changed"));
    m_program->Os.Answers.enqueue(MessageAnswer::Cancel);
    Trigger("FileExit");

    QVERIFY(Window().isVisible());
    QCOMPARE(Active(), first); // the unchanged second window closed first
    QVERIFY(second->IsUnloaded());
    QVERIFY(ShowsIn(first));
    QCOMPARE(Shown(), 1);
}

void tst_ToolboxWindow::newPagesHideIt_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("new page") << "mnuNewFile"
                              << "BGCOLOR";
    QTest::newRow("frame maker") << "mnuFrameMaker"
                                 << "Frames";
    QTest::newRow("web wizard") << "mnuWebWiz"
                                << "WebWiz";
}

void tst_ToolboxWindow::newPagesHideIt()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    Trigger("mnuToolbox");
    QString shown;
    // The dialog is turned down, so no page comes of it; the toolbox is still expected to be
    // hidden afterwards.
    ModalWatch<QDialog> watch([&shown](QDialog *modal) {
        shown = modal->objectName();
        modal->reject();
    });
    Trigger(item.toLatin1().constData());
    // The name stays empty if no dialog came up, so this also proves that one did.
    QCOMPARE(shown, dialog);
    QVERIFY(!Toolbox()->isVisible());
    QCOMPARE(Shown(), 0);
    for (DocumentWindow *window : Window().Windows().Open())
        QVERIFY(!window->MenuItemState().IsChecked(QStringLiteral("mnuToolbox")));
}

void tst_ToolboxWindow::minimisingHidesAndRestoringShows()
{
    DocumentWindow *document = Active();
    Trigger("mnuToolbox");
    Window().setWindowState(Qt::WindowMinimized);
    // isHidden() tells the widget's own state, whereas isVisible() also depends on its parents.
    QVERIFY(Toolbox()->isHidden());
    Window().setWindowState(Qt::WindowNoState);
    QVERIFY(!Toolbox()->isHidden());
    QCOMPARE(Toolbox()->parentWidget(), document);
}

void tst_ToolboxWindow::buttonsWriteIntoTheDocument()
{
    ScintillaEditor *editor = Active()->RichTextBox1;
    editor->SetText(QStringLiteral("a word b"));
    // Position 2 and length 4 select the word between a and b; the button then sets its tag pair
    // around the selection.
    editor->SetSelStart(2);
    editor->SetSelLength(4);
    Trigger("mnuToolbox");
    Button("Command6")->click();
    // Command15(4) belongs to the group that Command6 brings up, so that one is clicked first.
    Button("Command15(4)")->click();
    QCOMPARE(editor->Text(), QStringLiteral("a <LISTING>word</LISTING> b"));
    QVERIFY(Active()->Record().Modified);
    QVERIFY(editor->hasFocus());
}

void tst_ToolboxWindow::mailtoButtonOpensTheMailDialog()
{
    Window().activateWindow();
    // Activation comes from the window system after a delay, and the focus check at the end needs
    // an active main window.
    QTRY_COMPARE(QApplication::activeWindow(), &Window());
    Trigger("mnuToolbox");
    Button("Command9")->click();
    ModalWatch<MailLinkDialog> watch([](MailLinkDialog *dialog) { dialog->reject(); });
    Button("Command18(3)")->click();
    QVERIFY(watch.WasShown());
    // focusWidget() follows the active window, so wait until the main window is active again
    // before asking.
    QTRY_COMPARE(QApplication::activeWindow(), &Window());
    QCOMPARE(QApplication::focusWidget(), Active()->RichTextBox1);
}

void tst_ToolboxWindow::buttonShowsItsHint()
{
    Trigger("mnuToolbox");
    // sendEvent() delivers at once, so one event on the stack serves both buttons and the panel
    // can be read straight away, without moving the mouse.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(Button("Command12"), &enter);
    QCOMPARE(Window().Status()->PanelText(StatusPanel::Panel3D2),
             QStringLiteral("Displays custom user-defined toolbox"));
    QCoreApplication::sendEvent(Button("Command2"), &enter);
    QCOMPARE(Window().Status()->PanelText(StatusPanel::Panel3D2),
             QStringLiteral("Insert Horizontal Rule"));
    // A screen reader gives the same hint as the button's description.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(Button("Command2"));
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("<HR>"));
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Insert Horizontal Rule"));
}

QTEST_MAIN(tst_ToolboxWindow)
#include "tst_toolboxwindow.moc"
