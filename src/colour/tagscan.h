#pragma once

#include "core/editor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The colours of the tag colourizer.
inline constexpr Rgb PlainColour{0, 0, 0};
inline constexpr Rgb TagColour{255, 0, 50};
inline constexpr Rgb TableTagColour{0, 160, 42};
inline constexpr Rgb QuotedColour{0, 0, 255};

// The same colours as indexes into TagPalette, one per character of a
// colouring pass.
enum TagColourIndex : char { PlainIndex, TagIndex, TableTagIndex, QuotedIndex };
inline const QList<Rgb> TagPalette{PlainColour, TagColour, TableTagColour, QuotedColour};

struct TagScanOptions {
    bool TableColours = true; // table tags in their own colour
    bool QuoteColours = true; // quoted values, quotes included, in blue
};

struct TagScanResult {
    QList<PaintedRange> Ranges;
    // Where a quoted value ran into its tag's ">" before a closing quote:
    // one entry, the position of that ">", for each such value.
    QList<int> MissingQuoteAt;
};

// The full scan as the colour of every character: what the colouring pass
// hands the editor in one piece.
struct TagColouring {
    // One TagColourIndex per character: plain where no range paints.
    QByteArray Colours;
    QList<int> MissingQuoteAt;
};

// Where the full scan stands between two characters: outside any tag, or
// in a tag of one of the two tag colours, and there perhaps in a quoted
// value, right after its opening quote or further on.
struct TagScanState {
    enum Place : char { Outside, InTag, AfterOpeningQuote, InQuotedValue };
    Place Where = Outside;
    TagColourIndex TagColour = TagIndex; // TagIndex outside any tag
    bool operator==(const TagScanState &o) const
    {
        return Where == o.Where && TagColour == o.TagColour;
    }
    bool operator!=(const TagScanState &o) const { return !(*this == o); }
};

// A stretch of text scanned on from the state the text before it left.
struct StretchColouring {
    QByteArray Colours; // one TagColourIndex per byte
    TagScanState End;   // the state after its last byte
};

// The full scan. A tag runs from "<" to its ">", to the next "<" (which is
// painted with the tag and so starts no tag of its own) or to the end of
// the text. Table tags (TABLE, TD, TH, TR and their closing forms, and so
// THEAD too) get their own colour; quoted values are blue.
TagScanResult ScanTags(QStringView text, const TagScanOptions &options);

// The same scan, its ranges painted over plain text into one colour per
// character.
TagColouring ScanTagColours(QStringView text, const TagScanOptions &options);

// The same scan over the whole text's bytes in its encoding, Latin-1 or
// UTF-8, as ScanStretchColours scans them: one colour per byte, each byte
// in its character's colour, and the missing quotes at byte positions.
TagColouring ScanByteColours(QByteArrayView bytes, const TagScanOptions &options);

// The full scan of a stretch of the edit control's bytes, Latin-1 or UTF-8,
// that starts in `start` and ends at a line end or the end of the text, so
// that no tag name the scan looks ahead at runs on past it. The scan only ever looks at ASCII
// characters, which in both are single bytes that no other character's bytes contain, so it runs on
// the bytes as they are and gives each byte the colour of its character.
StretchColouring ScanStretchColours(QByteArrayView bytes, TagScanState start,
                                    const TagScanOptions &options);

// The state at the start of a line, read off the colour the full scan gave
// the line end before it (which is neither a tag's end nor a quote, so the
// state after it is the state it was painted in); none where the colour does
// not tell, as in a quoted value, which of the tag colours its tag goes on
// in.
std::optional<TagScanState> StateAfterLineEnd(TagColourIndex colour, const TagScanOptions &options);

// The quick scan of fresh page skeletons: tags in the tag colour and quoted
// values blue, no table colour, no options, no messages. A tag runs to its
// ">" or the end of the text.
QList<PaintedRange> QuickScanTags(QStringView text);
