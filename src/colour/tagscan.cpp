#include "colour/tagscan.h"

#include <cstring>

namespace {

const QChar TagOpen = u'<';
const QChar TagClose = u'>';
const QChar QuoteMark = u'"';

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

// Whether the characters from `at` on spell `name`, which is in upper case,
// in any letter case. Only ASCII letters fold: no other character folds to
// one of the letters of the table tags.
bool NameAt(QStringView text, qsizetype at, const char *name)
{
    for (; *name; ++name, ++at) {
        if (at >= text.size())
            return false;
        char16_t c = text[at].unicode();
        if (c >= u'a' && c <= u'z')
            c -= u'a' - u'A';
        if (c != char16_t(*name))
            return false;
    }
    return true;
}

// The scan of ColorizeTags, painting into `Painter`. Every position is an
// index into the text; the scan of one tag returns where it stopped, and
// the search for the next "<" goes on after that.
template <typename Painter>
class FullScan {
public:
    FullScan(QStringView text, const TagScanOptions &options, Painter &painter)
        : m_text(text), m_last(text.size() - 1), m_options(options), m_painter(painter)
    {
    }

    QList<int> Run()
    {
        for (qsizetype at = m_text.indexOf(TagOpen); at >= 0; at = NextTagFrom(ScanTag(at) + 1)) {}
        return std::move(m_missingQuoteAt);
    }

private:
    qsizetype NextTagFrom(qsizetype at) const
    {
        return at > m_last ? -1 : m_text.indexOf(TagOpen, at);
    }

    qsizetype ScanTag(qsizetype at)
    {
        qsizetype paintFrom = at;
        const TagColourIndex colour = ColourOfTagAt(at);
        while (m_text[at] != TagClose && at != m_last) {
            ++at;
            if (m_text[at] == TagOpen)
                break; // a new tag begins before this one closed
            if (!m_options.QuoteColours || m_text[at] != QuoteMark)
                continue;
            const qsizetype quote = at;
            m_painter.Paint(paintFrom, quote, colour);
            at = EndOfQuotedValue(quote);
            m_painter.Paint(quote, at, QuotedIndex);
            paintFrom = at + 1;
        }
        m_painter.Paint(paintFrom, at, colour);
        return at;
    }

    // The colour of the tag whose "<" is at `at`, looking at the six
    // characters after it in any letter case. For TABLE and /TABLE `at`
    // moves five characters on at once, which stays inside the name.
    TagColourIndex ColourOfTagAt(qsizetype &at) const
    {
        if (!m_options.TableColours)
            return TagIndex;
        const qsizetype name = at + 1;
        if (NameAt(m_text, name, "TABLE") || NameAt(m_text, name, "/TABLE")) {
            at += 5;
            return TableTagIndex;
        }
        for (const char *prefix : {"TD", "/TD", "TH", "/TH", "TR", "/TR"}) {
            if (NameAt(m_text, name, prefix))
                return TableTagIndex;
        }
        return TagIndex;
    }

    // Where the quoted value opened at `quote` ends: its closing quote, the
    // ">" that comes first (reported as a missing quote) or the end of the
    // text. The character right after the opening quote is looked at only
    // as a closing quote, not as ">".
    qsizetype EndOfQuotedValue(qsizetype quote)
    {
        if (quote == m_last)
            return quote;
        qsizetype at = quote + 1;
        while (m_text[at] != QuoteMark && at != m_last) {
            ++at;
            if (m_text[at] == TagClose) {
                m_missingQuoteAt.append(int(at));
                break;
            }
        }
        return at;
    }

    QStringView m_text;
    qsizetype m_last;
    TagScanOptions m_options;
    Painter &m_painter;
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
    QList<int> missingQuoteAt = FullScan<RangeList>(text, options, ranges).Run();
    return {ranges.Take(), std::move(missingQuoteAt)};
}

TagColouring ScanTagColours(QStringView text, const TagScanOptions &options)
{
    ColourBuffer colours(text.size());
    QList<int> missingQuoteAt = FullScan<ColourBuffer>(text, options, colours).Run();
    return {colours.Take(), std::move(missingQuoteAt)};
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
