/*
 * Decodes one HTML character reference at a given ampersand and keeps nothing between calls.
 * ReadCharacterReference looks at the character after the ampersand: "#" goes to ReadNumeric,
 * anything else is collected as an ASCII name and looked up in the two tables. Both ways need the
 * closing semicolon, and the Length they return runs from the ampersand through that semicolon.
 */
#include "spell/characterreference.h"

#include <QLatin1StringView>

#include <array>

namespace {

// The names of the characters U+00A0 to U+00FF, in code point order.
constexpr std::array<const char *, 96> Latin1Names{
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};
constexpr char32_t FirstLatin1Named = 0xA0;

struct NamedCharacter {
    const char *Name;
    char32_t Character;
};
constexpr NamedCharacter AsciiNames[] = {
    {"quot", U'"'}, {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"apos", U'\''}};

// The longest name of either table is six letters.
constexpr qsizetype LongestName = 6;

// Names are compared with their case, as "Eacute" and "eacute" are different characters. The
// position in Latin1Names gives the code: "eacute" is at index 73, and 0xA0 + 73 is 0xE9. No entry
// has the value 0, so 0 can mean "not found".
char32_t NamedCharacterOf(QStringView name)
{
    for (const NamedCharacter &each : AsciiNames)
        if (name == QLatin1StringView(each.Name))
            return each.Character;
    for (size_t index = 0; index < Latin1Names.size(); ++index)
        if (name == QLatin1StringView(Latin1Names[index]))
            return FirstLatin1Named + char32_t(index);
    return 0;
}

bool IsDigitOf(QChar c, int base)
{
    if (c >= u'0' && c <= u'9')
        return true;
    const char16_t lower = c.toLower().unicode();
    return base == 16 && lower >= u'a' && lower <= u'f';
}

CharacterReference ReadNumeric(QStringView text, qsizetype at)
{
    // Steps over "&#", then over an "x". For "&#xE9;" at 0, digits becomes 3, end stops at 5 and
    // the length is 6.
    qsizetype digits = at + 2;
    int base = 10;
    if (digits < text.size() && (text[digits] == u'x' || text[digits] == u'X')) {
        base = 16;
        ++digits;
    }
    qsizetype end = digits;
    // Eight digits fit an unsigned int in either base. A ninth, leading zeros included, stands
    // where the semicolon must be, so the reference is refused.
    while (end < text.size() && end - digits < 8 && IsDigitOf(text[end], base))
        ++end;
    if (end == digits || end >= text.size() || text[end] != u';')
        return {};
    bool ok = false;
    const uint character = text.sliced(digits, end - digits).toUInt(&ok, base);
    if (!ok || character == 0 || character > 0x10FFFF)
        return {};
    return {char32_t(character), int(end + 1 - at)};
}

} // namespace

CharacterReference ReadCharacterReference(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return {};
    if (text[at + 1] == u'#')
        return ReadNumeric(text, at);
    const qsizetype name = at + 1;
    qsizetype end = name;
    // May take one character more than LongestName: a name of seven then fails the lookup and a
    // longer one the semicolon test, so a stray ampersand costs a short scan.
    while (end < text.size() && end - name <= LongestName && text[end].isLetterOrNumber() &&
           text[end].unicode() < 0x80)
        ++end;
    if (end >= text.size() || text[end] != u';')
        return {};
    const char32_t character = NamedCharacterOf(text.sliced(name, end - name));
    if (character == 0)
        return {};
    return {character, int(end + 1 - at)};
}
