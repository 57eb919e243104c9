#pragma once

#include <QString>

#include <array>

class Editor;
struct TagState;

// The physical styles (bold to typewriter text), then the logical ones
// (citation to blink), in the order their tags open.
constexpr int CharacterStyleCount = 15;

// The tag name of each style, in opening order ("B", "I", ... "BLINK").
extern const std::array<const char *, CharacterStyleCount> CharacterStyleTags;

// The fields of the Format Characters dialog, as typed or chosen.
struct CharacterFormatFields {
    QString Face;
    QString Color;
    QString Size = QStringLiteral("Default");
    QString Position = QStringLiteral("Normal");
    std::array<bool, CharacterStyleCount> Styles{};
};

// The tags that go before and after the selection.
struct CharacterFormatTags {
    QString Open;
    QString Close;
};

// The FONT tag when a face, a colour or a size is given, then the checked
// styles in their fixed order, then SUB or SUP; the close text mirrors the
// open text exactly.
CharacterFormatTags BuildCharacterFormat(const CharacterFormatFields &fields);

// Sets the tag pair from the fields and wraps the editor's selection in it,
// as one step with its undo snapshot. With no choice at all the pair is
// empty and the selection is still wrapped.
void FormatCharacters(TagState &tags, Editor *editor, const CharacterFormatFields &fields);
