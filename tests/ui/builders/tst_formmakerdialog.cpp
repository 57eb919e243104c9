/*
 * Fills the form maker's controls by object name, presses its buttons and reads back the editor's
 * text, the fields and the messages. Entries such as "Text3=news" describe the fields, and one
 * table links each control to the member it fills, so the same list can drive the dialog and give
 * the generator its input. Before each data row init() opens a new dialog on an empty editor.
 * Messages go to the scripted platform, which answers them at once. The last two tests close that
 * dialog and open the smaller element dialog, which runs modally, so a ModalWatch has to be set
 * first.
 */
#include "builders/formelement.h"
#include "builders/formstart.h"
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
#include "ui/builders/formelementpanel.h"
#include "ui/builders/formelementsdialog.h"
#include "ui/builders/formmakerdialog.h"
#include "ui/builders/formsampleframe.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/palette/paletteband.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The answer to a missing field in most of the refusals below; a password without a name has a
// text of its own.
const QString Missing = QStringLiteral("Please enter required attribute.");

// The element boxes and check boxes, as the type box lists their fields,
// each with the field it fills: a text for a box, a tick for a check box.
struct FieldControl {
    // The control's object name, and also the stem of its labels' names: "Text3" has "Text3Mark"
    // and "Text3Caption".
    const char *Name;
    // Null in the rows of check boxes; FieldsOf() tells the two kinds apart by this.
    QString FormElementFields::*Text;
    bool FormElementFields::*Tick;
};
using F = FormElementFields;
// The order matters: Filled() reports in it, so the expected lists have to name Check1 after Text6
// and before Text7. The action box Text1 is not an element field and is left out, so tests look at
// it separately.
const FieldControl FieldControls[] = {
    {"Text2", &F::FormText, nullptr},  {"Text3", &F::Name, nullptr},
    {"Text4", &F::Value, nullptr},     {"Text5", &F::Size, nullptr},
    {"Text6", &F::MaxLength, nullptr}, {"Check1", nullptr, &F::Checked},
    {"Text7", &F::Source, nullptr},    {"Text8", &F::Rows, nullptr},
    {"Text9", &F::Columns, nullptr},   {"Check2", nullptr, &F::Multiple},
};

// Fills controls by name: "Text3=news" types into a box, "Check1" ticks.
void Fill(QWidget *dialog, const QStringList &entries)
{
    for (const QString &entry : entries) {
        // Everything before the first '=' is the name, and everything after it the value:
        // "Text4=a=b" would type "a=b". An entry without '=' is all name.
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        // A name that belongs to no line edit is taken for a check box, so a misspelt one would
        // lead to a null pointer.
        if (auto *box = dialog->findChild<QLineEdit *>(name))
            box->setText(entry.section(QLatin1Char('='), 1));
        else
            dialog->findChild<QCheckBox *>(name)->setChecked(true);
    }
}

// What the element controls hold: "Text3=news" for a box, "Check1" for a
// ticked box, in the order of FieldControls.
QStringList Filled(QWidget *dialog)
{
    // Empty boxes and unticked check boxes are left out, so a cleared dialog gives an empty list.
    // Hidden controls are read as well, so a value left behind in one still shows up.
    QStringList entries;
    for (const FieldControl &control : FieldControls) {
        const char *name = control.Name;
        if (auto *box = Child<QLineEdit>(dialog, name); box && !box->text().isEmpty())
            entries << QLatin1String(name) + QLatin1Char('=') + box->text();
        if (auto *check = Child<QCheckBox>(dialog, name); check && check->isChecked())
            entries << QLatin1String(name);
    }
    return entries;
}

// The fields that Fill() with the same entries types into the controls.
FormElementFields FieldsOf(const QStringList &entries)
{
    // The counterpart of Fill() without a dialog: "Text3=email" sets Name to "email" and "Check1"
    // sets Checked. A name outside the table, such as Text1, is passed over.
    FormElementFields fields;
    for (const QString &entry : entries) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        for (const FieldControl &control : FieldControls) {
            if (name != QLatin1String(control.Name))
                continue;
            if (control.Text)
                fields.*control.Text = entry.section(QLatin1Char('='), 1);
            else
                fields.*control.Tick = true;
        }
    }
    return fields;
}

// Chooses an entry of the type box, as the user's choice does.
void ChooseType(QWidget *dialog, const QString &type)
{
    auto *box = Child<QComboBox>(dialog, "Combo1");
    box->setCurrentIndex(box->findText(type));
    // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the user, so
    // it is emitted by hand.
    emit box->activated(box->currentIndex());
}

// A disabled button ignores click(), so a test that relies on the press needs the button enabled
// first.
void Press(QWidget *dialog, const char *button)
{
    Child<QAbstractButton>(dialog, button)->click();
}

// Unlike isVisible(), isHidden() does not depend on the ancestors: it tells whether this control
// itself is hidden.
bool Shown(QWidget *dialog, const char *control)
{
    return !Child(dialog, control)->isHidden();
}
} // namespace

class tst_FormMakerDialog : public DialogTest {
    Q_OBJECT

private:
    // Uses the context and the editor of the base class, so it goes before them. Tests that open
    // another dialog reset it themselves.
    std::unique_ptr<FormMakerDialog> m_dialog;
    QWidget *Dialog() const { return m_dialog.get(); }

private slots:
    void init();
    void cleanup();
    void insertsElement_data();
    void insertsElement();
    void refusedElementKeepsFields_data();
    void refusedElementKeepsFields();
    void typeShowsItsFields_data();
    void typeShowsItsFields();
    void marksReadOnADarkDialog();
    void selectionListWithOptions();
    void formStart_data();
    void formStart();
    void typeAndMethodSwitchTheFormStart();
    void closingButtons_data();
    void closingButtons();
    void doubleClickClearsTypedFields();
    void elementsDialogOfPresetType();
    void paletteEntryShowsItsType_data();
    void paletteEntryShowsItsType();
};

// Tests that put no text in the editor first rely on its being empty here, and compare it with the
// inserted text alone.
void tst_FormMakerDialog::init()
{
    ResetContext();
    m_dialog = std::make_unique<FormMakerDialog>(*m_context, m_editor.get());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// The dialog goes first because it was given the context and the editor that ReleaseContext() lets
// go.
void tst_FormMakerDialog::cleanup()
{
    m_dialog.reset();
    ReleaseContext();
}

// Each element goes in at the caret, replacing the selection, as the
// generator writes it for the fields typed, and every field is empty again
// for the next one.
void tst_FormMakerDialog::insertsElement_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("fill");
    QTest::newRow("text") << "Text" << QStringList{"Text2=E-mail:", "Text3=email", "Text5=30"};
    QTest::newRow("password") << "Password" << QStringList{"Text3=pw", "Text4=x", "Text6=8"};
    QTest::newRow("textarea") << "Textarea"
                              << QStringList{"Text3=addr", "Text4=Home", "Text8=4", "Text9=40"};
    QTest::newRow("checkbox") << "Checkbox"
                              << QStringList{"Text2=Send news", "Text3=news", "Text4=yes",
                                             "Check1"};
    QTest::newRow("radio") << "Radio" << QStringList{"Text3=pie", "Text4=cake"};
    QTest::newRow("image") << "Image" << QStringList{"Text3=go", "Text7=go.gif"};
    QTest::newRow("hidden") << "Hidden" << QStringList{"Text3=id", "Text4=7"};
    // A submit button needs no field at all, so this row inserts from an untouched panel.
    QTest::newRow("submit") << "Submit" << QStringList{};
    QTest::newRow("reset") << "Reset" << QStringList{"Text4=Clear"};
}

// The expected HTML comes from the generator, given the same entries as the controls. What is
// tested is the way from the controls to the editor, not the HTML itself.
void tst_FormMakerDialog::insertsElement()
{
    QFETCH(QString, type);
    QFETCH(QStringList, fill);
    const QString html = BuildFormElementHtml(type, FieldsOf(fill)).Html;
    // An empty result would mean that the generator refused the row's fields, and the comparison
    // below would then expect only the selection to vanish.
    QVERIFY(!html.isEmpty());
    m_editor->SetText(QStringLiteral("<P>[x]</P>"));
    // Three characters from position 3 are "[x]", so the element has to replace exactly these and
    // leave both P tags.
    m_editor->SetSelStart(3);
    m_editor->SetSelLength(3);
    ChooseType(Dialog(), type);
    Fill(Dialog(), fill);
    Press(Dialog(), "Command2");
    QCOMPARE(m_editor->Text(), QStringLiteral("<P>") + html + QStringLiteral("</P>"));
    // The caret ends up just behind the element, so a next one would follow it.
    QCOMPARE(m_editor->SelStart(), 3 + html.size());
    QCOMPARE(Filled(Dialog()), QStringList());
    QCOMPARE(m_os.MessageTexts(), QStringList());
}

// A refused element writes nothing and keeps every field as typed, the
// selection list's start included: it does not go on to its options.
void tst_FormMakerDialog::refusedElementKeepsFields_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("fill");
    QTest::addColumn<QString>("message");
    // Each row leaves out one required field and fills others, in the order of FieldControls,
    // because the list is compared as it stands with what Filled() returns.
    QTest::newRow("text without name")
        << "Text" << QStringList{"Text2=E-mail:", "Text4=v", "Text5=30", "Text6=40"} << Missing;
    QTest::newRow("password without name")
        << "Password" << QStringList{"Text4=secret"} << "Please enter Name text.";
    QTest::newRow("textarea without columns")
        << "Textarea" << QStringList{"Text3=addr", "Text4=Home", "Text8=4"} << Missing;
    QTest::newRow("checkbox without value")
        << "Checkbox" << QStringList{"Text2=Send news", "Text3=news", "Check1"} << Missing;
    QTest::newRow("image without source") << "Image" << QStringList{"Text3=go"} << Missing;
    QTest::newRow("select without name")
        << "Select" << QStringList{"Text2=Pick one:", "Text5=3", "Check2"} << Missing;
}

// Exactly one message may appear, and the insert button and the name box must still show. For a
// selection list this proves that the panel stayed at the list's start, since option entry hides
// both of them.
void tst_FormMakerDialog::refusedElementKeepsFields()
{
    QFETCH(QString, type);
    QFETCH(QStringList, fill);
    QFETCH(QString, message);
    ChooseType(Dialog(), type);
    Fill(Dialog(), fill);
    Press(Dialog(), "Command2");
    QCOMPARE(m_os.MessageTexts(), QStringList{message});
    QCOMPARE(m_editor->Text(), QString());
    QCOMPARE(Filled(Dialog()), fill);
    QVERIFY(Shown(Dialog(), "Command2"));
    QVERIFY(Shown(Dialog(), "Text3"));
    QVERIFY(!m_dialog->findChild<FormElementPanel *>()->InOptionEntry());
}

// Which fields a type shows, each marked; the rest are hidden.
void tst_FormMakerDialog::typeShowsItsFields_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("required");
    QTest::addColumn<QStringList>("optional");
    QTest::addColumn<QString>("sample");
    // Text and Password share these optional fields and differ only in their sample.
    const QStringList text{"Text2", "Text4", "Text5", "Text6"};
    QTest::newRow("none") << "" << QStringList{} << QStringList{} << "";
    QTest::newRow("Text") << "Text" << QStringList{"Text3"} << text << "Text";
    QTest::newRow("Password") << "Password" << QStringList{"Text3"} << text << "Password";
    QTest::newRow("Textarea") << "Textarea" << QStringList{"Text3", "Text8", "Text9"}
                              << QStringList{"Text2", "Text4"} << "Textarea";
    // A selection list uses three controls for its options: Text6 is the option's text, Check1 its
    // "Selected:" tick and Text7 its value. That is why Text6 is required here but optional for a
    // text box.
    QTest::newRow("Select") << "Select" << QStringList{"Text3", "Text6"}
                            << QStringList{"Text2", "Text5", "Check1", "Text7", "Check2"}
                            << "Select";
    QTest::newRow("Checkbox") << "Checkbox" << QStringList{"Text3", "Text4"}
                              << QStringList{"Text2", "Check1"} << "Checkbox";
    QTest::newRow("Radio") << "Radio" << QStringList{"Text3", "Text4"}
                           << QStringList{"Text2", "Check1"} << "Radio";
    QTest::newRow("Image") << "Image" << QStringList{"Text3", "Text7"} << QStringList{} << "";
    QTest::newRow("Hidden") << "Hidden" << QStringList{"Text3", "Text4"} << QStringList{} << "";
    QTest::newRow("Submit") << "Submit" << QStringList{} << QStringList{"Text3", "Text4"}
                            << "Submit";
    QTest::newRow("Reset") << "Reset" << QStringList{} << QStringList{"Text4"} << "Reset";
}

// Walks all ten controls for each type, so a field that shows without being listed fails just as a
// missing one does. For Password, Text3 must have an upright red "Required", Text4 an italic blue
// "Optional", and Text8 must be hidden together with its mark.
void tst_FormMakerDialog::typeShowsItsFields()
{
    QFETCH(QString, type);
    QFETCH(QStringList, required);
    QFETCH(QStringList, optional);
    QFETCH(QString, sample);
    // The row without a type checks the dialog as it opens, before anything is chosen.
    if (!type.isEmpty())
        ChooseType(Dialog(), type);
    for (const FieldControl &field : FieldControls) {
        const char *name = field.Name;
        const QString control = QLatin1String(name);
        const bool isRequired = required.contains(control);
        const bool shown = isRequired || optional.contains(control);
        QCOMPARE(Shown(Dialog(), name), shown);
        const QString markName = control + QLatin1String("Mark");
        auto *mark = Dialog()->findChild<QLabel *>(markName);
        QCOMPARE(!mark->isHidden(), shown);
        // The text and colour of a hidden mark do not matter, so they are not compared.
        if (!shown)
            continue;
        QCOMPARE(mark->text(),
                 isRequired ? QStringLiteral("Required") : QStringLiteral("Optional"));
        QCOMPARE(mark->palette().color(QPalette::WindowText),
                 isRequired ? QColor(Qt::red) : QColor(Qt::blue));
        QCOMPARE(mark->font().italic(), !isRequired);
    }
    QCOMPARE(Child<FormSampleFrame>(Dialog(), "Frame3")->SampleType(), sample);
    QCOMPARE(Child<QGroupBox>(Dialog(), "Frame3")->title(), QStringLiteral("Preview/Example"));
    // Inserting is offered once a type is chosen, while the two option buttons belong to the
    // selection list alone.
    QCOMPARE(Shown(Dialog(), "Command2"), !type.isEmpty());
    QCOMPARE(Shown(Dialog(), "Command3"), type == QLatin1String("Select"));
    QCOMPARE(Shown(Dialog(), "Command4"), type == QLatin1String("Select"));
    // The shared controls change their captions with the type: Text6 reads "Option:" for a list
    // and "Maxlength:" otherwise.
    const bool select = type == QLatin1String("Select");
    QCOMPARE(Child<QLabel>(Dialog(), "Text6Caption")->text(),
             select ? QStringLiteral("Option:") : QStringLiteral("Maxlength:"));
    QCOMPARE(Child<QCheckBox>(Dialog(), "Check1")->text(),
             select ? QStringLiteral("Selected:") : QStringLiteral("Checked:"));
    QCOMPARE(Child<QLabel>(Dialog(), "Text7Caption")->text(),
             select ? QStringLiteral("Value:") : QStringLiteral("Src:"));
}

// On a dark dialog the marks keep their red and blue, made light enough to
// read on it.
void tst_FormMakerDialog::marksReadOnADarkDialog()
{
    PaletteInUse dark(DarkPalette());
    // The dialog from init() was made before the dark palette was in use, so a new one is made
    // under it and takes its place.
    m_dialog = std::make_unique<FormMakerDialog>(*m_context, m_editor.get());
    ChooseType(Dialog(), "Password"); // the name required, the value optional
    // Password has one mark of each kind in these two, so both colours are tested.
    for (const char *name : {"Text3Mark", "Text4Mark"}) {
        const QLabel *mark = Child<QLabel>(Dialog(), name);
        const QColor chosen =
            mark->text() == QLatin1String("Required") ? QColor(Qt::red) : QColor(Qt::blue);
        const QColor shown = mark->palette().color(QPalette::WindowText);
        QVERIFY(ContrastRatio(shown, mark->palette().color(QPalette::Window)) >= 4.5);
        // Only the hue has to stay, as lightening a colour changes its other parts: red keeps hue
        // 0 and blue 240.
        QCOMPARE(shown.hsvHue(), chosen.hsvHue());
    }
}

// The start line, then option entry: the start's fields and the insert
// button go, options go in one by one, and Done with Select ends the list.
void tst_FormMakerDialog::selectionListWithOptions()
{
    ChooseType(Dialog(), QStringLiteral("Select"));
    // Options cannot be added before the list has its start line, so their button and text box are
    // shown but disabled.
    QVERIFY(!Child(Dialog(), "Command3")->isEnabled());
    QVERIFY(!Child(Dialog(), "Text6")->isEnabled());
    // Fills the four fields of the start line: the text before the list, its name, its size and
    // the "Multiple:" tick.
    Fill(Dialog(), {"Text2=Pick one:", "Text3=pie", "Text5=2", "Check2"});
    Press(Dialog(), "Command2");
    QVERIFY(m_dialog->findChild<FormElementPanel *>()->InOptionEntry());
    for (const char *gone : {"Text3", "Text4", "Text5", "Check2", "Command2", "Text3Caption"})
        QVERIFY2(!Shown(Dialog(), gone), gone);
    // The keyboard moves to the option text, the one field that each option needs.
    QCOMPARE(QApplication::focusWidget(), Child(Dialog(), "Text6"));
    QCOMPARE(Filled(Dialog()), QStringList());

    // The first option is complete, so it is written and its three fields are emptied for the
    // next.
    Fill(Dialog(), {"Text6=Apple Pie", "Text7=apple", "Check1"});
    Press(Dialog(), "Command3");
    QCOMPARE(Filled(Dialog()), QStringList());
    // The second try has a value and a tick but no text, and must be refused without losing
    // either.
    Fill(Dialog(), {"Text7=kept", "Check1"});
    Press(Dialog(), "Command3"); // no option text: refused, the rest kept
    // The list holds every message so far, so this also shows that the earlier presses raised
    // none.
    QCOMPARE(m_os.MessageTexts(), QStringList{Missing});
    QCOMPARE(Filled(Dialog()), (QStringList{"Check1", "Text7=kept"}));
    QCOMPARE(QApplication::focusWidget(), Child(Dialog(), "Text6"));
    // Only the text is added now. The value "kept" and the SELECTED in the second option below can
    // come only from what the refusal left in place.
    Fill(Dialog(), {"Text6=Cake"});
    Press(Dialog(), "Command3");
    Press(Dialog(), "Command4");
    QCOMPARE(m_editor->Text(),
             QStringLiteral("Pick one:\r\n<SELECT NAME=\"pie\" SIZE=\"2\" MULTIPLE>\r\n"
                            "<OPTION VALUE=\"apple\" SELECTED>Apple Pie\r\n"
                            "<OPTION VALUE=\"kept\" SELECTED>Cake\r\n</SELECT>\r\n"));
    // With the list ended, both option buttons are out of use and the keyboard is back at the type
    // box for the next element.
    QVERIFY(!Shown(Dialog(), "Command4"));
    QVERIFY(!Child(Dialog(), "Command3")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), Child(Dialog(), "Combo1"));

    // Choosing the same type again has to leave option entry: the insert button, hidden since the
    // first list's start, comes back.
    ChooseType(Dialog(), QStringLiteral("Select")); // the next list
    QVERIFY(Shown(Dialog(), "Command2"));
    QVERIFY(Shown(Dialog(), "Command4"));
}

// The start button writes the generator's start tag for the method
// chosen (none: no button) and the action, or shows its messages.
void tst_FormMakerDialog::formStart_data()
{
    // The button's object name and the method it stands for are separate columns: one drives the
    // dialog, the other the generator.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("action");
    QTest::newRow("POST") << "Option2"
                          << "POST"
                          << "/cgi-bin/mail";
    QTest::newRow("GET") << "Option1"
                         << "GET"
                         << "find";
    QTest::newRow("no method") << ""
                               << ""
                               << "find";
    QTest::newRow("no action") << "Option1"
                               << "GET"
                               << "";
    QTest::newRow("neither") << ""
                             << ""
                             << "";
}

// The generator's answer for the same method and action gives both the expected text and the
// expected messages, so complete and incomplete rows take the same path. No element type is
// chosen, because that would disable Command1 until a method is clicked.
void tst_FormMakerDialog::formStart()
{
    QFETCH(QString, button);
    QFETCH(QString, method);
    QFETCH(QString, action);
    const FormStartHtml start = BuildFormStart(method, action);
    if (!button.isEmpty())
        QTest::mouseClick(Child<QAbstractButton>(Dialog(), button.toLatin1().constData()),
                          Qt::LeftButton);
    Child<QLineEdit>(Dialog(), "Text1")->setText(action);
    Press(Dialog(), "Command1");
    QCOMPARE(m_os.MessageTexts(), start.Messages);
    QCOMPARE(m_editor->Text(), start.Html);
}

// Choosing an element type turns the form start off, and clicking a method turns it on again and
// puts the keyboard in the action box. The method's buttons start unchecked, so the click is a
// real change.
void tst_FormMakerDialog::typeAndMethodSwitchTheFormStart()
{
    QCOMPARE(Child<QGroupBox>(Dialog(), "Frame1")->title(), QStringLiteral("Form Method:"));
    QCOMPARE(Child<QGroupBox>(Dialog(), "Frame2")->title(), QStringLiteral("Form Action:"));
    QVERIFY(!Child<QAbstractButton>(Dialog(), "Option1")->isChecked());
    QVERIFY(!Child<QAbstractButton>(Dialog(), "Option2")->isChecked());
    ChooseType(Dialog(), QStringLiteral("Text"));
    QVERIFY(!Child(Dialog(), "Frame2")->isEnabled());
    QVERIFY(!Child(Dialog(), "Command1")->isEnabled());
    QTest::mouseClick(Child<QAbstractButton>(Dialog(), "Option2"), Qt::LeftButton);
    QVERIFY(Child(Dialog(), "Frame2")->isEnabled());
    QVERIFY(Child(Dialog(), "Command1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), Child(Dialog(), "Text1"));
}

void tst_FormMakerDialog::closingButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    // Both buttons close the dialog, but only "Done with Form" writes the closing tag.
    QTest::newRow("Done with Form") << "Command5"
                                    << "<FORM>\r\n</FORM>";
    QTest::newRow("Cancel") << "Command6"
                            << "<FORM>\r\n";
}

void tst_FormMakerDialog::closingButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    m_editor->SetText(QStringLiteral("<FORM>\r\n"));
    // "<FORM>" and the line break make 8 characters, so the caret stands at the end of the text.
    m_editor->SetSelStart(8);
    Press(Dialog(), button.toLatin1().constData());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_editor->Text(), text);
}

// Name, value, size, maximum length, source, form text, action, the
// "Checked:" tick and the method go; rows, columns and "Multiple:" stay.
void tst_FormMakerDialog::doubleClickClearsTypedFields()
{
    QTest::mouseClick(Child<QAbstractButton>(Dialog(), "Option1"), Qt::LeftButton);
    // Fills every control, also those that no single type shows together, so that what is cleared
    // and what stays can be told apart in one go. Text1 is not in the table, but Fill() finds it
    // by name.
    Fill(Dialog(), {"Text1=find", "Text2=T", "Text3=n", "Text4=v", "Text5=5", "Text6=9", "Check1",
                    "Text7=s.gif", "Text8=4", "Text9=40", "Check2"});
    const QPoint background(2, 2);
    // The point must lie on the bare dialog: over a control, a user's double click would go to
    // that control instead.
    QVERIFY(!m_dialog->childAt(background));
    QTest::mouseDClick(Dialog(), Qt::LeftButton, {}, background);
    QCOMPARE(Filled(Dialog()), (QStringList{"Text8=4", "Text9=40", "Check2"}));
    // Filled() covers neither the action box nor the method, so both are checked by themselves.
    QCOMPARE(Child<QLineEdit>(Dialog(), "Text1")->text(), QString());
    QCOMPARE(m_dialog->Method(), QString());
}

// The type is put in the state before the dialog opens, and the dialog has to start with it. The
// answer runs inside ShowFormElements, which returns once the dialog is closed.
void tst_FormMakerDialog::elementsDialogOfPresetType()
{
    m_dialog.reset();
    m_state.Forms.PresetElementType = QStringLiteral("Text");
    bool typeShown = false;
    ModalWatch<FormElementsDialog> watch([&](FormElementsDialog *elements) {
        QCOMPARE(elements->objectName(), QStringLiteral("FormStuff"));
        QCOMPARE(elements->windowTitle(), QStringLiteral("Form Elements"));
        QCOMPARE(Child<QLabel>(elements, "Text2Caption")->text(),
                 QStringLiteral("Form Text (text to accompany/precede the Form element):"));
        QCOMPARE(Child<QAbstractButton>(elements, "Command2")->text(),
                 QStringLiteral("Insert Form &Element"));
        // The size box shows for Text and the rows box does not, which tells that the preset type
        // was applied without a choice in the type box.
        typeShown = Shown(elements, "Text5") && !Shown(elements, "Text8");
        Fill(elements, {"Text3=q"});
        Press(elements, "Command2");
        // Here the button only closes the dialog: the text expected below has no closing form tag,
        // unlike that of the form maker.
        Press(elements, "Command5");
    });
    ShowFormElements(*m_context, m_editor.get(), nullptr);
    QVERIFY(watch.WasShown());
    QVERIFY(typeShown);
    QCOMPARE(m_editor->Text(), QStringLiteral(" <INPUT TYPE=Text NAME=\"q\"   ><BR>\r\n"));
}

// Each element button of the palette opens the dialog for its type, and
// the keyboard is back in the document afterwards.
void tst_FormMakerDialog::paletteEntryShowsItsType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("button");
    for (int i = 0; i < PaletteFormElementTypes.size(); ++i) {
        const QString &type = PaletteFormElementTypes[i];
        // The palette's buttons count from 1 and the list of types from 0, so the first type
        // belongs to "SSCommand26(1)".
        QTest::newRow(qPrintable(type)) << type << QStringLiteral("SSCommand26(%1)").arg(i + 1);
    }
}

void tst_FormMakerDialog::paletteEntryShowsItsType()
{
    QFETCH(QString, type);
    QFETCH(QString, button);
    m_dialog.reset();
    QTemporaryDir dir;
    TestProgram program(dir.filePath(QStringLiteral("store.ini")));
    program.StartUpIn(dir.path());
    program.Window.activateWindow();
    // Waits until the window is active: without an active window the application has no focus
    // widget, and the check at the end would mean nothing.
    QTRY_COMPARE(QApplication::activeWindow(), &program.Window);
    QString shownType;
    // Notes the type the panel shows and cancels, so the document stays as it was.
    ModalWatch<FormElementsDialog> watch([&shownType](FormElementsDialog *elements) {
        shownType = elements->findChild<FormElementPanel *>()->Type();
        Press(elements, "Command6");
    });
    QAbstractButton *paletteButton = program.Window.Palette()->Button(button);
    // A click on a disabled button would do nothing, and the failure would only show up later as a
    // dialog that never came.
    QVERIFY(paletteButton->isEnabled());
    paletteButton->click();
    QVERIFY(watch.WasShown());
    QCOMPARE(shownType, type);
    // The palette hands the type over through the state, the same field that the test before this
    // one sets by hand.
    QCOMPARE(program.State.Forms.PresetElementType, type);
    // The window becomes active again through the event loop after the dialog has closed, so this
    // waits before the focus is compared.
    QTRY_COMPARE(QApplication::activeWindow(), &program.Window);
    // The editor is cast because QCOMPARE needs both pointers to be of one type.
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget *>(program.Window.ActiveDocumentWindow()->RichTextBox1));
}

QTEST_MAIN(tst_FormMakerDialog)
#include "tst_formmakerdialog.moc"
