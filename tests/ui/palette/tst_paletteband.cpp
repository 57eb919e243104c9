/*
 * Tests the palette band, both on its own and inside a running program. The isolated tests use a
 * fixture whose buttons only record that they were clicked, which lets them check enabling,
 * tooltips, focus and layout without any real editing. The others drive the program that init()
 * starts afresh: they click the band's buttons and compare the editor text, clipboard, saved file
 * or status panels with expected results. The program is started before the isolated tests as
 * well, but they don't touch it. Tooltip tests first send a mouse move and then call ShowTooltip()
 * themselves in place of the timer's tick.
 */
#include "core/editcommands.h"
#include "core/statuspanels.h"
#include "gui/twips.h"
#include "menus/menutree.h"
#include "pages/skeletons.h"
#include "program/programstate.h"
#include "shell/palettebuttons.h"
#include "support/modaldialogs.h"
#include "support/namedcontrols.h"
#include "support/recordingpanels.h"
#include "support/testprogram.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/documentwindow.h"
#include "ui/host/statusband.h"
#include "ui/palette/paletteband.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(StatusPanel)

namespace {
// Moves the mouse over a widget, as the window system reports it.
void MoveOver(QWidget *widget)
{
    // The event needs the point twice: in the widget's own coordinates and, through mapToGlobal(),
    // in screen coordinates.
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers the event before it returns, so callers can check its effects on the
    // next line. The real mouse pointer doesn't move.
    QApplication::sendEvent(widget, &move);
}

// A band on its own, every button bound to a command that records whether
// the tooltip box was showing when it ran, except the unbuilt ones.
struct BandFixture {
    // Names passed in unbuilt get an empty command, which the band must answer by keeping those
    // buttons disabled. With the default empty set, each button gets a working command.
    explicit BandFixture(const QSet<QString> &unbuilt = {})
        : Band(State.Palette, State.Settings, Panels)
    {
        // The first callback is asked for a button's command; the second counts how often the band
        // hands focus back to the editor. Both capture this, so the fixture must stay at one
        // address while the band lives.
        Band.Bind(
            [this, unbuilt](const PaletteButton &button) -> CommandTable::Command {
                const QString name = QLatin1String(button.Name);
                if (unbuilt.contains(name))
                    return {};
                // The name is captured by value because the command runs long after the callback
                // that built it has returned.
                return [this, name] {
                    Ran.append(name);
                    // Reading the box's visibility inside the command tells whether the band hid
                    // it before or after running the command. A look after the click couldn't tell
                    // the two apart.
                    TooltipShownWhileRunning = Band.TooltipBox->isVisible();
                };
            },
            [this] { ++EditorFocused; });
        // isVisible() is true only for a widget whose parents are shown too, so without this the
        // checks on the tooltip box would see false throughout.
        Band.show();
    }

    QAbstractButton *Button(const char *name) { return Band.Button(QLatin1String(name)); }

    // The mouse over a button, then a tick of the timer.
    void ShowTooltipOf(const char *name)
    {
        // The mouse move makes this button the one whose tooltip is due. Calling ShowTooltip()
        // directly then spares the test the wait for the timer.
        MoveOver(Button(name));
        Band.ShowTooltip();
    }

    // State and Panels must stay declared before Band, which is constructed from them: members are
    // built in this order and destroyed in reverse, so the band goes first.
    ProgramState State;
    RecordingPanels Panels;
    PaletteBand Band;
    // Names of the commands that ran, in order. A button clicked once leaves exactly one entry, so
    // a double run would show.
    QStringList Ran;
    bool TooltipShownWhileRunning = false;
    int EditorFocused = 0;
};
} // namespace

// Qt Test calls init() and cleanup() around each test function, and for a data-driven one around
// each of its rows, so no row sees the program object of another.
class tst_PaletteBand : public QObject {
    Q_OBJECT

private:
    // One folder serves all the tests of the run. It is declared before m_program so that it is
    // removed only after the program using it is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<TestProgram> m_program;
    // Looks up the active window on each call, so the result follows a change of document. There
    // must be an open document, since the window pointer is used without a check.
    ScintillaEditor *Editor() const
    {
        return m_program->Window.ActiveDocumentWindow()->RichTextBox1;
    }
    PaletteBand *Band() const { return m_program->Window.Palette(); }

private slots:
    void init();
    void cleanup();

    void everyButtonShowsItsPictureOrCaption();
    void documentToolSets_data();
    void documentToolSets();
    void hoverShowsTooltipOnTabRowAtTick();
    void mouseOverPartsOfBand_data();
    void mouseOverPartsOfBand();
    void clickHidesTooltipFirstOnlyWhereMarked_data();
    void clickHidesTooltipFirstOnlyWhereMarked();
    void tabBringsItsPageToFront();
    void tabsStayWholeInANarrowBand_data();
    void tabsStayWholeInANarrowBand();

    void menuButtonsFollowTheirItemsCommand();
    void buttonsEditSelection_data();
    void buttonsEditSelection();
    void lastDocumentClosingDisablesAndNewButtonOpensPage();
    void saveButtonSavesAsTheMenuDoes();
    void statusBarHidesTooltipAndEmptiesHint();
    void pressInEditorHidesTooltip();
    void clockPanelInsertsDateAndTime_data();
    void clockPanelInsertsDateAndTime();
    void customCaptionsComeFromSettings();
    void screenReaderSaysWhatEachButtonDoes();
};

void tst_PaletteBand::init()
{
    // The settings file is named after the test function, which keeps different functions apart.
    // The rows of one data-driven function share the same file name.
    m_program = std::make_unique<TestProgram>(
        m_dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction())));
    m_program->StartUpIn(m_dir.path());
    QVERIFY(m_program->Window.ActiveDocumentWindow());
}

// Destroys the program before the next init(). Otherwise make_unique would build the new program
// while the old one still existed, as the old one is released only on assignment.
void tst_PaletteBand::cleanup()
{
    m_program.reset();
}

void tst_PaletteBand::everyButtonShowsItsPictureOrCaption()
{
    BandFixture fixture;
    for (const PaletteButton &row : PaletteButtons()) {
        QAbstractButton *button = fixture.Button(row.Name);
        QVERIFY2(button, row.Name);
        // Picture is a C string, and an empty one means that the button has no picture. Buttons of
        // the custom page are left out of the caption check because their captions come from the
        // settings, not from the table.
        if (*row.Picture)
            QVERIFY2(!button->icon().isNull(), row.Name);
        else if (row.Group != PaletteGroup::CustomPage)
            QCOMPARE(button->text(), QLatin1String(row.Caption));
        // A button that took focus on a click would take the keyboard away from the editor.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

// Bound buttons follow the documents; New and Open stay enabled, the second
// browser, FTP and graphics buttons are left alone; an unbuilt button stays
// disabled throughout.
void tst_PaletteBand::documentToolSets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("withoutDocument");
    QTest::addColumn<bool>("withDocument");
    // Arguments after the name are the fixture's choice (built), then the expected enabled state
    // without and with a document. A row such as true, true, true is a button that the document
    // calls must not change.
    const auto row = [](const char *tag, const char *name, bool built, bool without, bool with) {
        QTest::newRow(tag) << QString::fromLatin1(name) << built << without << with;
    };
    row("Bold", "SSCommand7", true, false, true);
    row("Save", "SSCommand16", true, false, true);
    row("Refresh Tag Colors", "SSCommand38", true, false, true);
    row("Table Maker", "SSCommand25(0)", true, false, true);
    row("Form Password box", "SSCommand26(8)", true, false, true);
    row("Definition List", "SSCommand22(4)", true, false, true);
    row("Custom 4", "Command1(4)", true, false, true);
    row("New", "SSCommand13", true, true, true);
    row("Open", "SSCommand14", true, true, true);
    row("second browser", "SSCommand27", true, true, true);
    row("FTP", "SSCommand40", true, true, true);
    row("graphics", "SSCommand41", true, true, true);
    row("unbuilt Print", "SSCommand15", false, false, false);
    row("unbuilt New", "SSCommand13", false, false, false);
    row("unbuilt FTP", "SSCommand40", false, false, false);
    row("unbuilt Form Textbox", "SSCommand26(1)", false, false, false);
}

void tst_PaletteBand::documentToolSets()
{
    QFETCH(QString, button);
    QFETCH(bool, built);
    QFETCH(bool, withoutDocument);
    QFETCH(bool, withDocument);
    BandFixture fixture(built ? QSet<QString>{} : QSet<QString>{button});
    QAbstractButton *control = fixture.Band.Button(button);
    QVERIFY(control);
    // Straight after binding, before any document call, a button is enabled exactly when it has a
    // command.
    QCOMPARE(control->isEnabled(), built);
    fixture.Band.DisableDocumentTools();
    QCOMPARE(control->isEnabled(), withoutDocument);
    fixture.Band.EnableDocumentTools();
    QCOMPARE(control->isEnabled(), withDocument);
    // The second disabling checks that enabling leaves nothing behind. Bold, for example, goes
    // enabled, disabled, enabled, disabled.
    fixture.Band.DisableDocumentTools();
    QCOMPARE(control->isEnabled(), withoutDocument);
}

void tst_PaletteBand::hoverShowsTooltipOnTabRowAtTick()
{
    BandFixture fixture;
    // The move only starts the timer; the box must stay hidden until a tick. The test makes that
    // tick itself two checks later.
    MoveOver(fixture.Button("SSCommand7"));
    QVERIFY(fixture.Band.TooltipTimer->isActive());
    QCOMPARE(fixture.Band.TooltipTimer->interval(), 300);
    QVERIFY(!fixture.Band.TooltipBox->isVisible());
    fixture.Band.ShowTooltip();
    QLineEdit *box = Child<QLineEdit>(&fixture.Band, "txtToolTip");
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Bold"));
    // The expected place is given in twips and converted as a whole. Position and height must
    // match exactly, while the width is only a lower limit.
    const QRect place = TwipsToPixels(QRect(4200 + 30, 35, 450, 285));
    QCOMPARE(box->geometry().topLeft(), place.topLeft());
    QCOMPARE(box->height(), place.height());
    // At least the table's width, wider only where the font needs it.
    QVERIFY(box->width() >= place.width());
    QVERIFY(box->width() >= box->fontMetrics().horizontalAdvance(box->text()));
    QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
    QVERIFY(box->isReadOnly());
    // The timer goes on, so the box can follow the mouse.
    QVERIFY(fixture.Band.TooltipTimer->isActive());
}

// Where the mouse goes after the Bold tooltip showed: what the box and the
// hint panel do.
void tst_PaletteBand::mouseOverPartsOfBand_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("stillShown");
    QTest::addColumn<bool>("helpHint");
    // The box and the hint vary separately. The background and the tab strip hide the box and set
    // the help hint, whereas moving onto the box itself hides it without setting that hint.
    QTest::newRow("band background") << QStringLiteral("Picture1") << false << true;
    QTest::newRow("tab strip") << QStringLiteral("TabStrip") << false << true;
    QTest::newRow("the tooltip box") << QStringLiteral("txtToolTip") << false << false;
    QTest::newRow("empty page area") << QStringLiteral("PalettePage0") << true << false;
    QTest::newRow("another button") << QStringLiteral("SSCommand8") << true << false;
}

void tst_PaletteBand::mouseOverPartsOfBand()
{
    QFETCH(QString, target);
    QFETCH(bool, stillShown);
    QFETCH(bool, helpHint);
    BandFixture fixture;
    fixture.ShowTooltipOf("SSCommand7");
    // findChild() searches only below the band and never returns the band itself, so the
    // background row has to be picked out by name.
    QWidget *widget = target == QLatin1String("Picture1")
                          ? &fixture.Band
                          : fixture.Band.findChild<QWidget *>(target);
    QVERIFY(widget);
    MoveOver(widget);
    QCOMPARE(fixture.Band.TooltipBox->isVisible(), stillShown);
    // The timer must run exactly while the box may show: if it went on after hiding, the next tick
    // could bring the box back.
    QCOMPARE(fixture.Band.TooltipTimer->isActive(), stillShown);
    // Where helpHint is false, this asks only that the panel holds some other text, whatever that
    // is.
    QCOMPARE(fixture.Panels.Texts.value(StatusPanel::Panel3D2) ==
                 QLatin1String("Press F1 for Help"),
             helpHint);
}

void tst_PaletteBand::clickHidesTooltipFirstOnlyWhereMarked_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("hides");
    QTest::newRow("Bold") << QStringLiteral("SSCommand7") << false;
    QTest::newRow("Paragraph") << QStringLiteral("SSCommand29") << false;
    QTest::newRow("Paste") << QStringLiteral("SSCommand12") << false;
    QTest::newRow("Opens Table Maker") << QStringLiteral("SSCommand25(0)") << true;
    QTest::newRow("Inserts Table tags") << QStringLiteral("SSCommand25(1)") << true;
    QTest::newRow("Opens Form Maker") << QStringLiteral("SSCommand26(0)") << true;
    QTest::newRow("List item") << QStringLiteral("SSCommand22(1)") << true;
    QTest::newRow("Page Properties") << QStringLiteral("SSCommand32") << true;
    QTest::newRow("FTP") << QStringLiteral("SSCommand40") << true;
}

void tst_PaletteBand::clickHidesTooltipFirstOnlyWhereMarked()
{
    QFETCH(QString, button);
    QFETCH(bool, hides);
    BandFixture fixture;
    // The tooltip is Bold's in each row, whichever button is clicked next. It only serves to have
    // the box visible at the moment of the click.
    fixture.ShowTooltipOf("SSCommand7");
    // click() sends no mouse events, so a hidden box here is the work of the click and not of a
    // mouse move.
    fixture.Band.Button(button)->click();
    QCOMPARE(fixture.Ran, QStringList{button});
    QCOMPARE(fixture.TooltipShownWhileRunning, !hides);
    QCOMPARE(fixture.Band.TooltipBox->isVisible(), !hides);
    QCOMPARE(fixture.EditorFocused, 1);
}

void tst_PaletteBand::tabBringsItsPageToFront()
{
    BandFixture fixture;
    QCOMPARE(fixture.Band.Pages->currentIndex(), 0);
    const QStringList tooltips = {"Character Formatting", "Paragraph Formatting",
                                  "Table Tools",          "Form Tools",
                                  "List Tools",           "User-defined Tools"};
    for (int tab = 0; tab < tooltips.size(); ++tab)
        QCOMPARE(fixture.Band.TabStrip->tabToolTip(tab), tooltips[tab]);
    // Page 0 is in front, so choosing 3 is a real change. It must reach the page stack and the
    // saved state alike, and return focus to the editor once.
    fixture.Band.TabStrip->setCurrentIndex(3);
    QCOMPARE(fixture.Band.Pages->currentWidget()->objectName(), QStringLiteral("PalettePage3"));
    QCOMPARE(fixture.State.Palette.PageInFront, 3);
    QCOMPARE(fixture.EditorFocused, 1);
}

void tst_PaletteBand::tabsStayWholeInANarrowBand_data()
{
    // The band's width beyond the strip's right end, or short of it.
    QTest::addColumn<int>("beyondStrip");
    // Negative values make the band narrower than the strip's right end. For a strip from 0 to
    // 399, a value of -40 gives a band 360 pixels wide.
    QTest::newRow("wider than the strip") << 100;
    QTest::newRow("as wide as the strip") << 0;
    QTest::newRow("cutting into the last tab") << -40;
    QTest::newRow("room for a tab or two") << -220;
}

// Where the band is narrower than the tab strip, the strip ends at the
// band's edge and its tabs scroll: each tab comes wholly into view within
// the band, clear of the scroll buttons, when it is chosen. A wide band
// keeps the strip as it is.
void tst_PaletteBand::tabsStayWholeInANarrowBand()
{
    QFETCH(int, beyondStrip);
    BandFixture fixture;
    QTabBar *strip = fixture.Band.TabStrip;
    // This has to be a copy taken before the resize, because the strip's geometry may change with
    // the band and is compared with the original at the end.
    const QRect whole = strip->geometry();
    // QRect::right() is the last pixel inside the rectangle, so adding 1 gives the width at which
    // the band ends exactly with the strip.
    fixture.Band.resize(whole.right() + 1 + beyondStrip, fixture.Band.height());
    // Going from the last tab to the first makes a narrow strip scroll to its far end and then all
    // the way back, so both directions are tried.
    for (int tab = strip->count() - 1; tab >= 0; --tab) {
        strip->setCurrentIndex(tab);
        // The band's rectangle in the strip's coordinates, the same ones that tabRect() uses.
        // Cutting the strip to it leaves only what the band really shows.
        const QRect inBand(strip->mapFrom(&fixture.Band, QPoint()), fixture.Band.size());
        QRegion clear(strip->rect() & inBand);
        // A tab bar's scroll buttons are child widgets lying over the tabs. The visible ones are
        // taken out of the clear area; hidden ones cover nothing.
        for (const QWidget *button : strip->findChildren<QWidget *>())
            if (button->isVisible())
                clear -= button->geometry();
        // A tab is wholly in view when cutting its rectangle to the clear area removes nothing
        // from it.
        QVERIFY2(clear.intersected(strip->tabRect(tab)) == QRegion(strip->tabRect(tab)),
                 qPrintable(strip->tabText(tab)));
    }
    // Only the right edge may move: a strip 400 wide with -40 becomes 360 wide at the same place.
    // The pages below must keep the same width as the strip.
    QCOMPARE(strip->geometry(), beyondStrip >= 0 ? whole : whole.adjusted(0, 0, beyondStrip, 0));
    QCOMPARE(fixture.Band.Pages->width(), strip->width());
}

// A button that runs a menu item's command names an item that exists, and
// is enabled exactly when that command is registered.
void tst_PaletteBand::menuButtonsFollowTheirItemsCommand()
{
    QSet<QString> items;
    for (const MenuEntry &entry : DocumentMenuTree())
        items.insert(QLatin1String(entry.Name));
    for (const PaletteButton &row : PaletteButtons()) {
        if (row.Action != PaletteActionKind::MenuCommand)
            continue;
        const QString item = QLatin1String(row.Argument);
        QVERIFY2(items.contains(item), row.Argument);
        // Null means that no command is registered for the item in the document menu. The
        // comparison relies on the document that init() opened, since without one even bound
        // buttons may be disabled.
        const bool registered =
            m_program->Window.Commands().Find(item, MenuTree::Document) != nullptr;
        QCOMPARE(Band()->Button(QLatin1String(row.Name))->isEnabled(), registered);
    }
}

// The palette's buttons on the real editor, "a word b" with "word"
// selected. The expected text is written out here, apart from the
// program's tables, so that a slip in either shows.
void tst_PaletteBand::buttonsEditSelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    // Each row made here starts with "clip" on the clipboard, so an expected "clip" means the
    // button left it alone. The row is tagged with the control's name.
    const auto row = [](const char *name, const char *text, const char *clipboard = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("clip")
                            << QString::fromLatin1(text) << QString::fromLatin1(clipboard);
    };
    row("SSCommand7", "a <B>word</B> b", "clip");
    row("SSCommand8", "a <I>word</I> b", "clip");
    row("SSCommand9", "a <U>word</U> b", "clip");
    row("SSCommand1", "a <H1>word</H1> b", "clip");
    row("SSCommand2", "a <H2>word</H2> b", "clip");
    row("SSCommand3", "a <H3>word</H3> b", "clip");
    row("SSCommand4", "a <H4>word</H4> b", "clip");
    row("SSCommand5", "a <H5>word</H5> b", "clip");
    row("SSCommand6", "a <H6>word</H6> b", "clip");
    row("SSCommand29", "a <P>word</P> b", "clip");
    // This tag stands alone and replaces the selected word instead of enclosing it. The same goes
    // for the <HR> and <LI> rows.
    row("SSCommand30", "a <BR> b", "clip");
    row("SSCommand23", "a <HR> b", "clip");
    row("SSCommand33", "a <P ALIGN=Left>word</P> b", "clip");
    row("SSCommand34", "a <P ALIGN=Center>word</P> b", "clip");
    row("SSCommand35", "a <P ALIGN=Right>word</P> b", "clip");
    row("SSCommand36", "a <BLOCKQUOTE>word</BLOCKQUOTE> b", "clip");
    row("SSCommand31", "a <!--word--> b", "clip");
    row("SSCommand25(1)", "a <TABLE>word</TABLE> b", "clip");
    row("SSCommand25(2)", "a <TR>word</TR> b", "clip");
    row("SSCommand25(3)", "a <TH>word</TH> b", "clip");
    row("SSCommand25(4)", "a <TD>word</TD> b", "clip");
    row("SSCommand22(1)", "a <LI> b", "clip");
    row("SSCommand22(2)", "a <UL>word</UL> b", "clip");
    row("SSCommand22(3)", "a <OL>word</OL> b", "clip");
    row("SSCommand22(4)", "a <DL>word</DL> b", "clip");
    // Removing "word" leaves the blanks on both sides, hence two spaces. The next row copies
    // without changing the text, and the one after replaces the word with the clipboard.
    row("SSCommand11", "a  b", "word");
    row("SSCommand10", "a word b", "word");
    row("SSCommand12", "a clip b", "clip");
    // Even with nothing to paste, the selection is replaced, so the word disappears.
    QTest::newRow("Paste of an empty clipboard")
        << QStringLiteral("SSCommand12") << QString() << QStringLiteral("a  b") << QString();
    QTest::newRow("Custom button 0") << QStringLiteral("Command1(0)") << QString()
                                     << QStringLiteral("a <CUSTOM> b") << QString();
}

void tst_PaletteBand::buttonsEditSelection()
{
    QFETCH(QString, button);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    // Entry 4 belongs to Command1(0). It is set after start-up, so the expected text appears only
    // if the command reads the setting when it is clicked.
    m_program->State.Settings.ToolboxInsertText[4] = QStringLiteral("<CUSTOM>");
    m_program->Os.Clipboard = clipboardBefore;
    Editor()->SetText(QStringLiteral("a word b"));
    // Offsets count from zero: "a" is 0, the blank is 1, and "word" covers 2 to 5.
    Editor()->SetSelStart(2);
    Editor()->SetSelLength(4);
    QAbstractButton *control = Band()->Button(button);
    // click() does nothing on a disabled button, so this check separates a disabled button from a
    // command that gave the wrong text.
    QVERIFY(control->isEnabled());
    control->click();
    QCOMPARE(Editor()->Text(), text);
    QCOMPARE(m_program->Os.Clipboard, clipboard);
}

void tst_PaletteBand::lastDocumentClosingDisablesAndNewButtonOpensPage()
{
    QVERIFY(Band()->Button(QStringLiteral("SSCommand7"))->isEnabled());
    QVERIFY(m_program->Window.ActiveDocumentWindow()->close());
    QVERIFY(!m_program->Window.ActiveDocumentWindow());
    QVERIFY(!Band()->Button(QStringLiteral("SSCommand7"))->isEnabled());
    QVERIFY(!Band()->Button(QStringLiteral("SSCommand16"))->isEnabled());
    // A page first shown now makes its buttons in the state of the others.
    QVERIFY(!Band()->Button(QStringLiteral("SSCommand25(1)"))->isEnabled());
    // New must stay usable without a document, as it is a way to get one again.
    QAbstractButton *newButton = Band()->Button(QStringLiteral("SSCommand13"));
    QVERIFY(newButton->isEnabled());

    m_program->State.Page.PageTitle = QStringLiteral("Palette page");
    // The watch is set up before the click, because a modal dialog would hold up click() until it
    // is closed. Rejecting the dialog must still leave the new page open.
    ModalWatch<PagePropertiesDialog> dialog([](PagePropertiesDialog *shown) { shown->reject(); });
    newButton->click();
    QVERIFY(dialog.WasShown());
    DocumentWindow *window = m_program->Window.ActiveDocumentWindow();
    QVERIFY(window);
    QCOMPARE(window->Caption(), QStringLiteral("Untitled:1"));
    // The expected text comes from the same function, page state and clock, so this checks which
    // skeleton the button uses, not the wording of the skeleton.
    QCOMPARE(window->RichTextBox1->Text(),
             PageSkeleton(Skeleton::NewFromPalette, m_program->State.Page, m_program->Os.Clock));
    QVERIFY(Band()->Button(QStringLiteral("SSCommand7"))->isEnabled());
    QVERIFY(Band()->Button(QStringLiteral("SSCommand25(1)"))->isEnabled());
}

void tst_PaletteBand::saveButtonSavesAsTheMenuDoes()
{
    const QString path = m_dir.filePath(QStringLiteral("saved.htm"));
    // Queues the answer to the file dialog that saving an untitled document brings up. One
    // recorded dialog below shows that it was asked for exactly once.
    m_program->Os.ChosenFiles.enqueue(path);
    Editor()->SetText(QStringLiteral("<P>saved</P>"));
    Band()->Button(QStringLiteral("SSCommand16"))->click();
    QCOMPARE(m_program->Os.FileDialogs.size(), 1);
    QCOMPARE(m_program->Window.ActiveDocumentWindow()->Caption(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved file ends with a line break that the editor text lacks. The file is opened without
    // the text flag, so the \r\n is compared as written.
    QCOMPARE(file.readAll(), QByteArray("<P>saved</P>\r\n"));
}

void tst_PaletteBand::statusBarHidesTooltipAndEmptiesHint()
{
    MoveOver(Band()->Button(QStringLiteral("SSCommand7")));
    Band()->ShowTooltip();
    QVERIFY(Band()->TooltipBox->isVisible());
    StatusBand *status = m_program->Window.Status();
    MoveOver(Child<QLabel>(status, "SSPanel1"));
    QVERIFY(!Band()->TooltipBox->isVisible());
    QVERIFY(!Band()->TooltipTimer->isActive());
    // Unlike the band's background, which sets the help hint, the status bar leaves this panel
    // empty.
    QCOMPARE(status->PanelText(StatusPanel::Panel3D2), QString());
}

void tst_PaletteBand::pressInEditorHidesTooltip()
{
    MoveOver(Band()->Button(QStringLiteral("SSCommand7")));
    Band()->ShowTooltip();
    // A scroll area receives its mouse events through its viewport, so the press goes there. The
    // release that follows keeps the editor from being left in the middle of a drag.
    QTest::mousePress(Editor()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Editor()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!Band()->TooltipBox->isVisible());
    QVERIFY(!Band()->TooltipTimer->isActive());
}

void tst_PaletteBand::clockPanelInsertsDateAndTime_data()
{
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("text");
    // The day is padded to two digits, while the hour has no leading zero. The blanks between date
    // and time are part of the expected text.
    const QString stamp = QStringLiteral("December 05, 2026   9:05 PM");
    // With nothing selected, the stamp goes in at offset 2 and "word" stays behind it. With 4
    // characters selected, it takes the place of the word.
    QTest::newRow("at the caret") << 0 << QStringLiteral("a ") + stamp + QStringLiteral("word b");
    QTest::newRow("over the selection") << 4 << QStringLiteral("a ") + stamp + QStringLiteral(" b");
}

void tst_PaletteBand::clockPanelInsertsDateAndTime()
{
    QFETCH(int, selLength);
    QFETCH(QString, text);
    Editor()->SetText(QStringLiteral("a word b"));
    Editor()->SetSelStart(2);
    Editor()->SetSelLength(selLength);
    QLabel *clock = Child<QLabel>(m_program->Window.Status(), "Panel3D3");
    QTest::mouseClick(clock, Qt::LeftButton);
    QCOMPARE(Editor()->Text(), text);
}

void tst_PaletteBand::customCaptionsComeFromSettings()
{
    // The captions are set before the custom page is brought to the front, so that it shows these
    // and not the ones from start-up. The empty second entry must give an empty button, not a
    // default caption.
    m_program->State.Settings.CustomButtonCaptions = {QStringLiteral("Sig"), QString(),
                                                      QStringLiteral("Foot"), QStringLiteral("X"),
                                                      QStringLiteral("Y")};
    Band()->TabStrip->setCurrentIndex(5);
    QCOMPARE(Band()->Button(QStringLiteral("Command1(0)"))->text(), QStringLiteral("Sig"));
    QCOMPARE(Band()->Button(QStringLiteral("Command1(1)"))->text(), QString());
    QCOMPARE(Band()->Button(QStringLiteral("Command1(4)"))->text(), QStringLiteral("Y"));
}

// A picture says nothing to a screen reader: a button is named by its
// tooltip text, a Custom button by its caption or, without one, its number.
void tst_PaletteBand::screenReaderSaysWhatEachButtonDoes()
{
    // The ampersand marks a shortcut letter in a button's text and must not be read out, so "&Sig"
    // is expected as "Sig".
    m_program->State.Settings.CustomButtonCaptions = {
        QStringLiteral("&Sig"), QString(), {}, {}, {}};
    Band()->TabStrip->setCurrentIndex(5);
    const auto nameOf = [this](const QString &button) {
        return QAccessible::queryAccessibleInterface(Band()->Button(button))
            ->text(QAccessible::Name);
    };
    for (const PaletteButton &row : PaletteButtons()) {
        // Rows without a tooltip are skipped here; the Custom buttons are checked by name below.
        // Blanks around a tooltip in the table must not reach the screen reader, hence trimmed().
        if (*row.Tooltip)
            QCOMPARE(nameOf(QLatin1String(row.Name)), QLatin1String(row.Tooltip).trimmed());
    }
    QCOMPARE(nameOf(QStringLiteral("SSCommand7")), QStringLiteral("Bold"));
    QCOMPARE(nameOf(QStringLiteral("Command1(0)")), QStringLiteral("Sig"));
    // The spoken number is four above the control's index, so 1 becomes 5. ToolboxInsertText
    // counts the same way, with entry 4 for Command1(0).
    QCOMPARE(nameOf(QStringLiteral("Command1(1)")), QStringLiteral("User-defined button 5"));
}

// Supplies a main() that creates the QApplication the widgets need. The .moc file is included
// after it because the Q_OBJECT class is declared in a source file rather than in a header.
QTEST_MAIN(tst_PaletteBand)
#include "tst_paletteband.moc"
