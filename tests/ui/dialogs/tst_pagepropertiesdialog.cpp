/*
 * Qt tests that drive the page properties dialog, and the META tags dialog behind it, against an
 * in-memory editor and a scripted platform. Before each test a fresh context is built, the editor
 * is loaded with a small page and the dialog is shown; afterwards the dialog goes first and the
 * context second. Tests type into or click controls found by object name, then check the editor
 * text, the shared page state or the widget palettes. Answers for colour and file pickers are
 * queued before the click that asks for them, and modal dialogs are handled by a watcher set up
 * before the call that opens them.
 */
#include "core/memoryeditor.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogcontrols.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "ui/dialogs/metatagsdialog.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/kit/colourswatch.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {
const QString Page = QStringLiteral("<HEAD><TITLE>Old</TITLE></HEAD><BODY>");
// Page after the title box is set to New and Text1 to FFFFFF. The dialog adds the # and the quotes
// itself, and colour boxes left empty add no attribute to the BODY tag.
const QString EditedPage =
    QStringLiteral("<HEAD><TITLE>New</TITLE></HEAD><BODY BGCOLOR=\"#FFFFFF\">");

// findChild looks only at descendants, so the dialog's own name is compared first; this lets a
// data row such as BGCOLOR name the dialog itself. Returns null when nothing matches.
QWidget *Control(QWidget *dialog, const QString &name)
{
    return dialog->objectName() == name ? dialog : dialog->findChild<QWidget *>(name);
}

// Reads the palette's Window role rather than painted pixels, so these checks hold only while the
// dialog sets its colours through the palette. TextColour does the same with WindowText.
QColor BackColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}
QColor TextColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}
} // namespace

class tst_PagePropertiesDialog : public DialogTest {
    Q_OBJECT

private:
    std::unique_ptr<PagePropertiesDialog> m_dialog;
    QLineEdit *Box(const char *name) const { return Child<QLineEdit>(m_dialog.get(), name); }
    // Also used for the colour swatches (Label9 to Label12) and the check box SSCheck1, since the
    // tests need only click(), text() and the checked state from them.
    QAbstractButton *Button(const char *name) const
    {
        return Child<QAbstractButton>(m_dialog.get(), name);
    }
    QWidget *Widget(const char *name) const { return Child(m_dialog.get(), name); }

private slots:
    // Qt Test calls init and cleanup around every data row, not just once per function, and pairs
    // a slot with its rows by the _data suffix. Renaming a test therefore means renaming its _data
    // slot too.
    void init();
    void cleanup();
    void captions_data();
    void captions();
    void enterKey_data();
    void enterKey();
    void cancelChangesNothing();
    void swatchesShowColours();
    void doubleClickResetsColourLook();
    void browseFillsBackgroundField();
    void advancedBuildsMetaLines();
    void advancedCancelKeepsMetaLines();
    void menuCommandEditsPage();
};

void tst_PagePropertiesDialog::init()
{
    ResetContext();
    m_editor->SetText(Page);
    // The dialog is given the context and the editor, so both must be ready and the text loaded
    // before it is built.
    m_dialog = std::make_unique<PagePropertiesDialog>(*m_context, m_editor.get());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void tst_PagePropertiesDialog::cleanup()
{
    // Must come before ReleaseContext, because the dialog was built on the context and editor.
    // Resetting is harmless when a test has already destroyed the dialog.
    m_dialog.reset();
    ReleaseContext();
}

void tst_PagePropertiesDialog::captions_data()
{
    QTest::addColumn<bool>("metaTags");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    const QList<std::pair<const char *, const char *>> page{
        {"BGCOLOR", "Web Page Properties"},
        {"SSFrame1", "Enter the Title of your Web page:"},
        {"Text1Caption", "Background color:"},
        {"Text2Caption", "Text Color:"},
        {"Text3Caption", "Link Color:"},
        {"Text4Caption", "Visited Link Color:"},
        {"Text10Caption", "Active Link Color:"},
        {"Label9", "Select"},
        {"Label13", "Select"},
        {"Label14", "Click on the outlined boxes to the right to select Web page colors."},
        {"Text12Caption", "Left Margin (pixels):"},
        {"Text13Caption", "Top Margin (pixels):"},
        {"Frame1", "Enter graphic filename for background:"},
        {"SSCheck1", "Make background image a fixed watermark on page."},
        {"Command3", "&Advanced..."},
        {"Command2", "&OK"},
        {"Command1", "&Cancel"},
    };
    // The button names swap roles between the dialogs: here Command1 is OK and Command2 is Cancel,
    // while on the properties dialog Command2 is OK and Command1 is Cancel.
    const QList<std::pair<const char *, const char *>> metaTags{
        {"Metatags", "META Tags"},
        {"Frame1", "Description of your Web page:"},
        {"Label1",
         "Many search engines use the first 250 words of your Web page to index it.  Type a more "
         "suitable description so people will understand what your page contains."},
        {"Frame2", "Key Words of your Web page:"},
        {"Label2", "Search engines, robots, and spiders search your page for key words(words that "
                   "appear more "
                   "frequently than others).  Type more suitable key words/phrases (separated by a "
                   "comma) to be used."},
        {"Frame3", "Make this Web page into a Splash Screen:"},
        {"Label3", "Splash screens are Web pages that have a timed expiration.  When the specified "
                   "time limit has "
                   "expired, another Web page loads in the browser."},
        {"Check1", "Make this page a splash screen."},
        {"Text3Caption", "Number of seconds to wait before loading second page:"},
        {"Text4Caption", "URL of second Web page:"},
        {"Command1", "&OK"},
        {"Command2", "&Cancel"},
    };
    // The prefix keeps row names distinct, as names such as Frame1 and Command1 occur in both
    // lists.
    for (const auto &[control, caption] : page)
        QTest::addRow("BGCOLOR %s", control) << false << control << caption;
    for (const auto &[control, caption] : metaTags)
        QTest::addRow("Metatags %s", control) << true << control << caption;
}

void tst_PagePropertiesDialog::captions()
{
    QFETCH(bool, metaTags);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    MetaTagsDialog metaDialog(m_state.Page);
    // The cast gives both branches a common type; without it the conditional would mix two
    // unrelated dialog pointer types and not compile.
    QWidget *dialog = metaTags ? static_cast<QWidget *>(&metaDialog) : m_dialog.get();
    QWidget *widget = Control(dialog, control);
    QVERIFY(widget);
    QCOMPARE(CaptionOf(widget), caption);
}

// Enter in a text box is OK, once; elsewhere it does nothing.
void tst_PagePropertiesDialog::enterKey_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("confirms");
    for (const char *box :
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text9", "Text10", "Text12", "Text13"})
        QTest::newRow(box) << box << true;
    QTest::newRow("SSCheck1") << "SSCheck1" << false;
    QTest::newRow("Command3") << "Command3" << false;
}

// Each row makes the same two edits, so a confirming row must yield EditedPage, and a row that
// does not confirm must leave the dialog open, the editor untouched and the result at its initial
// Rejected.
void tst_PagePropertiesDialog::enterKey()
{
    QFETCH(QString, control);
    QFETCH(bool, confirms);
    Box("Text5")->setText(QStringLiteral("New"));
    Box("Text1")->setText(QStringLiteral("FFFFFF"));
    QTest::keyClick(Control(m_dialog.get(), control), Qt::Key_Return);
    QCOMPARE(m_dialog->isVisible(), !confirms);
    QCOMPARE(m_editor->Text(), confirms ? EditedPage : Page);
    QCOMPARE(m_dialog->result(), confirms ? QDialog::Accepted : QDialog::Rejected);
}

void tst_PagePropertiesDialog::cancelChangesNothing()
{
    // A marker value, so that any write to the shared state on Cancel would show up.
    m_state.Page.PageTitle = QStringLiteral("Before");
    Box("Text5")->setText(QStringLiteral("New"));
    Box("Text1")->setText(QStringLiteral("FFFFFF"));
    Button("Command1")->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_editor->Text(), Page);
    QCOMPARE(m_state.Page.PageTitle, QStringLiteral("Before"));
    QCOMPARE(m_state.Page.BodyAttributes, QString());
}

void tst_PagePropertiesDialog::swatchesShowColours()
{
    const auto &rows = m_dialog->ColourRows();
    // Picker values hold red in the lowest byte, the reverse of the text boxes: 0x0000FF appears
    // as FF0000 and 0xFF0000 as 0000FF.
    m_os.ChosenColors << 0x0000FFL << 0xFF0000L; // red, then blue; then a cancel
    QTest::mouseClick(Button("Label9"), Qt::LeftButton);
    QCOMPARE(Box("Text1")->text(), QStringLiteral("FF0000"));
    QCOMPARE(m_dialog->focusWidget(), Box("Text1"));
    QCOMPARE(BackColour(Widget("SSPanel1")), QColor(Qt::red));
    // The page background colour goes behind every row's caption, whereas the link colour picked
    // next changes only the text of its own caption, rows[2], and leaves rows[1] black.
    for (const auto &row : rows)
        QCOMPARE(BackColour(row.Caption), QColor(Qt::red));

    QTest::mouseClick(Button("Label11"), Qt::LeftButton);
    QCOMPARE(Box("Text3")->text(), QStringLiteral("0000FF"));
    QCOMPARE(BackColour(Button("Label11")), QColor(Qt::blue));
    QCOMPARE(TextColour(rows[2].Caption), QColor(Qt::blue));
    QCOMPARE(TextColour(rows[1].Caption), QColor(Qt::black));

    QTest::mouseClick(Button("Label10"), Qt::LeftButton); // cancelled
    QCOMPARE(m_os.ColorDialogs, 3);
    QCOMPARE(Box("Text2")->text(), QString());
    QCOMPARE(Button("Label10")->text(), QString()); // "Select" goes, cancelled or not
    QCOMPARE(Button("Label12")->text(), QStringLiteral("Select"));

    // Typing updates the swatch just as picking does, and lower-case digits are accepted.
    Box("Text2")->setText(QStringLiteral("00ff00"));
    QCOMPARE(BackColour(Button("Label10")), QColor(Qt::green));
    // A two-digit entry counts as the red part, giving 255,0,0 and not the blue that 0000FF would
    // give.
    Box("Text1")->setText(QStringLiteral("ff"));
    QCOMPARE(BackColour(Widget("SSPanel1")), QColor(255, 0, 0));
    // An empty box falls back to the default grey, 192,192,192.
    Box("Text1")->clear();
    QCOMPARE(BackColour(Button("Label9")), QColor(192, 192, 192));
}

void tst_PagePropertiesDialog::doubleClickResetsColourLook()
{
    m_os.ChosenColors << 0x000080L << 0x00FF00L;
    QTest::mouseClick(Button("Label9"), Qt::LeftButton);
    QTest::mouseClick(Button("Label10"), Qt::LeftButton);
    Box("Text5")->setText(QStringLiteral("Kept"));
    Box("Text9")->setText(QStringLiteral("sky.gif"));
    Box("Text12")->setText(QStringLiteral("4"));
    Button("SSCheck1")->setChecked(true);
    const QPoint background(2, 2);
    // The double click has to land on bare dialog surface, so a layout change that puts a control
    // at 2,2 stops the test here.
    QVERIFY(!m_dialog->childAt(background));
    QTest::mouseDClick(m_dialog.get(), Qt::LeftButton, {}, background);

    const QColor grey(192, 192, 192);
    QCOMPARE(BackColour(Widget("SSPanel1")), grey);
    for (const auto &row : m_dialog->ColourRows()) {
        QCOMPARE(row.Box->text(), QString());
        QCOMPARE(BackColour(row.Caption), grey);
        QCOMPARE(TextColour(row.Caption), QColor(Qt::black));
        QCOMPARE(BackColour(row.Swatch), grey);
    }
    // The reset clears the background image name along with the colours, but the title, margin and
    // watermark setting survive.
    QCOMPARE(Box("Text9")->text(), QString());
    QCOMPARE(Box("Text5")->text(), QStringLiteral("Kept"));
    QCOMPARE(Box("Text12")->text(), QStringLiteral("4"));
    QVERIFY(Button("SSCheck1")->isChecked());
    // The reset does not bring back the Select prompt: Label9 lost it when clicked and stays
    // blank, while Label11 was never clicked and still shows it.
    QCOMPARE(Button("Label9")->text(), QString());
    QCOMPARE(Button("Label11")->text(), QStringLiteral("Select"));
}

void tst_PagePropertiesDialog::browseFillsBackgroundField()
{
    m_os.ChosenFiles << QStringLiteral("/pics/Sky.GIF");
    Button("SSCommand2")->click();
    // Only the file name is kept, with its case unchanged; the directory is dropped.
    QCOMPARE(Box("Text9")->text(), QStringLiteral("Sky.GIF"));
    QCOMPARE(m_os.FileDialogs.size(), 1);
    QCOMPARE(m_os.FileDialogs.first().Settings.FilterIndex, 2);
}

void tst_PagePropertiesDialog::advancedBuildsMetaLines()
{
    // Results are stored in flags and checked after the dialog closes, because a failing QVERIFY
    // inside the lambda would return only from the lambda.
    bool splashFieldsOffAtLoad = false;
    bool splashFieldsOnWhenChecked = false;
    ModalWatch<MetaTagsDialog> watch([&](MetaTagsDialog *meta) {
        QLineEdit *seconds = Child<QLineEdit>(meta, "Text3");
        QLineEdit *url = Child<QLineEdit>(meta, "Text4");
        splashFieldsOffAtLoad = !seconds->isEnabled() && !url->isEnabled();
        Child<QAbstractButton>(meta, "Check1")->click();
        splashFieldsOnWhenChecked = seconds->isEnabled() && url->isEnabled();
        Child<QPlainTextEdit>(meta, "Text1")->setPlainText(QStringLiteral("Pies"));
        // The surrounding spaces are trimmed, so the refresh line reads 5;URL=next.htm.
        seconds->setText(QStringLiteral(" 5 "));
        url->setText(QStringLiteral("next.htm"));
        QTest::keyClick(Child<QPlainTextEdit>(meta, "Text2"),
                        Qt::Key_Return); // confirms, no new line
    });
    Button("Command3")->click();
    QVERIFY(watch.WasShown());
    QVERIFY(splashFieldsOffAtLoad);
    QVERIFY(splashFieldsOnWhenChecked);
    QCOMPARE(m_state.Page.MetaDescriptionLine,
             QStringLiteral("<META Name=\"description\" Content=\"Pies\">\r\n"));
    // Text2 was left empty, so no keywords line is produced at all, rather than one with empty
    // content.
    QCOMPARE(m_state.Page.MetaKeywordsLine, QString());
    QCOMPARE(m_state.Page.MetaRefreshLine,
             QStringLiteral("<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL=next.htm\">\r\n"));
    // Back in the properties dialog, focus moves on to OK. The META lines are already in the
    // shared state at this point, although this dialog is still open and unconfirmed.
    QCOMPARE(m_dialog->focusWidget(), Button("Command2"));
    QVERIFY(m_dialog->isVisible());
}

void tst_PagePropertiesDialog::advancedCancelKeepsMetaLines()
{
    // Set before the META dialog opens, so the cancelled edit has an existing line that it could
    // overwrite.
    m_state.Page.MetaKeywordsLine = QStringLiteral("kept\r\n");
    ModalWatch<MetaTagsDialog> watch([](MetaTagsDialog *meta) {
        Child<QPlainTextEdit>(meta, "Text2")->setPlainText(QStringLiteral("new"));
        Child<QAbstractButton>(meta, "Command2")->click();
    });
    Button("Command3")->click();
    QVERIFY(watch.WasShown());
    QCOMPARE(m_state.Page.MetaKeywordsLine, QStringLiteral("kept\r\n"));
}

void tst_PagePropertiesDialog::menuCommandEditsPage()
{
    // Removes the dialog made by init, so the one under test is the one the command opens itself.
    m_dialog.reset();
    ModalWatch<PagePropertiesDialog> watch([](PagePropertiesDialog *dialog) {
        Child<QLineEdit>(dialog, "Text5")->setText(QStringLiteral("New"));
        Child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("FFFFFF"));
        Child<QAbstractButton>(dialog, "Command2")->click();
    });
    ShowPageProperties(*m_context, m_editor.get(), nullptr);
    QVERIFY(watch.WasShown());
    QCOMPARE(m_editor->Text(), EditedPage);
    // The text from before the edit must be kept for undo.
    QCOMPARE(m_state.Tags.UndoText(), Page);
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration, for the Q_OBJECT code to be linked in.
QTEST_MAIN(tst_PagePropertiesDialog)
#include "tst_pagepropertiesdialog.moc"
