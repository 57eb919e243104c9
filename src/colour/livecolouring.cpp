#include "colour/livecolouring.h"

#include <optional>

namespace {

// The state the shown colours give the scan at a line start, or none where
// they do not tell.
std::optional<TagScanState> ShownStateAt(const ColourableText &text, int lineStart,
                                         const TagScanOptions &options)
{
    if (lineStart == 0)
        return TagScanState{};
    return StateAfterLineEnd(text.ShownColourAt(lineStart - 1), options);
}

// The first line start at or before `byte`'s line where the shown colours
// tell the scan's state: a quoted value that runs into a line does not
// show which tag colour goes on after it, so the scan starts where it
// does.
int KnownLineStart(const ColourableText &text, int byte, const TagScanOptions &options)
{
    int lineStart = text.LineStartOf(byte);
    while (!ShownStateAt(text, lineStart, options))
        lineStart = text.LineStartOf(lineStart - 1);
    return lineStart;
}

} // namespace

void ColourChangedLines(ColourableText &text, int changeStart, int changeEnd,
                        const TagScanOptions &options)
{
    const int from = KnownLineStart(text, changeStart, options);
    TagScanState state = *ShownStateAt(text, from, options);
    QByteArray colours;
    // The first line start checked is past the change's last byte, so that
    // the line end before it is one whose colour the change left.
    int at = from;
    for (int end = text.NextLineStart(changeEnd);; end = text.NextLineStart(at)) {
        const StretchColouring scanned = ScanStretchColours(text.BytesIn(at, end), state, options);
        colours += scanned.Colours;
        state = scanned.End;
        at = end;
        if (at >= text.ByteCount() || ShownStateAt(text, at, options) == state)
            break;
    }
    if (!colours.isEmpty())
        text.ShowColours(from, colours);
}
