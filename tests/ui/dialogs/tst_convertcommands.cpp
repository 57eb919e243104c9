/*
 * Starts a whole program in a temporary directory for each test and triggers conversion items from
 * the active document window's menu. The convert items open a dialog that a watch answers, while
 * the stripper item takes its file name and its answer from queues on the scripted platform, which
 * must be filled before the item is triggered. Each test then checks the resulting text or file
 * and that the focus is back in the editor.
 */
#include "convert/converttext.h"
#include "convert/htmlstripper.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/testprogram.h"
#include "ui/dialogs/convertdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The text conversion items of the document window in a whole program:
// each reaches its command and leaves the keyboard in the editor.
class tst_ConvertCommands : public QObject {
    Q_OBJECT

private:
    // Declared before the program so that, as members are destroyed in reverse order, the
    // directory outlasts the program that keeps its settings in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;
    // Looked up on each call and not stored, because the active window changes when a command
    // opens a document; Editor() and Trigger() follow it.
    DocumentWindow *Active() const { return m_program->Window.ActiveDocumentWindow(); }
    ScintillaEditor *Editor() const { return Active()->RichTextBox1; }
    void Trigger(const QString &item) const { Active()->MenuItem(item)->trigger(); }
    void ExpectKeyboardInEditor() const
    {
        // Activation comes back through the event loop after a dialog closes, so it is waited for;
        // the focus widget is compared only once the main window is active.
        QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
        QCOMPARE(QApplication::focusWidget(), Editor());
    }

private slots:
    void init();
    void cleanup();
    void convertItemsConvertTheSelection_data();
    void convertItemsConvertTheSelection();
    void stripperWritesAndOpensTheFile();
};

void tst_ConvertCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(m_dir->filePath(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path() + QLatin1Char('/'));
    m_program->Window.activateWindow();
    // Without this wait the later focus checks could run before the window system has activated
    // the window.
    QTRY_COMPARE(QApplication::activeWindow(), &m_program->Window);
}

void tst_ConvertCommands::cleanup()
{
    // The program goes first, while the directory holding its settings file still exists.
    m_program.reset();
    m_dir.reset();
}

void tst_ConvertCommands::convertItemsConvertTheSelection_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("list item") << "mnuListCnvrt";
    QTest::newRow("table item") << "TblCnvrt";
    QTest::newRow("functions item") << "HTMLCnvrt";
}

void tst_ConvertCommands::convertItemsConvertTheSelection()
{
    QFETCH(QString, item);
    const QString lines = QStringLiteral("Dog\r\nCat\r\nMouse");
    Editor()->SetText(lines);
    Editor()->SetSelStart(0);
    Editor()->SetSelLength(int(lines.size()));
    // Setting the text may itself mark the document as modified, so the flag is cleared here. The
    // check at the end then shows that the conversion set it.
    Active()->Record().Modified = false;
    ModalWatch<ConvertDialog> watch([](ConvertDialog *dialog) {
        Child<QAbstractButton>(dialog, "Option4")->click();
        Child<QAbstractButton>(dialog, "Command1")->click();
    });
    Trigger(item);
    QVERIFY(watch.WasShown());
    QCOMPARE(Editor()->Text(), ConvertTextToList(lines));
    QVERIFY(Active()->Record().Modified);
    ExpectKeyboardInEditor();
}

void tst_ConvertCommands::stripperWritesAndOpensTheFile()
{
    const QString path = m_dir->filePath(QStringLiteral("plain.txt"));
    Editor()->SetText(QStringLiteral("<H1>Title</H1>\r\n<P>Some <B>bold</B> text.</P>"));
    // Both answers are queued before the trigger: the path for the output file first, then Yes to
    // the question whether to open it.
    m_program->Os.ChosenFiles.enqueue(path);
    m_program->Os.Answers.enqueue(MessageAnswer::Yes);
    Trigger(QStringLiteral("HTMLStrip"));
    QCOMPARE(m_program->Os.MessageTexts(), QStringList{StripperDoneQuestion});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Title\r\nSome bold text.\r\n"));
    // The window from start-up plus the one opened for the stripped file. Active() now means the
    // new one, which is why its title is the path.
    QCOMPARE(m_program->Window.Windows().Open().size(), size_t(2));
    QCOMPARE(Active()->windowTitle(), path);
    ExpectKeyboardInEditor();
}

QTEST_MAIN(tst_ConvertCommands)
#include "tst_convertcommands.moc"
