/*
 * Drives the Check Page command of a running program through its menu, its focus and its keys, as
 * a user would. Each test gets a fresh program in a temporary folder, showing one page with two
 * known faults. A test triggers the check, waits for it to end, and then reads the rows of the
 * message list, the panel's title, the caret and the scripted clipboard. Key presses go to
 * whichever widget has the focus, so a test also fails when the focus is in the wrong place.
 */
#include "check/textplaces.h"
#include "support/testprogram.h"
#include "ui/check/checkpanel.h"
#include "ui/check/pagechecker.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Untitled:1 with an omitted end tag on line 3 and an unknown attribute
// on line 4.
const QString FaultyPage =
    QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                   "<HTML><HEAD><TITLE>T</TITLE></HEAD>\r\n"
                   "<BODY><P><B>bold</P>\r\n"
                   "<P FOO=\"1\">x</P></BODY></HTML>\r\n");

} // namespace

// Check Page in a whole program: the panel's list, its keys, and what it
// does to the document (nothing).
class tst_CheckPanel : public QObject {
    Q_OBJECT

private:
    // Declared before the program so that it is destroyed after it: the program's store file lies
    // in this folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;

    DocumentWindow *Active() const { return m_program->Window.ActiveDocumentWindow(); }
    Editor &ActiveEditor() const { return Active()->DocumentEditor(); }
    PageChecker *Checker() const { return m_program->Window.findChild<PageChecker *>(); }
    QListWidget *List() const { return Checker()->Panel()->MessageList(); }
    QStringList Lines() const;
    void CheckPage() const;
    // Sends the key to the focused widget instead of a named one, so the window must be active,
    // which init() waits for.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

private slots:
    void init();
    void cleanup();
    void listsTheMessagesInTheOrderOfTheText();
    void enterGoesToTheMessagesPlace();
    void escapeClosesAndCopyTakesTheSelectedLines();
    void saysWhenTheTextHasChangedSinceTheCheck();
};

void tst_CheckPanel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path());
    m_program->Window.activateWindow();
    // Activation arrives through the event loop, so this waits for it. Without an active window
    // there is no focus widget for Press() to send keys to.
    QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
    ActiveEditor().SetText(FaultyPage);
    // Clears the mark after the text is set, so that a Modified flag found later can only come
    // from the check itself. Documents are numbered from 1.
    m_program->State.Documents.Record(1).Modified = false;
}

void tst_CheckPanel::cleanup()
{
    // The program goes first, while the folder that holds its store still exists.
    m_program.reset();
    m_dir.reset();
}

QStringList tst_CheckPanel::Lines() const
{
    QStringList lines;
    for (int row = 0; row < List()->count(); ++row)
        lines << List()->item(row)->text();
    return lines;
}

void tst_CheckPanel::CheckPage() const
{
    // Triggering the action does not promise finished results, so the wait comes before any caller
    // reads the list.
    Active()->MenuItem(QStringLiteral("mnuCheckPage"))->trigger();
    Checker()->WaitForCheck();
}

void tst_CheckPanel::listsTheMessagesInTheOrderOfTheText()
{
    CheckPage();
    QVERIFY(Checker()->Panel()->isVisible());
    QCOMPARE(QApplication::focusWidget(), List());
    QCOMPARE(Checker()->Panel()->findChild<QLabel *>(QStringLiteral("CheckTitle"))->text(),
             QStringLiteral("Check of Untitled:1 against HTML 4.01 Transitional"));
    QCOMPARE(Lines(),
             (QStringList{QStringLiteral("Links are checked once the page is saved."),
                          QStringLiteral("Line 3, column 20: end tag for \"B\" omitted, but its "
                                         "declaration does not permit this; start tag was here "
                                         "(line 3, column 10)"),
                          QStringLiteral("Line 4, column 8: there is no attribute \"FOO\""),
                          QStringLiteral("2 errors")}));
    QCOMPARE(ActiveEditor().Text(), FaultyPage);
    QVERIFY(!m_program->State.Documents.Record(1).Modified);
}

void tst_CheckPanel::enterGoesToTheMessagesPlace()
{
    CheckPage();
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Active()->RichTextBox1);
    QCOMPARE(ActiveEditor().SelStart(), PositionOf(FaultyPage, {4, 8}));
    QVERIFY(Checker()->Panel()->isVisible());

    // Checking again comes back to the same row, to go on down the list.
    CheckPage();
    QCOMPARE(List()->currentRow(), 2);

    // A line about the whole page, or the totals, goes nowhere.
    List()->setFocus();
    Press(Qt::Key_Home);
    Press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), List());
}

void tst_CheckPanel::escapeClosesAndCopyTakesTheSelectedLines()
{
    CheckPage();
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    // The copy holds all four rows, with the note and the totals, joined by line feeds and without
    // one at the end.
    QCOMPARE(m_program->Os.Clipboard, Lines().join(QLatin1Char('\n')));
    Press(Qt::Key_Escape);
    QVERIFY(!Checker()->Panel()->isVisible());
    QCOMPARE(QApplication::focusWidget(), Active()->RichTextBox1);
}

void tst_CheckPanel::saysWhenTheTextHasChangedSinceTheCheck()
{
    CheckPage();
    auto *title = Checker()->Panel()->findChild<QLabel *>(QStringLiteral("CheckTitle"));
    // With the caret at 0 and nothing selected, setting the selected text inserts a space and so
    // edits the page.
    ActiveEditor().SetSelStart(0);
    ActiveEditor().SetSelText(QStringLiteral(" "));
    QCOMPARE(title->text(), QStringLiteral("Check of Untitled:1 against HTML 4.01 Transitional "
                                           "(the text has changed since)"));
    // The second check reads the edited text, so the title loses its suffix. The same label is
    // read again, which means the panel keeps it from one check to the next.
    CheckPage();
    QCOMPARE(title->text(), QStringLiteral("Check of Untitled:1 against HTML 4.01 Transitional"));
}

QTEST_MAIN(tst_CheckPanel)
#include "tst_checkpanel.moc"
