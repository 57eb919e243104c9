#pragma once

#include "dialogs/looppiece.h"
#include "dialogs/tagoutcome.h"

#include <QString>
#include <QStringList>

#include <vector>

class Platform;
struct FileState;
struct SettingsValues;

// One entry of a drop-down list and the attribute it writes, with its
// leading blank (empty for an entry that writes nothing).
struct ListChoice {
    QString Item;
    QString Attribute;
};

// The items of a list of choices, in order.
QStringList ChoiceItems(const std::vector<ListChoice> &choices);

// The attribute of the chosen entry; nothing while none is chosen (-1).
QString ChoiceAttribute(const std::vector<ListChoice> &choices, int chosen);

// The option buttons of the rule's "Align" frame.
enum class RuleAlignment { None, Left, Right, Center };

// The fields of the horizontal rule dialog, as typed.
struct HorizontalRuleFields {
    QString Size;
    QString Width;
    RuleAlignment Alignment = RuleAlignment::None;
    bool NoShading = false;
};

// The fields of the background sound dialog, as typed.
struct BackgroundSoundFields {
    QString File;
    LoopEntry Loop;
};

// The option buttons of the marquee's "Direction" frame.
enum class MarqueeDirection { None, Left, Right };

// The fields of the marquee dialog, as typed; the lists hold the index of
// the chosen entry, -1 while none is chosen.
struct MarqueeFields {
    QString Text;
    int Behavior = -1;
    int Alignment = -1;
    LoopEntry Loop;
    MarqueeDirection Direction = MarqueeDirection::None;
    QString Height;
    QString Width;
    QString VerticalSpace;
    QString HorizontalSpace;
    QString ScrollAmount;
    QString ScrollDelay;
    // Colour digits RRGGBB, written without "#" and without quotes.
    QString BackgroundColor;
};

// The fields of the embedded object dialog, as typed; the lists hold the
// index of the chosen entry, -1 while none is chosen.
struct EmbedFields {
    QString Object;
    QString Alt;
    QString Width;
    QString Height;
    int Controls = -1;
    int Alignment = -1;
    bool Autostart = false;
    bool Loop = false;
};

// The alignment box's starting text, which writes no ALIGN attribute.
inline const QString NoFrameAlignment = QStringLiteral("None");

// The fields of the floating frame dialog, as typed.
struct FloatingFrameFields {
    QString Source;
    QString Width;
    QString Height;
    QString Alt;
    QString HorizontalSpace;
    QString VerticalSpace;
    bool ScrollBars = false;
    QString Alignment = NoFrameAlignment;
    bool FrameBorder = false;
};

// The lists of the marquee and embedded object dialogs.
const std::vector<ListChoice> &MarqueeBehaviors();
const std::vector<ListChoice> &MarqueeAlignments();
const std::vector<ListChoice> &EmbedControls();
const std::vector<ListChoice> &EmbedAlignments();
// The items of the floating frame's alignment box.
QStringList FrameAlignmentItems();

// The HR tag with its size, width, alignment and shading; it needs no field.
TagOutcome BuildHorizontalRule(const HorizontalRuleFields &fields);

// The BGSOUND tag; refused without a sound file.
TagOutcome BuildBackgroundSound(const BackgroundSoundFields &fields);

// The MARQUEE element around the text: the direction, then the behavior,
// alignment and loop, then the size, spacing, speed and colour. Refused
// without text.
TagOutcome BuildMarquee(const MarqueeFields &fields);

// The EMBED tag; refused without an object.
TagOutcome BuildEmbed(const EmbedFields &fields);

// The IFRAME element with the alternative text on a line of its own;
// refused without a source, a width or a height.
TagOutcome BuildFloatingFrame(const FloatingFrameFields &fields);

// The browse buttons of the background sound and embedded object dialogs:
// browse in the image directory with "WAV Files" preselected. The chosen
// file's name, or nothing after a cancel; the image directory stays.
QString BrowseForBackgroundSound(FileState &files, const SettingsValues &settings,
                                 Platform &platform);
QString BrowseForEmbeddedObject(FileState &files, const SettingsValues &settings,
                                Platform &platform);
