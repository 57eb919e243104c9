/*
 * Plays a user's steps in the applet, applet parameter and image map dialogs and compares the HTML
 * they put in place of the selected text. The steps are short strings in the data tables; Run()
 * opens the form by name and Act() turns each string into typing, a click or the Enter key.
 * Results that belong to the dialog, such as visibility, focus and box contents, are read inside
 * the callback while it is still there. The editor's text, the caret and the messages are compared
 * after Run() returns.
 */
#include "core/memoryeditor.h"
#include "dialogs/imagemap.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "support/dialogcontrols.h"
#include "support/dialogtest.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"
#include "ui/dialogs/alignpreview.h"
#include "ui/dialogs/appletdialog.h"
#include "ui/dialogs/imagemapdialog.h"
#include "ui/dialogs/parameterdialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// The selection has text on both sides, so a result that overwrites too much or lands in the wrong
// place shows up.
const QString Page = QStringLiteral("before SEL after");
const QString Selection = QStringLiteral("SEL");

using Show = void (*)(AppContext &, Editor *, QWidget *);

// Uses the same form name that RunDialog() is given to find the dialog. at() throws for a name
// that is not in the map, so a new form needs an entry here.
Show ShowerOf(const QString &form)
{
    const std::map<QString, Show> shows{
        {QStringLiteral("Applet"), &ShowApplet},
        {QStringLiteral("Parametr"), &ShowAppletParameter},
        {QStringLiteral("UseMap"), &ShowImageMap},
    };
    return shows.at(form);
}

// One step of a user in a dialog: "Text1=nav" types into a box or picks a
// list entry, "SSOption2" clicks that button, "Text5!" presses Enter in it.
void Act(QWidget *dialog, const QString &step)
{
    // Checked first, so a step with "=" goes to SetControl() whole and a "!" in its value is typed
    // as text. A "!" means Enter only in a step without "=".
    if (step.contains(QLatin1Char('='))) {
        SetControl(dialog, step);
        return;
    }
    const bool enter = step.endsWith(QLatin1Char('!'));
    const QString name = QString(step).remove(QLatin1Char('!'));
    auto *control = dialog->findChild<QWidget *>(name);
    // A failure returns from this function alone, so the caller's loop goes on with the steps that
    // follow.
    QVERIFY2(control, qPrintable(name));
    if (enter)
        QTest::keyClick(control, Qt::Key_Return);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
    else
        QFAIL(qPrintable(name));
}

QString InPage(const QString &html)
{
    // replace() changes the string it is called on, so it works on a copy. For "</MAP>" the result
    // is "before </MAP> after".
    return QString(Page).replace(Selection, html);
}
} // namespace

class tst_AppletDialogs : public DialogTest {
    Q_OBJECT

private:
    // Shows the form on the editor and runs `answer` in it.
    bool Run(const QString &form, const std::function<void(QDialog *)> &answer);

private slots:
    void init();
    void cleanup();
    void stepsWriteBuilderResult_data();
    void stepsWriteBuilderResult();
    void messageKeepsDialogOpen_data();
    void messageKeepsDialogOpen();
    void shapeShowsItsCoordinateFields_data();
    void shapeShowsItsCoordinateFields();
    void areaInsertEmptiesOnlyCoordinates();
    void alignmentShowsPreview_data();
    void alignmentShowsPreview();
};

void tst_AppletDialogs::init()
{
    ResetContext();
    m_state.Settings.FavoriteUrls[2] = QStringLiteral("http://example.org/");
    // The dialogs write over the selection, so "SEL" is selected before each test opens one.
    SelectInPage(Page, Selection);
}

void tst_AppletDialogs::cleanup()
{
    ReleaseContext();
}

bool tst_AppletDialogs::Run(const QString &form, const std::function<void(QDialog *)> &answer)
{
    // The first lambda opens the form, and `answer` runs while it is open. The references it
    // captures stay valid because RunDialog() returns only after the dialog is done with.
    return RunDialog(
        form, [&] { ShowerOf(form)(*m_context, m_editor.get(), nullptr); }, answer);
}

void tst_AppletDialogs::stepsWriteBuilderResult_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("html");
    // The entry "Bottom(Default)" is written as ALIGN=Bottom, without its suffix. Attributes whose
    // boxes stay empty are left out, as the next two rows show.
    QTest::newRow("applet OK")
        << "Applet" << QStringList{"Text1=Clock.class",      "Text3=100",  "Text2=50",
                                   "Combo1=Bottom(Default)", "Text4=Tick", "Command1"}
        << "<APPLET CODE=\"Clock.class\" ALT=\"Tick\" ALIGN=Bottom WIDTH=100 "
           "HEIGHT=50>\r\n</APPLET>";
    // Enter in a box does what the OK button does, so no Command1 step follows; the row after it
    // shows the same for the alignment list.
    QTest::newRow("applet Enter in the code base")
        << "Applet" << QStringList{"Text1=Clock.class", "Text5=cls", "Text5!"}
        << "<APPLET CODE=\"Clock.class\" CODEBASE=\"cls\">\r\n</APPLET>";
    QTest::newRow("applet Enter in the alignment list")
        << "Applet" << QStringList{"Text1=A.class", "Combo1=Left", "Combo1!"}
        << "<APPLET CODE=\"A.class\" ALIGN=Left>\r\n</APPLET>";
    // Command1 writes a parameter and leaves the dialog open. The value box keeps "200", which is
    // why the second parameter has it too, though only its name is typed again. Command2 closes
    // the dialog.
    QTest::newRow("two parameters, the second by Enter")
        << "Parametr"
        << QStringList{"Text1=width", "Text2=200", "Command1", "Text1=height", "Text2!", "Command2"}
        << "<PARAM NAME=\"width\" VALUE=\"200\">\r\n<PARAM NAME=\"height\" VALUE=\"200\">\r\n";
    // Empty boxes are no error here, unlike a missing name in the applet form: the tag is written
    // with two empty values.
    QTest::newRow("parameter with empty boxes")
        << "Parametr" << QStringList{"Command1", "Command2"} << "<PARAM NAME=\"\" VALUE=\"\">\r\n";
    // The MAP tag is written with the first area only. The second area takes over the address
    // "a.htm", but its coordinates are typed afresh, and the circle uses three of them: "5,5 3".
    // Command2 then adds "</MAP>" and closes the dialog.
    QTest::newRow("two areas open the map once")
        << "UseMap"
        << QStringList{"Text1=nav", "SSOption2",    "Text2=0",    "Text3=0",   "Text4=10",
                       "Text5=20",  "Combo1=a.htm", "Command3",   "SSOption1", "Text2=5",
                       "Text3=5",   "Text4=3",      "Text9=main", "Command3",  "Command2"}
        << "<MAP NAME=\"nav\">\r\n"
           "<AREA SHAPE=Rect COORDS=\"0,0 10,20\" HREF=\"a.htm\">\r\n"
           "<AREA SHAPE=Circle COORDS=\"5,5 3\" HREF=\"a.htm\" TARGET=\"main\">\r\n</MAP>";
    // Command1 closes the dialog without writing "</MAP>". The area already inserted stays in the
    // page.
    QTest::newRow("polygon area, then cancel leaves the map open")
        << "UseMap"
        << QStringList{"Text1=nav", "SSOption3", "Text2=1",      "Text3=2",  "Text4=3", "Text5=4",
                       "Text6=5",   "Text7=6",   "Combo1=b.htm", "Command3", "Command1"}
        << "<MAP NAME=\"nav\">\r\n<AREA SHAPE=Poly COORDS=\"1,2 3,4 5,6\" HREF=\"b.htm\">\r\n";
    // Command2 does not ask whether a map was begun: it writes the end tag even with no area
    // inserted.
    QTest::newRow("done right after opening") << "UseMap" << QStringList{"Command2"} << "</MAP>";
}

void tst_AppletDialogs::stepsWriteBuilderResult()
{
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    QFETCH(QString, html);
    bool closed = false;
    QVERIFY(Run(form, [&](QDialog *dialog) {
        for (const QString &step : steps)
            Act(dialog, step);
        // Starts as false and is set after the last step, so a run that never gets this far fails
        // the check below.
        closed = !dialog->isVisible();
    }));
    QVERIFY(closed);
    QCOMPARE(m_editor->Text(), InPage(html));
    // The caret ends right behind the inserted text. "SEL" starts at 7, so for the six characters
    // of "</MAP>" it must be at 13. Each line end in the HTML counts as two characters.
    QCOMPARE(m_editor->SelStart(), int(Page.indexOf(Selection) + html.size()));
    QVERIFY(m_os.Messages.isEmpty());
}

void tst_AppletDialogs::messageKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Enter in the width box acts as OK, and the focus then moves from there to the box that has
    // to be filled.
    QTest::newRow("applet without a name") << "Applet" << QStringList{"Text3=100", "Text3!"}
                                           << "Please enter Applet name in the box below."
                                           << "Text1";
    // The map name is missing as well, yet the message is about the address: the address is
    // checked before the name.
    QTest::newRow("area with the address at the prompt")
        << "UseMap" << QStringList{"SSOption1", "Command3"} << "Enter URL to link image area to."
        << "Combo1";
    QTest::newRow("first area without a map name")
        << "UseMap" << QStringList{"SSOption1", "Combo1=a.htm", "Command3"}
        << "Enter a name for your image map."
        << "Text1";
    // Name and address are both given here, so the missing shape is the only thing left to
    // complain about.
    QTest::newRow("area before a shape was picked")
        << "UseMap" << QStringList{"Text1=nav", "Combo1=a.htm", "Command3"}
        << "Pick the area shape first: circle, rectangle or polygon."
        << "SSOption1";
}

void tst_AppletDialogs::messageKeepsDialogOpen()
{
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    bool open = false;
    QString focused;
    QVERIFY(Run(form, [&](QDialog *dialog) {
        for (const QString &step : steps)
            Act(dialog, step);
        open = dialog->isVisible();
        // The focus has to be read while the dialog is open; it must be on the control that the
        // message is about.
        focused = FocusedName(dialog);
    }));
    QVERIFY(open);
    // Compares the whole list, so a second message after the first would fail too.
    QCOMPARE(m_os.MessageTexts(), QStringList{message});
    QCOMPARE(focused, focus);
    QCOMPARE(m_editor->Text(), Page);
    QCOMPARE(m_state.Tags.UndoText(), Page); // the snapshot is taken all the same
}

void tst_AppletDialogs::shapeShowsItsCoordinateFields_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("none picked") << QStringList{} << QStringList{};
    QTest::newRow("circle") << QStringList{"SSOption1"}
                            << QStringList{"Circle center X-coordinate:",
                                           "Circle center Y-coordinate:", "Circle radius:"};
    // Goes from six fields down to four, so the last two have to be hidden again and the captions
    // of the others replaced.
    QTest::newRow("polygon, then rectangle")
        << QStringList{"SSOption3", "SSOption2"}
        << QStringList{"Upper left X-coordinate:", "Upper left Y-coordinate:",
                       "Lower right X-coordinate:", "Lower right Y-coordinate:"};
    QTest::newRow("polygon") << QStringList{"SSOption3"}
                             << QStringList{
                                    "First vertex X-coordinate:",  "First vertex Y-coordinate:",
                                    "Second vertex X-coordinate:", "Second vertex Y-coordinate:",
                                    "Third vertex X-coordinate:",  "Third vertex Y-coordinate:"};
}

void tst_AppletDialogs::shapeShowsItsCoordinateFields()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, captions);
    QStringList shown;
    QStringList boxes;
    QVERIFY(Run(QStringLiteral("UseMap"), [&](QDialog *dialog) {
        for (const QString &button : buttons)
            Act(dialog, button);
        // Label2 to Label7 pair with Text2 to Text7 by number. The circle needs three pairs, the
        // rectangle four and the polygon six. isVisible() is true only while the dialog itself is
        // showing, so the loop runs inside the callback.
        for (int field = 2; field <= 7; ++field) {
            const QByteArray number = QByteArray::number(field);
            auto *caption = Child<QLabel>(dialog, "Label" + number);
            auto *box = Child<QLineEdit>(dialog, "Text" + number);
            if (caption->isVisible())
                shown << caption->text();
            if (box->isVisible())
                boxes << box->objectName();
        }
    }));
    QCOMPARE(shown, captions);
    // Captions and boxes are gathered separately, so a caption shown without its box, or a box
    // without its caption, makes the counts differ.
    QCOMPARE(boxes.size(), captions.size()); // from Text2 on, one box per caption
    if (!boxes.isEmpty())
        QCOMPARE(boxes.first(), QStringLiteral("Text2"));
}

void tst_AppletDialogs::areaInsertEmptiesOnlyCoordinates()
{
    QStringList after;
    QVERIFY(Run(QStringLiteral("UseMap"), [&](QDialog *dialog) {
        // Text2 and Text7 are the first and last coordinate boxes, so both ends of the range are
        // seen to be emptied. The map name, the target and the address stay for the next area.
        for (const char *step : {"Text1=nav", "SSOption3", "Text2=1", "Text7=6", "Combo1=a.htm",
                                 "Text9=main", "Command3"})
            Act(dialog, QLatin1String(step));
        for (const char *name : {"Text1", "Text2", "Text7", "Text9"})
            after << Child<QLineEdit>(dialog, name)->text();
        after << Child<QComboBox>(dialog, "Combo1")->currentText();
    }));
    QCOMPARE(after, (QStringList{"nav", "", "", "main", "a.htm"}));
}

void tst_AppletDialogs::alignmentShowsPreview_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("description");
    // No alignment means no preview and an empty description.
    QTest::newRow("None") << "None" << false << "";
    QTest::newRow("Middle") << "Middle" << true
                            << "Aligns the middle of the applet with the middle of the baseline "
                               "text.";
    QTest::newRow("Right") << "Right" << true
                           << "Aligns applet to the right margin and wraps multiple lines of "
                              "text next to (to the left of) the image.";
}

void tst_AppletDialogs::alignmentShowsPreview()
{
    QFETCH(QString, item);
    QFETCH(bool, shown);
    QFETCH(QString, description);
    // Starts as the opposite of what is expected, so the comparison fails if the callback never
    // sets it.
    bool previewShown = !shown;
    QString text;
    QVERIFY(Run(QStringLiteral("Applet"), [&](QDialog *dialog) {
        // Picks an entry with a preview first. Otherwise "None" would pass on a preview that had
        // never been shown, without proving that the choice hides it and clears the description.
        Act(dialog, QStringLiteral("Combo1=Middle"));
        Act(dialog, QStringLiteral("Combo1=") + item);
        previewShown = dialog->findChild<AlignPreview *>()->isVisible();
        text = Child<QLabel>(dialog, "Label12")->text();
    }));
    QCOMPARE(previewShown, shown);
    QCOMPARE(text, description);
}

QTEST_MAIN(tst_AppletDialogs)
#include "tst_appletdialogs.moc"
