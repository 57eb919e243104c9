#pragma once

#include "core/editor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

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

// The full scan. A tag runs from "<" to its ">", to the next "<" (which is
// painted with the tag and so starts no tag of its own) or to the end of
// the text. Table tags (TABLE, TD, TH, TR and their closing forms, and so
// THEAD too) get their own colour; quoted values are blue.
TagScanResult ScanTags(QStringView text, const TagScanOptions &options);

// The same scan, its ranges painted over plain text into one colour per
// character.
TagColouring ScanTagColours(QStringView text, const TagScanOptions &options);

// The quick scan of fresh page skeletons: tags in the tag colour and quoted
// values blue, no table colour, no options, no messages. A tag runs to its
// ">" or the end of the text.
QList<PaintedRange> QuickScanTags(QStringView text);
