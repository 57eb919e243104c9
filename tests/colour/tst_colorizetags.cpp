/*
 * Runs the two colouring passes on an in-memory editor and looks at what they leave behind:
 * colours at chosen positions, caret, selection, undo, visibility and focus. Prepare puts the
 * editor in a known state first, with an old colour, one undoable edit and a selection, so that
 * whatever a pass changes or keeps can be seen. The full pass also gets a platform and panels that
 * record its messages, busy switches and status texts. The quick pass takes the editor alone.
 */
#include "colour/colorizetags.h"
#include "colour/tagscan.h"
#include "core/memoryeditor.h"
#include "settings/settingsvalues.h"
#include "support/recordingpanels.h"
#include "support/scriptedplatform.h"

#include <QTest>

namespace {

const QString MissingQuote =
    QStringLiteral("There are missing quotation marks or errors in your document.");
// A table data tag between plain text: "<" at 1, quotes at 11 and 14, ">" at 15.
const QString SampleDocument = QStringLiteral("a<TD WIDTH=\"50\">b");
// Has to differ from the colours the passes paint, or a character left alone could not be told
// from a repainted one.
const Rgb OldColour{1, 2, 3};

// Keeps the busy switches in order, so a test can see that the busy state was turned on and then
// off again.
class BusyRecorder : public ScriptedPlatform {
public:
    void SetBusy(bool busy) override { BusyChanges << busy; }
    QList<bool> BusyChanges;
};

// Remembers whether the editor was shown while a range was painted.
class WatchedEditor : public MemoryEditor {
public:
    void SetRangeColor(int start, int length, const Rgb &colour) override
    {
        // Latches: one range painted while the editor is shown keeps the flag set until a test
        // clears it.
        PaintedWhileVisible = PaintedWhileVisible || IsVisible();
        MemoryEditor::SetRangeColor(start, length, colour);
    }
    bool PaintedWhileVisible = false;
};

struct ColourAt {
    int Position;
    Rgb Colour;
};

// The first listed position whose colour is not the one expected, or -1.
int FirstWrongColour(const MemoryEditor &editor, const QList<ColourAt> &expected)
{
    for (const ColourAt &at : expected) {
        if (editor.ColorAt(at.Position) != at.Colour)
            return at.Position;
    }
    return -1;
}

// The document in an old colour, with an undoable edit made and the caret
// at 3 selecting two characters.
void Prepare(MemoryEditor &editor, const QString &text)
{
    // The text goes in without its first character, which is then inserted as an edit. One Undo
    // therefore gives the text from its second character on, and fullPass checks for exactly that.
    editor.SetText(text.mid(1));
    editor.SetSelText(text.left(1));
    editor.SetRangeColor(0, int(text.size()), OldColour);
    editor.SetSelStart(3);
    editor.SetSelLength(2);
}

} // namespace

class tst_ColorizeTags : public QObject {
    Q_OBJECT
private slots:
    void fullPass_data();
    void fullPass();
    void fullPassTalksToTheUser();
    void oneMessagePerPass();
    void quickPass();
    void nothingWithoutEditor();
};

void tst_ColorizeTags::fullPass_data()
{
    QTest::addColumn<QString>("colorTags");
    QTest::addColumn<QString>("tableColorTags");
    QTest::addColumn<QString>("quoteColorTags");
    QTest::addColumn<Rgb>("tagColour");
    QTest::addColumn<Rgb>("valueColour");
    QTest::addColumn<int>("caret");

    // Empty settings count as on, so this row expects the same as the one with the switches on.
    QTest::newRow("settings empty") << ""
                                    << ""
                                    << "" << TableTagColour << QuotedColour << 3;
    QTest::newRow("switches on in upper case") << "ON"
                                               << "ON"
                                               << "ON" << TableTagColour << QuotedColour << 3;
    QTest::newRow("table colours off") << "on"
                                       << "off"
                                       << "on" << TagColour << QuotedColour << 3;
    // With quote colours off, a value takes the colour of the tag around it, here the table
    // colour. The setting "no" counts as off, like "off" itself.
    QTest::newRow("quote colours off") << "on"
                                       << "on"
                                       << "no" << TableTagColour << TableTagColour << 3;
    // Turning colouring off still repaints: the old colour gives way to the plain one, whatever
    // the other two switches say. The caret goes to 0 here instead of staying at 3.
    QTest::newRow("colouring off") << "Off"
                                   << "on"
                                   << "on" << PlainColour << PlainColour << 0;
}

void tst_ColorizeTags::fullPass()
{
    QFETCH(QString, colorTags);
    QFETCH(QString, tableColorTags);
    QFETCH(QString, quoteColorTags);
    QFETCH(Rgb, tagColour);
    QFETCH(Rgb, valueColour);
    QFETCH(int, caret);

    SettingsValues settings;
    settings.ColorTags = colorTags;
    settings.TableColorTags = tableColorTags;
    settings.QuoteColorTags = quoteColorTags;
    ScriptedPlatform platform;
    RecordingPanels panels;
    MemoryEditor editor;
    Prepare(editor, SampleDocument);

    ColorizeTags(&editor, settings, platform, panels);

    // The positions lie on both sides of each change of colour. Characters 0 and 16 are outside
    // the tag and still lose the old colour, because the full pass paints the whole text.
    QCOMPARE(FirstWrongColour(editor, {{0, PlainColour},
                                       {1, tagColour},
                                       {10, tagColour},
                                       {11, valueColour},
                                       {14, valueColour},
                                       {15, tagColour},
                                       {16, PlainColour}}),
             -1);
    QCOMPARE(editor.SelStart(), caret);
    // Prepare selected two characters, and the pass drops that selection even where it keeps the
    // caret.
    QCOMPARE(editor.SelLength(), 0);
    QCOMPARE(editor.Text(), SampleDocument);
    // Colouring must neither empty the undo history nor add a step to it: a single Undo has to
    // reach the edit made in Prepare.
    QVERIFY(editor.CanUndo());
    editor.Undo();
    QCOMPARE(editor.Text(), SampleDocument.mid(1));
    QVERIFY(platform.Messages.isEmpty());
}

void tst_ColorizeTags::fullPassTalksToTheUser()
{
    BusyRecorder platform;
    RecordingPanels panels;
    MemoryEditor editor;
    Prepare(editor, SampleDocument);

    ColorizeTags(&editor, SettingsValues(), platform, panels);

    // The history holds both texts in order, so the waiting text must have been replaced by the
    // help text when the pass ends.
    QCOMPARE(panels.History.value(StatusPanel::Panel3D2),
             QStringList({QStringLiteral("Please wait while tags are being colorized..."),
                          QStringLiteral("Press F1 for help")}));
    QCOMPARE(platform.BusyChanges, QList<bool>({true, false}));
    QCOMPARE(editor.FocusCount(), 1);
}

// However many values are unclosed, the pass says so once.
void tst_ColorizeTags::oneMessagePerPass()
{
    ScriptedPlatform platform;
    RecordingPanels panels;
    MemoryEditor editor;
    // Three of the four values, x, z and w, run into a greater-than without a closing quote. The
    // closed one, y, stands between them.
    Prepare(editor, QStringLiteral("<A B=\"x><C D=\"y\"><E F=\"z><G H=\"w>"));

    ColorizeTags(&editor, SettingsValues(), platform, panels);

    QCOMPARE(platform.MessageTexts(), QStringList({MissingQuote}));
    for (const ScriptedPlatform::Message &message : std::as_const(platform.Messages)) {
        QCOMPARE(message.Title, ProgramTitle);
        QCOMPARE(message.Buttons, MessageButtons::Ok);
    }
    QCOMPARE(editor.SelStart(), 3);
}

void tst_ColorizeTags::quickPass()
{
    WatchedEditor editor;
    // "<" at 1, quotes at 7 and 9, ">" at 10.
    Prepare(editor, QStringLiteral("x<TD A=\"1\">y"));
    // Prepare paints too, through the same override, so what it set in the flag has to be cleared
    // before the pass under test.
    editor.PaintedWhileVisible = false;

    QuickColorizeTags(&editor);

    // Unlike the full pass, the quick one leaves text outside tags in its old colour and paints TD
    // in the ordinary tag colour.
    QCOMPARE(FirstWrongColour(editor, {{0, OldColour},
                                       {1, TagColour},
                                       {6, TagColour},
                                       {7, QuotedColour},
                                       {9, QuotedColour},
                                       {10, TagColour},
                                       {11, OldColour}}),
             -1);
    QVERIFY(!editor.PaintedWhileVisible);
    // The pass hides the editor while it paints and has to show it again at the end.
    QVERIFY(editor.IsVisible());
    // The quick pass moves the caret from 3 to 0, where the full pass with colouring on keeps it.
    QCOMPARE(editor.SelStart(), 0);
    QCOMPARE(editor.SelLength(), 0);
    QVERIFY(editor.CanUndo());
}

void tst_ColorizeTags::nothingWithoutEditor()
{
    ScriptedPlatform platform;
    RecordingPanels panels;
    // A null editor is a permitted argument for both passes: they return without a message or a
    // status text.
    ColorizeTags(nullptr, SettingsValues(), platform, panels);
    QuickColorizeTags(nullptr);
    QVERIFY(platform.Messages.isEmpty());
    QVERIFY(panels.History.value(StatusPanel::Panel3D2).isEmpty());
}

QTEST_GUILESS_MAIN(tst_ColorizeTags)
#include "tst_colorizetags.moc"
