/*
 * Drives the list dialogs through their named controls and checks what they write into the editor,
 * which messages they raise, how their buttons, captions and focus change. Most tests fetch a row
 * from their _data function, open a dialog over the shared m_editor with Open, play the row's
 * presses through Act and compare the outcome. The fixture's init must have run first, because
 * Open takes the context and the editor from it. The last test takes another path: it starts a
 * whole program and reaches the dialogs through its menu.
 */
#include "core/lineend.h"
#include "core/memoryeditor.h"
#include "dialogs/listkinds.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogcontrols.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "support/testprogram.h"
#include "ui/dialogs/listdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Expected message texts, spelled out here so that a changed wording in the dialog makes the rows
// that use them fail.
const QString Bulleted = QStringLiteral("Please enter text for a Bulleted List item.");
const QString Numbered = QStringLiteral("Please enter text for a Numbered List item.");

// Presses in a list dialog, in turn: "Text1=Apples" types into the box or
// field of that name (replacing what it held), any other name presses that
// button or option.
void Act(QWidget *dialog, const QString &press)
{
    // Only the first equals sign splits the press, so typed text may itself contain one. Without a
    // sign indexOf gives -1, and left(-1) returns the whole string as the name. "Text2=" gives an
    // empty text and so clears the field.
    const qsizetype equals = press.indexOf(QLatin1Char('='));
    const QString name = press.left(equals);
    QWidget *control = dialog->findChild<QWidget *>(name);
    // A failed check returns from Act alone: the row is marked as failed, but the calling test
    // still goes on to its next press.
    QVERIFY2(control, qPrintable(name));
    if (equals < 0) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        // click() also works on a hidden button, so visibility is checked first; otherwise a row
        // could press Command1 after Start has hidden it.
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        button->click();
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
        // The kind of control is found at run time because one name can stand for different
        // classes: Text2 is a plain text box in the descriptive dialog and a line edit in the
        // numbered one.
        box->setPlainText(press.mid(equals + 1));
    } else {
        qobject_cast<QLineEdit *>(control)->setText(press.mid(equals + 1));
    }
}

// The three buttons as "start|add|close": the start button's caption while
// it shows, "-" once it is hidden; "closed" once the dialog has closed.
QString Buttons(const QWidget *dialog)
{
    // A closed dialog is only hidden while the test still owns it, so it can be asked for its
    // state here.
    if (!dialog->isVisible())
        return QStringLiteral("closed");
    // isVisible() is also false for a child of a hidden dialog, which is why the closed case has
    // to be settled before the start button is looked at.
    const auto *start = Child<QAbstractButton>(dialog, "Command1");
    return (start->isVisible() ? start->text() : QStringLiteral("-")) + QLatin1Char('|') +
           Child<QAbstractButton>(dialog, "Command2")->text() + QLatin1Char('|') +
           Child<QAbstractButton>(dialog, "Command3")->text();
}

// The state before any accepted Start or Add. The start caption is a parameter because the
// interactive menu words it differently; the other two captions are the same for the kinds tested.
QString FreshButtons(const char *start = "&Start a New List")
{
    return QLatin1String(start) + QStringLiteral("|&Add to Existing List|&Cancel");
}
// State after an accepted Start: the start button is gone, and the add button's caption speaks of
// an item in the new list.
const QString NewListButtons = QStringLiteral("-|&Add a List Item|&Done");
// State after an accepted Add without a Start: the start button is gone here too, but the add
// button keeps its caption. The two constants differ in that caption alone, which is how a row
// tells the two modes apart.
const QString ExistingListButtons = QStringLiteral("-|&Add to Existing List|&Done");
} // namespace

// QTest::addColumn and QFETCH carry values as QVariant, so the enum must be known as a metatype.
// The macro has to stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(ListKind)

class tst_ListDialogs : public DialogTest {
    Q_OBJECT

private:
    // Shows the dialog with show(), not modally, so the test keeps control and can press buttons
    // itself. The caller owns the result; as a local it is destroyed when the test function
    // returns, also after a failed check, and so before cleanup() releases the context it was
    // built on.
    std::unique_ptr<ListDialog> Open(ListKind kind)
    {
        auto dialog = std::make_unique<ListDialog>(*m_context, kind, m_editor.get());
        dialog->show();
        return dialog;
    }

private slots:
    // Qt Test runs init() and cleanup() around each data row, not once per function, and pairs a
    // slot with the one named the same plus _data. Renaming one of a pair cuts the test off from
    // its rows.
    void init();
    void cleanup();
    void workflow_data();
    void workflow();
    void captions_data();
    void captions();
    void tabOrder_data();
    void tabOrder();
    void typeChosenWithKeyboardAlone_data();
    void typeChosenWithKeyboardAlone();
    void focusAfterPress_data();
    void focusAfterPress();
    void itemBoxTakesSelection_data();
    void itemBoxTakesSelection();
    void topicTagButtons_data();
    void topicTagButtons();
    void doubleClickClearsTypes_data();
    void doubleClickClearsTypes();
    void menuCommandsWriteIntoDocument_data();
    void menuCommandsWriteIntoDocument();
};

// Rows compare the whole editor text, so one row's list must not reach the next; a row that writes
// nothing expects an empty document.
void tst_ListDialogs::init()
{
    ResetContext();
}

void tst_ListDialogs::cleanup()
{
    ReleaseContext();
}

// Columns: the kind of list, the presses for Act, the full editor text afterwards, the messages in
// order, and the button state in the form returned by Buttons or "closed".
void tst_ListDialogs::workflow_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("buttons");

    // What Start writes: a line break, the opening tag, then the item indented by five spaces. The
    // list stays open, so rows append further items and the closing tag to this text.
    const QString apples = QStringLiteral("\r\n<UL TYPE=square>\r\n     <LI> Apples\r\n");
    const QStringList squareApples{"Option1(2)", "Text1=Apples", "Command1"};
    // An accepted Start or Add empties the item box, so Done finds nothing here and writes just
    // the closing tag, followed by a line break. Compare the next row.
    QTest::newRow("bulleted square, Done with an empty box")
        << ListKind::Bulleted << squareApples + QStringList{"Text1=Pears", "Command2", "Command3"}
        << apples + QStringLiteral("     <LI> Pears\r\n</UL>\r\n") << QStringList()
        << QStringLiteral("closed");
    // Pears is still in the box when Done is pressed, so Done writes it as the last item and then
    // the closing tag, this time without a line break after it.
    QTest::newRow("bulleted square, Done with the last item")
        << ListKind::Bulleted << squareApples + QStringList{"Text1=Pears", "Command3"}
        << apples + QStringLiteral("     <LI> Pears\r\n</UL>") << QStringList()
        << QStringLiteral("closed");
    QTest::newRow("bulleted, Start opens a new list")
        << ListKind::Bulleted << squareApples << apples << QStringList() << NewListButtons;
    QTest::newRow("bulleted without a type")
        << ListKind::Bulleted << QStringList{"Text1=A", "Command1"}
        << QStringLiteral("\r\n<UL>\r\n     <LI> A\r\n") << QStringList() << NewListButtons;
    // Disc is chosen for Start and Circle afterwards: the document keeps TYPE=disc, and B is added
    // without a type of its own.
    QTest::newRow("bulleted, the type is read at Start only")
        << ListKind::Bulleted
        << QStringList{"Option1(0)", "Text1=A", "Command1", "Option1(1)", "Text1=B", "Command3"}
        << QStringLiteral("\r\n<UL TYPE=disc>\r\n     <LI> A\r\n     <LI> B\r\n</UL>")
        << QStringList() << QStringLiteral("closed");
    // The box holds a bare \n, which reaches the document as \r\n. Only the first line gets the
    // indent and the tag; "two" starts at the margin.
    QTest::newRow("a multi-line item keeps its line breaks")
        << ListKind::Bulleted << QStringList{"Text1=one\ntwo", "Command2", "Command3"}
        << QStringLiteral("     <LI> one\r\ntwo\r\n") << QStringList() << QStringLiteral("closed");

    // A refused press writes nothing and leaves the buttons as they were, so the dialog does not
    // count as started.
    QTest::newRow("empty Start is refused") << ListKind::Bulleted << QStringList{"Command1"}
                                            << QString() << QStringList{Bulleted} << FreshButtons();
    QTest::newRow("empty Add in a new list is refused")
        << ListKind::Bulleted << QStringList{"Text1=A", "Command1", "Command2"}
        << QStringLiteral("\r\n<UL>\r\n     <LI> A\r\n") << QStringList{Bulleted} << NewListButtons;
    QTest::newRow("empty Add in Fresh is refused")
        << ListKind::Numbered << QStringList{"Command2"} << QString() << QStringList{Numbered}
        << FreshButtons();

    // Adding to an existing list writes bare items without any list tags, since those are already
    // in the document. An item written by Done has no line break after it, while one written by
    // Add has.
    QTest::newRow("Add to Existing List, then Done with text")
        << ListKind::Bulleted << QStringList{"Text1=Kiwi", "Command2", "Text1=Lime", "Command3"}
        << QStringLiteral("     <LI> Kiwi\r\n     <LI> Lime") << QStringList()
        << QStringLiteral("closed");
    QTest::newRow("Add to Existing List, then Done with an empty box")
        << ListKind::Bulleted << QStringList{"Text1=Kiwi", "Command2", "Command3"}
        << QStringLiteral("     <LI> Kiwi\r\n") << QStringList() << QStringLiteral("closed");
    QTest::newRow("after one Add the close button reads Done")
        << ListKind::Bulleted << QStringList{"Text1=Kiwi", "Command2"}
        << QStringLiteral("     <LI> Kiwi\r\n") << QStringList() << ExistingListButtons;
    // Add after Start must not switch the dialog to the existing-list mode, or Done would leave
    // the list without its closing tag.
    QTest::newRow("a new list stays new after an Add")
        << ListKind::Bulleted << QStringList{"Text1=A", "Command1", "Text1=B", "Command2"}
        << QStringLiteral("\r\n<UL>\r\n     <LI> A\r\n     <LI> B\r\n") << QStringList()
        << NewListButtons;
    // Command3 writes the text left in the box only after an accepted Start or Add. Before that it
    // is Cancel and drops both Kiwi and the chosen type.
    QTest::newRow("Cancel before Start or Add writes nothing")
        << ListKind::Bulleted << QStringList{"Option1(2)", "Text1=Kiwi", "Command3"} << QString()
        << QStringList() << QStringLiteral("closed");
    QTest::newRow("fresh") << ListKind::Bulleted << QStringList() << QString() << QStringList()
                           << FreshButtons();

    // The tail shared by the numbered rows that press Done with an empty box: the item, the
    // closing tag and its line break.
    const QString oneItem = QStringLiteral("     <LI> One\r\n</OL>\r\n");
    QTest::newRow("numbered start 3 without a type")
        << ListKind::Numbered << QStringList{"Text2=3", "Text1=One", "Command1", "Command3"}
        << QStringLiteral("\r\n<OL START=3>\r\n") + oneItem << QStringList()
        << QStringLiteral("closed");
    // The field shows 1 from the beginning, and that value is left out of the tag.
    QTest::newRow("numbered start left at 1")
        << ListKind::Numbered << QStringList{"Text1=One", "Command1", "Command3"}
        << QStringLiteral("\r\n<OL>\r\n") + oneItem << QStringList() << QStringLiteral("closed");
    // A bad start value is reported but does not stop the list: the item is written and START is
    // dropped. An empty item, by contrast, refuses the press altogether.
    QTest::newRow("numbered start 0: the message, then the list without START")
        << ListKind::Numbered << QStringList{"Text2=0", "Text1=One", "Command1"}
        << QStringLiteral("\r\n<OL>\r\n     <LI> One\r\n") << QStringList{StartValueMessage}
        << NewListButtons;
    QTest::newRow("numbered empty start: the message")
        << ListKind::Numbered << QStringList{"Text2=", "Text1=One", "Command1"}
        << QStringLiteral("\r\n<OL>\r\n     <LI> One\r\n") << QStringList{StartValueMessage}
        << NewListButtons;
    // The item is checked before the start value, so the press ends at the first message and the
    // bad 0 is not reported as well.
    QTest::newRow("numbered start 0 with an empty item: only the item's message")
        << ListKind::Numbered << QStringList{"Text2=0", "Command1"} << QString()
        << QStringList{Numbered} << FreshButtons();
    QTest::newRow("numbered TYPE before START")
        << ListKind::Numbered << QStringList{"Option1(2)", "Text2=3", "Text1=One", "Command1"}
        << QStringLiteral("\r\n<OL TYPE=I START=3>\r\n     <LI> One\r\n") << QStringList()
        << NewListButtons;
    // START takes the field's text and not a number, so 07 keeps its zero. Choosing the default
    // type still writes TYPE=1, unlike choosing no type at all.
    QTest::newRow("numbered start written as typed")
        << ListKind::Numbered << QStringList{"Option1(4)", "Text2=07", "Text1=One", "Command1"}
        << QStringLiteral("\r\n<OL TYPE=1 START=07>\r\n     <LI> One\r\n") << QStringList()
        << NewListButtons;

    // The first Command1 meets an empty box and is refused; the second one, after bin is typed,
    // starts the list. So a refusal does not use up the start button.
    QTest::newRow("directory list")
        << ListKind::Directory
        << QStringList{"Command1", "Text1=bin", "Command1", "Text1=etc", "Command3"}
        << QStringLiteral("\r\n<DIR>\r\n     <LI> bin\r\n     <LI> etc\r\n</DIR>")
        << QStringList{QStringLiteral("Please enter text for an Directory List item.")}
        << QStringLiteral("closed");
    // A refused Add must leave the dialog fresh: Command1 is still there afterwards and starts a
    // new list.
    QTest::newRow("interactive menu")
        << ListKind::Interactive << QStringList{"Command2", "Text1=Go", "Command1", "Command3"}
        << QStringLiteral("\r\n<MENU>\r\n     <LI> Go\r\n</MENU>\r\n")
        << QStringList{QStringLiteral("Please enter text for an Interactive Menu item.")}
        << QStringLiteral("closed");
    QTest::newRow("interactive menu, fresh")
        << ListKind::Interactive << QStringList() << QString() << QStringList()
        << FreshButtons("&Insert 1st List Item");

    // A descriptive item takes two lines, the topic indented by five spaces and its text by ten.
    const QString opened =
        QStringLiteral("\r\n<DL>\r\n     <DT> Tea\r\n          <DD> a drink\r\n");
    const QStringList start{"Text1=Tea", "Text2=a drink", "Command1"};
    QTest::newRow("descriptive, Done with both boxes empty")
        << ListKind::Descriptive
        << start + QStringList{"Text1=Jam", "Text2=a spread", "Command2", "Command3"}
        << opened + QStringLiteral("     <DT> Jam\r\n          <DD> a spread\r\n</DL>\r\n")
        << QStringList() << QStringLiteral("closed");
    // Unlike the bulleted list, the descriptive one ends with a line break after its closing tag
    // even when Done writes the last item, so this row and the one before expect the same text.
    QTest::newRow("descriptive, Done with a topic and its text")
        << ListKind::Descriptive << start + QStringList{"Text1=Jam", "Text2=a spread", "Command3"}
        << opened + QStringLiteral("     <DT> Jam\r\n          <DD> a spread\r\n</DL>\r\n")
        << QStringList() << QStringLiteral("closed");
    // In a new list a half-filled pair stops Done: nothing is written, not even the closing tag,
    // and the dialog stays open.
    QTest::newRow("descriptive, Done with a topic but no text stays open")
        << ListKind::Descriptive << start + QStringList{"Text1=Jam", "Command3"} << opened
        << QStringList{DescriptiveTextMessage} << NewListButtons;
    QTest::newRow("descriptive, Done with a text but no topic stays open")
        << ListKind::Descriptive << start + QStringList{"Text2=a spread", "Command3"} << opened
        << QStringList{DescriptiveTopicMessage} << NewListButtons;
    // Jam is typed once. The second Done finds it still in the topic box together with the new
    // text and writes the pair.
    QTest::newRow("descriptive, the refused Done keeps what was typed")
        << ListKind::Descriptive
        << start + QStringList{"Text1=Jam", "Command3", "Text2=a spread", "Command3"}
        << opened + QStringLiteral("     <DT> Jam\r\n          <DD> a spread\r\n</DL>\r\n")
        << QStringList{DescriptiveTextMessage} << QStringLiteral("closed");
    QTest::newRow("descriptive Start without a topic")
        << ListKind::Descriptive << QStringList{"Text2=a drink", "Command1"} << QString()
        << QStringList{DescriptiveTopicMessage} << FreshButtons();
    QTest::newRow("descriptive Add without a text")
        << ListKind::Descriptive << QStringList{"Text1=Tea", "Command2"} << QString()
        << QStringList{DescriptiveTextMessage} << FreshButtons();
    // In the existing-list mode Done accepts a topic without a text: no message, and the document
    // ends in an empty <DD> with its trailing space. The same input in a new list is refused.
    QTest::newRow("descriptive Add to Existing List, then Done with a topic only")
        << ListKind::Descriptive
        << QStringList{"Text1=Tea", "Text2=a drink", "Command2", "Text1=Jam", "Command3"}
        << QStringLiteral(
               "     <DT> Tea\r\n          <DD> a drink\r\n     <DT> Jam\r\n          <DD> ")
        << QStringList() << QStringLiteral("closed");
    QTest::newRow("descriptive Add to Existing List, then Done with nothing")
        << ListKind::Descriptive
        << QStringList{"Text1=Tea", "Text2=a drink", "Command2", "Command3"}
        << QStringLiteral("     <DT> Tea\r\n          <DD> a drink\r\n") << QStringList()
        << QStringLiteral("closed");
}

// Each row presses its way through one dialog and compares the document,
// the messages in turn and the buttons afterwards.
void tst_ListDialogs::workflow()
{
    QFETCH(ListKind, kind);
    QFETCH(QStringList, presses);
    QFETCH(QString, document);
    QFETCH(QStringList, messages);
    QFETCH(QString, buttons);
    auto dialog = Open(kind);
    for (const QString &press : presses)
        Act(dialog.get(), press);
    // The text is compared whole, so stray line breaks and spaces count as failures too.
    QCOMPARE(m_editor->Text(), document);
    QCOMPARE(m_os.MessageTexts(), messages);
    // Each recorded message must carry the program's title and offer nothing but OK. With no
    // messages the loop does nothing, as the comparison above has already settled their number.
    for (const ScriptedPlatform::Message &message : m_os.Messages) {
        QCOMPARE(message.Title, ProgramTitle);
        QCOMPARE(message.Buttons, MessageButtons::Ok);
    }
    QCOMPARE(Buttons(dialog.get()), buttons);
}

void tst_ListDialogs::captions_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    // The first entry of each kind names the dialog itself, so its caption is the window title.
    // The entry for Text2 in the numbered dialog checks the start field's initial content.
    const QList<std::tuple<ListKind, const char *, const char *>> captions{
        {ListKind::Bulleted, "Bulleted", "Bulleted (Unordered) List"},
        {ListKind::Bulleted, "Frame1", "Enter text for each bulleted list item:"},
        {ListKind::Bulleted, "Frame3", "Bullet Type"},
        {ListKind::Bulleted, "Option1(0)", "Disc"},
        {ListKind::Bulleted, "Option1(1)", "Circle"},
        {ListKind::Bulleted, "Option1(2)", "Square"},
        {ListKind::Bulleted, "Frame2", "Help"},
        {ListKind::Numbered, "Numbered", "Numbered (Ordered) List"},
        {ListKind::Numbered, "Frame1", "Enter text for each Numbered list item:"},
        {ListKind::Numbered, "Frame3", "NumberType"},
        {ListKind::Numbered, "Option1(0)", "Capital Letters"},
        {ListKind::Numbered, "Option1(1)", "Small Letters"},
        {ListKind::Numbered, "Option1(2)", "Large Roman Numerals"},
        {ListKind::Numbered, "Option1(3)", "Small Roman Numerals"},
        {ListKind::Numbered, "Option1(4)", "Numbers (default)"},
        {ListKind::Numbered, "Text2Caption", "Start="},
        {ListKind::Numbered, "Text2", "1"},
        {ListKind::Descriptive, "Descriptive", "Descriptive List"},
        {ListKind::Descriptive, "Frame1", "Enter Descriptive List Topic and List Text:"},
        {ListKind::Descriptive, "Text1Caption", "Descriptive List Topic:"},
        {ListKind::Descriptive, "Text2Caption", "List Text to follow List Topic:"},
        {ListKind::Directory, "Directry", "Directory List"},
        {ListKind::Directory, "Frame1", "Enter text for each Directory List item:"},
        {ListKind::Interactive, "Interact", "Interactive Menu"},
        {ListKind::Interactive, "Frame1", "Enter text for each Interactive Menu item:"},
        {ListKind::Interactive, "Frame2", "Help"},
    };
    // Control names such as Frame1 recur in several dialogs, so the row name joins the form and
    // the control to stay unique.
    for (const auto &[kind, control, caption] : captions)
        QTest::addRow("%s %s", ListKindOf(kind).Form, control) << kind << control << caption;
}

void tst_ListDialogs::captions()
{
    QFETCH(ListKind, kind);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    auto dialog = Open(kind);
    // findChild searches descendants only and would miss the dialog itself, so its own name is
    // compared first.
    QWidget *widget =
        dialog->objectName() == control ? dialog.get() : dialog->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(CaptionOf(widget), caption);
}

// Tab from the item box visits every control once, the help button last,
// back to the item box.
void tst_ListDialogs::tabOrder_data()
{
    // Of the type options only Option1(0) is listed: the group counts as one tab stop, and the
    // arrow keys move within it.
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("bulleted") << ListKind::Bulleted
                              << QStringList{"Text1",    "Option1(0)", "Command1",
                                             "Command2", "Command3",   "SSCommand1"};
    QTest::newRow("numbered") << ListKind::Numbered
                              << QStringList{"Text1",    "Option1(0)", "Text2",     "Command1",
                                             "Command2", "Command3",   "SSCommand1"};
    QTest::newRow("descriptive") << ListKind::Descriptive
                                 << QStringList{"Text1",      "Text2",      "SSCommand2",
                                                "SSCommand3", "SSCommand4", "Command1",
                                                "Command2",   "Command3",   "SSCommand1"};
    QTest::newRow("directory") << ListKind::Directory
                               << QStringList{"Text1", "Command1", "Command2", "Command3",
                                              "SSCommand1"};
}

void tst_ListDialogs::tabOrder()
{
    QFETCH(ListKind, kind);
    QFETCH(QStringList, order);
    auto dialog = Open(kind);
    // QApplication::focusWidget() is null while no window of the program is active, and the loop
    // below dereferences it.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    Child(dialog.get(), "Text1")->setFocus();
    QStringList visited;
    // Runs once more than there are controls, to prove that the chain closes. With the six
    // bulleted controls it records seven names, the seventh being Text1 again. It also requires
    // Tab to leave the text boxes instead of typing a tab character into them.
    for (int step = 0; step <= order.size(); ++step) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order + QStringList{"Text1"});
}

// The item typed, Tab into the types, arrow keys to the type, Tab to
// "&Start a New List" and Space, as a user without a mouse does it.
void tst_ListDialogs::typeChosenWithKeyboardAlone_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("document");
    // Tab lands on Disc, the first Down moves to Circle and the second to Square; the next Tab
    // reaches the start button, which Space presses.
    QTest::newRow("Down, Down onto Square")
        << ListKind::Bulleted << QStringList{"type:Apples", "Tab", "Down", "Down", "Tab", "Space"}
        << QStringLiteral("\r\n<UL TYPE=square>\r\n     <LI> Apples\r\n");
    // Up from the first option wraps round to the last. Two Tabs follow because the start field
    // lies between the types and the start button; it still holds 1, so no START is written.
    QTest::newRow("Up onto Numbers (default)")
        << ListKind::Numbered << QStringList{"type:One", "Tab", "Up", "Tab", "Tab", "Space"}
        << QStringLiteral("\r\n<OL TYPE=1>\r\n     <LI> One\r\n");
}

void tst_ListDialogs::typeChosenWithKeyboardAlone()
{
    QFETCH(ListKind, kind);
    QFETCH(QStringList, keys);
    QFETCH(QString, document);
    auto dialog = Open(kind);
    PressKeys(Child(dialog.get(), "Text1"), keys);
    QCOMPARE(m_editor->Text(), document);
}

// After Start or Add, taken or refused, the keyboard is in the item box;
// a descriptive item without its text sends it to the text box.
void tst_ListDialogs::focusAfterPress_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("focused");
    QTest::newRow("refused Start") << ListKind::Bulleted << QStringList{"Command1"} << "Text1";
    QTest::newRow("Start") << ListKind::Numbered << QStringList{"Text1=A", "Command1"} << "Text1";
    QTest::newRow("Add") << ListKind::Directory << QStringList{"Text1=A", "Command2"} << "Text1";
    QTest::newRow("descriptive without a topic")
        << ListKind::Descriptive << QStringList{"Command1"} << "Text1";
    QTest::newRow("descriptive without a text")
        << ListKind::Descriptive << QStringList{"Text1=Tea", "Command2"} << "Text2";
    QTest::newRow("descriptive Done without a text")
        << ListKind::Descriptive
        << QStringList{"Text1=Tea", "Text2=a drink", "Command1", "Text1=Jam", "Command3"}
        << "Text2";
    QTest::newRow("descriptive Start")
        << ListKind::Descriptive << QStringList{"Text1=Tea", "Text2=a drink", "Command1"}
        << "Text1";
}

void tst_ListDialogs::focusAfterPress()
{
    QFETCH(ListKind, kind);
    QFETCH(QStringList, presses);
    QFETCH(QString, focused);
    auto dialog = Open(kind);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Focus is moved away first, so a test cannot pass just because the item box had it from the
    // beginning. Act uses click(), which does not move the focus by itself, so a change must come
    // from the dialog.
    Child<QAbstractButton>(dialog.get(), "Command2")->setFocus();
    for (const QString &press : presses)
        Act(dialog.get(), press);
    // Asks the dialog for its own focus child, not the application, so the result does not depend
    // on the window being active.
    QVERIFY(dialog->focusWidget());
    QCOMPARE(dialog->focusWidget()->objectName(), focused);
}

void tst_ListDialogs::itemBoxTakesSelection_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QString>("itemBox");
    QTest::newRow("bulleted") << ListKind::Bulleted << "Apples\nPears";
    QTest::newRow("interactive") << ListKind::Interactive << "Apples\nPears";
    QTest::newRow("descriptive keeps its boxes empty") << ListKind::Descriptive << "";
}

// The selection becomes the item; Start then writes the list in its place.
void tst_ListDialogs::itemBoxTakesSelection()
{
    QFETCH(ListKind, kind);
    QFETCH(QString, itemBox);
    // The selection has to be in place before Open. It skips the three characters of <P> and
    // covers Apples, \r\n and Pears: 6 + 2 + 5 = 13. The item box shows the same text with a
    // single \n.
    m_editor->SetText(QStringLiteral("<P>Apples\r\nPears</P>"));
    m_editor->SetSelStart(3);
    m_editor->SetSelLength(13);
    auto dialog = Open(kind);
    QCOMPARE(Child<QPlainTextEdit>(dialog.get(), "Text1")->toPlainText(), itemBox);
    // The descriptive dialog ignores the selection, so there is no item to start a list with.
    if (kind == ListKind::Descriptive)
        return;
    Act(dialog.get(), QStringLiteral("Command1"));
    // The opening tag depends on the kind, so only its bracket is checked. Both ends together show
    // that the selection was replaced: <P> is followed directly by the list, and </P> directly by
    // the last item's line break.
    QVERIFY(m_editor->Text().startsWith(QStringLiteral("<P>\r\n<")));
    QVERIFY(m_editor->Text().endsWith(QStringLiteral("<LI> Apples\r\nPears\r\n</P>")));
}

void tst_ListDialogs::topicTagButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("caret");
    // Positions count in the finished text. "for" began at 4, the three characters of <B> move it
    // to 7, and the caret stands at its end, 10.
    QTest::newRow("bold around the selection") << "SSCommand2" << 4 << 3 << "Tea <B>for</B> two"
                                               << "for" << 10;
    QTest::newRow("italic around the selection") << "SSCommand3" << 0 << 3 << "<I>Tea</I> for two"
                                                 << "Tea" << 6;
    // With nothing selected an empty pair goes in at 3, and the caret ends up between the two
    // tags, at 3 + 3 = 6, ready for typing.
    QTest::newRow("underline at the caret") << "SSCommand4" << 3 << 0 << "Tea<U></U> for two"
                                            << "" << 6;
}

void tst_ListDialogs::topicTagButtons()
{
    QFETCH(QString, button);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, topic);
    QFETCH(QString, selected);
    QFETCH(int, caret);
    auto dialog = Open(ListKind::Descriptive);
    auto *topicBox = Child<QPlainTextEdit>(dialog.get(), "Text1");
    auto *textBox = Child<QPlainTextEdit>(dialog.get(), "Text2");
    topicBox->setPlainText(QStringLiteral("Tea for two"));
    textBox->setPlainText(QStringLiteral("kept"));
    // textCursor() returns a copy, so the selection takes effect only with setTextCursor().
    // KeepAnchor holds the start in place while the caret moves to the end.
    QTextCursor cursor = topicBox->textCursor();
    cursor.setPosition(selStart);
    cursor.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
    topicBox->setTextCursor(cursor);
    // The focus starts in the other box to show that the buttons act on the topic regardless of
    // it, and that they bring the focus back to the topic box.
    textBox->setFocus();
    Act(dialog.get(), button);
    QCOMPARE(topicBox->toPlainText(), topic);
    QCOMPARE(topicBox->textCursor().selectedText(), selected);
    QCOMPARE(topicBox->textCursor().position(), caret);
    QCOMPARE(textBox->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(dialog->focusWidget(), topicBox);
    // The tags go into the box only; the document is untouched until Start or Add.
    QCOMPARE(m_editor->Text(), QString());
}

void tst_ListDialogs::doubleClickClearsTypes_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QString>("option");
    QTest::newRow("bulleted") << ListKind::Bulleted << "Option1(1)";
    QTest::newRow("numbered") << ListKind::Numbered << "Option1(4)";
}

// A double click on the background leaves no type checked and the start
// value at 1; the item stays.
void tst_ListDialogs::doubleClickClearsTypes()
{
    QFETCH(ListKind, kind);
    QFETCH(QString, option);
    auto dialog = Open(kind);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    Act(dialog.get(), option);
    Act(dialog.get(), QStringLiteral("Text1=Kept"));
    // Of the two kinds tested only the numbered dialog has a start field; the bulleted row skips
    // this step and the matching check below.
    if (auto *start = Child<QLineEdit>(dialog.get(), "Text2"))
        start->setText(QStringLiteral("5"));
    const QPoint background(2, 2);
    // Guards the test itself: if a layout change put a control at this point, the click would no
    // longer be one on the background.
    QVERIFY(!dialog->childAt(background));
    QTest::mouseDClick(dialog.get(), Qt::LeftButton, {}, background);
    for (const QRadioButton *each :
         Child<QGroupBox>(dialog.get(), "Frame3")->findChildren<QRadioButton *>())
        QVERIFY(!each->isChecked());
    if (auto *start = Child<QLineEdit>(dialog.get(), "Text2"))
        QCOMPARE(start->text(), QStringLiteral("1"));
    QCOMPARE(Child<QPlainTextEdit>(dialog.get(), "Text1")->toPlainText(), QStringLiteral("Kept"));
    // Clearing must leave the group usable, so the same option is pressed once more and has to
    // become checked again.
    Act(dialog.get(), option);
    QVERIFY(Child<QAbstractButton>(dialog.get(), qPrintable(option))->isChecked());
}

void tst_ListDialogs::menuCommandsWriteIntoDocument_data()
{
    // Columns: the menu item's name, the object name of the dialog it should open, and the tag of
    // the list that dialog writes.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("list");
    QTest::newRow("BulletList") << "BulletList"
                                << "Bulleted"
                                << "UL";
    QTest::newRow("NumList") << "NumList"
                             << "Numbered"
                             << "OL";
    QTest::newRow("DescriptList") << "DescriptList"
                                  << "Descriptive"
                                  << "DL";
    QTest::newRow("DirectoryList") << "DirectoryList"
                                   << "Directry"
                                   << "DIR";
    QTest::newRow("InteractList") << "InteractList"
                                  << "Interact"
                                  << "MENU";
}

// The menu item opens its dialog over the active document; Start and Done
// write the list there, the document is modified and the keyboard is back
// in its editor.
void tst_ListDialogs::menuCommandsWriteIntoDocument()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(QString, list);
    // Declared before the program so that it is destroyed after it; the settings file and the
    // start-up folder lie inside.
    QTemporaryDir dir;
    TestProgram program(dir.filePath(QStringLiteral("store.ini")));
    program.StartUpIn(dir.path());
    program.Window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &program.Window);
    ScintillaEditor *editor = program.Window.ActiveDocumentWindow()->RichTextBox1;
    editor->SetText(QString());
    // Reset after SetText, not before, so that whatever the setup did to the flag is gone and the
    // check at the end speaks for the dialog alone.
    program.State.Documents.Record(1).Modified = false;

    QString shown;
    // The watch must exist before trigger() is called, since the dialog is worked from this
    // callback while the menu command is still running. The checks on the result come after
    // trigger() has returned.
    ModalWatch<ListDialog> watch([&](ListDialog *listDialog) {
        shown = listDialog->objectName();
        Act(listDialog, QStringLiteral("Text1=Tea"));
        // Fills the descriptive dialog's second box, without which Start would be refused. The
        // numbered dialog's Text2 is a line edit and keeps its 1, so the opening tag expected
        // below has no START.
        if (auto *text = Child<QPlainTextEdit>(listDialog, "Text2"))
            text->setPlainText(QStringLiteral("a drink"));
        Act(listDialog, QStringLiteral("Command1"));
        // Start has emptied the boxes, so Done writes just the closing tag and a line break, which
        // is the ending checked below. It also closes the dialog.
        Act(listDialog, QStringLiteral("Command3"));
    });
    program.Window.ActiveDocumentWindow()->MenuItem(item)->trigger();
    // Stays empty if no list dialog came up, so this check fails first and names the cause.
    QCOMPARE(shown, dialog);
    QVERIFY(editor->Text().startsWith(QStringLiteral("\r\n<") + list + QLatin1Char('>')));
    QVERIFY(editor->Text().endsWith(QStringLiteral("</") + list + QStringLiteral(">\r\n")));
    QVERIFY(program.State.Documents.Record(1).Modified);
    // Window activation arrives through the event loop, so it is waited for; the focus is compared
    // only once the main window is active again.
    QTRY_COMPARE(QApplication::activeWindow(), &program.Window);
    QCOMPARE(QApplication::focusWidget(), editor);
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_ListDialogs)
#include "tst_listdialogs.moc"
