#include "colour/tagscan.h"
#include "core/documentevents.h"
#include "support/dialogcontrols.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/testprogram.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/host/statusband.h"
#include "ui/search/replacedialog.h"
#include "ui/search/searchcommands.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

// What marks a document window's document as changed, so that closing it
// asks whether to save, and what the status panels show meanwhile, in a
// whole program.
class tst_DocumentWindow : public QObject {
    Q_OBJECT

public:
    // A change that a table row makes.
    using Change = void (tst_DocumentWindow::*)();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestProgram> m_program;

    DocumentWindow *Active() const { return m_program->Window.ActiveDocumentWindow(); }
    ScintillaEditor *Editor() const { return Active()->RichTextBox1; }
    bool Modified() const { return Active()->Record().Modified; }
    QString Panel(StatusPanel panel) const { return m_program->Window.Status()->PanelText(panel); }
    QString Path(const QString &name) const { return m_dir->filePath(name); }
    void Trigger(const char *item) const { Active()->MenuItem(QLatin1String(item))->trigger(); }
    bool CloseAsksToSave();

    // The changes of the table rows.
    void Type() { QTest::keyClicks(Editor(), QStringLiteral("typed")); }
    void BoldByShortcutItem() { Trigger("Bold"); }
    void Paste();
    void ReplaceAll();
    void InsertFile();
    void EditPageProperties();
    void MoveCaretAndSelect();
    void RefreshColours() { Trigger("mnuColorize"); }

private slots:
    void init();
    void cleanup();
    void changesMarkTheDocument_data();
    void changesMarkTheDocument();
    void saveClearsTheMarkForGood();
    void openedFileStaysUnmarked();
    void panelsEmptyWithoutDocument();
    void panelsFollowTheActivatedDocument();
    void encodingPanelFollowsTheCaretsLine();
    void endTagCompletion_data();
    void endTagCompletion();
    void goToLineByItsKey();
    void editorIsNamedByItsCaption();
    void typedTagsColourAsTheSwitchesSay_data();
    void typedTagsColourAsTheSwitchesSay();
};

// A change of the program-wide settings, as the preferences make it.
using SettingsChange = std::function<void(SettingsValues &)>;

Q_DECLARE_METATYPE(tst_DocumentWindow::Change)

void tst_DocumentWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<TestProgram>(Path(QStringLiteral("store.ini")));
    m_program->StartUpIn(m_dir->path() + QLatin1Char('/'));
    QVERIFY(Active());
}

void tst_DocumentWindow::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

// Close with Cancel queued as the answer: true when the save question
// came (and the window stayed open), false when the window just closed.
bool tst_DocumentWindow::CloseAsksToSave()
{
    ScriptedPlatform &os = m_program->Os;
    os.Messages.clear();
    os.Answers.enqueue(MessageAnswer::Cancel);
    Trigger("FileClose");
    const bool asked = os.MessageTexts().contains(QStringLiteral(
        "The text in [Untitled:1] has changed.\r\nDo you want to save the changes?"));
    os.Answers.clear();
    return asked;
}

void tst_DocumentWindow::Paste()
{
    m_program->Os.Clipboard = QStringLiteral("pasted");
    Trigger("paste");
}

void tst_DocumentWindow::ReplaceAll()
{
    Editor()->SetSelStart(0);
    Trigger("mnuReplace");
    ReplaceDialog *replace = m_program->Window.findChild<SearchCommands *>()->Replace();
    Child<QLineEdit>(replace, "Text1")->setText(QStringLiteral("HTML"));
    Child<QLineEdit>(replace, "Text2")->setText(QStringLiteral("html"));
    Child<QPushButton>(replace, "Command3")->click();
}

void tst_DocumentWindow::InsertFile()
{
    QFile file(Path(QStringLiteral("part.htm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<HR>");
    file.close();
    m_program->Os.ChosenFiles.enqueue(file.fileName());
    Trigger("FileInsert");
}

void tst_DocumentWindow::EditPageProperties()
{
    ModalWatch<PagePropertiesDialog> watch([](PagePropertiesDialog *dialog) {
        Child<QLineEdit>(dialog, "Text5")->setText(QStringLiteral("A title"));
        Child<QPushButton>(dialog, "Command2")->click();
    });
    Trigger("mnuPageProps");
    QVERIFY(watch.WasShown());
}

void tst_DocumentWindow::MoveCaretAndSelect()
{
    Editor()->SetSelStart(2);
    QTest::keyClick(Editor(), Qt::Key_Right, Qt::ShiftModifier);
}

void tst_DocumentWindow::changesMarkTheDocument_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("marks");
    QTest::newRow("typing without any mouse release") << Change(&tst_DocumentWindow::Type) << true;
    QTest::newRow("Ctrl+B through its menu item")
        << Change(&tst_DocumentWindow::BoldByShortcutItem) << true;
    QTest::newRow("paste") << Change(&tst_DocumentWindow::Paste) << true;
    QTest::newRow("Replace All") << Change(&tst_DocumentWindow::ReplaceAll) << true;
    QTest::newRow("Insert File") << Change(&tst_DocumentWindow::InsertFile) << true;
    QTest::newRow("page properties edit")
        << Change(&tst_DocumentWindow::EditPageProperties) << true;
    QTest::newRow("moving the caret and selecting: no change")
        << Change(&tst_DocumentWindow::MoveCaretAndSelect) << false;
    QTest::newRow("refreshing the colours: no change")
        << Change(&tst_DocumentWindow::RefreshColours) << false;
}

// Each change of the text marks the document and updates the size panel;
// the new page starts unmarked.
void tst_DocumentWindow::changesMarkTheDocument()
{
    QFETCH(Change, change);
    QFETCH(bool, marks);
    QVERIFY(!Modified());
    const QString before = Editor()->Text();

    (this->*change)();

    QCOMPARE(Editor()->Text() != before, marks);
    QCOMPARE(Modified(), marks);
    QCOMPARE(Panel(StatusPanel::Panel3D6), DocumentSizePanelText(Editor()->TextLength()));
    QCOMPARE(CloseAsksToSave(), marks);
}

// A save clears the mark, and nothing arriving later sets it again.
void tst_DocumentWindow::saveClearsTheMarkForGood()
{
    Type();
    QVERIFY(Modified());
    m_program->Os.ChosenFiles.enqueue(Path(QStringLiteral("saved.htm")));
    Trigger("FileSave");
    QCoreApplication::processEvents();
    QVERIFY(!Modified());
    Type();
    QVERIFY(Modified());
}

// Opening fills the editor and then clears the mark: nothing the filling
// set off afterwards marks it again.
void tst_DocumentWindow::openedFileStaysUnmarked()
{
    QFile file(Path(QStringLiteral("page.htm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<P ALIGN=\"left\">x</P>");
    file.close();
    m_program->Os.ChosenFiles.enqueue(file.fileName());
    Trigger("FileOpen");
    QCOMPARE(Active()->windowTitle(), file.fileName());
    QCoreApplication::processEvents();
    QVERIFY(!Modified());
    QCOMPARE(Panel(StatusPanel::Panel3D6), QStringLiteral(" 21 bytes"));
}

// The caret and size panels describe the open document, and nothing once
// the last window has closed.
void tst_DocumentWindow::panelsEmptyWithoutDocument()
{
    Type();
    QVERIFY(!Panel(StatusPanel::Panel3D6).isEmpty());
    QVERIFY(!Panel(StatusPanel::SSPanel1).isEmpty());
    m_program->Os.Answers.enqueue(MessageAnswer::No);
    Trigger("FileClose");
    QVERIFY(!Active());
    QCOMPARE(Panel(StatusPanel::Panel3D6), QString());
    QCOMPARE(Panel(StatusPanel::SSPanel1), QString());
}

// Closing one of two windows shows the other's size and caret at once.
void tst_DocumentWindow::panelsFollowTheActivatedDocument()
{
    Type();
    const QString firstSize = Panel(StatusPanel::Panel3D6);
    const QString firstCaret = Panel(StatusPanel::SSPanel1);
    ModalWatch<PagePropertiesDialog> cancel([](PagePropertiesDialog *dialog) { dialog->reject(); });
    Trigger("mnuNewFile");
    QVERIFY(cancel.WasShown());
    QVERIFY(Active()->Slot() != 1);
    Editor()->SetText(QStringLiteral("short"));
    QVERIFY(Panel(StatusPanel::SSPanel1) != firstCaret);
    QVERIFY(Panel(StatusPanel::Panel3D6) != firstSize);
    m_program->State.Documents.Record(Active()->Slot()).Modified = false;
    Trigger("FileClose");
    QCOMPARE(Active()->Slot(), 1);
    QCOMPARE(Panel(StatusPanel::Panel3D6), firstSize);
    QCOMPARE(Panel(StatusPanel::SSPanel1), firstCaret);
}

// The caret's line and column come before the encoding, as the keys move
// the caret.
void tst_DocumentWindow::encodingPanelFollowsTheCaretsLine()
{
    Editor()->SetText(QStringLiteral("first\r\nsecond\r\nthird"));
    QCOMPARE(Panel(StatusPanel::Encoding), QStringLiteral("Ln 1, Col 1   Latin-1"));
    QTest::keyClick(Editor(), Qt::Key_Down);
    QTest::keyClick(Editor(), Qt::Key_End);
    QCOMPARE(Panel(StatusPanel::Encoding), QStringLiteral("Ln 2, Col 7   Latin-1"));
    QTest::keyClicks(Editor(), QStringLiteral("!"));
    QCOMPARE(Panel(StatusPanel::Encoding), QStringLiteral("Ln 2, Col 8   Latin-1"));
    QTest::keyClick(Editor(), Qt::Key_Down);
    QCOMPARE(Panel(StatusPanel::Encoding), QStringLiteral("Ln 3, Col 6   Latin-1"));
}

void tst_DocumentWindow::endTagCompletion_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("completion");
    QTest::newRow("the innermost open element") << true << "<UL><LI><B>x</"
                                                << "B>";
    QTest::newRow("in the case of its start tag") << true << "<ul><li>x</"
                                                  << "li>";
    QTest::newRow("inside a comment: nothing") << true << "<B><!-- x</"
                                               << "";
    QTest::newRow("switched off: nothing") << false << "<UL><LI><B>x</"
                                           << "";
}

// Typing "</" with the switch on puts the rest of the end tag after the
// caret; one Undo takes it back and leaves what was typed.
void tst_DocumentWindow::endTagCompletion()
{
    QFETCH(bool, on);
    QFETCH(QString, typed);
    QFETCH(QString, completion);
    m_program->State.Settings.CompleteEndTags = on ? QStringLiteral("on") : QStringLiteral("off");
    Active()->ApplyEditingSwitches();
    Editor()->SetText(QString());

    QTest::keyClicks(Editor(), typed);

    QCOMPARE(Editor()->Text(), typed + completion);
    QCOMPARE(Editor()->SelStart(), Editor()->TextLength());
    if (completion.isEmpty())
        return;
    Trigger("mnuUndo");
    QCOMPARE(Editor()->Text(), typed);
    QCOMPARE(Editor()->SelStart(), int(typed.size()));
}

// Ctrl+G, a number and Enter put the caret at the start of that line and
// scroll the line into view.
void tst_DocumentWindow::goToLineByItsKey()
{
    QStringList lines;
    for (int line = 1; line <= 300; ++line)
        lines << QStringLiteral("line %1").arg(line);
    Editor()->SetText(lines.join(QStringLiteral("\r\n")));
    Active()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Active()->window()));
    Editor()->setFocus();
    // Watched from here on, so that a slow activation cannot use up the
    // watch's time before the dialog shows.
    ModalWatch<QDialog> watch([](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("GoToLine"));
        PressKeys(Child<QLineEdit>(dialog, "Text1"),
                  {QStringLiteral("type:250"), QStringLiteral("Return")});
    });
    QTest::keyClick(Editor(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(watch.WasShown());
    QCOMPARE(Editor()->SelStart(), int(lines.mid(0, 249).join(QStringLiteral("\r\n")).size()) + 2);
    QCOMPARE(Editor()->CaretPlace(), (LinePlace{250, 1}));
    const long shown = Editor()->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, 249UL);
    const long first = Editor()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = Editor()->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    QVERIFY(first <= shown && shown < first + onScreen);
}

// A screen reader names the editor as the window's caption does, before
// and after a save gives the document a file.
void tst_DocumentWindow::editorIsNamedByItsCaption()
{
    const auto editorName = [this] {
        return QAccessible::queryAccessibleInterface(Editor())->text(QAccessible::Name);
    };
    QCOMPARE(editorName(), QStringLiteral("Untitled:1"));
    const QString saved = Path(QStringLiteral("saved.htm"));
    m_program->Os.ChosenFiles.enqueue(saved);
    Trigger("FileSave");
    QCOMPARE(Active()->windowTitle(), saved);
    QCOMPARE(editorName(), saved);
}

void tst_DocumentWindow::typedTagsColourAsTheSwitchesSay_data()
{
    QTest::addColumn<SettingsChange>("change");
    QTest::addColumn<std::optional<TagScanOptions>>("options");
    QTest::newRow("fresh settings: coloured as the user types")
        << SettingsChange([](SettingsValues &) {}) << std::optional(TagScanOptions{});
    QTest::newRow("Colored Tags off")
        << SettingsChange([](SettingsValues &values) { values.ColorTags = "off"; })
        << std::optional<TagScanOptions>();
    QTest::newRow("colouring as the user types switched off")
        << SettingsChange([](SettingsValues &values) { values.ColourAsYouType = "off"; })
        << std::optional<TagScanOptions>();
    QTest::newRow("table tags in the tag colour")
        << SettingsChange([](SettingsValues &values) { values.TableColorTags = "off"; })
        << std::optional(TagScanOptions{false, true});
    QTest::newRow("quoted values uncoloured")
        << SettingsChange([](SettingsValues &values) { values.QuoteColorTags = "off"; })
        << std::optional(TagScanOptions{true, false});
}

// What the user types is coloured at once as F2 would colour it, with the
// switches as they are when the keys come (changed after the window
// opened), and without a message for the quote left open; or it stays
// uncoloured where the switches say so.
void tst_DocumentWindow::typedTagsColourAsTheSwitchesSay()
{
    QFETCH(SettingsChange, change);
    QFETCH(std::optional<TagScanOptions>, options);
    change(m_program->State.Settings);
    const int start = Editor()->TextLength();
    Editor()->SetSelStart(start);

    QTest::keyClicks(Editor(), QStringLiteral("<TD A=\"x>y</TD>"));

    const QString text = Editor()->Text();
    const QByteArray colours = ScanTagColours(text, options.value_or(TagScanOptions())).Colours;
    for (int at = start; at < text.size(); ++at) {
        const Rgb expected = options ? TagPalette[colours[at]] : PlainColour;
        QVERIFY2(Editor()->ColorAt(at) == expected, qPrintable(QString::number(at)));
    }
    QVERIFY(m_program->Os.Messages.isEmpty());
}

QTEST_MAIN(tst_DocumentWindow)
#include "tst_documentwindow.moc"
