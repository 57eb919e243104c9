/*
 * Builds an opening and a closing tag text from the character format choices and wraps the
 * selection in them. Tags are added one at a time from the outside in: FONT, the checked styles,
 * then the position. Each step extends both texts together, which keeps the pair balanced whatever
 * is chosen.
 */
#include "dialogs/characterformat.h"

#include "core/taginsertion.h"
#include "core/tagstate.h"

// The index here is also the index into the Styles flags of the fields, so moving a name changes
// which flag switches it on.
const std::array<const char *, CharacterStyleCount> CharacterStyleTags = {
    "B",  "I",   "U",      "S",    "TT",     "CITE", "CODE",  "DFN",
    "EM", "KBD", "PERSON", "SAMP", "STRONG", "VAR",  "BLINK",
};

namespace {
// The SIZE value: the two ends of the list stand for their digit, anything
// else is written as typed.
QString SizeValue(const QString &size)
{
    if (size == QLatin1String("1 - small"))
        return QStringLiteral("1");
    if (size == QLatin1String("7 - large"))
        return QStringLiteral("7");
    return size;
}

QString FontAttributes(const CharacterFormatFields &fields)
{
    // Each piece starts with a blank, so the result can follow the tag name directly. An empty
    // result tells BuildCharacterFormat to leave FONT out.
    QString attributes;
    if (!fields.Face.isEmpty())
        attributes += QStringLiteral(" FACE=\"") + fields.Face + QLatin1Char('"');
    if (!fields.Color.isEmpty())
        attributes += QStringLiteral(" COLOR=") + fields.Color;
    // "Default" counts as no size, so a FONT tag isn't written for it alone.
    if (!fields.Size.isEmpty() && fields.Size != QLatin1String("Default"))
        attributes += QStringLiteral(" SIZE=") + SizeValue(fields.Size);
    return attributes;
}

// "SUB", "SUP" or nothing: only the exact list texts count.
QString PositionTag(const QString &position)
{
    if (position == QLatin1String("Subscript"))
        return QStringLiteral("SUB");
    if (position == QLatin1String("Superscript"))
        return QStringLiteral("SUP");
    return QString();
}

void AddPair(CharacterFormatTags &tags, const QString &open, const QString &name)
{
    tags.Open += open;
    tags.Close.prepend(QStringLiteral("</") + name + QLatin1Char('>'));
}

void AddTag(CharacterFormatTags &tags, const QString &name)
{
    AddPair(tags, QLatin1Char('<') + name + QLatin1Char('>'), name);
}
} // namespace

CharacterFormatTags BuildCharacterFormat(const CharacterFormatFields &fields)
{
    CharacterFormatTags tags;
    const QString font = FontAttributes(fields);
    if (!font.isEmpty())
        AddPair(tags, QStringLiteral("<FONT") + font + QLatin1Char('>'), QStringLiteral("FONT"));
    for (int style = 0; style < CharacterStyleCount; ++style) {
        if (fields.Styles[style])
            AddTag(tags, QLatin1String(CharacterStyleTags[style]));
    }
    const QString position = PositionTag(fields.Position);
    if (!position.isEmpty())
        AddTag(tags, position);
    return tags;
}

void FormatCharacters(TagState &tags, Editor *editor, const CharacterFormatFields &fields)
{
    const CharacterFormatTags pair = BuildCharacterFormat(fields);
    // WrapSelection is handed the tag state, not the pair, so both halves must be stored before
    // the call.
    tags.OpenTag = pair.Open;
    tags.CloseTag = pair.Close;
    WrapSelection(tags, editor);
}
