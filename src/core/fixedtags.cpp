/*
 * Ties tag texts to the names of the commands that insert them, and carries out a row once its
 * command is chosen. A pair goes through the shared TagState: its two tags are stored there, then
 * WrapSelection works from that state. A single tag either goes straight to InsertText and leaves
 * the state alone, or is stored as the open tag for InsertOpenTag. The tables are only read after
 * they are built.
 */
#include "core/fixedtags.h"

#include "core/taginsertion.h"
#include "core/tagstate.h"

// The closing tag is spelled out in each row because it can't always be derived from the opening
// one: "<P ALIGN=Center>" closes with "</P>", and "<!--" with "-->".
const std::vector<FixedTagPair> &FixedTagPairs()
{
    // Built on the first call and kept until the program ends, so callers may hold references to
    // rows. Each row names at least one command, and a new row must fill its fields in the order
    // opening tag, closing tag, menu item, palette button, toolbox button. An index such as "(2)"
    // in "Command17(2)" is part of the name.
    static const std::vector<FixedTagPair> pairs = {
        {"<B>", "</B>", "Bold", "SSCommand7", ""},
        {"<I>", "</I>", "Italic", "SSCommand8", ""},
        {"<U>", "</U>", "Underline", "SSCommand9", ""},
        {"<S>", "</S>", "mnuStrikethru", "", "Command17(2)"},
        {"<SUB>", "</SUB>", "mnuSUB", "", "Command17(3)"},
        {"<SUP>", "</SUP>", "mnuSUP", "", "Command17(4)"},
        {"<TT>", "</TT>", "TT", "", "Command17(5)"},
        {"<P>", "</P>", "P", "SSCommand29", "Command1"},
        {"<P ALIGN=Left>", "</P>", "mnuPLeft", "SSCommand33", ""},
        {"<P ALIGN=Center>", "</P>", "mnuPCenter", "SSCommand34", ""},
        {"<P ALIGN=Right>", "</P>", "mnuPRight", "SSCommand35", ""},
        {"<BLOCKQUOTE>", "</BLOCKQUOTE>", "Blockquote", "SSCommand36", ""},
        {"<!--", "-->", "Comment", "SSCommand31", "Command15(3)"},
        {"<ADDRESS>", "</ADDRESS>", "Address", "", "Command15(0)"},
        {"<LISTING>", "</LISTING>", "Listing", "", "Command15(4)"},
        {"<PRE>", "</PRE>", "Pre", "", "Command15(6)"},
        {"<PLAINTEXT>", "</PLAINTEXT>", "Plaintext", "", ""},
        {"<LIT>", "</LIT>", "mnuLit", "", ""},
        {"<BYLINE>", "</BYLINE>", "mnuByline", "", ""},
        {"<BANNER>", "</BANNER>", "mnuBanner", "", ""},
        {"<HTML>", "</HTML>", "HTML", "", ""},
        {"<HEAD>", "</HEAD>", "head", "", ""},
        {"<TITLE>", "</TITLE>", "TITLE", "", ""},
        {"<BODY>", "</BODY>", "BODY", "", ""},
        {"<H1>", "</H1>", "", "SSCommand1", ""},
        {"<H2>", "</H2>", "", "SSCommand2", ""},
        {"<H3>", "</H3>", "", "SSCommand3", ""},
        {"<H4>", "</H4>", "", "SSCommand4", ""},
        {"<H5>", "</H5>", "", "SSCommand5", ""},
        {"<H6>", "</H6>", "", "SSCommand6", ""},
        {"<ABBREV>", "</ABBREV>", "mnuAbbrev", "", ""},
        {"<ACRONYM>", "</ACRONYM>", "mnuAcronym", "", ""},
        {"<ARG>", "</ARG>", "mnuArg", "", ""},
        {"<AU>", "</AU>", "mnuAuthor", "", ""},
        {"<CITE>", "</CITE>", "CITE", "", ""},
        {"<CODE>", "</CODE>", "mnuCode", "", "Command16(0)"},
        {"<CREDIT>", "</CREDIT>", "mnuCredit", "", ""},
        {"<DFN>", "</DFN>", "DFN", "", ""},
        {"<DEL>", "</DEL>", "mnuDeleteText", "", ""},
        {"<EM>", "</EM>", "mnuEmphasis", "", "Command16(1)"},
        {"<FN>", "</FN>", "mnuFootNote", "", "Command16(2)"},
        {"<Q>", "</Q>", "mnuInlineQuote", "", ""},
        {"<INS>", "</INS>", "mnuInsertText", "", ""},
        {"<KBD>", "</KBD>", "mnuKBD", "", "Command16(5)"},
        {"<PERSON>", "</PERSON>", "mnuPerson", "", ""},
        {"<SAMP>", "</SAMP>", "SAMP", "", "Command16(6)"},
        {"<STRONG>", "</STRONG>", "mnuStrong", "", "Command16(7)"},
        {"<VAR>", "</VAR>", "VAR", "", "Command16(8)"},
        {"<CENTER>", "</CENTER>", "mnuCenter", "", "Command18(1)"},
        {"<NOBR>", "</NOBR>", "mnuNoBreak", "", "Command18(4)"},
        {"<BLINK>", "</BLINK>", "", "", "Command18(0)"},
        {"<TABLE>", "</TABLE>", "mnuTableTable", "SSCommand25(1)", "Command19(4)"},
        {"<TR>", "</TR>", "mnuTableRow", "SSCommand25(2)", "Command19(8)"},
        {"<TH>", "</TH>", "mnuTableHeader", "SSCommand25(3)", "Command19(6)"},
        {"<TD>", "</TD>", "mnuTableData", "SSCommand25(4)", "Command19(5)"},
        {"<UL>", "</UL>", "", "SSCommand22(2)", ""},
        {"<OL>", "</OL>", "", "SSCommand22(3)", ""},
        {"<DL>", "</DL>", "", "SSCommand22(4)", ""},
    };
    return pairs;
}

const std::vector<FixedSingleTag> &FixedSingleTags()
{
    using Op = SingleTagOperation;
    // "<HR>" and "<WBR>" have two rows each, because one toolbox button inserts the same text with
    // an undo snapshot while the other commands insert it without. Look a row up by its command
    // name, then, and not by its text: "Command2" and "Command15(7)" both give "<HR>" but differ
    // in operation.
    static const std::vector<FixedSingleTag> tags = {
        {"<HR>", Op::InsertText, "HR", "SSCommand23", "Command2"},
        {"<HR>", Op::InsertOpenTag, "", "", "Command15(7)"},
        {"<BR>", Op::InsertText, "mnuBR", "SSCommand30", "Command3"},
        {"<BR CLEAR=left>", Op::InsertText, "mnuClearLeftBR", "", ""},
        {"<BR CLEAR=right>", Op::InsertText, "mnuClearRightBR", "", ""},
        {"<BR CLEAR=all>", Op::InsertText, "mnuClearAllBR", "", ""},
        {"<WBR>", Op::InsertText, "mnuWordBreak", "", ""},
        {"<WBR>", Op::InsertOpenTag, "", "", "Command18(5)"},
        {"<LI>", Op::InsertText, "mnuListItem", "SSCommand22(1)", ""},
        {"<BASE>", Op::InsertText, "BASE", "", ""},
        {"<LINK>", Op::InsertText, "LINK", "", ""},
        {"<ISINDEX>", Op::InsertText, "ISINDEX", "", ""},
        {"<NEXTID>", Op::InsertText, "NEXTID", "", ""},
    };
    return tags;
}

void WrapFixedPair(TagState &tags, Editor *editor, const FixedTagPair &pair)
{
    // WrapSelection is handed no tag text, only the state, so both fields must be set before the
    // call or it would get the pair of an earlier command.
    tags.OpenTag = QLatin1String(pair.OpenTag);
    tags.CloseTag = QLatin1String(pair.CloseTag);
    WrapSelection(tags, editor);
}

void InsertFixedTag(TagState &tags, Editor *editor, const FixedSingleTag &tag)
{
    // This way needs no TagState, so the pair stored by an earlier command stays as it was.
    if (tag.Operation == SingleTagOperation::InsertText) {
        InsertText(editor, QLatin1String(tag.Text));
        return;
    }
    // Only the opening tag is set here; the closing tag is not touched.
    tags.OpenTag = QLatin1String(tag.Text);
    InsertOpenTag(tags, editor);
}
