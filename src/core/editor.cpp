/*
 * Gives default versions of editor operations, built on the pure virtual text and selection calls
 * that a subclass supplies. Colouring narrows step by step: byte colours become character colours,
 * then runs, then single SetRangeColor calls. Queries fetch Text() afresh on each call, while
 * ReplaceMatches and InsertFileBytes edit through the selection.
 */
#include "core/editor.h"

#include "core/textencoding.h"

#include "core/charactersearch.h"
#include "core/splicedmatches.h"
#include "core/textsearch.h"
#include "core/utf8styles.h"

#include <algorithm>
#include <atomic>

namespace {
// Document and history numbers come from one counter, so none repeats.
quint64 NextNumber()
{
    static std::atomic<quint64> lastNumber{0};
    // The increment comes first, so numbering starts at 1 and 0 is never handed out.
    return ++lastNumber;
}
} // namespace

Editor::Editor() : m_documentId(NextNumber()), m_undoHistoryId(NextNumber()) {}

void Editor::StartNewUndoHistory()
{
    m_undoHistoryId = NextNumber();
}

void Editor::SetRangeColors(const QList<PaintedRange> &ranges)
{
    for (const PaintedRange &range : ranges)
        SetRangeColor(range.Start, range.Length, range.Colour);
}

void Editor::SetTextColours(const QByteArray &colours, const QList<Rgb> &palette)
{
    QList<PaintedRange> runs;
    for (qsizetype start = 0; start < colours.size();) {
        qsizetype end = start + 1;
        while (end < colours.size() && colours[end] == colours[start])
            ++end;
        // Indexes 1, 1, 2 give the runs (0, 2) and (2, 1). The uchar cast keeps indexes above 127
        // from turning negative; one outside the palette paints the default Rgb, black.
        runs.append({int(start), int(end - start), palette.value(uchar(colours[start]))});
        start = end;
    }
    SetRangeColors(runs);
}

int Editor::FindText(const QString &needle, int start, bool down, bool matchCase) const
{
    const QString text = Text();
    if (Encoding().Kind == TextEncoding::Utf8)
        return FindCharacters(text, needle, start, down, matchCase);
    return FindLiteral(QStringView(text), needle, start, down, matchCase);
}

void Editor::ReplaceMatches(const std::vector<int> &matches, int length, const QString &replacement)
{
    SetSelStart(matches.front());
    // Needs at least one match. Matches at 3 and 10 of length 2 select 10 + 2 - 3 = 9 characters,
    // from 3 through 11.
    SetSelLength(matches.back() + length - matches.front());
    const QString span = SelText();
    SetSelText(
        SplicedMatches<QString>(QStringView(span), matches, length, QStringView(replacement)));
}

void Editor::CopyBytesInto(QByteArray &bytes) const
{
    bytes = EncodedBytes(Text(), {m_encoding.Kind, false});
}

void Editor::ReadBytes(const std::function<void(QByteArrayView)> &read) const
{
    QByteArray bytes;
    CopyBytesInto(bytes);
    read(bytes);
}

void Editor::SetByteColours(const QByteArray &colours, const QList<Rgb> &palette)
{
    // With one byte per character, byte indexes already are character indexes.
    if (m_encoding.Kind == TextEncoding::Latin1) {
        SetTextColours(colours, palette);
        return;
    }
    // A buffer of another length paints the characters whose bytes it covers.
    ReadBytes([&](QByteArrayView bytes) {
        SetTextColours(
            GatherFromBytes(colours, bytes.first(std::min(colours.size(), bytes.size()))), palette);
    });
}

int Editor::ByteLength() const
{
    if (m_encoding.Kind == TextEncoding::Latin1)
        return TextLength();
    // An "é" counts as two here but as one in TextLength.
    return int(Text().toUtf8().size());
}

void Editor::SetFileBytes(const QByteArray &bytes, const DocumentEncoding &encoding)
{
    SetEncoding(encoding);
    SetText(DecodedText(bytes, encoding));
}

void Editor::InsertFileBytes(const QByteArray &bytes)
{
    SetSelText(TextOfFileBytes(bytes));
}

int Editor::LineCount() const
{
    return LineCountOf(Text());
}

LinePlace Editor::CaretPlace() const
{
    return LinePlaceOf(Text(), SelStart());
}

void Editor::GoToLine(int line)
{
    SetSelStart(LineStartOf(Text(), line));
}
