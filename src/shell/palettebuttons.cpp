/*
 * Holds the table that describes the palette's buttons and works out from it where each one
 * stands. A button is known by its index in the table: PaletteButtonIndex finds it by name, and
 * PaletteButtonRect turns it into a rectangle. Positions are not stored but added up from the
 * widths of earlier buttons in the same group, so the order of the table is the order on screen.
 * PalettePageOf separates the two fixed rows from the tabbed pages.
 */
#include "shell/palettebuttons.h"

namespace {
using G = PaletteGroup;
using P = TooltipPlace;
using A = PaletteActionKind;

// The fixed rows use the first width throughout. On the pages, buttons use PageWidth or
// CaptionWidth, or a width of their own where the caption needs it, such as 600 for "<BR>" and 780
// for "TABLE".
constexpr int FixedWidth = 435;
constexpr int PageWidth = 405;
constexpr int CaptionWidth = 540;
constexpr int Gap = 30;

constexpr int RowTop(PaletteGroup group)
{
    // The bottom row starts one gap below the top row: 30 + 420 + 30 = 480. A change to the top
    // row's height or to Gap has to be carried into this number by hand. The pages share the value
    // 30 with the top row.
    return group == G::BottomRow ? 480 : 30;
}

constexpr int RowHeight(PaletteGroup group)
{
    // The two fixed rows are 30 taller than the buttons on the pages.
    return group == G::TopRow || group == G::BottomRow ? 420 : 390;
}
} // namespace

const std::vector<PaletteButton> &PaletteButtons()
{
    // Built on the first call and kept for the rest of the run, so references to it stay valid.
    // Inserting or moving an entry shifts the indexes after it and moves the later buttons of its
    // group, so an index should be looked up by name rather than written down. The digits of the
    // Custom entries are the numbers their texts are stored under: "Command1(2)" carries "6",
    // which is its own 2 plus the 4 that the Toolbox page of the preferences adds when saving.
    static const std::vector<PaletteButton> buttons = {
        {"SSCommand13", G::TopRow, "new", "", "New ", 450, P::Below, false, A::NewPalettePage, "",
         FixedWidth},
        {"SSCommand14", G::TopRow, "open", "", "Open", 490, P::Below, false, A::MenuCommand,
         "FileOpen", FixedWidth},
        {"SSCommand16", G::TopRow, "save", "", "Save", 470, P::Below, false, A::MenuCommand,
         "FileSave", FixedWidth},
        {"SSCommand15", G::TopRow, "print", "", "Print", 450, P::Below, false, A::MenuCommand,
         "FilePrint", FixedWidth},
        {"SSCommand11", G::TopRow, "cut", "", " Cut", 440, P::Below, false, A::MenuCommand, "cut",
         FixedWidth},
        {"SSCommand10", G::TopRow, "copy", "", "Copy", 450, P::Below, false, A::MenuCommand, "copy",
         FixedWidth},
        {"SSCommand12", G::TopRow, "paste", "", "Paste", 500, P::Below, false, A::MenuCommand,
         "paste", FixedWidth},
        {"SSCommand40", G::TopRow, "ftp", "", "Opens FTP Client", 1340, P::BelowLeft600, true,
         A::MenuCommand, "mnuFTP", FixedWidth},
        {"SSCommand41", G::TopRow, "graphics", "", "Opens Graphics Application", 2150,
         P::BelowLeft1000, true, A::MenuCommand, "mnuimagemap", FixedWidth},

        {"SSCommand32", G::BottomRow, "pageproperties", "", "Page Properties", 1250, P::Above, true,
         A::MenuCommand, "mnuPageProps", FixedWidth},
        {"SSCommand18", G::BottomRow, "hypertext", "", "Insert Hypertext", 1200, P::Above, true,
         A::MenuCommand, "Hypertext", FixedWidth},
        {"SSCommand19", G::BottomRow, "image", "", "Insert Inline Image", 1400, P::Above, true,
         A::MenuCommand, "Graphics", FixedWidth},
        {"SSCommand20", G::BottomRow, "anchor", "", "Insert Anchor/Bookmark", 1800, P::Above, true,
         A::MenuCommand, "Anchor", FixedWidth},
        {"SSCommand39", G::BottomRow, "framemaker", "", "Opens Frame Maker", 1550, P::Above, true,
         A::MenuCommand, "mnuFrameMaker", FixedWidth},
        {"SSCommand24", G::BottomRow, "browser1", "", "Opens Browser to view document", 2500,
         P::HighAbove, true, A::MenuCommand, "mnuLinkBrowser1", FixedWidth},
        {"SSCommand27", G::BottomRow, "browser2", "", "Opens 2nd Browser to view document", 2850,
         P::HighAbove, true, A::MenuCommand, "BrowseLink", FixedWidth},
        {"SSCommand38", G::BottomRow, "refreshcolours", "", "Refresh Tag Colors", 1500,
         P::HighAbove, true, A::MenuCommand, "mnuColorize", FixedWidth},

        {"SSCommand7", G::CharacterPage, "bold", "", "Bold", 450, P::TabRow, false, A::FixedTag, "",
         PageWidth},
        {"SSCommand8", G::CharacterPage, "italic", "", "Italic", 450, P::TabRow, false, A::FixedTag,
         "", PageWidth},
        {"SSCommand9", G::CharacterPage, "underline", "", "Underline", 765, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand37", G::CharacterPage, "", "A", "Format Characters", 1400, P::TabRow, false,
         A::MenuCommand, "mnuFormatChar", PageWidth},
        {"SSCommand1", G::CharacterPage, "heading1", "", "Heading 1 - Large Font", 1750, P::TabRow,
         false, A::FixedTag, "", PageWidth},
        {"SSCommand2", G::CharacterPage, "heading2", "", "Heading 2", 820, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand3", G::CharacterPage, "heading3", "", "Heading 3", 820, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand4", G::CharacterPage, "heading4", "", "Heading 4", 820, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand5", G::CharacterPage, "heading5", "", "Heading 5", 820, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand6", G::CharacterPage, "heading6", "", "Heading 6 - Small Font", 1750, P::TabRow,
         false, A::FixedTag, "", PageWidth},

        {"SSCommand29", G::ParagraphPage, "", "<P>", "Paragraph", 810, P::TabRow, false,
         A::FixedTag, "", CaptionWidth},
        {"SSCommand30", G::ParagraphPage, "", "<BR>", "Line Break", 840, P::TabRow, false,
         A::FixedTag, "", 600},
        {"SSCommand23", G::ParagraphPage, "rule", "", "Horizontal Rule", 1200, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand33", G::ParagraphPage, "alignleft", "", "Align Left", 800, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand34", G::ParagraphPage, "aligncenter", "", "Align Center", 1000, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand35", G::ParagraphPage, "alignright", "", "Align Right", 900, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand36", G::ParagraphPage, "indent", "", "Indent", 600, P::TabRow, false,
         A::FixedTag, "", PageWidth},
        {"SSCommand31", G::ParagraphPage, "", "<!- ->", "Comment", 750, P::TabRow, false,
         A::FixedTag, "", 720},

        {"SSCommand25(0)", G::TablesPage, "tablemaker", "", "Opens Table Maker", 1500, P::TabRow,
         true, A::MenuCommand, "mnuTableMaker", PageWidth},
        {"SSCommand25(1)", G::TablesPage, "", "TABLE", "Inserts Table tags", 1350, P::TabRow, true,
         A::FixedTag, "", 780},
        {"SSCommand25(2)", G::TablesPage, "", "TR", "Inserts Table Row tags", 1750, P::TabRow, true,
         A::FixedTag, "", CaptionWidth},
        {"SSCommand25(3)", G::TablesPage, "", "TH", "Inserts Table Header tags", 1950, P::TabRow,
         true, A::FixedTag, "", CaptionWidth},
        {"SSCommand25(4)", G::TablesPage, "", "TD", "Inserts Table Data tags", 1750, P::TabRow,
         true, A::FixedTag, "", CaptionWidth},

        {"SSCommand26(0)", G::FormsPage, "formmaker", "", "Opens Form Maker", 1500, P::TabRow, true,
         A::MenuCommand, "mnuForm", PageWidth},
        {"SSCommand26(1)", G::FormsPage, "formtextbox", "", "Inserts Form Textbox", 1650, P::TabRow,
         true, A::PresetFormElement, "Text", PageWidth},
        {"SSCommand26(2)", G::FormsPage, "formtextarea", "", "Inserts Form Textarea", 1650,
         P::TabRow, true, A::PresetFormElement, "Textarea", PageWidth},
        {"SSCommand26(3)", G::FormsPage, "formcheckbox", "", "Inserts Form Checkbox", 1750,
         P::TabRow, true, A::PresetFormElement, "Checkbox", PageWidth},
        {"SSCommand26(4)", G::FormsPage, "formradio", "", "Inserts Form Radio Button", 1950,
         P::TabRow, true, A::PresetFormElement, "Radio", PageWidth},
        {"SSCommand26(5)", G::FormsPage, "formdropdown", "", "Inserts Form Dropdown box", 2100,
         P::TabRow, true, A::PresetFormElement, "Select", PageWidth},
        {"SSCommand26(6)", G::FormsPage, "formimage", "", "Inserts Form Image", 1500, P::TabRow,
         true, A::PresetFormElement, "Image", PageWidth},
        {"SSCommand26(7)", G::FormsPage, "formbutton", "", "Inserts Form button", 1500, P::TabRow,
         true, A::PresetFormElement, "Submit", PageWidth},
        {"SSCommand26(8)", G::FormsPage, "formpassword", "", "Inserts Form Password box", 2000,
         P::TabRow, true, A::PresetFormElement, "Password", PageWidth},

        {"SSCommand17", G::ListsPage, "bulletedlist", "", "Bulleted List", 1000, P::TabRow, true,
         A::MenuCommand, "BulletList", PageWidth},
        {"SSCommand21", G::ListsPage, "numberedlist", "", "Numbered List", 1100, P::TabRow, true,
         A::MenuCommand, "NumList", PageWidth},
        {"SSCommand22(0)", G::ListsPage, "descriptivelist", "", "Descriptive List", 1200, P::TabRow,
         true, A::MenuCommand, "DescriptList", PageWidth},
        {"SSCommand22(1)", G::ListsPage, "", "LI", "Inserts List item tag", 1475, P::TabRow, true,
         A::FixedTag, "", CaptionWidth},
        {"SSCommand22(2)", G::ListsPage, "", "UL", "Inserts Unordered List tags", 2000, P::TabRow,
         true, A::FixedTag, "", CaptionWidth},
        {"SSCommand22(3)", G::ListsPage, "", "OL", "Inserts Ordered List tags", 1800, P::TabRow,
         true, A::FixedTag, "", CaptionWidth},
        {"SSCommand22(4)", G::ListsPage, "", "DL", "Inserts Definition List tags", 1900, P::TabRow,
         true, A::FixedTag, "", CaptionWidth},

        // The captions come from the settings; these buttons have no tooltip.
        {"Command1(0)", G::CustomPage, "", "", "", 0, P::None, false, A::CustomText, "4", 840},
        {"Command1(1)", G::CustomPage, "", "", "", 0, P::None, false, A::CustomText, "5", 840},
        {"Command1(2)", G::CustomPage, "", "", "", 0, P::None, false, A::CustomText, "6", 840},
        {"Command1(3)", G::CustomPage, "", "", "", 0, P::None, false, A::CustomText, "7", 840},
        {"Command1(4)", G::CustomPage, "", "", "", 0, P::None, false, A::CustomText, "8", 840},
    };
    return buttons;
}

int PaletteButtonIndex(const QString &name)
{
    const std::vector<PaletteButton> &buttons = PaletteButtons();
    for (size_t index = 0; index < buttons.size(); ++index) {
        // The whole name must match, including case and any number in brackets: "SSCommand26(3)"
        // is found at index 43, while "SSCommand26" alone gives -1. Names must stay unique, as the
        // first match wins.
        if (name == QLatin1String(buttons[index].Name))
            return int(index);
    }
    return -1;
}

int PalettePageOf(PaletteGroup group)
{
    // The fixed rows belong to no page, so they get -1, which must not be used as a page index.
    if (group == G::TopRow || group == G::BottomRow)
        return -1;
    // Pages are numbered from 0 at CharacterPage by subtracting enumerator values. This relies on
    // the page groups following CharacterPage in PaletteGroup in the same order as the tabs; a new
    // group placed among them renumbers the pages behind it.
    return int(group) - int(G::CharacterPage);
}

// The buttons of a group stand side by side from the left, a gap apart.
QRect PaletteButtonRect(int index)
{
    // The index must lie within the table. PaletteButtonIndex returns -1 for an unknown name, so
    // callers have to rule that out before asking for a rectangle.
    const std::vector<PaletteButton> &buttons = PaletteButtons();
    const PaletteGroup group = buttons[index].Group;
    // The first button of a group stands one gap from the left edge, as no earlier entry adds to
    // this.
    int left = Gap;
    for (int before = 0; before < index; ++before) {
        // Entries of other groups are skipped, so each group starts again at the left. For
        // "SSCommand23", the third on the Paragraph page, the two before it are 540 and 600 wide:
        // 30 + 570 + 630 = 1230.
        if (buttons[before].Group == group)
            left += buttons[before].Width + Gap;
    }
    // For "SSCommand16", the third in the top row, this gives left 30 + 2 * 465 = 960, top 30,
    // width 435 and height 420. "SSCommand32", first in the bottom row, gets left 30 and top 480.
    return QRect(left, RowTop(group), buttons[index].Width, RowHeight(group));
}
