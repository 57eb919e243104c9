/*
 * Describes the toolbox as two fixed tables, the six group buttons and the tag buttons filed under
 * those groups, and carries out a tag button's action. The button name links the parts:
 * RunToolboxTag looks it up in the fixed tag tables and passes the matching entry on with the
 * shared tag state and the editor. The tick on the toolbox menu item is handled separately,
 * document by document.
 */
#include "core/toolbox.h"

#include "core/document.h"
#include "core/documenthost.h"
#include "core/fixedtags.h"

#include <cstring>

namespace {
using G = ToolboxGroup;
} // namespace

// The table is a local static, built on the first call and kept until the program ends, so callers
// may hold on to the reference.
const std::vector<ToolboxGroupButton> &ToolboxGroupButtons()
{
    static const std::vector<ToolboxGroupButton> buttons = {
        {"Command6", "Paragraph", "Paragraph Tags", "Displays toolbox of HTML Paragraph tags",
         G::Paragraph},
        {"Command7", "Logical", "Logical Tags", "Displays toolbox of HTML Logical tags",
         G::Logical},
        {"Command8", "Physical", "Physical Tags", "Displays toolbox of HTML Physical tags",
         G::Physical},
        {"Command9", "Netscape", "Netscape Tags", "Displays toolbox of Netscape Extensions to HTML",
         G::Netscape},
        {"Command10", "Table", "Table Tags", "Displays toolbox of HTML 3.0 Table tags", G::Table},
        {"Command12", "Custom", "Custom Tags", "Displays custom user-defined toolbox", G::Custom},
    };
    return buttons;
}

const std::vector<ToolboxTagButton> &ToolboxTagButtons()
{
    // Captions are not unique: "<HR>" stands on both Command15(7) and Command2. Code that has to
    // tell buttons apart must therefore go by the name in the first column. The last column is
    // empty except in the two rows whose captions end in "...", where it holds a menu item's name.
    static const std::vector<ToolboxTagButton> buttons = {
        {"Command15(0)", "<ADDRESS>", "Indicates address or other information about the author",
         G::Paragraph, ""},
        {"Command15(3)", "<!-- -->", "Indicates that text is a comment (invisible on the Web page)",
         G::Paragraph, ""},
        {"Command15(4)", "<LIST>", "Indicates that text appears as an example computer listing",
         G::Paragraph, ""},
        {"Command15(6)", "<PRE>", "Indicates that text appears as it is preformatted by the author",
         G::Paragraph, ""},
        {"Command15(7)", "<HR>", "Inserts a horizontal rule", G::Paragraph, ""},
        {"Command16(0)", "<CODE>", "Indicates that text appears like a sample of code", G::Logical,
         ""},
        {"Command16(1)", "<EM>", "Indicates that text appears emphasized (bold)", G::Logical, ""},
        {"Command16(2)", "<FN>", "Indicates that text is to appear like a footnote", G::Logical,
         ""},
        {"Command16(5)", "<KBD>", "Indicates that text appears to be input by a user", G::Logical,
         ""},
        {"Command16(6)", "<SAMP>", "Indicates that text appears like sample text", G::Logical, ""},
        {"Command16(7)", "<STRONG>", "Indicates that text appears strongly emphasized", G::Logical,
         ""},
        {"Command16(8)", "<VAR>", "Indicates that text is to represent the name of a variable",
         G::Logical, ""},
        {"Command17(2)", "<S>", "Indicates that text is to appear as strikethrough text",
         G::Physical, ""},
        {"Command17(3)", "<SUB>", "Indicates that text is a subscript", G::Physical, ""},
        {"Command17(4)", "<SUP>", "Indicates that text is a superscript", G::Physical, ""},
        {"Command17(5)", "<TT>", "Indicates that text is in monospaced typewriter font",
         G::Physical, ""},
        {"Command18(0)", "<BLINK>", "Indicates that text blinks", G::Netscape, ""},
        {"Command18(1)", "<CENTER>", "Indicates that text is centered", G::Netscape, ""},
        {"Command18(2)", "<HR>...", "Opens Netscape horizontal rule dialog box", G::Netscape,
         "mnuNSHR"},
        {"Command18(3)", "Mailto...", "Opens Netscape Mailto dialog box", G::Netscape, "mnuMailto"},
        {"Command18(4)", "<NOBR>", "Indicates that text be kept together on one line", G::Netscape,
         ""},
        {"Command18(5)", "<WBR>", "Indicates an appropriate breaking point in text", G::Netscape,
         ""},
        {"Command19(4)", "<TABLE>", "Defines the number of columns that a cell spans", G::Table,
         ""},
        {"Command19(5)", "<TD>", "Defines a table cell containing data", G::Table, ""},
        {"Command19(6)", "<TH>", "Defines a table cell containing a heading", G::Table, ""},
        {"Command19(8)", "<TR>", "Defines a table row", G::Table, ""},
        {"Command1", "<P>", "Insert Paragraph", G::Custom, ""},
        {"Command2", "<HR>", "Insert Horizontal Rule", G::Custom, ""},
        {"Command3", "<BR>", "Insert Line Break", G::Custom, ""},
    };
    return buttons;
}

bool RunToolboxTag(TagState &tags, Editor *editor, const char *button)
{
    // Pairs are searched before single tags, so a name present in both tables would run as a pair.
    for (const FixedTagPair &pair : FixedTagPairs()) {
        // strcmp compares the characters, not the pointers, so the caller's string need not be the
        // literal from the table. The match is exact, case and index included: "Command16(1)" does
        // not find "Command16(10)". Neither string may be null.
        if (std::strcmp(pair.ToolboxButton, button) == 0) {
            WrapFixedPair(tags, editor, pair);
            return true;
        }
    }
    for (const FixedSingleTag &tag : FixedSingleTags()) {
        if (std::strcmp(tag.ToolboxButton, button) == 0) {
            InsertFixedTag(tags, editor, tag);
            return true;
        }
    }
    // False means that no entry of either table carries this button name, and the editor has not
    // been touched. The caller can then handle the button in another way.
    return false;
}

void SetToolboxTicks(DocumentHost &host, bool ticked)
{
    // Each document keeps its own menu checks, so the tick is set in every open one and not just
    // in the active window. Otherwise the item could change its state when the user switches
    // windows. With no documents open the loop does nothing.
    for (Document *document : host.OpenDocuments())
        document->SetMenuItemChecked(QStringLiteral("mnuToolbox"), ticked);
}
