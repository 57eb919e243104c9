/*
 * Drives the template wizard through its controls, found by object name, and compares the editor's
 * text with what BuildTemplateFrameset gives for the same fields. Before each data row init()
 * opens a new dialog on an editor whose caret stands between two pieces of text. The wizard has
 * three pages: the template list (0), the URLs (1) and a note (2). Command2 goes forward and
 * finishes from the last page, Command1 goes back and Command3 cancels. The last test leaves that
 * dialog out and reaches the wizard through a whole program's menu.
 */
#include "builders/frametemplates.h"
#include "core/memoryeditor.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "support/testprogram.h"
#include "ui/builders/customframesdialog.h"
#include "ui/builders/frameschooserdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The text on each side of the caret: a template written at the wrong place, or over its
// surroundings, would not compare equal.
const QString Before = QStringLiteral("A ");
const QString After = QStringLiteral(" B");

// The URL boxes in the order of TemplateFrame.
const char *const UrlBoxNames[TemplateFrameKinds] = {"Combo1", "Combo2", "Combo3", "Combo4"};
// The sketch's boxes in the same order.
const char *const SketchBoxNames[TemplateFrameKinds] = {"Label2", "Label3", "Label4", "Label5"};

// click() does nothing on a disabled button, so a test can press one to show that it has no
// effect.
void Press(QWidget *dialog, const char *button)
{
    Child<QAbstractButton>(dialog, button)->click();
}

// On the note page the same button is "Done", so a third call from the list writes the template
// and closes the dialog.
void Next(QWidget *dialog)
{
    Press(dialog, "Command2");
}

// Fills all four boxes, including those the chosen template hides; setEditText replaces what a box
// held.
void FillUrls(QWidget *dialog, const TemplateFramesetFields &fields)
{
    for (int frame = 0; frame < TemplateFrameKinds; ++frame)
        Child<QComboBox>(dialog, UrlBoxNames[frame])
            ->setEditText(fields.UrlOf(TemplateFrame(frame)));
}

// Which of the four controls named show: "1" for each shown, "0" for each hidden.
QString Shown(QWidget *dialog, const char *const (&names)[TemplateFrameKinds])
{
    // isVisible() is true only while every ancestor shows too, so the URL boxes are asked about
    // only after their page is open.
    QString shown;
    for (const char *name : names)
        shown += Child(dialog, name)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
}
} // namespace

// Lets addColumn and QFETCH carry the struct, so it has to stand before their first use with it.
Q_DECLARE_METATYPE(TemplateFramesetFields)

class tst_CustomFramesDialog : public DialogTest {
    Q_OBJECT

private:
    // Works on the context and editor of the base class, so it has to be destroyed before they are
    // released.
    std::unique_ptr<CustomFramesDialog> m_dialog;

private slots:
    void init();
    void cleanup();
    void doneWritesTemplate_data();
    void doneWritesTemplate();
    void pagesShowTheirParts_data();
    void pagesShowTheirParts();
    void templateChoosesSketchAndUrlFields_data();
    void templateChoosesSketchAndUrlFields();
    void goingBackKeepsTypedUrls();
    void cancelWritesNothing();
    void templatesButtonWritesIntoNewDocument();
};

// Leaves the editor with "A  B" and the caret at 2, between the two spaces, before the dialog is
// made.
void tst_CustomFramesDialog::init()
{
    ResetContext();
    m_state.Settings.FavoriteUrls[1] = QStringLiteral("http://example.org/");
    m_editor->SetText(Before + After);
    m_editor->SetSelStart(int(Before.size()));
    m_dialog = std::make_unique<CustomFramesDialog>(*m_context, m_editor.get());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// QTest calls this after each data row, so no dialog or text carries over to the next.
void tst_CustomFramesDialog::cleanup()
{
    m_dialog.reset();
    ReleaseContext();
}

void tst_CustomFramesDialog::doneWritesTemplate_data()
{
    QTest::addColumn<TemplateFramesetFields>("fields");
    QTest::newRow("template 4 with the example's URLs")
        << TemplateFramesetFields{4, "logo.htm", "home.htm", "", "menu.htm"};
    QTest::newRow("template 9, every field")
        << TemplateFramesetFields{9, "t.htm", "m.htm", "b.htm", "s.htm"};
    QTest::newRow("template 0, hidden fields filled but not read")
        << TemplateFramesetFields{0, "a.htm", "b.htm", "hidden.htm", "hidden.htm"};
}

// The expected HTML comes from the generator itself, so what is tested here is that the wizard
// passes on the right template and puts each URL in the right field. The three calls of Next go
// from the list to the URLs, to the note and out.
void tst_CustomFramesDialog::doneWritesTemplate()
{
    QFETCH(TemplateFramesetFields, fields);
    // The list's rows count from 0 as the templates do, so the template number is the row.
    Child<QListWidget>(m_dialog.get(), "List1")->setCurrentRow(fields.Template);
    Next(m_dialog.get());
    FillUrls(m_dialog.get(), fields);
    Next(m_dialog.get());
    Next(m_dialog.get());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_editor->Text(), Before + BuildTemplateFrameset(fields) + After);
}

void tst_CustomFramesDialog::pagesShowTheirParts_data()
{
    // Presses: "n" for "&Next >", "p" for "< &Previous".
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("nextCaption");
    QTest::addColumn<bool>("previousEnabled");
    const QString urlHint =
        QStringLiteral("Enter the appropriate URLs (Web page addresses) for each specific frame "
                       "in the layout.  Then press the 'Next' button.");
    const QString firstDescription = QLatin1String(FrameTemplateAt(0).Description);
    QTest::newRow("opened") << "" << 0 << firstDescription << "&Next >" << false;
    QTest::newRow("URLs") << "n" << 1 << urlHint << "&Next >" << true;
    // The empty description only fills the column: the label's text is not compared on the note
    // page.
    QTest::newRow("note") << "nn" << 2 << ""
                          << "Done" << true;
    QTest::newRow("back from the note") << "nnp" << 1 << urlHint << "&Next >" << true;
    QTest::newRow("back to the list") << "np" << 0 << firstDescription << "&Next >" << false;
    // Command1 is disabled on the list, so the press is ignored and the page stays 0.
    QTest::newRow("previous on the list does nothing")
        << "p" << 0 << firstDescription << "&Next >" << false;
}

// Replays the presses one by one: "nnp" goes from page 0 to 1, to 2 and back to 1. The page number
// and the visible parts are then checked against each other, so a page that changes its number but
// not its controls fails.
void tst_CustomFramesDialog::pagesShowTheirParts()
{
    QFETCH(QString, presses);
    QFETCH(int, page);
    QFETCH(QString, description);
    QFETCH(QString, nextCaption);
    QFETCH(bool, previousEnabled);
    QWidget *dialog = m_dialog.get();
    for (QChar press : presses)
        Press(dialog, press == QLatin1Char('n') ? "Command2" : "Command1");
    QCOMPARE(m_dialog->Page(), page);
    QCOMPARE(Child(dialog, "List1")->isVisible(), page == 0);
    QCOMPARE(Child(dialog, "Label1")->isVisible(), page == 0);
    QCOMPARE(Child(dialog, "Frame3")->isVisible(), page == 1);
    QCOMPARE(Child(dialog, "Label7")->isVisible(), page == 2);
    QCOMPARE(Child(dialog, "Frame2")->isVisible(), page != 2);
    if (page != 2)
        QCOMPARE(Child<QLabel>(dialog, "Label6")->text(), description);
    QCOMPARE(Child<QAbstractButton>(dialog, "Command2")->text(), nextCaption);
    QCOMPARE(Child(dialog, "Command1")->isEnabled(), previousEnabled);
    // None of the rows goes on from the note page, so the dialog must still be open.
    QVERIFY(dialog->isVisible());
}

void tst_CustomFramesDialog::templateChoosesSketchAndUrlFields_data()
{
    // Top, Main, Bottom, SideMenu: "1" where the URL field and sketch box show.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");
    // "1100" reads as top and main shown, bottom and side menu hidden.
    QTest::newRow("0 top banner only") << 0 << "1100";
    QTest::newRow("3 side menu bar only") << 3 << "0101";
    QTest::newRow("7 full bottom banner with side menu bar") << 7 << "0111";
    QTest::newRow("8 every frame") << 8 << "1111";
}

// The sketch has to follow the list at once, before Next, and stay the same on the URL page. For
// "0111" the first '1' is at index 1, so Combo2 must have the keyboard.
void tst_CustomFramesDialog::templateChoosesSketchAndUrlFields()
{
    QFETCH(int, number);
    QFETCH(QString, shown);
    QWidget *dialog = m_dialog.get();
    Child<QListWidget>(dialog, "List1")->setCurrentRow(number);
    QCOMPARE(Child<QLabel>(dialog, "Label6")->text(),
             QLatin1String(FrameTemplateAt(number).Description));
    QCOMPARE(Shown(dialog, SketchBoxNames), shown);
    Next(dialog);
    QCOMPARE(Shown(dialog, UrlBoxNames), shown);
    QCOMPARE(Shown(dialog, SketchBoxNames), shown);
    // The keyboard starts in the first URL field shown.
    QCOMPARE(QApplication::focusWidget(), Child(dialog, UrlBoxNames[shown.indexOf('1')]));
}

// Types two URLs under the first template, goes back for template 2, which also has a bottom
// frame, and types only the new URL. The first two are never typed again, so they reach the result
// only if the boxes kept them.
void tst_CustomFramesDialog::goingBackKeepsTypedUrls()
{
    QWidget *dialog = m_dialog.get();
    Next(dialog);
    QTest::keyClicks(Child<QComboBox>(dialog, "Combo1"), QStringLiteral("top.htm"));
    QTest::keyClicks(Child<QComboBox>(dialog, "Combo2"), QStringLiteral("main.htm"));
    Press(dialog, "Command1");
    Child<QListWidget>(dialog, "List1")->setCurrentRow(2);
    Next(dialog);
    QTest::keyClicks(Child<QComboBox>(dialog, "Combo3"), QStringLiteral("foot.htm"));
    Next(dialog);
    Next(dialog);
    QCOMPARE(m_editor->Text(),
             Before + BuildTemplateFrameset({2, "top.htm", "main.htm", "foot.htm", ""}) + After);
}

// Cancels with a template chosen and URLs filled in, when there would be something to write.
void tst_CustomFramesDialog::cancelWritesNothing()
{
    Next(m_dialog.get());
    FillUrls(m_dialog.get(), {0, "a.htm", "b.htm", "", ""});
    Press(m_dialog.get(), "Command3");
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_editor->Text(), Before + After);
}

// In the whole program: the chooser's templates button, then the wizard
// writes into the new frameset page at its caret, and the keyboard is back
// in its editor.
void tst_CustomFramesDialog::templatesButtonWritesIntoNewDocument()
{
    m_dialog.reset(); // only the program's own dialogs are on the screen
    QTemporaryDir dir;
    TestProgram program(dir.filePath(QStringLiteral("store.ini")));
    program.StartUpIn(dir.path());
    // Both watches are set before the menu item is triggered, because that call does not return
    // until the dialogs are closed. Each reacts only to its own dialog type, so the second waits
    // while the chooser is up. Their time limits both run from here.
    ModalWatch<FramesChooserDialog> chooser(
        [](FramesChooserDialog *dialog) { Press(dialog, "Command2"); });
    QString skeleton;
    const TemplateFramesetFields fields{5, "logo.htm", "home.htm", "", "menu.htm"};
    ModalWatch<CustomFramesDialog> wizard([&](CustomFramesDialog *dialog) {
        // Taken before the wizard writes, when the new document is already the active one and
        // holds just its starting text.
        skeleton = program.Window.ActiveDocumentWindow()->RichTextBox1->Text();
        Child<QListWidget>(dialog, "List1")->setCurrentRow(fields.Template);
        Next(dialog);
        FillUrls(dialog, fields);
        Next(dialog);
        Next(dialog);
    });
    program.Window.ActiveDocumentWindow()->MenuItem(QStringLiteral("mnuFrameMaker"))->trigger();
    QVERIFY(wizard.WasShown());
    ScintillaEditor *editor = program.Window.ActiveDocumentWindow()->RichTextBox1;
    // The insertion point is counted from the end of the starting text: with 100 characters it
    // would be 85, and the template would stand between the first 85 and the last 15.
    const int caret = int(skeleton.size()) - 15;
    QCOMPARE(editor->Text(),
             skeleton.left(caret) + BuildTemplateFrameset(fields) + skeleton.mid(caret));
    QVERIFY(program.Window.ActiveDocumentWindow()->Record().Modified);
    // Focus returns through the event loop once the dialogs have closed, so it is waited for
    // instead of compared at once.
    QTRY_VERIFY(editor->hasFocus());
}

QTEST_MAIN(tst_CustomFramesDialog)
#include "tst_customframesdialog.moc"
