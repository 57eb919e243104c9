/*
 * Runs the web wizard on an editor and checks the page it writes, the messages it gives and where
 * the keyboard goes. Run does the common work: it shows the wizard, lets a test's function act in
 * it and then presses the exit button. What has to be compared later is copied out of the wizard
 * first or read from the editor, the undo state and the scripted platform's records. Two tests
 * start the whole program instead, from a menu and from the start screen, and the last two check
 * the real message box and the colours under a dark palette.
 */
#include "core/editcommands.h"
#include "core/lineend.h"
#include "core/memoryeditor.h"
#include "gui/contrast.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/darkpalette.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "support/testprogram.h"
#include "ui/builders/webwizarddialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/platform/qtplatform.h"
#include "ui/startscreendialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// Seven line ends leave six empty lines between the tags. The later steps fill those lines.
const QString HtmlTags = QStringLiteral("<HTML>") + CrLf.repeated(7) + QStringLiteral("</HTML>");

QString Lines(const QStringList &lines)
{
    return lines.join(CrLf);
}

// The page the wizard leaves when every step is done in order.
QString FinishedPage(const QString &title)
{
    // The spaces around the title belong to the page, so an empty title leaves two of them.
    return Lines({"<HTML>", "", "<HEAD>", "<TITLE> " + title + " </TITLE>", "</HEAD>", "", "<BODY>",
                  "Hello", "<A HREF=\"http://www.example.com/\">Birds</A>",
                  "<IMG SRC=\"bird.gif\">", "", "", "</BODY>", "", "", "</HTML>"});
}

// Fills the wizard's boxes by name, as a user types them.
void FillWizard(QWidget *wizard, const QString &title)
{
    // The boxes are filled without turning to their pages, so a test can press insert buttons in
    // whatever order it likes.
    Child<QLineEdit>(wizard, "Text1")->setText(title);
    Child<QLineEdit>(wizard, "Text2")->setText(QStringLiteral("Hello"));
    Child<QLineEdit>(wizard, "Text3")->setText(QStringLiteral("Birds"));
    Child<QComboBox>(wizard, "Combo1")->setEditText(QStringLiteral("http://www.example.com/"));
    Child<QLineEdit>(wizard, "Text4")->setText(QStringLiteral("bird.gif"));
}

// Pressing a disabled button in this way does nothing, and several rows rely on that. A missing
// button is recorded as a failure, but the caller goes on.
void Click(QWidget *wizard, const QString &name)
{
    auto *button = wizard->findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// The insert buttons in step order: Command1 to Command6.
const QStringList EveryStep = {"Command1", "Command2", "Command3",
                               "Command4", "Command5", "Command6"};

// The texts must match the dialog's messages letter for letter.
const QString HeadMissing = QStringLiteral(
    "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.");
const QString BodyMissing =
    QStringLiteral("Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags "
                   "before inserting the BODY tags.");
// StepsMissing("text") ends in "before inserting the text."; the wording before the last word is
// shared by three steps.
QString StepsMissing(const QString &element)
{
    return QStringLiteral("Go to Previous Web Wizard screens and insert required HTML tags "
                          "before inserting the ") +
           element + QStringLiteral(".");
}
} // namespace

class tst_WebWizard : public DialogTest {
    Q_OBJECT

private:
    // Shows the wizard on the memory editor, runs `answer` in it and exits.
    bool Run(const std::function<void(WebWizardDialog *)> &answer);

private slots:
    void init();
    void cleanup();
    void stepChecks_data();
    void stepChecks();
    void pagesMoveWithButtons_data();
    void pagesMoveWithButtons();
    void browseGivesFileName_data();
    void browseGivesFileName();
    void undoBringsBackTextBeforeHtmlStep();
    void urlBoxHoldsFavourites();
    void menuItemRunsWizardOnNewDocument();
    void startScreenWizardWorksOnFirstDocument();
    void messageShowsTagsAsWritten();
    void lastPageReadsOnADarkDialog();
};

void tst_WebWizard::init()
{
    ResetContext();
    // There is text but no selection, so the tests can see that the first step replaces
    // everything.
    m_editor->SetText(QStringLiteral("old text"));
}

void tst_WebWizard::cleanup()
{
    ReleaseContext();
}

bool tst_WebWizard::Run(const std::function<void(WebWizardDialog *)> &answer)
{
    // A failed check inside the answer leaves that function only. The exit button is still
    // pressed, so the wizard closes and the call below returns.
    ModalWatch<WebWizardDialog> watch([&answer](WebWizardDialog *wizard) {
        answer(wizard);
        Click(wizard, QStringLiteral("Command10"));
    });
    ShowWebWizard(*m_context, m_editor.get(), nullptr);
    return watch.WasShown();
}

// Each insert button checks the steps before it; a press that finds one
// missing shows its message, inserts nothing and puts the keyboard in the
// field to fill. A done step's button is disabled, so it goes in once.
void tst_WebWizard::stepChecks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("messages");
    // Empty where the row does not check the focus.
    QTest::addColumn<QString>("focus");
    // The buttons that must be disabled at the end, in step order.
    QTest::addColumn<QStringList>("done");
    QTest::addColumn<QString>("text");
    const QStringList htmlDone{"Command1"};
    const QStringList headDone{"Command1", "Command2"};
    // The three lines of the head take the place of the second empty line: 8 lines - 1 + 3 = 10.
    const QString head = Lines(
        {"<HTML>", "", "<HEAD>", "<TITLE> Birds </TITLE>", "</HEAD>", "", "", "", "", "</HTML>"});
    QTest::newRow("every step in order") << "Birds" << EveryStep << QStringList() << "" << EveryStep
                                         << FinishedPage(QStringLiteral("Birds"));
    QTest::newRow("empty title keeps both spaces")
        << "" << EveryStep << QStringList() << "" << EveryStep << FinishedPage(QString());
    QTest::newRow("HTML tags replace any text")
        << "" << htmlDone << QStringList() << "" << htmlDone << HtmlTags;
    // The second press meets a disabled button, so there is neither a second pair of tags nor a
    // message.
    QTest::newRow("HTML tags go in once")
        << "" << QStringList{"Command1", "Command1"} << QStringList() << "" << htmlDone << HtmlTags;
    QTest::newRow("head before HTML tags")
        << "Birds" << QStringList{"Command2"} << QStringList{HeadMissing} << "Text1"
        << QStringList() << "old text";
    QTest::newRow("head after HTML tags")
        << "Birds" << headDone << QStringList() << "" << headDone << head;
    QTest::newRow("body before head") << "Birds" << QStringList{"Command1", "Command3"}
                                      << QStringList{BodyMissing} << "" << htmlDone << HtmlTags;
    // A refused step must stay available: the same button fails once, then works when the head is
    // in. The five lines of the body replace one empty line, so 10 lines become 14.
    QTest::newRow("body once head is in")
        << "Birds" << QStringList{"Command1", "Command3", "Command2", "Command3"}
        << QStringList{BodyMissing} << "" << QStringList{"Command1", "Command2", "Command3"}
        << Lines({"<HTML>", "", "<HEAD>", "<TITLE> Birds </TITLE>", "</HEAD>", "", "<BODY>", "", "",
                  "", "</BODY>", "", "", "</HTML>"});
    QTest::newRow("text before body")
        << "Birds" << QStringList{"Command1", "Command2", "Command4"}
        << QStringList{StepsMissing(QStringLiteral("text"))} << "Text2" << headDone << head;
    // Nothing at all is done before, and still there is one message, not one for each missing
    // step.
    QTest::newRow("hypertext before text")
        << "" << QStringList{"Command5"} << QStringList{StepsMissing(QStringLiteral("hypertext"))}
        << "Text3" << QStringList() << "old text";
    QTest::newRow("image before hypertext")
        << "" << QStringList{"Command6"} << QStringList{StepsMissing(QStringLiteral("image"))}
        << "Text4" << QStringList() << "old text";
}

void tst_WebWizard::stepChecks()
{
    QFETCH(QString, title);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    QFETCH(QStringList, done);
    QFETCH(QString, text);
    // Filled while the wizard is open, because its controls cannot be relied on after Run returns.
    QString focused;
    QStringList disabled;
    QVERIFY(Run([&](WebWizardDialog *wizard) {
        FillWizard(wizard, title);
        for (const QString &press : presses)
            Click(wizard, press);
        // Read after the last press, so it shows where a refused step put the keyboard. The wizard
        // may have no focused control, and then the name stays empty.
        if (QWidget *widget = wizard->focusWidget())
            focused = widget->objectName();
        for (const QString &button : EveryStep) {
            if (!Child<QPushButton>(wizard, qPrintable(button))->isEnabled())
                disabled << button;
        }
    }));
    QCOMPARE(m_os.MessageTexts(), messages);
    QCOMPARE(m_editor->Text(), text);
    QCOMPARE(disabled, done);
    if (!focus.isEmpty())
        QCOMPARE(focused, focus);
}

// "&Next >>" and "<< &Previous" move one page; the first page has no way
// back, the last none forward; the pages with a box give it the keyboard.
void tst_WebWizard::pagesMoveWithButtons_data()
{
    QTest::addColumn<QStringList>("presses");
    // Pages count from 1, so seven presses of Next lead to page 8.
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("focus");
    const QString next = QStringLiteral("Command9");
    const QString previous = QStringLiteral("Command8");
    QTest::newRow("opens at page 1") << QStringList() << 1 << false << true << "Command9";
    QTest::newRow("title page") << QStringList{next, next} << 3 << true << true << "Text1";
    QTest::newRow("text page") << QStringList(4, next) << 5 << true << true << "Text2";
    QTest::newRow("hypertext page") << QStringList(5, next) << 6 << true << true << "Text3";
    QTest::newRow("last page") << QStringList(7, next) << 8 << true << false << "";
    // Two presses more than there are pages to go; they meet the disabled button and change
    // nothing.
    QTest::newRow("no page after the last") << QStringList(9, next) << 8 << true << false << "";
    QTest::newRow("back to the first")
        << QStringList{next, next, previous, previous} << 1 << false << true << "";
}

void tst_WebWizard::pagesMoveWithButtons()
{
    QFETCH(QStringList, presses);
    QFETCH(int, page);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    QFETCH(QString, focus);
    QVERIFY(Run([&](WebWizardDialog *wizard) {
        for (const QString &press : presses)
            Click(wizard, press);
        QCOMPARE(wizard->Page(), page);
        QCOMPARE(Child<QPushButton>(wizard, "Command8")->isEnabled(), previous);
        QCOMPARE(Child<QPushButton>(wizard, "Command9")->isEnabled(), next);
        if (!focus.isEmpty())
            QCOMPARE(wizard->focusWidget()->objectName(), focus);
    }));
}

// "&Browse..." starts in the image folder with GIF files preselected and
// gives the chosen file's name in its own case; a cancel empties the box.
void tst_WebWizard::browseGivesFileName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("box");
    QTest::newRow("chosen file") << "/pictures/Blue Bird.GIF"
                                 << "Blue Bird.GIF";
    // An empty file name is how the scripted platform's answer stands for a cancel.
    QTest::newRow("cancelled") << ""
                               << "";
}

void tst_WebWizard::browseGivesFileName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, box);
    m_state.Settings.ImageDirectory = QStringLiteral("/pictures/");
    m_os.ChosenFiles.enqueue(chosen);
    QString shown;
    QVERIFY(Run([&shown](WebWizardDialog *wizard) {
        // An earlier name is in the box first, so that the cancelled case can show it being
        // emptied.
        Child<QLineEdit>(wizard, "Text4")->setText(QStringLiteral("earlier.gif"));
        Click(wizard, QStringLiteral("Command7"));
        shown = Child<QLineEdit>(wizard, "Text4")->text();
    }));
    QCOMPARE(shown, box);
    QCOMPARE(m_os.FileDialogs.size(), 1);
    const FileDialogSettings &dialog = m_os.FileDialogs.first().Settings;
    QCOMPARE(dialog.Filter, QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files "
                                           "(*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg"));
    // The index counts from 1: "All Files" is the first filter, so 2 is the GIF one.
    QCOMPARE(dialog.FilterIndex, 2);
    QCOMPARE(dialog.InitDir, QStringLiteral("/pictures/"));
}

void tst_WebWizard::undoBringsBackTextBeforeHtmlStep()
{
    // Each insert step is an undo step of its own. After two steps, the first undo leaves the bare
    // HTML tags and the second brings back the old text; leaving the wizard must add no step in
    // between.
    QVERIFY(Run([](WebWizardDialog *wizard) {
        FillWizard(wizard, QStringLiteral("Birds"));
        Click(wizard, QStringLiteral("Command1"));
        Click(wizard, QStringLiteral("Command2"));
    }));
    UndoEdit(m_state.Tags, m_editor.get());
    QCOMPARE(m_editor->Text(), HtmlTags);
    UndoEdit(m_state.Tags, m_editor.get());
    QCOMPARE(m_editor->Text(), QStringLiteral("old text"));
}

void tst_WebWizard::urlBoxHoldsFavourites()
{
    // The favourites are stored from index 1 on, while the list counts from 0, so entry 15 is
    // found at 14.
    for (int entry = 1; entry <= 15; ++entry)
        m_state.Settings.FavoriteUrls[std::size_t(entry)] =
            QStringLiteral("http://site%1/").arg(entry);
    QVERIFY(Run([](WebWizardDialog *wizard) {
        auto *box = Child<QComboBox>(wizard, "Combo1");
        // The box opens with the bare start of an address, which is none of the entries.
        QCOMPARE(box->currentText(), QStringLiteral("http://"));
        QCOMPARE(box->count(), 15);
        QCOMPARE(box->itemText(14), QStringLiteral("http://site15/"));
    }));
}

// Both menus open a new document and run the wizard on it; the document
// counts as changed and the keyboard is back in its editor afterwards.
void tst_WebWizard::menuItemRunsWizardOnNewDocument()
{
    TestProgram program(m_dir.filePath(QStringLiteral("menu.ini")));
    program.StartUpIn(m_dir.path());
    // The focus check at the end needs an active window.
    program.Window.activateWindow();
    DocumentWindow *first = program.Window.ActiveDocumentWindow();
    const QString firstText = first->RichTextBox1->Text();
    ModalWatch<WebWizardDialog> watch([](WebWizardDialog *wizard) {
        // One step is enough to tell the wizard's document from the first one.
        Click(wizard, QStringLiteral("Command1"));
        Click(wizard, QStringLiteral("Command10"));
    });
    first->MenuItem(QStringLiteral("mnuWebWiz"))->trigger();
    QVERIFY(watch.WasShown());
    // Asked for again, because the active document is now the new one and "first" still points to
    // the old.
    DocumentWindow *wizardDocument = program.Window.ActiveDocumentWindow();
    QCOMPARE(wizardDocument->windowTitle(), QStringLiteral("Untitled:2"));
    QCOMPARE(wizardDocument->RichTextBox1->Text(), HtmlTags);
    QVERIFY(program.State.Documents.Record(2).Modified);
    QCOMPARE(first->RichTextBox1->Text(), firstText);
    // The keyboard returns through the event loop, so the comparison is repeated until it holds or
    // time runs out.
    QTRY_COMPARE(QApplication::focusWidget(), wizardDocument->RichTextBox1);
}

// With a file on the command line, the wizard asked for on the start
// screen still writes into "Untitled:1", never into the file's text.
void tst_WebWizard::startScreenWizardWorksOnFirstDocument()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.htm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<P>kept</P>");
    // Closed before the program starts, so that the text is on disk when the program reads the
    // file.
    file.close();
    TestProgram program(m_dir.filePath(QStringLiteral("start.ini")), false);
    // Stored before StartUp, which is when the program would look for it.
    program.Store.Put(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"),
                      m_dir.path());
    ModalWatch<StartScreenDialog> startScreen(
        [](StartScreenDialog *screen) { Child<QPushButton>(screen, "WebWizardButton")->click(); });
    QString wizardWindow;
    ModalWatch<WebWizardDialog> wizard([&](WebWizardDialog *shown) {
        // Taken while the wizard is open. Once it has closed, the file's window may be the active
        // one.
        wizardWindow = program.Window.ActiveDocumentWindow()->windowTitle();
        Click(shown, QStringLiteral("Command1"));
        Click(shown, QStringLiteral("Command10"));
    });
    // Both dialogs come up inside this call, so both handlers have to be registered by now.
    program.StartUp(path);
    QVERIFY(startScreen.WasShown());
    QVERIFY(wizard.WasShown());
    QCOMPARE(wizardWindow, QStringLiteral("Untitled:1"));
    const std::vector<DocumentWindow *> windows = program.Window.Windows().Open();
    QCOMPARE(windows.size(), std::size_t(2));
    // The first window is the new document, the last the one opened from the file.
    QCOMPARE(windows.front()->RichTextBox1->Text(), HtmlTags);
    QCOMPARE(windows.back()->RichTextBox1->Text(), QStringLiteral("<P>kept</P>"));
}

// The step messages quote tags; the message box shows them as text.
void tst_WebWizard::messageShowsTagsAsWritten()
{
    // The real platform instead of the scripted one, which records messages without showing a box.
    QtPlatform platform;
    QString shown;
    ModalWatch<QMessageBox> watch([&shown](QMessageBox *box) {
        // With automatic format detection Qt could take the quoted tags for rich text and hide
        // them. If the box is not set to plain text, nothing is kept and the comparison fails.
        shown = box->textFormat() == Qt::PlainText ? box->text() : QString();
        box->accept();
    });
    platform.ShowMessage(BodyMissing, MessageButtons::Ok, MessageIcon::None, ProgramTitle,
                         std::nullopt);
    QVERIFY(watch.WasShown());
    QCOMPARE(shown, BodyMissing);
}

// The last page's blue text stays blue on a dark dialog, light enough to
// read on it.
void tst_WebWizard::lastPageReadsOnADarkDialog()
{
    // In place before the wizard is built and kept until the test ends, so the label picks its
    // colour under the dark palette.
    PaletteInUse dark(DarkPalette());
    QVERIFY(Run([](WebWizardDialog *wizard) {
        const auto *text = wizard->findChild<QLabel *>(QStringLiteral("Label9"));
        QVERIFY(text);
        const QColor shown = text->palette().color(QPalette::WindowText);
        // The contrast is measured against the label's own window colour and must be at least 4.5
        // to 1.
        QVERIFY(ContrastRatio(shown, text->palette().color(QPalette::Window)) >= 4.5);
        // Just the hue is compared, because the blue may be made lighter to be readable on the
        // dark ground.
        QCOMPARE(shown.hsvHue(), QColor(Qt::blue).hsvHue());
    }));
}

QTEST_MAIN(tst_WebWizard)
#include "tst_webwizard.moc"
