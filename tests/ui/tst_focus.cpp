/*
 * Runs a complete program in a temporary folder and checks where the keyboard ends up after a
 * dialog, a search or a refused close. init() gives each test function and data row a fresh
 * program and waits for its window to be active, because the application has no focus widget
 * without an active window. The tests trigger menu items by name, answer what opens, then wait for
 * the main window again before comparing the focus widget with the active document's editor.
 */
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/testprogram.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Where the keyboard is once a dialog or a message box is done with: back
// in the active document's editor, in the active main window.
class tst_Focus : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir so that it is destroyed first: its store file lies in that folder.
    std::unique_ptr<TestProgram> m_program;
    ScintillaEditor *Editor() const
    {
        return m_program->Window.ActiveDocumentWindow()->RichTextBox1;
    }
    // Whatever the command opens modally runs inside this call, so answers and watches must be in
    // place before it.
    void Trigger(const QString &item) const
    {
        m_program->Window.ActiveDocumentWindow()->MenuItem(item)->trigger();
    }

private slots:
    void init();
    void cleanup();
    void keyboardBackInEditorAfterModalDialog_data();
    void keyboardBackInEditorAfterModalDialog();
    void findNextKeyWorksRightAfterFind();
    void refusedSavePromptKeepsKeyboardInEditor();
};

void tst_Focus::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path());
    m_program->Window.activateWindow();
    // The window system grants activation in its own time, so this polls instead of comparing
    // once.
    QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
}

void tst_Focus::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

void tst_Focus::keyboardBackInEditorAfterModalDialog_data()
{
    QTest::addColumn<QString>("item");
    // The objectName of the dialog that the menu item must open.
    QTest::addColumn<QString>("dialog");
    QTest::newRow("About") << "About"
                           << "AboutFrm";
    QTest::newRow("page properties cancelled") << "mnuPageProps"
                                               << "BGCOLOR";
    QTest::newRow("global replace cancelled") << "mnuGlobalReplace"
                                              << "GlobalReplace";
    QTest::newRow("form maker cancelled") << "mnuForm"
                                          << "FormElement";
    QTest::newRow("table maker cancelled") << "mnuTableMaker"
                                           << "TableSizeForm";
    QTest::newRow("image map cancelled") << "mnuUsemap"
                                         << "UseMap";
    QTest::newRow("horizontal rule cancelled") << "mnuNSHR"
                                               << "HRForm";
    QTest::newRow("web wizard closed") << "mnuWebWiz"
                                       << "WebWiz";
    QTest::newRow("format characters cancelled") << "mnuFormatChar"
                                                 << "FormatChar";
    QTest::newRow("special characters closed") << "mnuChars"
                                               << "Vowels";
    QTest::newRow("frame maker cancelled") << "mnuFrameMaker"
                                           << "Frames";
    QTest::newRow("preferences cancelled") << "mnuPrefs"
                                           << "OptionsFrm";
}

void tst_Focus::keyboardBackInEditorAfterModalDialog()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QString shown;
    // Rejecting inside the callback ends the dialog, which lets Trigger() return.
    ModalWatch<QDialog> watch([&shown](QDialog *modal) {
        shown = modal->objectName();
        modal->reject();
    });
    Trigger(item);
    // A dialog that never opened leaves this string empty, so that fails here too.
    QCOMPARE(shown, dialog);
    QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
    QCOMPARE(QApplication::focusWidget(), Editor());
}

void tst_Focus::findNextKeyWorksRightAfterFind()
{
    // Matches start at 0, 3 and 6: Find must select the one at 0, and F3 the one at 3.
    Editor()->SetText(QStringLiteral("ab ab ab"));
    Trigger(QStringLiteral("mnuSFind"));
    QWidget *find = m_program->Window.findChild<QWidget *>(QStringLiteral("frmFind"));
    QVERIFY(find);
    Child<QLineEdit>(find, "Text1")->setText(QStringLiteral("ab"));
    Child<QPushButton>(find, "Command1")->click();
    QCOMPARE(Editor()->SelStart(), 0);
    QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
    QCOMPARE(QApplication::focusWidget(), Editor());
    // The key goes to whatever holds the focus, as a user's would, with no click in the document
    // first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(Editor()->SelStart(), 3);
    QVERIFY(find->isVisible()); // Find stays open beside the document
}

void tst_Focus::refusedSavePromptKeepsKeyboardInEditor()
{
    // A changed document makes FileClose ask before closing.
    m_program->State.Documents.Record(1).Modified = true;
    // Cancel keeps the document open, so Editor() still has a window to look in afterwards.
    m_program->Os.Answers.enqueue(MessageAnswer::Cancel);
    Trigger(QStringLiteral("FileClose"));
    QCOMPARE(m_program->Os.Messages.size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
    QCOMPARE(QApplication::focusWidget(), Editor());
}

QTEST_MAIN(tst_Focus)
#include "tst_focus.moc"
