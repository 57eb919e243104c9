#include "colour/tagscan.h"

#include <cstring>

namespace {

constexpr char16_t TagOpen = u'<';
constexpr char16_t TagClose = u'>';
constexpr char16_t QuoteMark = u'"';

// Collects the ranges to paint; [first..last] is inclusive and paints
// nothing when first > last.
class RangeList {
public:
    void Paint(qsizetype first, qsizetype last, TagColourIndex colour)
    {
        if (first <= last)
            m_ranges.append({int(first), int(last - first + 1), TagPalette[colour]});
    }
    QList<PaintedRange> Take() { return std::move(m_ranges); }

private:
    QList<PaintedRange> m_ranges;
};

// Paints the same ranges into one colour per character, over plain text.
class ColourBuffer {
public:
    explicit ColourBuffer(qsizetype length) : m_colours(length, PlainIndex) {}
    void Paint(qsizetype first, qsizetype last, TagColourIndex colour)
    {
        if (first <= last)
            std::memset(m_colours.data() + first, colour, size_t(last - first + 1));
    }
    QByteArray Take() { return std::move(m_colours); }

private:
    QByteArray m_colours;
};

// The code of the character at `at`: the scan runs on characters and on the
// edit control's bytes alike.
char16_t UnitAt(QStringView text, qsizetype at)
{
    return text[at].unicode();
}

char16_t UnitAt(QByteArrayView text, qsizetype at)
{
    return uchar(text[at]);
}

qsizetype IndexOfTagOpen(QStringView text, qsizetype from)
{
    return text.indexOf(QChar(TagOpen), from);
}

qsizetype IndexOfTagOpen(QByteArrayView text, qsizetype from)
{
    return text.indexOf(char(TagOpen), from);
}

// Whether the characters from `at` on spell `name`, which is in upper case,
// in any letter case. Only ASCII letters fold: no other character folds to
// one of the letters of the table tags.
template <typename Text>
bool NameAt(Text text, qsizetype at, const char *name)
{
    for (; *name; ++name, ++at) {
        if (at >= text.size())
            return false;
        char16_t c = UnitAt(text, at);
        if (c >= u'a' && c <= u'z')
            c -= u'a' - u'A';
        if (c != char16_t(*name))
            return false;
    }
    return true;
}

// The scan of ColorizeTags, painting into `Painter`. It walks the text in
// the state it starts in, one stretch of one kind at a time: plain text up
// to the next "<", a tag up to its end or a quote, a quoted value up to its
// closing quote or a ">". Each step takes the position of the next
// character to look at and returns the one after what it took in; the
// stretch whose end the text cut off is painted last.
template <typename Text, typename Painter>
class FullScan {
public:
    FullScan(Text text, const TagScanOptions &options, Painter &painter)
        : m_text(text), m_last(text.size() - 1), m_options(options), m_painter(painter)
    {
    }

    // Scans the text, which starts in `state`; returns the state after its
    // last character.
    TagScanState Run(TagScanState state)
    {
        m_state = state;
        for (qsizetype at = 0; at <= m_last;)
            at = Step(at);
        PaintCutOff();
        return m_state;
    }

    QList<int> TakeMissingQuotes() { return std::move(m_missingQuoteAt); }

private:
    qsizetype Step(qsizetype at)
    {
        switch (m_state.Where) {
        case TagScanState::Outside: return SkipToTag(at);
        case TagScanState::InTag: return ScanTag(at);
        case TagScanState::AfterOpeningQuote:
        case TagScanState::InQuotedValue: return ScanQuotedValue(at);
        }
        return m_last + 1;
    }

    qsizetype SkipToTag(qsizetype at)
    {
        const qsizetype tag = IndexOfTagOpen(m_text, at);
        if (tag < 0)
            return m_last + 1;
        m_state = {TagScanState::InTag, ColourOfTagAt(tag)};
        m_paintFrom = tag;
        return tag + 1;
    }

    // A "<" ends the tag as a ">" does: it is painted with the tag and so
    // starts no tag of its own.
    qsizetype ScanTag(qsizetype at)
    {
        for (; at <= m_last; ++at) {
            const char16_t c = UnitAt(m_text, at);
            if (c == TagOpen || c == TagClose) {
                m_painter.Paint(m_paintFrom, at, m_state.TagColour);
                m_state = {};
                return at + 1;
            }
            if (c == QuoteMark && m_options.QuoteColours) {
                m_painter.Paint(m_paintFrom, at, m_state.TagColour);
                m_state.Where = TagScanState::AfterOpeningQuote;
                m_paintFrom = at;
                return at + 1;
            }
        }
        return at;
    }

    // A quoted value ends at its closing quote, or at a ">" that comes
    // first, which ends the tag too and is reported as a missing quote. The
    // character right after the opening quote is looked at only as a closing
    // quote, not as ">".
    qsizetype ScanQuotedValue(qsizetype at)
    {
        const qsizetype first = at;
        const bool firstCanEnd = m_state.Where == TagScanState::InQuotedValue;
        for (; at <= m_last; ++at) {
            const char16_t c = UnitAt(m_text, at);
            const bool closes = c == QuoteMark;
            if (closes || (c == TagClose && (at != first || firstCanEnd))) {
                m_painter.Paint(m_paintFrom, at, QuotedIndex);
                if (closes) {
                    m_state.Where = TagScanState::InTag;
                } else {
                    m_missingQuoteAt.append(int(at));
                    m_state = {};
                }
                m_paintFrom = at + 1;
                return at + 1;
            }
        }
        if (at > first)
            m_state.Where = TagScanState::InQuotedValue;
        return at;
    }

    // The tag or quoted value the end of the text cut off.
    void PaintCutOff()
    {
        if (m_state.Where == TagScanState::InTag)
            m_painter.Paint(m_paintFrom, m_last, m_state.TagColour);
        else if (m_state.Where != TagScanState::Outside)
            m_painter.Paint(m_paintFrom, m_last, QuotedIndex);
    }

    // The colour of the tag whose "<" is at `at`, looking at the six
    // characters after it in any letter case.
    TagColourIndex ColourOfTagAt(qsizetype at) const
    {
        if (!m_options.TableColours)
            return TagIndex;
        for (const char *prefix : {"TABLE", "/TABLE", "TD", "/TD", "TH", "/TH", "TR", "/TR"}) {
            if (NameAt(m_text, at + 1, prefix))
                return TableTagIndex;
        }
        return TagIndex;
    }

    Text m_text;
    qsizetype m_last;
    TagScanOptions m_options;
    Painter &m_painter;
    TagScanState m_state;
    // Where the stretch being scanned began: its colour goes from there on.
    qsizetype m_paintFrom = 0;
    QList<int> m_missingQuoteAt;
};

// The scan of QuickColorizeTags for the tag whose "<" is at `at`; returns
// where it stopped.
qsizetype QuickScanTag(QStringView text, qsizetype at, RangeList &ranges)
{
    const qsizetype last = text.size() - 1;
    qsizetype paintFrom = at;
    while (text[at] != TagClose && at != last) {
        ++at;
        if (text[at] != QuoteMark)
            continue;
        const qsizetype quote = at;
        ranges.Paint(paintFrom, quote, TagIndex);
        const qsizetype closing = text.indexOf(QuoteMark, quote + 1);
        at = closing < 0 ? last : closing;
        ranges.Paint(quote, at, QuotedIndex);
        paintFrom = at + 1;
    }
    ranges.Paint(paintFrom, at, TagIndex);
    return at;
}

} // namespace

TagScanResult ScanTags(QStringView text, const TagScanOptions &options)
{
    RangeList ranges;
    FullScan<QStringView, RangeList> scan(text, options, ranges);
    scan.Run({});
    return {ranges.Take(), scan.TakeMissingQuotes()};
}

namespace {
template <typename Text>
TagColouring ScanWholeText(Text text, const TagScanOptions &options)
{
    ColourBuffer colours(text.size());
    FullScan<Text, ColourBuffer> scan(text, options, colours);
    scan.Run({});
    return {colours.Take(), scan.TakeMissingQuotes()};
}
} // namespace

TagColouring ScanTagColours(QStringView text, const TagScanOptions &options)
{
    return ScanWholeText(text, options);
}

TagColouring ScanByteColours(QByteArrayView bytes, const TagScanOptions &options)
{
    return ScanWholeText(bytes, options);
}

StretchColouring ScanStretchColours(QByteArrayView bytes, TagScanState start,
                                    const TagScanOptions &options)
{
    ColourBuffer colours(bytes.size());
    const TagScanState end =
        FullScan<QByteArrayView, ColourBuffer>(bytes, options, colours).Run(start);
    return {colours.Take(), end};
}

std::optional<TagScanState> StateAfterLineEnd(TagColourIndex colour, const TagScanOptions &options)
{
    switch (colour) {
    case PlainIndex: return TagScanState{};
    case TagIndex: return TagScanState{TagScanState::InTag, TagIndex};
    case TableTagIndex:
        return TagScanState{TagScanState::InTag, options.TableColours ? TableTagIndex : TagIndex};
    case QuotedIndex: break;
    }
    return std::nullopt;
}

QList<PaintedRange> QuickScanTags(QStringView text)
{
    RangeList ranges;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == TagOpen)
            at = QuickScanTag(text, at, ranges);
    }
    return ranges.Take();
}
