/*
 * Holds the table that lets one workflow serve five kinds of HTML list, and derives the close tag
 * and the help text from its rows. Rows are found by position, with the enum value as the index.
 * Callers get references into the table, which lives until the program ends.
 */
#include "dialogs/listkinds.h"

namespace {
const char *const StartNewList = "&Start a New List";

// Kinds without type options have a null TypeFrame and an empty option list. Only the numbered row
// sets the last member; the others keep its default of false and so get no start value.
const QList<ListKindData> Kinds{
    {ListKind::Bulleted,
     "Bulleted",
     "Bulleted (Unordered) List",
     "Enter text for each bulleted list item:",
     "UL",
     "Please enter text for a Bulleted List item.",
     StartNewList,
     "Bullet Type",
     {{"Disc", " TYPE=disc"}, {"Circle", " TYPE=circle"}, {"Square", " TYPE=square"}}},
    {ListKind::Numbered,
     "Numbered",
     "Numbered (Ordered) List",
     "Enter text for each Numbered list item:",
     "OL",
     "Please enter text for a Numbered List item.",
     StartNewList,
     "NumberType",
     {{"Capital Letters", " TYPE=A"},
      {"Small Letters", " TYPE=a"},
      {"Large Roman Numerals", " TYPE=I"},
      {"Small Roman Numerals", " TYPE=i"},
      {"Numbers (default)", " TYPE=1"}},
     true},
    {ListKind::Descriptive,
     "Descriptive",
     "Descriptive List",
     "Enter Descriptive List Topic and List Text:",
     "DL",
     "",
     StartNewList,
     nullptr,
     {}},
    {ListKind::Directory,
     "Directry",
     "Directory List",
     "Enter text for each Directory List item:",
     "DIR",
     "Please enter text for an Directory List item.",
     StartNewList,
     nullptr,
     {}},
    {ListKind::Interactive,
     "Interact",
     "Interactive Menu",
     "Enter text for each Interactive Menu item:",
     "MENU",
     "Please enter text for an Interactive Menu item.",
     "&Insert 1st List Item",
     nullptr,
     {}},
};

// Takes out the "&" that marks a button's access key, so that the caption can stand in running
// text: "&Start a New List" becomes "Start a New List".
QString WithoutAccessKey(const char *caption)
{
    return QString::fromLatin1(caption).remove(QLatin1Char('&'));
}
} // namespace

const QList<ListKindData> &ListKinds()
{
    return Kinds;
}

const ListKindData &ListKindOf(ListKind kind)
{
    // ListKind::Directory is 3 and so finds the fourth row. A new kind needs its row at the
    // matching position, or other kinds get the wrong data.
    return Kinds[int(kind)];
}

QString ListCloseTag(const ListKindData &kind)
{
    return QStringLiteral("</") + QLatin1String(kind.TagName) + QLatin1Char('>');
}

QString ListInstructions(const ListKindData &kind)
{
    // Taken from the row so that the help names the button as shown; for the interactive menu it
    // reads "press Insert 1st List Item".
    const QString start = WithoutAccessKey(kind.StartCaption);
    if (kind.Kind == ListKind::Descriptive)
        return QStringLiteral("Type the first topic and its text, then press %1. Type each further "
                              "topic and text and press Add a List Item. Type the last topic and "
                              "text and press Done. To add a topic and text to a list already in "
                              "the document, type them and press Add to Existing List.")
            .arg(start);
    return QStringLiteral("Type the first list item, then press %1. Type each further item and "
                          "press Add a List Item. Type the last item and press Done. To add an "
                          "item to a list already in the document, type it and press Add to "
                          "Existing List.")
        .arg(start);
}
