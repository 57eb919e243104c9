/*
 * Builds the HTML for the rule, background sound, marquee, embedded object and floating frame
 * dialogs, and runs the browse buttons of two of them. Each Build function checks its required
 * fields, returns Refusing with a message when one is empty, and otherwise joins attribute pieces
 * into one string for Inserting. Each optional piece brings its own leading blank or is empty, so
 * pieces can be joined without separators. Drop-down lists are tables of ListChoice, where the
 * same index finds both the item shown and the attribute written. No state is kept between calls
 * apart from these constant tables.
 */
#include "dialogs/mediatags.h"

#include "core/lineend.h"
#include "dialogs/inlineimage.h"
#include "files/browsefile.h"
#include "settings/settingsvalues.h"

namespace {
const QString SoundFilter =
    QStringLiteral("All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au");
// Built from SoundFilter, which must stay defined above it: constants in one source file are
// initialized in order. MIDI is appended at the end so that the WAV entry keeps its position in
// both filters.
const QString ObjectFilter = SoundFilter + QStringLiteral("|MIDI Files (*.mid)|*.mid");
// Counted from one over the description and pattern pairs: All Files is 1, WAV Files is 2.
constexpr int WavFilesEntry = 2;

// A blank, the name and the value as typed; nothing for an empty value.
QString Attribute(const char *name, const QString &value)
{
    // Skipping the empty value keeps a bare "SIZE=" out of the tag, while "3" gives " SIZE=3".
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
}

// The same with the value in double quotes.
QString QuotedAttribute(const char *name, const QString &value)
{
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value +
           QLatin1Char('"');
}

// Unlike Attribute, this adds no blank, so the text passed in must begin with one.
QString Flag(bool set, const char *attribute)
{
    return set ? QLatin1String(attribute) : QString();
}

QString RuleAlignmentAttribute(RuleAlignment alignment)
{
    switch (alignment) {
    case RuleAlignment::Left: return QStringLiteral(" ALIGN=left");
    case RuleAlignment::Right: return QStringLiteral(" ALIGN=right");
    case RuleAlignment::Center: return QStringLiteral(" ALIGN=center");
    // None leaves the switch and gets the empty string, so the tag has no ALIGN at all.
    case RuleAlignment::None: break;
    }
    return {};
}

QString DirectionAttribute(MarqueeDirection direction)
{
    return direction == MarqueeDirection::Left ? QStringLiteral(" DIRECTION=Left")
                                               : QStringLiteral(" DIRECTION=Right");
}

QString FrameAlignmentAttribute(const QString &alignment)
{
    // The box supplies text rather than an index, so "none" in any case counts as no alignment;
    // other text is written as it stands.
    if (alignment.compare(NoFrameAlignment, Qt::CaseInsensitive) == 0)
        return {};
    return QStringLiteral(" ALIGN=") + alignment;
}
} // namespace

QStringList ChoiceItems(const std::vector<ListChoice> &choices)
{
    QStringList items;
    for (const ListChoice &choice : choices)
        items << choice.Item;
    return items;
}

QString ChoiceAttribute(const std::vector<ListChoice> &choices, int chosen)
{
    // The range check covers -1 as well as an index past the end. With MarqueeBehaviors, 1 gives "
    // BEHAVIOR=Slide", while -1 and 3 give nothing.
    if (chosen < 0 || chosen >= int(choices.size()))
        return {};
    return choices[chosen].Attribute;
}

const std::vector<ListChoice> &MarqueeBehaviors()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. The dialog fields store positions in this list, so reordering the entries
    // changes what an index writes.
    static const std::vector<ListChoice> choices{
        {QStringLiteral("Scroll(Default)"), QStringLiteral(" BEHAVIOR=Scroll")},
        {QStringLiteral("Slide"), QStringLiteral(" BEHAVIOR=Slide")},
        {QStringLiteral("Alternate"), QStringLiteral(" BEHAVIOR=Alternate")},
    };
    return choices;
}

const std::vector<ListChoice> &MarqueeAlignments()
{
    static const std::vector<ListChoice> choices{
        {QStringLiteral("None"), {}},
        {QStringLiteral("Top"), QStringLiteral(" ALIGN=Top")},
        {QStringLiteral("Middle"), QStringLiteral(" ALIGN=Middle")},
        {QStringLiteral("Bottom(Default)"), QStringLiteral(" ALIGN=Bottom")},
    };
    return choices;
}

const std::vector<ListChoice> &EmbedControls()
{
    static const std::vector<ListChoice> choices{
        {QStringLiteral("Hidden"), QStringLiteral(" HIDDEN=TRUE")},
        {QStringLiteral("Small"), QStringLiteral(" CONTROLS=SMALLCONSOLE")},
        {QStringLiteral("Normal"), QStringLiteral(" CONTROLS=CONSOLE")},
    };
    return choices;
}

const std::vector<ListChoice> &EmbedAlignments()
{
    // There is no entry for "None" here, so ALIGN is left out only while nothing is chosen.
    static const std::vector<ListChoice> choices{
        {QStringLiteral("Top"), QStringLiteral(" ALIGN=Top")},
        {QStringLiteral("Middle"), QStringLiteral(" ALIGN=Middle")},
        {QStringLiteral("Bottom"), QStringLiteral(" ALIGN=Bottom")},
    };
    return choices;
}

QStringList FrameAlignmentItems()
{
    return {NoFrameAlignment,        QStringLiteral("Left"), QStringLiteral("Center"),
            QStringLiteral("Right"), QStringLiteral("Top"),  QStringLiteral("Bottom")};
}

TagOutcome BuildHorizontalRule(const HorizontalRuleFields &fields)
{
    // With every field at its default the pieces are all empty and the result is "<HR>". A size of
    // 3 with no shading gives "<HR SIZE=3 NOSHADE>".
    return Inserting(QStringLiteral("<HR") + Attribute("SIZE", fields.Size) +
                     Attribute("WIDTH", fields.Width) + RuleAlignmentAttribute(fields.Alignment) +
                     Flag(fields.NoShading, " NOSHADE") + QLatin1Char('>'));
}

TagOutcome BuildBackgroundSound(const BackgroundSoundFields &fields)
{
    if (fields.File.isEmpty())
        return Refusing(QStringLiteral("Please enter sound filename in the box below."),
                        QStringLiteral("Text1"));
    return Inserting(QStringLiteral("<BGSOUND SRC=\"") + fields.File + QLatin1Char('"') +
                     LoopAttribute(fields.Loop) + QLatin1Char('>'));
}

TagOutcome BuildMarquee(const MarqueeFields &fields)
{
    if (fields.Text.isEmpty())
        return Refusing(QStringLiteral("Please enter text to be marqueed in the box below."),
                        QStringLiteral("Text1"));
    // Each index must be looked up in the list its drop-down was filled from, as the two fields
    // are plain ints and a swap would still compile. The text follows the closing bracket as
    // typed.
    return Inserting(
        QStringLiteral("<MARQUEE") + DirectionAttribute(fields.Direction) +
        ChoiceAttribute(MarqueeBehaviors(), fields.Behavior) +
        ChoiceAttribute(MarqueeAlignments(), fields.Alignment) + LoopAttribute(fields.Loop) +
        Attribute("WIDTH", fields.Width) + Attribute("HEIGHT", fields.Height) +
        Attribute("VSPACE", fields.VerticalSpace) + Attribute("HSPACE", fields.HorizontalSpace) +
        Attribute("SCROLLAMOUNT", fields.ScrollAmount) +
        Attribute("SCROLLDELAY", fields.ScrollDelay) +
        Attribute("BGCOLOR", fields.BackgroundColor) + QLatin1Char('>') + fields.Text +
        QStringLiteral("</MARQUEE>"));
}

TagOutcome BuildEmbed(const EmbedFields &fields)
{
    if (fields.Object.isEmpty())
        return Refusing(QStringLiteral("Please enter object to be embedded in the box below."));
    return Inserting(QStringLiteral("<EMBED SRC=\"") + fields.Object + QLatin1Char('"') +
                     Attribute("WIDTH", fields.Width) + Attribute("HEIGHT", fields.Height) +
                     ChoiceAttribute(EmbedAlignments(), fields.Alignment) +
                     ChoiceAttribute(EmbedControls(), fields.Controls) +
                     Flag(fields.Autostart, " AUTOSTART=TRUE") + Flag(fields.Loop, " LOOP=TRUE") +
                     QuotedAttribute("ALT", fields.Alt) + QLatin1Char('>'));
}

TagOutcome BuildFloatingFrame(const FloatingFrameFields &fields)
{
    if (fields.Source.isEmpty())
        return Refusing(QStringLiteral("Please enter Source URL in the box below."),
                        QStringLiteral("Combo1"));
    // Checked after the source, so one message is given at a time; a missing width and a missing
    // height share the same one.
    if (fields.Width.isEmpty() || fields.Height.isEmpty())
        return Refusing(
            QStringLiteral("Please enter Frame width and height in the appropriate box below."),
            QStringLiteral("Text1"));
    // Height and width are joined directly because the check above has ruled out empty values.
    // FRAMEBORDER and SCROLLING are written for both states of their boxes, and an empty
    // alternative text leaves a blank line between the tags.
    return Inserting(
        QStringLiteral("<IFRAME SRC=\"") + fields.Source + QStringLiteral("\" HEIGHT=") +
        fields.Height + QStringLiteral(" WIDTH=") + fields.Width +
        Attribute("VSPACE", fields.VerticalSpace) + Attribute("HSPACE", fields.HorizontalSpace) +
        (fields.FrameBorder ? QStringLiteral(" FRAMEBORDER=1") : QStringLiteral(" FRAMEBORDER=0")) +
        (fields.ScrollBars ? QStringLiteral(" SCROLLING=YES") : QStringLiteral(" SCROLLING=NO")) +
        FrameAlignmentAttribute(fields.Alignment) + QLatin1Char('>') + CrLf + fields.Alt + CrLf +
        QStringLiteral("</IFRAME>"));
}

QString BrowseForBackgroundSound(FileState &files, const SettingsValues &settings,
                                 Platform &platform)
{
    // Sounds are looked for in the image directory too, and the settings are const here, so
    // browsing can't move it.
    return BrowsedName(
        BrowseFileIn(files, platform, SoundFilter, WavFilesEntry, settings.ImageDirectory));
}

QString BrowseForEmbeddedObject(FileState &files, const SettingsValues &settings,
                                Platform &platform)
{
    // The WAV position holds for this longer filter as well, since its extra entry comes last.
    return BrowsedName(
        BrowseFileIn(files, platform, ObjectFilter, WavFilesEntry, settings.ImageDirectory));
}
