/*
 * Drives the frame dialogs through their named controls and compares the HTML that lands in the
 * editor with what the builder functions return. Each ModalWatch is set up before the call that
 * opens its dialog, and its callback works the dialog while that call is still running. The
 * dialogs nest: the click on "Command1" in the first one brings up the per-cell one, and its
 * callback finishes before the click returns. The cell count, the finished tags and the cancel
 * flag are shared through the Frames part of the program state.
 */
#include "builders/frameset.h"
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
#include "ui/builders/framemakerdialog.h"
#include "ui/builders/framepropertiesdialog.h"
#include "ui/builders/frameschooserdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// QFETCH and addColumn carry these types through QVariant, so both need metatype declarations,
// made at global scope and before their first use.
Q_DECLARE_METATYPE(FrameMakerFields)
Q_DECLARE_METATYPE(QList<FrameFields>)

namespace {
// Text on both sides of the caret, so a frameset written at the wrong place, or over existing
// text, fails the comparison.
const QString Before = QStringLiteral("A ");
const QString After = QStringLiteral(" B");

// A position of 0 means the divider is not used: Dividers(0, 0, 30, 0) describes two columns and a
// single row. Border and spacing keep their defaults.
FrameMakerFields Dividers(int row1, int row2, int column1, int column2)
{
    FrameMakerFields fields;
    fields.RowDivider1 = row1;
    fields.RowDivider2 = row2;
    fields.ColumnDivider1 = column1;
    fields.ColumnDivider2 = column2;
    return fields;
}

FrameFields Cell(const QString &source, const QString &name)
{
    FrameFields fields;
    fields.Source = source;
    fields.Name = name;
    return fields;
}

// "Frame Maker" filled by its controls' names.
void FillMaker(QWidget *dialog, const FrameMakerFields &fields)
{
    // Row dividers sit on the vertical scroll bars and column dividers on the horizontal ones.
    Child<QScrollBar>(dialog, "VScroll1")->setValue(fields.RowDivider1);
    Child<QScrollBar>(dialog, "VScroll2")->setValue(fields.RowDivider2);
    Child<QScrollBar>(dialog, "HScroll1")->setValue(fields.ColumnDivider1);
    Child<QScrollBar>(dialog, "HScroll2")->setValue(fields.ColumnDivider2);
    Child<QCheckBox>(dialog, "Check1")->setChecked(fields.FrameBorder);
    Child<QLineEdit>(dialog, "Text1")->setText(fields.Spacing);
}

// One cell of "Frame Properties" filled by its controls' names and entered.
void EnterCell(QWidget *dialog, const FrameFields &fields)
{
    Child<QComboBox>(dialog, "Combo1")->setEditText(fields.Source);
    Child<QLineEdit>(dialog, "Text1")->setText(fields.Name);
    Child<QComboBox>(dialog, "Combo2")->setEditText(fields.Scrolling);
    Child<QCheckBox>(dialog, "Check1")->setChecked(fields.NoResize);
    Child<QLineEdit>(dialog, "Text2")->setText(fields.MarginHeight);
    Child<QLineEdit>(dialog, "Text3")->setText(fields.MarginWidth);
    // Has to come last, because the click takes the fields as they stand and then empties the URL
    // and name. The same dialog goes on to the next cell, so callers can pass one pointer
    // repeatedly.
    Child<QAbstractButton>(dialog, "Command1")->click();
}

// Gives the expected tags in cell order. They come from BuildFrameTag itself, so the literal
// spelling of a tag is pinned separately in eachCellStartsWithEmptyUrlAndName.
QStringList TagsOf(const QList<FrameFields> &cells)
{
    QStringList tags;
    for (const FrameFields &cell : cells)
        tags.append(BuildFrameTag(cell));
    return tags;
}
} // namespace

// Qt Test calls init and cleanup around every data row, not just once per test function, and pairs
// each "_data" slot with the test of the same name.
class tst_FrameMakerDialog : public DialogTest {
    Q_OBJECT

private:
private slots:
    void init();
    void cleanup();
    void writesFrameset_data();
    void writesFrameset();
    void closingFramePropertiesEarlyWritesNothing_data();
    void closingFramePropertiesEarlyWritesNothing();
    void noDividersKeepsDialogOpen();
    void eachCellStartsWithEmptyUrlAndName();
    void menuItemWritesFramesetIntoNewDocument();
};

void tst_FrameMakerDialog::init()
{
    ResetContext();
    m_editor->SetText(Before + After);
    // Set after the text, since position 2, between "A " and " B", does not exist in an empty
    // editor.
    m_editor->SetSelStart(int(Before.size()));
}

void tst_FrameMakerDialog::cleanup()
{
    // Runs even when a QVERIFY or QCOMPARE has left the test function early.
    ReleaseContext();
}

void tst_FrameMakerDialog::writesFrameset_data()
{
    QTest::addColumn<FrameMakerFields>("maker");
    QTest::addColumn<QList<FrameFields>>("cells");

    QTest::newRow("one column divider at 30")
        << Dividers(0, 0, 30, 0)
        << QList<FrameFields>{Cell("menu.htm", "menu"), Cell("main.htm", "main")};
    QTest::newRow("column dividers in either order")
        << Dividers(0, 0, 70, 30)
        << QList<FrameFields>{Cell("a.htm", "a"), Cell("b.htm", "b"), Cell("c.htm", "c")};
    // Two row dividers give three rows and one column divider gives two columns, so 3 x 2 = 6
    // cells. The column divider is in the second slot with the first at 0, so a lone second
    // divider has to count too.
    FrameMakerFields sixFrames = Dividers(20, 60, 0, 50);
    sixFrames.FrameBorder = true;
    sixFrames.Spacing = QStringLiteral("0");
    // The last two values are margin height, then margin width.
    FrameFields everyField{"top.htm", "top", "No", true, "5", "7"};
    QTest::newRow("six frames with border, spacing and every frame field")
        << sixFrames << QList<FrameFields>{everyField,        Cell("2.htm", "two"),
                                           Cell("", ""),      Cell("4.htm", "four"),
                                           Cell("5.htm", ""), Cell("", "six")};
}

void tst_FrameMakerDialog::writesFrameset()
{
    QFETCH(FrameMakerFields, maker);
    QFETCH(QList<FrameFields>, cells);
    ModalWatch<FrameMakerDialog> makerWatch([&](FrameMakerDialog *dialog) {
        FillMaker(dialog, maker);
        Child<QAbstractButton>(dialog, "Command1")->click();
    });
    int framesAsked = 0;
    ModalWatch<FramePropertiesDialog> propertiesWatch([&](FramePropertiesDialog *dialog) {
        // Read as the cell dialog opens, so it is the count derived from the dividers and not from
        // the cells entered below.
        framesAsked = m_state.Frames.FrameCount;
        for (const FrameFields &cell : cells)
            EnterCell(dialog, cell);
    });
    ShowFrameMaker(*m_context, m_editor.get(), nullptr);
    QVERIFY(propertiesWatch.WasShown());
    QCOMPARE(framesAsked, int(cells.size()));
    QCOMPARE(m_editor->Text(), Before + BuildFramesetHtml(maker, TagsOf(cells)) + After);
    // The caret ends up right behind the inserted frameset, with only After following it.
    QCOMPARE(m_editor->SelStart(), int(m_editor->Text().size() - After.size()));
}

void tst_FrameMakerDialog::closingFramePropertiesEarlyWritesNothing_data()
{
    // The test compares this value with "cancel" and "escape"; any other string falls through to
    // closing the window.
    QTest::addColumn<QString>("close");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("window's close box") << "close box";
}

// Closed at the third of four cells, by any means: nothing is written,
// even though FrameTags still holds a whole layout from an earlier use, and
// "Frame Maker" stays open with its settings for another "&OK".
void tst_FrameMakerDialog::closingFramePropertiesEarlyWritesNothing()
{
    QFETCH(QString, close);
    for (QString &tag : m_state.Frames.FrameTags)
        tag = QStringLiteral("<FRAME NAME=earlier>");
    bool stillOpen = false;
    QString secondTry;
    ModalWatch<FrameMakerDialog> makerWatch([&](FrameMakerDialog *dialog) {
        // One row divider and one column divider make 2 x 2 = 4 cells. Two get entered, so the
        // dialog is closed on the third.
        FillMaker(dialog, Dividers(50, 0, 50, 0));
        Child<QAbstractButton>(dialog, "Command1")->click();
        // Evaluated once the click has returned, when the cell dialog is already gone and has left
        // its cancel flag at 1.
        stillOpen = dialog->isVisible() && m_state.Frames.FramePropsCancelled == 1;
        secondTry = m_editor->Text();
        // The dialog is still open by design here, so the test must close it for ShowFrameMaker to
        // return.
        dialog->reject();
    });
    ModalWatch<FramePropertiesDialog> propertiesWatch([&](FramePropertiesDialog *dialog) {
        EnterCell(dialog, Cell("1.htm", "one"));
        EnterCell(dialog, Cell("2.htm", "two"));
        if (close == QLatin1String("cancel"))
            Child<QAbstractButton>(dialog, "Command2")->click();
        else if (close == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    ShowFrameMaker(*m_context, m_editor.get(), nullptr);
    QVERIFY(propertiesWatch.WasShown());
    QVERIFY(stillOpen);
    QCOMPARE(secondTry, Before + After);
    QCOMPARE(m_editor->Text(), Before + After);
}

void tst_FrameMakerDialog::noDividersKeepsDialogOpen()
{
    bool stillOpen = false;
    ModalWatch<FrameMakerDialog> makerWatch([&](FrameMakerDialog *dialog) {
        FillMaker(dialog, Dividers(0, 0, 0, 0));
        Child<QAbstractButton>(dialog, "Command1")->click();
        stillOpen = dialog->isVisible();
        dialog->reject();
    });
    // Not expected to fire. If the cell dialog did appear, rejecting it would keep the test from
    // hanging, and the WasShown check would then report it.
    ModalWatch<FramePropertiesDialog> propertiesWatch(
        [](FramePropertiesDialog *dialog) { dialog->reject(); });
    ShowFrameMaker(*m_context, m_editor.get(), nullptr);
    QVERIFY(stillOpen);
    QVERIFY(!propertiesWatch.WasShown());
    QCOMPARE(m_os.MessageTexts(), QStringList{NoFramesMessage});
    QCOMPARE(m_editor->Text(), Before + After);
}

// After each cell the URL and the name are emptied for the next one, the
// layout fields keep their values, and the corner names the next cell.
void tst_FrameMakerDialog::eachCellStartsWithEmptyUrlAndName()
{
    // Normally set on the way from "Frame Maker"; here the cell dialog is opened directly, so the
    // count must be in place before it is constructed.
    m_state.Frames.FrameCount = 3;
    FramePropertiesDialog dialog(*m_context);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Child<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Frame 1"));
    QCOMPARE(QApplication::focusWidget(), Child<QComboBox>(&dialog, "Combo1"));
    EnterCell(&dialog, {"a.htm", "a", "Yes", true, "1", "2"});
    QCOMPARE(Child<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Frame 2"));
    const FrameFields next = dialog.Fields();
    QCOMPARE(next.Source, QString());
    QCOMPARE(next.Name, QString());
    // With URL and name empty, BuildFrameTag leaves out SRC and NAME altogether, while the four
    // layout values carry over.
    QCOMPARE(BuildFrameTag(next), QStringLiteral("<FRAME SCROLLING=Yes NORESIZE "
                                                 "MARGINHEIGHT=1 MARGINWIDTH=2>"));
    QCOMPARE(QApplication::focusWidget(), Child<QComboBox>(&dialog, "Combo1"));
    // Tags are stored by frame number, so the first cell's tag is at index 1.
    QCOMPARE(m_state.Frames.FrameTags[1],
             QStringLiteral("<FRAME SRC=\"a.htm\" NAME=a SCROLLING=Yes NORESIZE "
                            "MARGINHEIGHT=1 MARGINWIDTH=2>"));
    // Only one of three cells has been entered, so the dialog must still be waiting for more.
    QVERIFY(dialog.isVisible());
}

// The menu item, in the whole program: a new frameset page, coloured even
// with colouring off, and the frameset written at its caret as one undo
// step, with the keyboard back in its editor.
void tst_FrameMakerDialog::menuItemWritesFramesetIntoNewDocument()
{
    // Declared before the program so that it is destroyed after it, and the directory with the
    // settings file outlasts its user.
    QTemporaryDir dir;
    TestProgram program(dir.filePath(QStringLiteral("store.ini")));
    program.StartUpIn(dir.path());
    program.State.Settings.ColorTags = QStringLiteral("off");
    program.State.Page.PageTitle = QStringLiteral("Frames");
    ModalWatch<FramesChooserDialog> chooser(
        [](FramesChooserDialog *dialog) { Child<QAbstractButton>(dialog, "Command1")->click(); });
    QString skeleton;
    ModalWatch<FrameMakerDialog> maker([&](FrameMakerDialog *dialog) {
        // Taken while "Frame Maker" is open: the new page is already the active document, but the
        // frameset has not been written yet.
        skeleton = program.Window.ActiveDocumentWindow()->RichTextBox1->Text();
        FillMaker(dialog, Dividers(0, 0, 30, 0));
        Child<QAbstractButton>(dialog, "Command1")->click();
    });
    const QList<FrameFields> cells{Cell("menu.htm", "menu"), Cell("main.htm", "main")};
    ModalWatch<FramePropertiesDialog> properties([&](FramePropertiesDialog *dialog) {
        for (const FrameFields &cell : cells)
            EnterCell(dialog, cell);
    });
    program.Window.ActiveDocumentWindow()->MenuItem(QStringLiteral("mnuFrameMaker"))->trigger();
    QVERIFY(properties.WasShown());

    // Fetched again because the active window is now the new document, not the one whose menu item
    // was triggered.
    DocumentWindow *window = program.Window.ActiveDocumentWindow();
    ScintillaEditor *editor = window->RichTextBox1;
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled:2"));
    QVERIFY(skeleton.contains(QStringLiteral("<TITLE>Frames</TITLE>")));
    // The insertion point is counted from the end of the page: with a skeleton of 100 characters
    // the frameset would start at 85. A change to the length of the page's closing text has to be
    // matched here.
    const int caret = int(skeleton.size()) - 15;
    const QString frameset = BuildFramesetHtml(Dividers(0, 0, 30, 0), TagsOf(cells));
    // The expected text below comes from BuildFramesetHtml, so this literal guards the builder
    // itself: a divider at 30 gives "30%,*", and no border gives FRAMEBORDER=0.
    QVERIFY(frameset.startsWith(QStringLiteral("<FRAMESET COLS=\"30%,*\" FRAMEBORDER=0>\r\n")));
    QCOMPARE(editor->Text(), skeleton.left(caret) + frameset + skeleton.mid(caret));
    QCOMPARE(editor->ColorAt(0), (Rgb{255, 0, 50}));
    QVERIFY(window->Record().Modified);
    // Focus arrives through the event loop, so it is polled for instead of checked once.
    QTRY_VERIFY(editor->hasFocus());
    editor->Undo();
    QCOMPARE(editor->Text(), skeleton);
}

// The class with Q_OBJECT lives in a .cpp file, so its generated moc code has to be included here,
// after the class definition.
QTEST_MAIN(tst_FrameMakerDialog)
#include "tst_framemakerdialog.moc"
