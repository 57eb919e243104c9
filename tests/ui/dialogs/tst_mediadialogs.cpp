/*
 * Drives five tag-building dialogs by their controls' names and checks what reaches the page, the
 * message list and the undo state. Before each row, init puts a page with one selected word in the
 * editor; FormOf then turns a form's name into the function that shows it, and Run answers the
 * dialog from a callback while it is open. Expected HTML for the OK rows comes from the builders,
 * fed with fields written out here, so those rows test how a form reads its controls rather than
 * how a tag is spelled. The loop box and menu tests spell the HTML out. The menu test leaves the
 * shared fixture aside and starts a whole program.
 */
#include "core/memoryeditor.h"
#include "dialogs/mediatags.h"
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
#include "ui/dialogs/backgroundsounddialog.h"
#include "ui/dialogs/embeddialog.h"
#include "ui/dialogs/floatingframedialog.h"
#include "ui/dialogs/horizontalruledialog.h"
#include "ui/dialogs/marqueedialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {
// The selected word occurs once, so replacing it leaves "before " and " after" around the inserted
// tag, the text loopBoxTypedOrChosen compares with.
const QString Page = QStringLiteral("before SEL after");
const QString Selection = QStringLiteral("SEL");

using ShowDialog = void (*)(AppContext &, Editor *, QWidget *);

// Each form with its entry point and its OK button.
struct Form {
    ShowDialog Show;
    // The button's number differs between forms, and Command1 is a Browse button in BGSound and
    // EMBEDITEM, so a test that presses OK has to look the name up here.
    const char *Ok;
};

// An unknown name makes at() throw instead of returning an empty entry. The map is static, so the
// returned reference stays valid after the call.
const Form &FormOf(const QString &name)
{
    static const std::map<QString, Form> forms{
        {QStringLiteral("HRForm"), {&ShowHorizontalRule, "Command1"}},
        {QStringLiteral("BGSound"), {&ShowBackgroundSound, "Command2"}},
        {QStringLiteral("Marquee"), {&ShowMarquee, "Command1"}},
        {QStringLiteral("EMBEDITEM"), {&ShowEmbed, "Command3"}},
        {QStringLiteral("Float"), {&ShowFloatingFrame, "Command2"}},
    };
    return forms.at(name);
}

// Fields that Text1=4, Text2=50% and Option3=1 must produce. The last value is false because those
// rows leave SSCheck1 alone; the row that ticks it expects true.
HorizontalRuleFields CentredRule()
{
    return {QStringLiteral("4"), QStringLiteral("50%"), RuleAlignment::Center, false};
}

// Counterpart of the everyMarqueeField settings in okInsertsBuilderResult_data; change the two
// together.
MarqueeFields EveryMarqueeField()
{
    MarqueeFields fields;
    // The settings list has no Text1 entry, so this text can only come from the selection the form
    // picked up when it opened.
    fields.Text = Selection;
    // The number the form must derive from Combo2=Alternate; the 1 below belongs to Combo1=Top.
    fields.Behavior = 2;
    fields.Alignment = 1;
    fields.Loop = {QStringLiteral("Infinite"), false};
    // Set by SSOption1. An untouched form gives DIRECTION=Right, as loopBoxTypedOrChosen shows, so
    // Left proves that the option is read.
    fields.Direction = MarqueeDirection::Left;
    fields.Height = QStringLiteral("20");
    fields.Width = QStringLiteral("300");
    fields.VerticalSpace = QStringLiteral("2");
    fields.HorizontalSpace = QStringLiteral("3");
    fields.ScrollAmount = QStringLiteral("6");
    fields.ScrollDelay = QStringLiteral("90");
    fields.BackgroundColor = QStringLiteral("00FF00");
    return fields;
}

// Counterpart of the everyEmbedField settings, used both for the OK button and for Enter in the
// height box.
EmbedFields EveryEmbedField()
{
    EmbedFields fields;
    fields.Object = QStringLiteral("clip.avi");
    fields.Alt = QStringLiteral("A clip");
    fields.Width = QStringLiteral("160");
    fields.Height = QStringLiteral("120");
    // Combo1=Hidden must arrive as 0 and Combo2=Bottom as the 2 below: the form passes numbers
    // here, not the entries' texts.
    fields.Controls = 0;
    fields.Alignment = 2;
    fields.Autostart = true;
    fields.Loop = true;
    return fields;
}

// Counterpart of the everyFrameField settings. Alignment is the entry's text here, while the
// marquee and embed fields hold a number.
FloatingFrameFields EveryFrameField()
{
    FloatingFrameFields fields;
    fields.Source = QStringLiteral("news.htm");
    fields.Width = QStringLiteral("100%");
    fields.Height = QStringLiteral("200");
    fields.Alt = QStringLiteral("No frames here");
    fields.HorizontalSpace = QStringLiteral("4");
    fields.VerticalSpace = QStringLiteral("6");
    fields.ScrollBars = true;
    fields.Alignment = QStringLiteral("Right");
    fields.FrameBorder = true;
    return fields;
}
} // namespace

// The context, editor, state, scripted platform and temporary folder used below are inherited from
// DialogTest. Qt Test pairs each slot with the one of the same name ending in _data and calls it
// once per row.
class tst_MediaDialogs : public DialogTest {
    Q_OBJECT

private:
    // Shows the form on the editor and runs `answer` in it.
    bool Run(const QString &form, std::function<void(QDialog *)> answer);

private slots:
    void init();
    void cleanup();
    void okInsertsBuilderResult_data();
    void okInsertsBuilderResult();
    void messageKeepsDialogOpen_data();
    void messageKeepsDialogOpen();
    void enterInMarqueeBoxBuildsNothing();
    void loopBoxTypedOrChosen_data();
    void loopBoxTypedOrChosen();
    void marqueeColourChosenOrCancelled_data();
    void marqueeColourChosenOrCancelled();
    void browseFillsBox_data();
    void browseFillsBox();
    void floatingFrameStartingTexts();
    void menuItemInsertsRuleAsOneStep();
};

// Runs before each data row, so no row sees the tag that the previous one inserted.
void tst_MediaDialogs::init()
{
    ResetContext();
    SelectInPage(Page, Selection);
}

void tst_MediaDialogs::cleanup()
{
    ReleaseContext();
}

// A failed check inside `answer` returns from that callback alone, not from the test. The result
// therefore comes back as a bool, which callers wrap in QVERIFY.
bool tst_MediaDialogs::Run(const QString &form, std::function<void(QDialog *)> answer)
{
    return RunDialog(
        form, [&] { FormOf(form).Show(*m_context, m_editor.get(), nullptr); }, answer);
}

// `press` names the control that finishes the dialog: the OK button, or a box in which Enter has
// to do the same as OK.
void tst_MediaDialogs::okInsertsBuilderResult_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("html");
    // Each setting is a control's name, an equals sign and a value; for check boxes and option
    // buttons 1 means checked.
    const QStringList centredRule{"Text1=4", "Text2=50%", "Option3=1"};
    QTest::newRow("rule") << "HRForm" << centredRule << "Command1"
                          << BuildHorizontalRule(CentredRule()).Html;
    QTest::newRow("rule, Enter in the width")
        << "HRForm" << centredRule << "Text2" << BuildHorizontalRule(CentredRule()).Html;
    // Size and width stay empty and no alignment is chosen, so the ticked SSCheck1 is the one
    // thing that differs from an untouched form.
    QTest::newRow("plain rule, no shading")
        << "HRForm" << QStringList{"SSCheck1=1"} << "Text1"
        << BuildHorizontalRule({{}, {}, RuleAlignment::None, true}).Html;
    QTest::newRow("background sound, Enter in the file")
        << "BGSound" << QStringList{"Text1=tune.wav"} << "Text1"
        << BuildBackgroundSound({"tune.wav", {}}).Html;
    // A combo box can keep Enter for itself; this row holds the form to passing it on as OK.
    QTest::newRow("background sound, Enter in the loop box")
        << "BGSound" << QStringList{"Text1=tune.wav", "Combo1=Infinite"} << "Combo1"
        << BuildBackgroundSound({"tune.wav", {"Infinite", false}}).Html;
    const QStringList everyMarqueeField{"Combo2=Alternate", "Combo1=Top",  "Combo3=Infinite",
                                        "SSOption1=1",      "Text2=20",    "Text3=300",
                                        "Text6=2",          "Text7=3",     "Text8=6",
                                        "Text9=90",         "Text4=00FF00"};
    QTest::newRow("marquee with every field")
        << "Marquee" << everyMarqueeField << "Command1" << BuildMarquee(EveryMarqueeField()).Html;
    // Nothing is set on the form, so its starting controls must read back as default fields plus
    // the selected text.
    MarqueeFields plain;
    plain.Text = Selection;
    QTest::newRow("marquee of the selection")
        << "Marquee" << QStringList{} << "Command1" << BuildMarquee(plain).Html;
    const QStringList everyEmbedField{"Text1=clip.avi", "Text4=A clip",  "Text2=160", "Text3=120",
                                      "Combo1=Hidden",  "Combo2=Bottom", "Check1=1",  "Check2=1"};
    QTest::newRow("embedded object with every field")
        << "EMBEDITEM" << everyEmbedField << "Command3" << BuildEmbed(EveryEmbedField()).Html;
    QTest::newRow("embedded object, Enter in the height")
        << "EMBEDITEM" << everyEmbedField << "Text3" << BuildEmbed(EveryEmbedField()).Html;
    const QStringList everyFrameField{
        "Combo1=news.htm", "Text1=100%", "Text2=200", "Text6=No frames here",
        "Text3=4",         "Text4=6",    "Check1=1",  "Combo2=Right",
        "Check2=1"};
    QTest::newRow("floating frame with every field")
        << "Float" << everyFrameField << "Command2" << BuildFloatingFrame(EveryFrameField()).Html;
    QTest::newRow("floating frame, Enter in the alignment")
        << "Float" << everyFrameField << "Combo2" << BuildFloatingFrame(EveryFrameField()).Html;
    // Width and height are given because the builder answers a source alone with a message, as the
    // last row of messageKeepsDialogOpen_data relies on.
    FloatingFrameFields sized;
    sized.Source = QStringLiteral("a.htm");
    sized.Width = QStringLiteral("1");
    sized.Height = QStringLiteral("2");
    QTest::newRow("floating frame, Enter in the source")
        << "Float" << QStringList{"Combo1=a.htm", "Text1=1", "Text2=2"} << "Combo1"
        << BuildFloatingFrame(sized).Html;
}

// The page must become "before ", the row's HTML and " after"; the builder has already run in the
// data function.
void tst_MediaDialogs::okInsertsBuilderResult()
{
    QFETCH(QString, form);
    QFETCH(QStringList, settings);
    QFETCH(QString, press);
    QFETCH(QString, html);
    CheckInsertedForSelection(
        form, [&] { FormOf(form).Show(*m_context, m_editor.get(), nullptr); }, settings, press,
        html, Page, Selection);
}

// `from` has the focus before OK and `focus` must have it after the message. `snapshot` tells
// whether the undo text is replaced by the page although nothing is inserted. Messages come from
// the builders, called with the same value missing.
void tst_MediaDialogs::messageKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("snapshot");
    QTest::newRow("background sound without a file")
        << "BGSound" << QStringList{"Combo1=3"} << BuildBackgroundSound({}).Message << "Combo1"
        << "Text1" << true;
    // "Text1=" empties the box, which otherwise starts with the selected word and would satisfy
    // the builder.
    QTest::newRow("marquee without text")
        << "Marquee" << QStringList{"Text1=", "Text3=300"} << BuildMarquee({}).Message << "Text3"
        << "Text1" << true;
    // Differs from the other rows twice: the focus stays in Text2, and the earlier undo text
    // survives.
    QTest::newRow("embedded object without an object, and no snapshot")
        << "EMBEDITEM" << QStringList{"Text2=10"} << BuildEmbed({}).Message << "Text2"
        << "Text2" << false;
    QTest::newRow("floating frame without a source")
        << "Float" << QStringList{"Text1=1", "Text2=2"} << BuildFloatingFrame({}).Message << "Text2"
        << "Combo1" << true;
    // The form also has a width of 1, which these fields lack, so the message must not depend on
    // the width. The focus goes to Text1, the width box.
    FloatingFrameFields sourceOnly;
    sourceOnly.Source = QStringLiteral("a.htm");
    QTest::newRow("floating frame without a height")
        << "Float" << QStringList{"Combo1=a.htm", "Text1=1"}
        << BuildFloatingFrame(sourceOnly).Message << "Text2"
        << "Text1" << true;
}

void tst_MediaDialogs::messageKeepsDialogOpen()
{
    QFETCH(QString, form);
    QFETCH(QStringList, settings);
    QFETCH(QString, message);
    QFETCH(QString, from);
    QFETCH(QString, focus);
    QFETCH(bool, snapshot);
    // An empty message would mean that the builder accepted the fields and the row tests nothing.
    QVERIFY(!message.isEmpty());
    // A known older value lets the end of the test tell an undo text left alone from one
    // overwritten with the page.
    m_state.Tags.UndoBytes = QByteArrayLiteral("earlier");
    QVERIFY(Run(form, [&](QDialog *dialog) {
        for (const QString &setting : settings)
            SetControl(dialog, setting);
        dialog->findChild<QWidget *>(from)->setFocus();
        Press(dialog, QLatin1String(FormOf(form).Ok));
        QVERIFY(dialog->isVisible());
        QCOMPARE(FocusedName(dialog), focus);
    }));
    QCOMPARE(m_os.MessageTexts(), QStringList{message});
    QCOMPARE(m_editor->Text(), Page);
    QCOMPARE(m_state.Tags.UndoText(), snapshot ? Page : QStringLiteral("earlier"));
}

// Enter acts as OK in boxes of the other forms, but in these marquee boxes it must neither close
// the dialog nor change the page.
void tst_MediaDialogs::enterInMarqueeBoxBuildsNothing()
{
    QVERIFY(Run(QStringLiteral("Marquee"), [](QDialog *dialog) {
        for (const char *box : {"Text1", "Text3", "Text4"}) {
            // Return in a QDialog normally clicks the default button, so the dialog staying
            // visible shows that no such click closed it.
            QTest::keyClick(Child(dialog, box), Qt::Key_Return);
            QVERIFY(dialog->isVisible());
        }
    }));
    QCOMPARE(m_editor->Text(), Page);
}

// Keys in the loop box: "type:" text typed, else a key name.
void tst_MediaDialogs::loopBoxTypedOrChosen_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("loop");
    QTest::newRow("untouched") << QStringList{} << "";
    // The first Down moves from no choice to the first entry, None, which means no LOOP attribute;
    // the second Down reaches 2.
    QTest::newRow("None chosen") << QStringList{"Down"} << "";
    QTest::newRow("2 chosen") << QStringList{"Down", "Down"} << " LOOP=2";
    QTest::newRow("typed") << QStringList{"type:12"} << " LOOP=12";
    // Two Downs leave "2" in the box and typing appends to it, giving 27. The edited text counts,
    // not the entry chosen before.
    QTest::newRow("typed over a choice") << QStringList{"Down", "Down", "type:7"} << " LOOP=27";
    // Typed text is taken literally, so None gives LOOP=None here although choosing the entry
    // gives nothing.
    QTest::newRow("None typed") << QStringList{"type:None"} << " LOOP=None";
    // Leaving the box must not turn typed text into a choice of the entry that reads the same.
    QTest::newRow("None typed, left with Tab") << QStringList{"type:None", "Tab"} << " LOOP=None";
    QTest::newRow("typed and emptied") << QStringList{"type:5", "Backspace"} << "";
    QTest::newRow("typed, then None chosen") << QStringList{"type:5", "Down"} << "";
}

// With two Downs the expected tag is <MARQUEE DIRECTION=Right LOOP=2 WIDTH=300>SEL</MARQUEE>,
// which also fixes where LOOP stands among the attributes.
void tst_MediaDialogs::loopBoxTypedOrChosen()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, loop);
    const QString html = QStringLiteral("<MARQUEE DIRECTION=Right") + loop +
                         QStringLiteral(" WIDTH=300>SEL</MARQUEE>");
    QVERIFY(Run(QStringLiteral("Marquee"), [&](QDialog *dialog) {
        SetControl(dialog, QStringLiteral("Text3=300"));
        PressKeys(Child(dialog, "Combo3"), keys);
        Press(dialog, QStringLiteral("Command1"));
    }));
    QCOMPARE(m_editor->Text(), QStringLiteral("before ") + html + QStringLiteral(" after"));
}

void tst_MediaDialogs::marqueeColourChosenOrCancelled_data()
{
    QTest::addColumn<long>("chosen");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("focus");
    // The chosen number keeps red in its lowest byte, while the box wants red first: 0x0000FF
    // becomes FF0000.
    QTest::newRow("pure red") << 0x0000FFL << "FF0000"
                              << "Text4";
    // A negative number stands for a cancelled colour dialog: text, swatch and focus all stay as
    // they were.
    QTest::newRow("cancelled") << -1L << "typed"
                               << "Command4";
}

void tst_MediaDialogs::marqueeColourChosenOrCancelled()
{
    QFETCH(long, chosen);
    QFETCH(QString, digits);
    QFETCH(QString, focus);
    // Queued before Run, because the dialog asks for the colour while Run is still waiting for it
    // to close.
    m_os.ChosenColors.enqueue(chosen);
    QVERIFY(Run(QStringLiteral("Marquee"), [&](QDialog *dialog) {
        auto *swatch = Child<QLineEdit>(dialog, "Text5");
        const QColor before = swatch->palette().color(QPalette::Base);
        SetControl(dialog, QStringLiteral("Text4=typed"));
        // Typing in the colour box leaves the swatch alone; a colour picked with Command4 changes
        // it.
        QCOMPARE(swatch->palette().color(QPalette::Base), before);
        Child(dialog, "Command4")->setFocus();
        Press(dialog, QStringLiteral("Command4"));
        QCOMPARE(Child<QLineEdit>(dialog, "Text4")->text(), digits);
        QCOMPARE(FocusedName(dialog), focus);
        QCOMPARE(swatch->palette().color(QPalette::Base), chosen < 0 ? before : QColor(Qt::red));
    }));
    QCOMPARE(m_os.ColorDialogs, 1);
}

void tst_MediaDialogs::browseFillsBox_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("box");
    // The folder is dropped and the name's case kept: /sounds/Tune.WAV becomes Tune.WAV. A cancel
    // empties the box.
    QTest::newRow("sound") << "BGSound"
                           << "/sounds/Tune.WAV"
                           << "Tune.WAV";
    QTest::newRow("sound, cancelled") << "BGSound"
                                      << ""
                                      << "";
    QTest::newRow("object") << "EMBEDITEM"
                            << "/media/Clip.mid"
                            << "Clip.mid";
}

void tst_MediaDialogs::browseFillsBox()
{
    QFETCH(QString, form);
    QFETCH(QString, chosen);
    QFETCH(QString, box);
    m_os.ChosenFiles.enqueue(chosen);
    QVERIFY(Run(form, [&](QDialog *dialog) {
        // Text already in the box makes the cancelled row show that it is cleared, not just left
        // empty.
        SetControl(dialog, QStringLiteral("Text1=earlier.wav"));
        Press(dialog, QStringLiteral("Command1"));
        QCOMPARE(Child<QLineEdit>(dialog, "Text1")->text(), box);
    }));
    QCOMPARE(m_os.FileDialogs.size(), 1);
}

// List entry n shows favourite n + 1, since slots 1 to 15 are listed and slot 0 is not.
void tst_MediaDialogs::floatingFrameStartingTexts()
{
    m_state.Settings.FavoriteUrls[1] = QStringLiteral("http://one.example/");
    m_state.Settings.FavoriteUrls[15] = QStringLiteral("http://last.example/");
    QVERIFY(Run(QStringLiteral("Float"), [&](QDialog *dialog) {
        auto *source = Child<QComboBox>(dialog, "Combo1");
        // The thirteen unset favourites between the two still take a line each; without them slot
        // 15 would not land at index 14.
        QCOMPARE(source->count(), 15);
        QCOMPARE(source->itemText(0), m_state.Settings.FavoriteUrls[1]);
        QCOMPARE(source->itemText(14), m_state.Settings.FavoriteUrls[15]);
        QCOMPARE(source->currentText(), QString());
        QCOMPARE(Child<QComboBox>(dialog, "Combo2")->currentText(), QStringLiteral("None"));
        QCOMPARE(FocusedName(dialog), QStringLiteral("Combo1"));
    }));
}

void tst_MediaDialogs::menuItemInsertsRuleAsOneStep()
{
    TestProgram program(m_dir.filePath(QStringLiteral("program.ini")));
    program.StartUp();
    DocumentWindow *window = program.Window.ActiveDocumentWindow();
    QVERIFY(window);
    ScintillaEditor *editor = window->RichTextBox1;
    editor->SetText(QStringLiteral("a word here"));
    // "a " takes two characters, so start 2 and length 4 select "word".
    editor->SetSelStart(2);
    editor->SetSelLength(4);
    DocumentRecord &record = program.State.Documents.Record(window->Slot());
    // Cleared after the text is set, so that the flag found later comes from the insertion.
    record.Modified = false;
    // The watch has to exist before trigger(), which does not return until the dialog has closed.
    ModalWatch<HorizontalRuleDialog> watch([](HorizontalRuleDialog *dialog) {
        QTest::keyClicks(Child(dialog, "Text1"), QStringLiteral("4"));
        QTest::keyClick(Child(dialog, "Text1"), Qt::Key_Return);
    });
    QAction *item = window->MenuItem(QStringLiteral("mnuNSHR"));
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QVERIFY(watch.WasShown());
    QCOMPARE(editor->Text(), QStringLiteral("a <HR SIZE=4> here"));
    QVERIFY(record.Modified);
    // One undo must bring the selected word back: removing it and inserting the tag form a single
    // step.
    editor->Undo();
    QCOMPARE(editor->Text(), QStringLiteral("a word here"));
}

// A Q_OBJECT class defined in a .cpp needs its moc output included after it, or its meta-object is
// missing and the slots cannot be found.
QTEST_MAIN(tst_MediaDialogs)
#include "tst_mediadialogs.moc"
