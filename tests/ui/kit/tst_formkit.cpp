/*
 * Drives a kit of Qt dialog controls with simulated keys, clicks and double-clicks, and checks
 * what a user would notice: focus, presses, typed text, screen-reader names, size and scrolling.
 * Most tests build a small form, add the control in question, show the form and then act on it. A
 * function ending in _data fills a table, and the function it is named after runs once for each
 * row and fetches the columns by name. Focus and keys count only in the active window, so tests
 * that need them wait for it first. The tag dialog tests also rely on the page, editor and message
 * log kept by the base class, which are renewed around each run.
 */
#include "dialogs/tagoutcome.h"
#include "support/dialogtest.h"
#include "support/namedcontrols.h"
#include "ui/kit/accessiblename.h"
#include "ui/kit/centreddialog.h"
#include "ui/kit/colourswatch.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/focusmark.h"
#include "ui/kit/formkit.h"
#include "ui/kit/screenfit.h"
#include "ui/kit/tagdialog.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {
// Selects the control that MakeButtonOfKind builds, so that one test body can cover every kind of
// button through its rows.
enum class ButtonKind { Push, Picture, Swatch };
// Selects the box a test types into. The form has no editable list of its own, so
// altKeysTypeNothing, the one test with rows of that kind, adds it.
enum class BoxKind { SingleLine, MultiLine, EditableList };

// A dialog with a single-line box, a multi-line box and an OK button, in
// that tab order; its own tests add what they need.
struct Form {
    // Giving the layout the dialog as its parent installs it as the dialog's layout, which Add
    // later reaches through layout(). The controls are children of the dialog and are destroyed
    // with it.
    Form() : Dialog(std::make_unique<CentredDialog>())
    {
        auto *layout = new QVBoxLayout(Dialog.get());
        layout->addWidget(MakeTextBox("Line", Dialog.get()));
        layout->addWidget(MakeMultiLineBox("Lines", Dialog.get()));
        layout->addWidget(MakeButton("Ok", QStringLiteral("&OK"), Dialog.get()));
    }

    // Places the control below those already there. The tab order comes from the order in which
    // widgets are created, not from this call, so a control made after the form follows OK. The
    // result is a plain QWidget pointer, which callers cast back when they need the real type.
    QWidget *Add(QWidget *control)
    {
        Dialog->layout()->addWidget(control);
        return control;
    }

    // Shown and active, so that controls can have the keyboard focus.
    bool Show()
    {
        Dialog->show();
        Dialog->activateWindow();
        // Gives false if the window does not become active in time, so callers wrap Show in
        // QVERIFY; without an active window, hasFocus and focusWidget would tell nothing about the
        // control.
        return QTest::qWaitForWindowActive(Dialog.get());
    }

    QLineEdit *Line() const { return Child<QLineEdit>(Dialog.get(), "Line"); }
    QPlainTextEdit *Lines() const { return Child<QPlainTextEdit>(Dialog.get(), "Lines"); }
    QPushButton *Ok() const { return Child<QPushButton>(Dialog.get(), "Ok"); }

    // Option buttons A, B, C and D in a frame of their own, after the OK
    // button in the tab order.
    QList<QRadioButton *> AddOptions()
    {
        // The four option buttons share this frame as their parent, and Qt by default treats radio
        // buttons with one parent as a group in which one is chosen at a time.
        QGroupBox *frame = MakeFrame("Frame", QStringLiteral("Options"), Dialog.get());
        auto *layout = new QHBoxLayout(frame);
        QList<QRadioButton *> options;
        for (const char *name : {"A", "B", "C", "D"}) {
            options << MakeOptionButton(name, QLatin1String(name), frame);
            layout->addWidget(options.last());
        }
        Add(frame);
        return options;
    }

    std::unique_ptr<CentredDialog> Dialog;
};

// The name the accessibility bridge hands a screen reader for the control.
QString ScreenReaderName(QWidget *form, const char *control)
{
    QWidget *widget = Child(form, control);
    // A missing control gives a text such as "(no Fonts)", so the comparison fails with a readable
    // message instead of following a null pointer.
    return widget ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name)
                  : QStringLiteral("(no %1)").arg(QLatin1String(control));
}

// A tag dialog with two boxes whose OK comes to the outcome it is given;
// its buttons have names of their own.
class ProbeTagDialog : public TagDialog {
public:
    // The boxes are made before the buttons, which puts them first in the tab order. The three
    // names go to OK, Cancel and the help button in that order, as tagDialogButtonsFollowTheFields
    // checks.
    ProbeTagDialog(AppContext &context, Editor *editor, TagOutcome outcome)
        : TagDialog(context, editor, nullptr), m_outcome(std::move(outcome))
    {
        auto *fields = new QVBoxLayout;
        fields->addWidget(MakeTextBox("Text1", this));
        fields->addWidget(MakeTextBox("Text2", this));
        auto *layout = new QHBoxLayout(this);
        layout->addLayout(fields);
        layout->addLayout(MakeButtons({"Yes", "No", "Aid"}));
    }

private:
    // Gives the stored outcome whatever the boxes hold, so a test of the OK step depends only on
    // the outcome it passed in.
    TagOutcome Outcome() const override { return m_outcome; }

    TagOutcome m_outcome;
};

// The primary screen's available area.
QRect Screen()
{
    // The available area leaves out space the desktop keeps for itself, such as a task bar.
    // LargeDialog is sized from it and later checked against it, so the test works on a screen of
    // any size.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A dialog larger than the screen: a box at the top left, a box larger
// than the screen below it, then a bar with a focus mark and OK. The large
// box has the focus. It counts the double-clicks on its background.
class LargeDialog : public CentredDialog {
public:
    // The order of creation here, First, Large, Bar and Ok, is the tab order that
    // dialogLargerThanScreenScrolls expects, so a control added in between changes that test.
    explicit LargeDialog(QWidget *parent) : CentredDialog(parent)
    {
        First = MakeTextBox("First", this);
        Large = MakeMultiLineBox("Large", this);
        // A minimum size, unlike a mere resize, cannot be squeezed by the layout, so the contents
        // are sure to exceed the screen both ways. An area of 1920 by 1040 gives a box of at least
        // 2880 by 1560.
        Large->setMinimumSize(Screen().size() * 3 / 2);
        Bar = Named(new QScrollBar(Qt::Vertical, this), "Bar");
        // A scroll bar takes no focus by default, so without this policy Tab would pass over it
        // and it would be missing from the expected order.
        Bar->setFocusPolicy(Qt::StrongFocus);
        Bar->setFixedHeight(100);
        Mark = new FocusMark(Bar);
        Ok = MakeButton("Ok", QStringLiteral("&OK"), this);
        auto *layout = new QGridLayout(this);
        layout->addWidget(First, 0, 0, Qt::AlignLeft);
        layout->addWidget(Large, 1, 0, 1, 2);
        layout->addWidget(Bar, 2, 0, Qt::AlignLeft);
        layout->addWidget(Ok, 2, 1, Qt::AlignRight);
        // The focus is asked for before the dialog is shown. Qt remembers the request and carries
        // it out when the window becomes active, and the scrolling test checks that it survives
        // the body being made scrollable.
        Large->setFocus();
    }

    QLineEdit *First;
    QPlainTextEdit *Large;
    QScrollBar *Bar;
    FocusMark *Mark;
    QPushButton *Ok;
    int BackgroundDoubleClicks = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        // The position is in the dialog's own coordinates, also when the double-click was first
        // sent to a child and passed up, because Qt maps it on the way.
        if (IsBackground(event->position().toPoint()))
            ++BackgroundDoubleClicks;
        CentredDialog::mouseDoubleClickEvent(event);
    }
};

// The large dialog over a main window that shows first, so that the
// dialog is framed as its parent is.
struct LargeForm {
    // The main window, then the dialog, shown and active.
    bool Show()
    {
        MainWindow.show();
        if (!QTest::qWaitForWindowActive(&MainWindow))
            return false;
        Dialog.show();
        // The dialog is activated only after it is on the screen, and either wait can run out, in
        // which case Show gives false and the test stops at its QVERIFY.
        if (!QTest::qWaitForWindowExposed(&Dialog))
            return false;
        Dialog.activateWindow();
        return QTest::qWaitForWindowActive(&Dialog);
    }

    // Must stay declared before Dialog, which takes its address as parent. Members are destroyed
    // in reverse order, so the dialog goes first and leaves its parent's list of children; the
    // other way round, the window would delete a child that is not on the heap.
    QWidget MainWindow;
    LargeDialog Dialog{&MainWindow};
};

// Every kind gets the object name "Pressed" and the given parent, so the caller can treat them
// alike as a QAbstractButton.
QAbstractButton *MakeButtonOfKind(ButtonKind kind, QWidget *parent)
{
    switch (kind) {
    case ButtonKind::Push: return MakeButton("Pressed", QStringLiteral("&Press"), parent);
    case ButtonKind::Picture: return MakePictureButton("Pressed", QStyle::SP_DirOpenIcon, parent);
    // The swatch is built after the switch, so that the function returns a button on every path
    // while the switch still names each kind.
    case ButtonKind::Swatch: break;
    }
    return new ColourSwatch("Pressed", QStringLiteral("Select"), nullptr, parent);
}

// Whether the inside of the picture, off its outline and focus frame, has a
// pixel close to the colour: a stroke of the caption drawn in it.
bool HasInsidePixelNear(const QImage &picture, const QColor &colour)
{
    // Five pixels are left out along each edge. A picture ten pixels or less in width or height
    // therefore has no inside, and the answer is false.
    for (int y = 5; y < picture.height() - 5; ++y) {
        for (int x = 5; x < picture.width() - 5; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Adds up the differences in red, green and blue, which allows for the softened edges
            // of drawn text. Against black, a pixel of (30, 30, 30) differs by 90 and counts,
            // while (40, 40, 40) reaches 120 and does not.
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                    qAbs(pixel.blue() - colour.blue()) <
                120)
                return true;
        }
    }
    return false;
}
} // namespace

// These declarations let the enums be stored in test columns and fetched by QFETCH. They have to
// stand outside any namespace and after the types they name.
Q_DECLARE_METATYPE(ButtonKind)
Q_DECLARE_METATYPE(BoxKind)
Q_DECLARE_METATYPE(CentredDialog::Modality)

class tst_FormKit : public DialogTest {
    Q_OBJECT

private slots:
    // Qt Test calls this before each row of a table, not just once for each function, so no row
    // sees the page, undo text or messages left by the one before.
    void init() { ResetContext(); }
    void cleanup() { ReleaseContext(); }
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void enterInBoxPressesOkOnlyInOkFields_data();
    void enterInBoxPressesOkOnlyInOkFields();
    void swatchIsReachedByTabAndPressedByKey_data();
    void swatchIsReachedByTabAndPressedByKey();
    void swatchCaptionReadsOnItsColour_data();
    void swatchCaptionReadsOnItsColour();
    void helpButtonPressesF1InItsWindow();
    void captionsBecomePlainNames_data();
    void captionsBecomePlainNames();
    void controlsAreNamedForScreenReaders_data();
    void controlsAreNamedForScreenReaders();
    void changedCaptionRenamesItsControl();
    void altKeysTypeNothing_data();
    void altKeysTypeNothing();
    void arrowKeysChooseRoundTheGroup_data();
    void arrowKeysChooseRoundTheGroup();
    void tabLandsOnChosenOption();
    void dialogIsFixedCentredAndWithoutMinMax_data();
    void dialogIsFixedCentredAndWithoutMinMax();
    void sizeWithinRoom_data();
    void sizeWithinRoom();
    void dialogLargerThanScreenScrolls();
    void scrolledBodyIsTheDialogsBackground();
    void tagDialogButtonsFollowTheFields();
    void tagDialogOkStep_data();
    void tagDialogOkStep();
};

// Qt's own push button ignores Enter unless it is a default button; the
// kit's buttons are never default, yet Enter presses them when focused.
void tst_FormKit::enterPressesFocusedButton_data()
{
    QTest::addColumn<ButtonKind>("kind");
    QTest::addColumn<int>("key");
    // Return and the keypad's Enter are different key codes in Qt, so a button that handled only
    // one of them would fail one of these rows.
    QTest::newRow("push button, Return") << ButtonKind::Push << int(Qt::Key_Return);
    QTest::newRow("push button, keypad Enter") << ButtonKind::Push << int(Qt::Key_Enter);
    QTest::newRow("picture button, Return") << ButtonKind::Picture << int(Qt::Key_Return);
    QTest::newRow("colour swatch, Return") << ButtonKind::Swatch << int(Qt::Key_Return);
}

void tst_FormKit::enterPressesFocusedButton()
{
    QFETCH(ButtonKind, kind);
    QFETCH(int, key);
    Form form;
    // The cast is valid because each kind that MakeButtonOfKind returns is a QAbstractButton, and
    // Add hands back the very pointer it was given.
    auto *button =
        static_cast<QAbstractButton *>(form.Add(MakeButtonOfKind(kind, form.Dialog.get())));
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    QSignalSpy ok(form.Ok(), &QAbstractButton::clicked);
    QVERIFY(form.Show());
    button->setFocus();
    QVERIFY(button->hasFocus());
    QTest::keyClick(button, Qt::Key(key));
    // Exactly one press is wanted, so a key handled twice fails too. The two checks after it make
    // sure that Enter did not also travel on to the dialog, pressing OK or closing it.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(ok.count(), 0);
    QVERIFY(form.Dialog->isVisible());
}

void tst_FormKit::enterInBoxPressesOkOnlyInOkFields_data()
{
    QTest::addColumn<BoxKind>("box");
    QTest::addColumn<bool>("okField");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<int>("presses");
    // One press is expected only where the box is an OK field and OK is enabled; each other row
    // takes away one of these two conditions.
    QTest::newRow("single-line OK field") << BoxKind::SingleLine << true << true << 1;
    QTest::newRow("multi-line OK field") << BoxKind::MultiLine << true << true << 1;
    QTest::newRow("OK field, OK disabled") << BoxKind::SingleLine << true << false << 0;
    QTest::newRow("single-line other box") << BoxKind::SingleLine << false << true << 0;
    QTest::newRow("multi-line other box") << BoxKind::MultiLine << false << true << 0;
}

void tst_FormKit::enterInBoxPressesOkOnlyInOkFields()
{
    QFETCH(BoxKind, box);
    QFETCH(bool, okField);
    QFETCH(bool, okEnabled);
    QFETCH(int, presses);
    Form form;
    // The cast on one branch is needed because pointers to the two box classes have no common type
    // for the conditional expression until one of them is a QWidget pointer.
    QWidget *typedIn =
        box == BoxKind::SingleLine ? static_cast<QWidget *>(form.Line()) : form.Lines();
    if (okField)
        MakeOkFields(form.Ok(), {typedIn});
    // OK is disabled after the fields have been tied to it, so the row with OK disabled passes
    // only if the button's state counts at the moment Enter is typed.
    form.Ok()->setEnabled(okEnabled);
    QSignalSpy ok(form.Ok(), &QAbstractButton::clicked);
    QVERIFY(form.Show());
    typedIn->setFocus();
    QTest::keyClick(typedIn, Qt::Key_Return);
    QCOMPARE(ok.count(), presses);
    // An OK field takes Enter for OK: the multi-line box breaks no line.
    if (box == BoxKind::MultiLine)
        QCOMPARE(form.Lines()->toPlainText(), okField ? QString() : QStringLiteral("\n"));
}

void tst_FormKit::swatchIsReachedByTabAndPressedByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

void tst_FormKit::swatchIsReachedByTabAndPressedByKey()
{
    QFETCH(int, key);
    Form form;
    auto *swatch = new ColourSwatch("Swatch", QStringLiteral("Select"), nullptr, form.Dialog.get());
    form.Add(swatch);
    QSignalSpy chooserOpened(swatch, &QAbstractButton::clicked);
    QVERIFY(form.Show());
    // The swatch was created after OK and so follows it in the focus chain, which is why a single
    // Tab from OK has to land on it.
    form.Ok()->setFocus();
    QTest::keyClick(form.Ok(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), swatch);
    QTest::keyClick(swatch, Qt::Key(key));
    QCOMPARE(chooserOpened.count(), 1);
}

void tst_FormKit::swatchCaptionReadsOnItsColour_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("caption");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The rows follow brightness as the eye sees it, not a plain average of the channels. Pure
    // green and pure blue have the same average, yet need different captions: with the common
    // weights of 0.299, 0.587 and 0.114 for red, green and blue, green comes to about 150 and blue
    // to about 29.
    QTest::newRow("white") << white << black;
    QTest::newRow("dialog grey") << QColor(192, 192, 192) << black;
    QTest::newRow("yellow") << QColor(Qt::yellow) << black;
    QTest::newRow("green, light to the eye") << QColor(0, 255, 0) << black;
    QTest::newRow("black") << black << white;
    QTest::newRow("navy") << QColor(0, 0, 128) << white;
    QTest::newRow("blue, dark to the eye") << QColor(0, 0, 255) << white;
    QTest::newRow("maroon") << QColor(128, 0, 0) << white;
}

// Looks at the drawn swatch, not only at its palette.
void tst_FormKit::swatchCaptionReadsOnItsColour()
{
    QFETCH(QColor, background);
    QFETCH(QColor, caption);
    ColourSwatch swatch("Swatch", QStringLiteral("Select"), nullptr, nullptr);
    swatch.SetColour(background);
    QCOMPARE(swatch.palette().color(QPalette::Window), background);
    QCOMPARE(swatch.palette().color(QPalette::ButtonText), caption);
    // grab draws the widget without showing it. In each row the background differs from the
    // caption colour by at least 255, the nearest pair being green and black, so with a limit of
    // 120 the bare background cannot pass for a caption.
    QVERIFY(HasInsidePixelNear(swatch.grab().toImage(), caption));
}

// Alt with a letter is an access key: one that names no control types
// nothing into the box, while the keys a keyboard types characters with
// still type.
void tst_FormKit::altKeysTypeNothing_data()
{
    QTest::addColumn<BoxKind>("box");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    const struct {
        const char *Name;
        BoxKind Box;
    } boxes[] = {{"text box", BoxKind::SingleLine},
                 {"multi-line box", BoxKind::MultiLine},
                 {"editable list", BoxKind::EditableList}};
    // Each box gets the same four rows, with its name in front so that a failure tells which box
    // and which keys were at work.
    for (const auto &box : boxes) {
        const QByteArray name(box.Name);
        QTest::newRow(name + ", plain letter") << box.Box << 'u' << int(Qt::NoModifier) << "u";
        QTest::newRow(name + ", Alt and a letter no control has")
            << box.Box << 'u' << int(Qt::AltModifier) << "";
        QTest::newRow(name + ", Alt+Shift and a letter")
            << box.Box << 'U' << int(Qt::AltModifier | Qt::ShiftModifier) << "";
        // Windows reports AltGr as Ctrl and Alt together, so a box that dropped every key with Alt
        // held would lose the characters typed that way. This row expects the letter to arrive.
        QTest::newRow(name + ", Ctrl+Alt, as AltGr on some keyboards")
            << box.Box << 'e' << int(Qt::ControlModifier | Qt::AltModifier) << "e";
    }
}

void tst_FormKit::altKeysTypeNothing()
{
    QFETCH(BoxKind, box);
    QFETCH(char, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    Form form;
    // The list is added in every run, though only its own rows type into it. Those with Alt expect
    // an empty text, so the list has to start out blank although it already holds the item "one".
    auto *list = static_cast<QComboBox *>(form.Add(
        MakeComboBox("List", form.Dialog.get(), ComboKind::Editable, {QStringLiteral("one")})));
    QWidget *typedIn = box == BoxKind::SingleLine  ? static_cast<QWidget *>(form.Line())
                       : box == BoxKind::MultiLine ? static_cast<QWidget *>(form.Lines())
                                                   : list;
    QVERIFY(form.Show());
    typedIn->setFocus();
    // The modifiers travel through the table as an int and become flags again here. The key goes
    // straight to the chosen box.
    QTest::keyClick(typedIn, key, Qt::KeyboardModifiers(modifiers));
    const QString text = box == BoxKind::SingleLine  ? form.Line()->text()
                         : box == BoxKind::MultiLine ? form.Lines()->toPlainText()
                                                     : list->currentText();
    QCOMPARE(text, typed);
}

void tst_FormKit::helpButtonPressesF1InItsWindow()
{
    Form form;
    QToolButton *help = MakeHelpButton("Help", form.Dialog.get());
    form.Add(help);
    QList<int> keys;
    // Notes every key press sent to the object it watches. It needs no Q_OBJECT because it only
    // overrides a virtual function and has no signals or slots.
    struct KeyWatch : QObject {
        QList<int> *Keys;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress)
                Keys->append(static_cast<QKeyEvent *>(event)->key());
            // False lets the event carry on to the dialog, so watching does not change what the
            // key does.
            return false;
        }
    } watch;
    watch.Keys = &keys;
    form.Dialog->installEventFilter(&watch);
    // The list is compared straight after the click, with no event loop run in between, so the key
    // press has to be delivered during the click and not merely queued. The filter sits on the
    // dialog itself, so a key sent only to the button would not be noted.
    help->click();
    QCOMPARE(keys, QList<int>{Qt::Key_F1});
}

void tst_FormKit::captionsBecomePlainNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // The name within a button's name: "Browse for ...".
    QTest::addColumn<QString>("phrase");
    // Traces both steps: "Fi&nd What:" loses the access key mark and the colon to become "Find
    // What", and then its capitals to become "find what". The later rows set the limits: a doubled
    // ampersand leaves one, a leading "Enter" is dropped from the phrase, words such as "FTP" and
    // "BorderColorLight" keep their capitals, and a question mark stays.
    QTest::newRow("access key and colon") << "Fi&nd What:"
                                          << "Find What"
                                          << "find what";
    QTest::newRow("doubled ampersand") << "Save && Close"
                                       << "Save & Close"
                                       << "save & close";
    QTest::newRow("blanks around") << " Browser #1: "
                                   << "Browser #1"
                                   << "browser #1";
    QTest::newRow("instruction") << "Enter filename of Inline Image:"
                                 << "Enter filename of Inline Image"
                                 << "filename of inline image";
    QTest::newRow("capitals kept") << "FTP Client:"
                                   << "FTP Client"
                                   << "FTP client";
    QTest::newRow("one word of capitals") << "BorderColorLight:"
                                          << "BorderColorLight"
                                          << "BorderColorLight";
    QTest::newRow("question") << "Which do you like better?"
                              << "Which do you like better?"
                              << "which do you like better?";
}

void tst_FormKit::captionsBecomePlainNames()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, phrase);
    QCOMPARE(PlainName(caption), name);
    // The phrase is made from the expected name in the table, not from what PlainName returned, so
    // each function is tested on its own input.
    QCOMPARE(FieldPhrase(name), phrase);
}

// A form whose captions are made both before and after the buttons that
// fill their fields: every control a screen reader meets has a name that
// says what it is for, taken from the form's own texts.
void tst_FormKit::controlsAreNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("captioned box") << "Folder"
                                   << "Working Directory";
    // A button's name is its verb followed by the field's phrase: the caption "&Working
    // Directory:" gives the name "Working Directory", the phrase "working directory" and so
    // "Browse for working directory".
    QTest::newRow("browse button made after the caption") << "BrowseFolder"
                                                          << "Browse for working directory";
    QTest::newRow("swatch made before the caption") << "Swatch"
                                                    << "Select text color";
    QTest::newRow("push button named after its field") << "Fonts"
                                                       << "Select working font";
    QTest::newRow("box in a titled frame") << "Title"
                                           << "Enter the Title of your Web page";
    QTest::newRow("frame") << "TitleFrame"
                           << "Enter the Title of your Web page";
    QTest::newRow("check box") << "Check"
                               << "Checked";
    QTest::newRow("option group") << "Pair"
                                  << "Colored Tags";
    QTest::newRow("help button") << "HelpButton"
                                 << "Help";
}

void tst_FormKit::controlsAreNamedForScreenReaders()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    Form form;
    QWidget *dialog = form.Dialog.get();
    QLineEdit *folder = MakeTextBox("Folder", dialog);
    form.Add(MakeCaption(QStringLiteral("&Working Directory:"), folder));
    form.Add(folder);
    form.Add(MakeBrowseButton("BrowseFolder", folder, dialog));
    QLineEdit *colour = MakeTextBox("Colour", dialog);
    // The swatch is made while its box has no caption yet, so its full name can only come about
    // when the caption below is made. The order of these lines is what the row tests; moving the
    // caption up would empty it of meaning.
    form.Add(new ColourSwatch("Swatch", QStringLiteral("Select"), colour, dialog));
    form.Add(MakeCaption(QStringLiteral("Text Color:"), colour));
    form.Add(colour);
    QPushButton *fonts = MakeButton("Fonts", QStringLiteral("&Fonts..."), dialog);
    form.Add(fonts);
    QLineEdit *font = MakeTextBox("Font", dialog);
    // Also comes before the field's caption, but for a button that already exists with a text of
    // its own: the expected name speaks of the field and not of "Fonts...".
    NameAfterField(fonts, QStringLiteral("Select"), font);
    form.Add(MakeCaption(QStringLiteral("Working Font:"), font));
    form.Add(font);
    // The box inside this frame has no caption, so the frame's title, without its colon, has to
    // serve as the name of both.
    QGroupBox *frame =
        MakeFrame("TitleFrame", QStringLiteral("Enter the Title of your Web page:"), dialog);
    (new QVBoxLayout(frame))->addWidget(MakeTextBox("Title", frame));
    form.Add(frame);
    form.Add(MakeCheckBox("Check", QStringLiteral("&Checked:"), dialog));
    // MakeOptionGroup takes no object name, so Named gives it one here for the row to look it up
    // by.
    QWidget *pair = Named(MakeOptionGroup(QStringLiteral("Colored Tags:"), dialog), "Pair");
    (new QHBoxLayout(pair))->addWidget(MakeOptionButton("On", QStringLiteral("On"), pair));
    form.Add(pair);
    form.Add(MakeHelpButton("HelpButton", dialog));
    QVERIFY(form.Show());
    // The temporary byte array lives until the whole statement ends, so the pointer taken from it
    // stays valid during the call.
    QCOMPARE(ScreenReaderName(dialog, control.toLatin1().constData()), name);
}

// A caption that changes with the dialog's state takes its control's name
// along, so the name never says the old caption.
void tst_FormKit::changedCaptionRenamesItsControl()
{
    Form form;
    QWidget *dialog = form.Dialog.get();
    QLineEdit *box = MakeTextBox("Box", dialog);
    QLabel *caption = MakeCaption(QStringLiteral("Maxlength:"), box);
    QCheckBox *check = MakeCheckBox("Check", QStringLiteral("Checked:"), dialog);
    // The list type is written out because the label, the box and the check box have different
    // pointer types, from which the compiler could not work out a common one.
    for (QWidget *control : std::initializer_list<QWidget *>{caption, box, check})
        form.Add(control);
    QVERIFY(form.Show());
    // The text is set on the label, but the name checked below is that of the box it captions; for
    // the check box, caption and control are one and the same.
    SetCaptionText(caption, QStringLiteral("Option:"));
    SetCaptionText(check, QStringLiteral("Selected:"));
    QCOMPARE(caption->text(), QStringLiteral("Option:"));
    QCOMPARE(check->text(), QStringLiteral("Selected:"));
    QCOMPARE(ScreenReaderName(dialog, "Box"), QStringLiteral("Option"));
    QCOMPARE(ScreenReaderName(dialog, "Check"), QStringLiteral("Selected"));
}

// Options A, B, C and D, with C disabled: the keys go round the group in
// its order, over the disabled option, and choose where they land.
void tst_FormKit::arrowKeysChooseRoundTheGroup_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The numbers are positions in the list of options, with 2 being the disabled C. Down from 1
    // skips 2 and lands on 3, Down from 3 wraps to 0, and Up from 0 wraps to 3.
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("Left") << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("Down over a disabled option") << 1 << int(Qt::Key_Down) << 3;
    QTest::newRow("Up over a disabled option") << 3 << int(Qt::Key_Up) << 1;
    QTest::newRow("Down from the last") << 3 << int(Qt::Key_Down) << 0;
    QTest::newRow("Up from the first") << 0 << int(Qt::Key_Up) << 3;
}

void tst_FormKit::arrowKeysChooseRoundTheGroup()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Form form;
    const QList<QRadioButton *> options = form.AddOptions();
    options[2]->setEnabled(false);
    // Listens for clicked, which setChecked does not send. An arrow key must therefore act as a
    // press by the user, so that code connected to clicked runs, and exactly once.
    QSignalSpy chosen(options[to], &QAbstractButton::clicked);
    QVERIFY(form.Show());
    options[from]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(options[from], Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), options[to]);
    QVERIFY(options[to]->isChecked());
    QCOMPARE(chosen.count(), 1);
}

// However an option came to be chosen, Tab into the group lands on it:
// here chosen before the form shows, as settings are loaded, and later by
// the form itself.
void tst_FormKit::tabLandsOnChosenOption()
{
    Form form;
    const QList<QRadioButton *> options = form.AddOptions();
    // setChecked sends toggled but not clicked, so a group that followed only the user's clicks
    // would miss this choice and Tab would land elsewhere.
    options[1]->setChecked(true);
    QVERIFY(form.Show());
    form.Ok()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Ok(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), options[1]);
    // Changes the choice while the form is on the screen, then goes back to OK, so the second Tab
    // shows that the landing place follows the current choice and was not settled once at showing.
    options[3]->setChecked(true);
    form.Ok()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Ok(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), options[3]);
}

void tst_FormKit::dialogIsFixedCentredAndWithoutMinMax_data()
{
    QTest::addColumn<CentredDialog::Modality>("modality");
    QTest::addColumn<QSize>("minimum");
    // An empty QSize is invalid, with both sides at -1, and tells the test to set no minimum and
    // leave the size to the layout.
    QTest::newRow("modal") << CentredDialog::Modality::Modal << QSize();
    QTest::newRow("modeless") << CentredDialog::Modality::Modeless << QSize();
    QTest::newRow("minimum size above the layout's")
        << CentredDialog::Modality::Modal << QSize(500, 400);
}

void tst_FormKit::dialogIsFixedCentredAndWithoutMinMax()
{
    QFETCH(CentredDialog::Modality, modality);
    QFETCH(QSize, minimum);
    QWidget mainWindow;
    CentredDialog dialog(&mainWindow, modality);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(MakeTextBox("Line", &dialog));
    if (minimum.isValid())
        dialog.setMinimumSize(minimum);
    // Takes the larger of hint and minimum in each direction, so a hint of 200 by 60 with a
    // minimum of 500 by 400 gives 500 by 400. It must be worked out before the dialog shows,
    // because showing sets the minimum to the final size.
    const QSize expected = dialog.sizeHint().expandedTo(dialog.minimumSize());

    const Qt::WindowFlags flags = dialog.windowFlags();
    // This hint turns off the window system's default title bar buttons, so that those not asked
    // for, here minimize and maximize, stay away.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(dialog.isModal(), modality == CentredDialog::Modality::Modal);
    QCOMPARE(dialog.parentWidget(), &mainWindow);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), expected);
    // Equal minimum and maximum sizes are what keep the user from resizing the window. The scroll
    // area must be absent as well, since a dialog that fits needs none.
    QCOMPARE(dialog.minimumSize(), expected);
    QCOMPARE(dialog.maximumSize(), expected);
    QVERIFY(!dialog.findChild<QScrollArea *>());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distance is the sum of the horizontal and vertical offsets, so one pixel off in each
    // direction still passes. That leaves room for rounding when a size is odd.
    QVERIFY((dialog.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
}

void tst_FormKit::sizeWithinRoom_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("expected");
    // In a room of 800 by 600, with a scroll bar 20 wide.
    QTest::newRow("fits") << QSize(400, 300) << QSize(400, 300);
    // Exactly the size of the room still fits, so no scroll bar is added at the limit.
    QTest::newRow("fills the room") << QSize(800, 600) << QSize(800, 600);
    // The height is cut to 600 and the bar needs 20 more in width, giving 520. In the next row 790
    // and 20 make 810, which is held to 800. The rows that are too wide do the same the other way:
    // 300 grows to 320, and 590 only to 600.
    QTest::newRow("too tall, its bar beside") << QSize(500, 900) << QSize(520, 600);
    QTest::newRow("too tall, no room for its bar") << QSize(790, 900) << QSize(800, 600);
    QTest::newRow("too wide, its bar below") << QSize(900, 300) << QSize(800, 320);
    QTest::newRow("too wide, no room for its bar") << QSize(900, 590) << QSize(800, 600);
    QTest::newRow("too large") << QSize(1600, 1200) << QSize(800, 600);
}

void tst_FormKit::sizeWithinRoom()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, expected);
    QCOMPARE(SizeWithinRoom(wanted, QSize(800, 600), 20), expected);
}

// A dialog larger than the screen takes no more than the screen's room and
// its body scrolls: the controls keep their tab order, the field the dialog
// gave the focus keeps it, a focus mark stays with its control, and
// whichever control takes the focus comes wholly into view.
void tst_FormKit::dialogLargerThanScreenScrolls()
{
    LargeForm form;
    QVERIFY(form.Show());
    LargeDialog &dialog = form.Dialog;
    // The frame geometry includes the title bar and borders, so the whole window has to lie on the
    // screen and not just its contents.
    QVERIFY(Screen().contains(dialog.frameGeometry()));
    QStringList order;
    // The focus chain is a ring that also holds widgets Tab does not stop at, such as parts of a
    // scroll area, and these are passed over. With fewer than four stops the walk would come round
    // and repeat a name, and the comparison would fail.
    for (QWidget *next = dialog.First; order.size() < 4; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            order << next->objectName();
    QCOMPARE(order, (QStringList{"First", "Large", "Bar", "Ok"}));
    QCOMPARE(QApplication::focusWidget(), dialog.Large);
    // Growing a size to its minimum leaves it unchanged only if it was already as large both ways,
    // so this shows that the box was not squeezed to fit the screen.
    QCOMPARE(dialog.Large->size().expandedTo(dialog.Large->minimumSize()), dialog.Large->size());
    // OK has to start out of view, or the loop below could pass for it without any scrolling.
    QVERIFY(!IsWhollyInView(dialog.Ok));
    // The order forces movement in both directions: to OK at the bottom right, across to the bar
    // at the bottom left, then up to the first box at the top.
    for (QWidget *control : std::initializer_list<QWidget *>{dialog.Ok, dialog.Bar, dialog.First}) {
        control->setFocus();
        QVERIFY2(IsWhollyInView(control), qPrintable(control->objectName()));
    }
    dialog.Bar->setFocus();
    // The mark has to share the bar's parent, since it reaches beyond the bar on every side and a
    // child would be clipped to it. Only then are the two geometries below in the same coordinates
    // and fit to compare.
    QCOMPARE(dialog.Mark->parentWidget(), dialog.Bar->parentWidget());
    QVERIFY(dialog.Mark->isVisible());
    const int w = FocusMark::Width;
    QCOMPARE(dialog.Mark->geometry(), dialog.Bar->geometry().adjusted(-w, -w, w, w));
}

// The scrolled body's own background is the dialog's: a double-click there
// reaches the dialog as one on its background, and one on a control does not.
void tst_FormKit::scrolledBodyIsTheDialogsBackground()
{
    LargeForm form;
    QVERIFY(form.Show());
    LargeDialog &dialog = form.Dialog;
    // Focusing the first box scrolls the top left of the body into view, so the double-click below
    // falls on a part that can be seen.
    dialog.First->setFocus();
    QWidget *body = dialog.First->parentWidget();
    // The point lies 20 pixels to the right of the first box, in the coordinates of the body. That
    // box is aligned left and alone in its row, so nothing but background is there.
    QTest::mouseDClick(body, Qt::LeftButton, {},
                       dialog.First->geometry().topRight() + QPoint(20, 0));
    QCOMPARE(dialog.BackgroundDoubleClicks, 1);
    QTest::mouseDClick(dialog.First, Qt::LeftButton);
    QCOMPARE(dialog.BackgroundDoubleClicks, 1);
}

// OK, Cancel and the help button come after the fields in the tab order,
// with the names the dialog gives them; Cancel closes and changes nothing.
void tst_FormKit::tagDialogButtonsFollowTheFields()
{
    SelectInPage(QStringLiteral("a word b"), QStringLiteral("word"));
    ProbeTagDialog dialog(*m_context, m_editor.get(), Inserting(QStringLiteral("<B>")));
    QCOMPARE(Child<QPushButton>(&dialog, "Yes")->text(), QStringLiteral("&OK"));
    QCOMPARE(Child<QPushButton>(&dialog, "No")->text(), QStringLiteral("&Cancel"));
    QVERIFY(Child<QToolButton>(&dialog, "Aid"));
    QStringList order;
    // Starts at the first field and collects five Tab stops, so the order of the fields and
    // buttons is checked in a single comparison.
    for (QWidget *next = Child(&dialog, "Text1"); order.size() < 5; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            order << next->objectName();
    QCOMPARE(order, (QStringList{"Text1", "Text2", "Yes", "No", "Aid"}));

    dialog.show();
    Child<QPushButton>(&dialog, "No")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_editor->Text(), QStringLiteral("a word b"));
    // The undo text is still empty after Cancel, so the snapshot belongs to pressing OK and not to
    // opening the dialog.
    QCOMPARE(m_state.Tags.UndoText(), QString());
}

// OK takes the undo snapshot, then inserts and closes, or shows the
// message, stays open and focuses the field the outcome names.
void tst_FormKit::tagDialogOkStep_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusField");
    QTest::addColumn<QString>("focusedAfter");
    // An empty message stands for success. In the rows that refuse, the message is set and the
    // field to focus may be empty, which leaves the focus where it was.
    QTest::newRow("inserts") << "<B>"
                             << ""
                             << ""
                             << "";
    QTest::newRow("refuses, focusing a field") << ""
                                               << "Say more."
                                               << "Text2"
                                               << "Text2";
    QTest::newRow("refuses, focus kept") << ""
                                         << "Say more."
                                         << ""
                                         << "Text1";
}

void tst_FormKit::tagDialogOkStep()
{
    QFETCH(QString, html);
    QFETCH(QString, message);
    QFETCH(QString, focusField);
    QFETCH(QString, focusedAfter);
    const QString page = QStringLiteral("a word b");
    SelectInPage(page, QStringLiteral("word"));
    ProbeTagDialog dialog(*m_context, m_editor.get(), TagOutcome{html, message, focusField});
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Gives the focus a known starting point. Pressing by click() does not move the focus to the
    // button, so the row that keeps the focus can expect Text1 afterwards.
    Child(&dialog, "Text1")->setFocus();
    Child<QPushButton>(&dialog, "Yes")->click();

    // Checked before the two outcomes part, because the snapshot is expected even when the dialog
    // refuses and leaves the page as it was.
    QCOMPARE(m_state.Tags.UndoText(), page);
    if (message.isEmpty()) {
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The new tag replaces the selected word and leaves the blanks around it, so "a word b"
        // becomes "a <B> b".
        QCOMPARE(m_editor->Text(), QStringLiteral("a <B> b"));
        QCOMPARE(m_os.MessageTexts(), QStringList());
        return;
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_editor->Text(), page);
    QCOMPARE(m_os.MessageTexts(), QStringList{message});
    QCOMPARE(QApplication::focusWidget()->objectName(), focusedAfter);
}

// Supplies main with a QApplication, which widgets need. The moc output is included after it
// because the test class, with its Q_OBJECT, is defined in a source file and not in a header.
QTEST_MAIN(tst_FormKit)
#include "tst_formkit.moc"
