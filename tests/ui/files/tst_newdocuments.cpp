/*
 * Starts a program on a temporary settings file, creates pages at start-up or through the New
 * commands, and checks the skeleton text, the caret, the title number and the menus. The
 * properties dialog is modal and blocks the command that opens it, so each test sets up a
 * ModalWatch first, whose callback fills in the fields and clicks a button while that command is
 * still running. Settings that a test needs are put in the store before StartUp, since the first
 * page is made there.
 */
#include "core/memoryeditor.h"
#include "menus/menulevels.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/testprogram.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/files/startchooserdialog.h"
#include "ui/host/documentwindow.h"
#include "ui/startscreendialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// New documents: the start-up page, the new-page commands and their
// skeletons, through the real dialogs.
class tst_NewDocuments : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString Ini() const { return m_dir->filePath(QStringLiteral("store.ini")); }
    // Returns everything from the caret to the end of the text, not just one line, so one
    // comparison fixes both the caret position and what follows it.
    static QString CaretLine(const ScintillaEditor *editor)
    {
        return editor->Text().mid(editor->SelStart());
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void startANewDocumentFromTheChooser();
    void startupPageWithoutChooser_data();
    void startupPageWithoutChooser();
    void newPagesTakeLowestFreeSlot();
    void mainWindowNewWhenNoDocumentIsOpen();
};

void tst_NewDocuments::startANewDocumentFromTheChooser()
{
    // With false the start screen and the chooser come up; the other tests leave the argument out
    // and get their first page without them.
    TestProgram program(Ini(), false);
    // A fixed clock, because the skeleton carries a creation date: 4:07 must appear as "04:07 AM".
    program.Os.Clock = QDateTime(QDate(2026, 12, 19), QTime(4, 7));
    ModalWatch<StartScreenDialog> startScreen(
        [](StartScreenDialog *d) { Child<QPushButton>(d, "StartEditorButton")->click(); });
    ModalWatch<StartChooserDialog> chooser(
        [](StartChooserDialog *d) { Child<QPushButton>(d, "Command1")->click(); });
    // Noted while the dialog is open, since the mode is back to 0 once the page is made and could
    // not be checked afterwards.
    bool newPageMode = false;
    ModalWatch<PagePropertiesDialog> properties([&](PagePropertiesDialog *dialog) {
        newPageMode = program.State.Page.NewPageMode == 1;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Web Page Properties"));
        Child<QLineEdit>(dialog, "Text5")->setText(QStringLiteral("My Page"));
        Child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("FFFFCC"));
        Child<QAbstractButton>(dialog, "Command2")->click();
    });
    program.StartUp(QString());
    QVERIFY(chooser.WasShown());
    QVERIFY(properties.WasShown());
    QVERIFY(newPageMode);

    DocumentWindow *window = program.Window.ActiveDocumentWindow();
    ScintillaEditor *editor = window->RichTextBox1;
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled:1"));
    QVERIFY(editor->Text().contains(
        QStringLiteral("\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                       "<!-- Created on December 19, 2026  at 04:07 AM -->")));
    QVERIFY(editor->Text().endsWith(
        QStringLiteral("\r\n<BODY BGCOLOR=\"#FFFFCC\">\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>")));
    // Four line breaks follow the BODY tag and three remain after the caret, so it stands on the
    // first empty line of the body, ready for typing.
    QCOMPARE(CaretLine(editor), QStringLiteral("\r\n\r\n\r\n</BODY>\r\n</HTML>"));
    QCOMPARE(editor->ColorAt(0), (Rgb{255, 0, 50})); // coloured
    QVERIFY(!window->Record().Modified);
    QCOMPARE(program.State.Page.NewPageMode, 0);
    // HTML3Menu is "off" by default: the rarely used items are hidden.
    QVERIFY(!window->MenuItem(QStringLiteral("mnuBanner"))->isVisible());
    QVERIFY(window->MenuItem(QStringLiteral("Bold"))->isVisible());
}

void tst_NewDocuments::startupPageWithoutChooser_data()
{
    QTest::addColumn<QString>("colorTags");
    QTest::addColumn<bool>("coloured");
    QTest::newRow("colours on") << "on" << true;
    QTest::newRow("colours off") << "off" << false;
}

void tst_NewDocuments::startupPageWithoutChooser()
{
    QFETCH(QString, colorTags);
    QFETCH(bool, coloured);
    TestProgram program(Ini());
    // Stored before StartUp so that the page made during it already follows the setting.
    program.Store.Put(QStringLiteral("Miscellaneous"), QStringLiteral("ColorTags"), colorTags);
    program.StartUp(QString());
    ScintillaEditor *editor = program.Window.ActiveDocumentWindow()->RichTextBox1;
    QVERIFY(
        editor->Text().contains(QStringLiteral("<TITLE>Document Title should go here</TITLE>")));
    QVERIFY(editor->Text().contains(QStringLiteral("<BODY>")));
    QCOMPARE(CaretLine(editor), QStringLiteral("\r\n\r\n\r\n</BODY>\r\n</HTML>"));
    // Rgb{} stands for text without colour; any other value at the first character counts as
    // coloured.
    QCOMPARE(editor->ColorAt(0) != Rgb{}, coloured);
}

void tst_NewDocuments::newPagesTakeLowestFreeSlot()
{
    TestProgram program(Ini());
    program.StartUp(QString());
    // Emptied because a cancelled dialog reuses the last title, which would otherwise show up in
    // the new page.
    program.State.Page.PageTitle.clear();
    // The watch lives only inside this lambda, so every new page gets a fresh one that cancels its
    // own dialog.
    auto newPage = [&program] {
        ModalWatch<PagePropertiesDialog> properties(
            [](PagePropertiesDialog *d) { Child<QAbstractButton>(d, "Command1")->click(); });
        program.Window.ActiveDocumentWindow()->MenuItem(QStringLiteral("mnuNewFile"))->trigger();
        return program.Window.ActiveDocumentWindow();
    };
    DocumentWindow *second = newPage();
    QCOMPARE(second->windowTitle(), QStringLiteral("Untitled:2"));
    // A cancelled dialog still gives the page, with the last title (none yet).
    QVERIFY(second->RichTextBox1->Text().contains(
        QStringLiteral("<TITLE></TITLE>\r\n</HEAD>\r\n\r\n<!--")));
    QVERIFY(second->RichTextBox1->Text().contains(QStringLiteral("\r\n<BODY>\r\n")));
    QCOMPARE(newPage()->windowTitle(), QStringLiteral("Untitled:3"));
    // Frees number 2 while 1 and 3 stay in use, so the next page must be Untitled:2 and the one
    // after it Untitled:4.
    second->close();
    QCOMPARE(newPage()->windowTitle(), QStringLiteral("Untitled:2"));
    QCOMPARE(newPage()->windowTitle(), QStringLiteral("Untitled:4"));
}

void tst_NewDocuments::mainWindowNewWhenNoDocumentIsOpen()
{
    TestProgram program(Ini());
    program.Store.Put(QStringLiteral("Menu"), QStringLiteral("MenuSystem"),
                      QStringLiteral("beginner"));
    program.StartUp(QString());
    program.Window.ActiveDocumentWindow()->close();
    // Lets events left over from the close run before the test asks whether a document is still
    // active.
    QCoreApplication::processEvents();
    QVERIFY(!program.Window.ActiveDocumentWindow());
    ModalWatch<PagePropertiesDialog> properties([](PagePropertiesDialog *d) {
        Child<QLineEdit>(d, "Text5")->setText(QStringLiteral("Main"));
        Child<QAbstractButton>(d, "Command2")->click();
    });
    // With no document open there is no document menu to use, so the command is taken from the
    // main window's own menu.
    QAction *mainNew =
        program.Window.OwnMenuOwner()->findChild<QAction *>(QStringLiteral("mnuNewFile"));
    mainNew->trigger();
    DocumentWindow *window = program.Window.ActiveDocumentWindow();
    QVERIFY(window);
    // Number 1 again, because closing the start-up page gave its slot back.
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled:1"));
    // The main window's New leaves two empty lines after the head.
    QVERIFY(window->RichTextBox1->Text().contains(
        QStringLiteral("<TITLE>Main</TITLE>\r\n</HEAD>\r\n\r\n\r\n<!--")));
    // A new document gets the user's level.
    for (const QString &name : BeginnerHiddenItems())
        QVERIFY2(!window->MenuItem(name)->isVisible(), qPrintable(name));
}

QTEST_MAIN(tst_NewDocuments)
#include "tst_newdocuments.moc"
