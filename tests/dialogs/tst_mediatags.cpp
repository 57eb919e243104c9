/*
 * Checks the text that the media dialogs' builders make from their fields: rules, background
 * sounds, marquees, embedded objects and floating frames, plus the LOOP piece and two
 * file-browsing functions. Qt Test pairs a slot with the function of the same name plus _data,
 * which declares columns and adds rows; the slot then runs once per row and fetches the columns by
 * name. Builder rows hold the input fields followed by expected tag text, message and control
 * name. Refused input expects empty text and a message, accepted input expects text and empty
 * strings for the other two.
 */
#include "dialogs/looppiece.h"
#include "dialogs/mediatags.h"
#include "program/programstate.h"
#include "support/outcomerows.h"
#include "support/scriptedplatform.h"

#include <QTest>

// Makes the structs known to Qt's meta-type system, through which addColumn and QFETCH carry row
// values. The macro specialises a Qt template, so it has to stay at global scope, outside the
// anonymous namespace below.
Q_DECLARE_METATYPE(HorizontalRuleFields)
Q_DECLARE_METATYPE(BackgroundSoundFields)
Q_DECLARE_METATYPE(MarqueeFields)
Q_DECLARE_METATYPE(EmbedFields)
Q_DECLARE_METATYPE(FloatingFrameFields)
Q_DECLARE_METATYPE(LoopEntry)

namespace {
// The wording is spelled out here and compared exactly, so rewording a builder's message fails the
// matching rows until this copy changes too.
const QString NoSoundMessage = QStringLiteral("Please enter sound filename in the box below.");
const QString NoTextMessage = QStringLiteral("Please enter text to be marqueed in the box below.");
const QString NoObjectMessage =
    QStringLiteral("Please enter object to be embedded in the box below.");
const QString NoSourceMessage = QStringLiteral("Please enter Source URL in the box below.");
const QString NoSizeMessage =
    QStringLiteral("Please enter Frame width and height in the appropriate box below.");

// The false flag marks an entry picked from the list. It matters for "None": picked, it writes no
// attribute, while the same word typed is written out.
LoopEntry Chosen(const char *item)
{
    return {QLatin1String(item), false};
}

// The true flag marks text the user typed, which goes into the attribute unchanged, such as -1
// giving LOOP=-1.
LoopEntry Typed(const char *text)
{
    return {QLatin1String(text), true};
}

HorizontalRuleFields Rule(const char *size, const char *width, RuleAlignment alignment,
                          bool noShading = false)
{
    return {QLatin1String(size), QLatin1String(width), alignment, noShading};
}

// Starts from default-constructed fields, so a row shows what the defaults write: DIRECTION=Right
// appears, while BEHAVIOR and ALIGN do not.
MarqueeFields Marquee(const char *text)
{
    MarqueeFields fields;
    fields.Text = QLatin1String(text);
    return fields;
}

EmbedFields Embed(const char *object)
{
    EmbedFields fields;
    fields.Object = QLatin1String(object);
    return fields;
}

// Takes width before height, although the tag writes HEIGHT first: "100", "50" becomes HEIGHT=50
// WIDTH=100.
FloatingFrameFields Frame(const char *source, const char *width, const char *height)
{
    FloatingFrameFields fields;
    fields.Source = QLatin1String(source);
    fields.Width = QLatin1String(width);
    fields.Height = QLatin1String(height);
    return fields;
}
} // namespace

class tst_MediaTags : public QObject {
    Q_OBJECT

private slots:
    void loopAttribute_data();
    void loopAttribute();
    void horizontalRule_data();
    void horizontalRule();
    void backgroundSound_data();
    void backgroundSound();
    void marquee_data();
    void marquee();
    void embed_data();
    void embed();
    void floatingFrame_data();
    void floatingFrame();
    void browsedNameKeepsCaseAndImageDirectory_data();
    void browsedNameKeepsCaseAndImageDirectory();
};

void tst_MediaTags::loopAttribute_data()
{
    QTest::addColumn<LoopEntry>("entry");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("untouched box") << LoopEntry{} << "";
    QTest::newRow("None chosen") << Chosen("None") << "";
    // The expected piece carries its own leading space, so it can be appended straight after a tag
    // name or another attribute.
    QTest::newRow("a count chosen") << Chosen("3") << " LOOP=3";
    QTest::newRow("Infinite chosen") << Chosen("Infinite") << " LOOP=Infinite";
    QTest::newRow("typed, as typed") << Typed("-1") << " LOOP=-1";
    QTest::newRow("None typed is taken as typed") << Typed("None") << " LOOP=None";
    // Typed text is normally written as it stands, but empty text must give nothing at all, not a
    // LOOP= without a value.
    QTest::newRow("emptied by typing") << Typed("") << "";
}

void tst_MediaTags::loopAttribute()
{
    QFETCH(LoopEntry, entry);
    QFETCH(QString, attribute);
    QCOMPARE(LoopAttribute(entry), attribute);
}

void tst_MediaTags::horizontalRule_data()
{
    using A = RuleAlignment;
    QTest::addColumn<HorizontalRuleFields>("fields");
    AddOutcomeColumns();
    QTest::newRow("nothing given") << Rule("", "", A::None) << "<HR>"
                                   << ""
                                   << "";
    // The pieces come in a fixed order: SIZE, WIDTH, ALIGN, then NOSHADE. Empty boxes and
    // RuleAlignment::None drop out without leaving a gap.
    QTest::newRow("size, width and centre")
        << Rule("4", "50%", A::Center) << "<HR SIZE=4 WIDTH=50% ALIGN=center>"
        << ""
        << "";
    QTest::newRow("left, no shading") << Rule("", "", A::Left, true) << "<HR ALIGN=left NOSHADE>"
                                      << ""
                                      << "";
    QTest::newRow("right, width alone") << Rule("", "200", A::Right) << "<HR WIDTH=200 ALIGN=right>"
                                        << ""
                                        << "";
    // Values go in unquoted and unaltered, so a space typed into the size box ends up in the tag.
    QTest::newRow("values as typed, not checked") << Rule("a b", "", A::None) << "<HR SIZE=a b>"
                                                  << ""
                                                  << "";
}

void tst_MediaTags::horizontalRule()
{
    QFETCH(HorizontalRuleFields, fields);
    CompareOutcome(BuildHorizontalRule(fields));
}

void tst_MediaTags::backgroundSound_data()
{
    QTest::addColumn<BackgroundSoundFields>("fields");
    AddOutcomeColumns();
    // The missing file name decides the outcome alone: the chosen loop count of 3 does not lead to
    // a partial tag.
    QTest::newRow("no file") << BackgroundSoundFields{{}, Chosen("3")} << "" << NoSoundMessage
                             << "Text1";
    QTest::newRow("loop list untouched")
        << BackgroundSoundFields{"tune.wav", {}} << "<BGSOUND SRC=\"tune.wav\">"
        << ""
        << "";
    QTest::newRow("Infinite") << BackgroundSoundFields{"tune.wav", Chosen("Infinite")}
                              << "<BGSOUND SRC=\"tune.wav\" LOOP=Infinite>"
                              << ""
                              << "";
    QTest::newRow("None chosen") << BackgroundSoundFields{"tune.wav", Chosen("None")}
                                 << "<BGSOUND SRC=\"tune.wav\">"
                                 << ""
                                 << "";
    QTest::newRow("typed count") << BackgroundSoundFields{"tune.wav", Typed("12")}
                                 << "<BGSOUND SRC=\"tune.wav\" LOOP=12>"
                                 << ""
                                 << "";
    QTest::newRow("emptied loop box writes no bare LOOP")
        << BackgroundSoundFields{"tune.wav", Typed("")} << "<BGSOUND SRC=\"tune.wav\">"
        << ""
        << "";
}

void tst_MediaTags::backgroundSound()
{
    QFETCH(BackgroundSoundFields, fields);
    CompareOutcome(BuildBackgroundSound(fields));
}

void tst_MediaTags::marquee_data()
{
    QTest::addColumn<MarqueeFields>("fields");
    AddOutcomeColumns();
    QTest::newRow("no text") << Marquee("") << "" << NoTextMessage << "Text1";
    // Direction is written even when nobody set it, so the shortest possible marquee still carries
    // one attribute.
    QTest::newRow("text alone scrolls right")
        << Marquee("Hello") << "<MARQUEE DIRECTION=Right>Hello</MARQUEE>"
        << ""
        << "";
    MarqueeFields left = Marquee("Hi");
    left.Direction = MarqueeDirection::Left;
    QTest::newRow("left") << left << "<MARQUEE DIRECTION=Left>Hi</MARQUEE>"
                          << ""
                          << "";
    MarqueeFields right = Marquee("Hi");
    right.Direction = MarqueeDirection::Right;
    QTest::newRow("right") << right << "<MARQUEE DIRECTION=Right>Hi</MARQUEE>"
                           << ""
                           << "";
    // Behavior and Alignment are list indexes: 1 gives Slide and 3 gives Bottom. Height is
    // assigned before Width here, yet WIDTH comes first in the result, because the order belongs
    // to the builder and not to the fields.
    MarqueeFields every = Marquee("News");
    every.Behavior = 1;
    every.Alignment = 3;
    every.Loop = Chosen("5");
    every.Height = QStringLiteral("20");
    every.Width = QStringLiteral("300");
    every.VerticalSpace = QStringLiteral("2");
    every.HorizontalSpace = QStringLiteral("3");
    every.ScrollAmount = QStringLiteral("6");
    every.ScrollDelay = QStringLiteral("90");
    every.BackgroundColor = QStringLiteral("FF0000");
    QTest::newRow("every attribute in order")
        << every
        << "<MARQUEE DIRECTION=Right BEHAVIOR=Slide ALIGN=Bottom LOOP=5 WIDTH=300 HEIGHT=20 "
           "VSPACE=2 HSPACE=3 SCROLLAMOUNT=6 SCROLLDELAY=90 BGCOLOR=FF0000>News</MARQUEE>"
        << ""
        << "";
    // Index 0 means different things in the two lists. For Behavior it writes BEHAVIOR=Scroll,
    // which differs from leaving the field unset, where nothing is written; for Alignment it
    // writes nothing.
    MarqueeFields defaults = Marquee("x");
    defaults.Behavior = 0;
    defaults.Alignment = 0;
    defaults.Loop = Chosen("None");
    QTest::newRow("Scroll(Default) and align None")
        << defaults << "<MARQUEE DIRECTION=Right BEHAVIOR=Scroll>x</MARQUEE>"
        << ""
        << "";
    // WIDTH is the next attribute after LOOP here. A LOOP= with no value would make an HTML parser
    // take WIDTH=300 as the loop value, so the whole piece has to vanish.
    MarqueeFields emptied = Marquee("x");
    emptied.Loop = Typed("");
    emptied.Width = QStringLiteral("300");
    QTest::newRow("emptied loop box keeps WIDTH its own")
        << emptied << "<MARQUEE DIRECTION=Right WIDTH=300>x</MARQUEE>"
        << ""
        << "";
}

void tst_MediaTags::marquee()
{
    QFETCH(MarqueeFields, fields);
    CompareOutcome(BuildMarquee(fields));
}

void tst_MediaTags::embed_data()
{
    QTest::addColumn<EmbedFields>("fields");
    AddOutcomeColumns();
    // The third value is empty although there is a message: unlike the sound and marquee builders,
    // this one names no control when its main field is missing.
    QTest::newRow("no object") << Embed("") << "" << NoObjectMessage << "";
    QTest::newRow("object alone") << Embed("clip.mid") << "<EMBED SRC=\"clip.mid\">"
                                  << ""
                                  << "";
    // Controls index 0 is written as HIDDEN=TRUE instead of a CONTROLS attribute, and Alignment
    // index 1 gives Middle. Both flags come after the size and alignment pieces.
    EmbedFields hidden = Embed("a.wav");
    hidden.Width = QStringLiteral("2");
    hidden.Height = QStringLiteral("3");
    hidden.Alignment = 1;
    hidden.Controls = 0;
    hidden.Autostart = true;
    QTest::newRow("hidden and autostart follow the layout")
        << hidden
        << "<EMBED SRC=\"a.wav\" WIDTH=2 HEIGHT=3 ALIGN=Middle HIDDEN=TRUE AUTOSTART=TRUE>"
        << ""
        << "";
    // Controls index 2 gives CONSOLE. The alternative text is quoted, unlike the sizes, so its
    // space stays inside the value.
    EmbedFields console = Embed("a.avi");
    console.Controls = 2;
    console.Loop = true;
    console.Alt = QStringLiteral("A clip");
    QTest::newRow("console, loop and alternative text")
        << console << "<EMBED SRC=\"a.avi\" CONTROLS=CONSOLE LOOP=TRUE ALT=\"A clip\">"
        << ""
        << "";
    // Index 2 is Bottom here but index 3 is Bottom for a marquee, so the two alignment indexes
    // cannot be exchanged.
    EmbedFields small = Embed("a.avi");
    small.Controls = 1;
    small.Alignment = 2;
    QTest::newRow("small console at the bottom")
        << small << "<EMBED SRC=\"a.avi\" ALIGN=Bottom CONTROLS=SMALLCONSOLE>"
        << ""
        << "";
}

void tst_MediaTags::embed()
{
    QFETCH(EmbedFields, fields);
    CompareOutcome(BuildEmbed(fields));
}

void tst_MediaTags::floatingFrame_data()
{
    QTest::addColumn<FloatingFrameFields>("fields");
    AddOutcomeColumns();
    QTest::newRow("no source") << Frame("", "100", "50") << "" << NoSourceMessage << "Combo1";
    // An empty width and an empty height give the same message and the same control name, so the
    // result does not tell which box was empty.
    QTest::newRow("no width") << Frame("a.htm", "", "50") << "" << NoSizeMessage << "Text1";
    QTest::newRow("no height") << Frame("a.htm", "100", "") << "" << NoSizeMessage << "Text1";
    // FRAMEBORDER and SCROLLING are written even when their flags are false, as 0 and NO. The
    // alternative text sits on its own line between two line breaks, so an empty one leaves a
    // blank line.
    QTest::newRow("neither box checked, no alternative text")
        << Frame("a.htm", "100", "50")
        << "<IFRAME SRC=\"a.htm\" HEIGHT=50 WIDTH=100 FRAMEBORDER=0 SCROLLING=NO>\r\n\r\n"
           "</IFRAME>"
        << ""
        << "";
    FloatingFrameFields every = Frame("a.htm", "100%", "50");
    every.Alt = QStringLiteral("Your browser shows no frames");
    every.HorizontalSpace = QStringLiteral("4");
    every.VerticalSpace = QStringLiteral("6");
    every.ScrollBars = true;
    every.FrameBorder = true;
    every.Alignment = QStringLiteral("Left");
    QTest::newRow("every field, height before width, vertical before horizontal")
        << every
        << "<IFRAME SRC=\"a.htm\" HEIGHT=50 WIDTH=100% VSPACE=6 HSPACE=4 FRAMEBORDER=1 "
           "SCROLLING=YES ALIGN=Left>\r\nYour browser shows no frames\r\n</IFRAME>"
        << ""
        << "";
    // Alignment is text here, not an index, and "none" suppresses ALIGN in lower case as well.
    FloatingFrameFields lower = Frame("a.htm", "1", "2");
    lower.Alignment = QStringLiteral("none");
    QTest::newRow("none in lower case")
        << lower
        << "<IFRAME SRC=\"a.htm\" HEIGHT=2 WIDTH=1 FRAMEBORDER=0 SCROLLING=NO>\r\n\r\n"
           "</IFRAME>"
        << ""
        << "";
    // The clear() is needed to reach this case: a default-constructed alignment writes no ALIGN,
    // whereas an empty string writes ALIGN= with nothing after it.
    FloatingFrameFields emptied = Frame("a.htm", "1", "2");
    emptied.Alignment.clear();
    QTest::newRow("emptied alignment box")
        << emptied
        << "<IFRAME SRC=\"a.htm\" HEIGHT=2 WIDTH=1 FRAMEBORDER=0 SCROLLING=NO ALIGN=>\r\n\r\n"
           "</IFRAME>"
        << ""
        << "";
}

void tst_MediaTags::floatingFrame()
{
    QFETCH(FloatingFrameFields, fields);
    CompareOutcome(BuildFloatingFrame(fields));
}

void tst_MediaTags::browsedNameKeepsCaseAndImageDirectory_data()
{
    QTest::addColumn<bool>("object");
    QTest::addColumn<QString>("filter");
    QTest::newRow("background sound")
        << false << "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au";
    QTest::newRow("embedded object") << true
                                     << "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files "
                                        "(*.au)|*.au|MIDI Files (*.mid)|*.mid";
}

void tst_MediaTags::browsedNameKeepsCaseAndImageDirectory()
{
    QFETCH(bool, object);
    QFETCH(QString, filter);
    ProgramState state;
    ScriptedPlatform os;
    state.Settings.ImageDirectory = QStringLiteral("/pages/img/");
    // Both browse functions must keep the same signature, or the conditional would not compile and
    // one body could not serve both rows.
    const auto browse = object ? &BrowseForEmbeddedObject : &BrowseForBackgroundSound;
    // Only one answer is queued. The second browse below finds the queue empty, which the scripted
    // platform reports as a cancel.
    os.ChosenFiles.enqueue(QStringLiteral("/music/Tune.WAV"));
    QCOMPARE(browse(state.Files, state.Settings, os), QStringLiteral("Tune.WAV"));
    QCOMPARE(os.FileDialogs.size(), 1);
    QCOMPARE(os.FileDialogs[0].Settings.Filter, filter);
    // The filter is a list of description and pattern pairs. Counted from one, as Windows file
    // dialogs do, entry 2 is the WAV pair, so the dialog does not open on "All Files".
    QCOMPARE(os.FileDialogs[0].Settings.FilterIndex, 2);
    QCOMPARE(os.FileDialogs[0].Settings.InitDir, QStringLiteral("/pages/img/"));
    QCOMPARE(browse(state.Files, state.Settings, os), QString()); // a cancel empties the field
    // The file came from /music/, yet the image directory stays: these browses start in it but do
    // not move it.
    QCOMPARE(state.Settings.ImageDirectory, QStringLiteral("/pages/img/"));
}

// Runs under QCoreApplication, so no display is needed. The moc include that follows is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_MediaTags)
#include "tst_mediatags.moc"
