#pragma once

#include <QString>
#include <QStringView>

// Completing the end tag the user starts with "</".
//
// The page is read from its start up to the "<": start tags open elements
// and end tags close them, so the element to close is the innermost one
// still open there.
// - Elements without an end tag (BR, IMG, HR, INPUT, META, LINK, BASE,
//   AREA, PARAM, BASEFONT, ISINDEX, WBR, and BGSOUND, COL, EMBED, FRAME,
//   NEXTID) never open, nor does a start tag written "<X/>".
// - An end tag closes its element and every element still open inside it;
//   an end tag with no open element of its name changes nothing.
// - An element whose end tag HTML lets a page leave out stays open until
//   its end tag, or until a start tag that ends it implicitly: LI ends the
//   LI of its list, DT and DD the DT or DD of their list, TD and TH the
//   cell of their row, TR the row of its table, THEAD, TBODY and TFOOT the
//   section of their table, OPTION the OPTION of its SELECT, and a block
//   (P, DIV, a list, a heading, PRE, BLOCKQUOTE, FORM, ADDRESS, CENTER, HR)
//   the open P, unless a table, caption, cell, list item, DT, DD or button
//   opened inside that P is still open.
// - Comments hide what they hold, and the text of SCRIPT and STYLE is no
//   markup up to their end tag.
// - Tags are read as the tag colouring reads them: a tag runs to its ">",
//   or up to the next "<" outside a quoted value; a quoted value runs to its
//   closing quote or its tag's ">".
// Names compare in any letter case.

// The rest of the end tag after a "</" typed just before `caret`: the name
// of the innermost element open at the "<", spelled as its start tag
// spells it, and ">". Empty when nothing is to be added: no element is
// open there, the "<" stands inside a comment, a tag or a quoted value, or
// a name or ">" already follows the caret.
QString EndTagCompletion(QStringView text, qsizetype caret);
