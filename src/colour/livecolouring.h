#pragma once

#include "colour/tagscan.h"

#include <QByteArray>
#include <QByteArrayView>

// The edit control as the colouring of changed lines sees it: its bytes in
// lines, the colour each byte shows and a way to show new colours.
class ColourableText {
public:
    virtual ~ColourableText() = default;

    virtual int ByteCount() const = 0;
    // The first byte of the line that holds `byte`, and of the line after
    // it (ByteCount() for the last line).
    virtual int LineStartOf(int byte) const = 0;
    virtual int NextLineStart(int byte) const = 0;
    // The bytes [start, end), valid until the text or its colours change.
    virtual QByteArrayView BytesIn(int start, int end) const = 0;
    // The colour index the byte shows; plain for a colour no pass paints.
    virtual TagColourIndex ShownColourAt(int byte) const = 0;
    // Shows one colour index per byte from `start` on.
    virtual void ShowColours(int start, const QByteArray &colours) = 0;
};

// Colours the text after a change of its bytes [changeStart, changeEnd)
// (new bytes, or none where bytes went) as the full pass colours it, the
// rest of the text showing the full pass's colours of the text before the
// change. The scan starts at the first changed line, in the state the
// colour of the line end before it shows, and goes on line by line past the
// change until the state at a line start is the one the colours there show
// again: from there on the full pass would paint what is shown already.
void ColourChangedLines(ColourableText &text, int changeStart, int changeEnd,
                        const TagScanOptions &options);
