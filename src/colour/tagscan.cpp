#include "colour/tagscan.h"

namespace {

const QChar kOpen = u'<';
const QChar kClose = u'>';
const QChar kQuote = u'"';

// Collects the ranges to paint; [first..last] is inclusive and paints
// nothing when first > last.
class RangeList {
public:
    void Paint(qsizetype first, qsizetype last, const Rgb &colour)
    {
        if (first <= last)
            m_ranges.append({int(first), int(last - first + 1), colour});
    }
    QList<PaintedRange> Take() { return std::move(m_ranges); }

private:
    QList<PaintedRange> m_ranges;
};

// The scan of ColorizeTags. Every position is an index into the text; the
// scan of one tag returns where it stopped, and the search for the next
// "<" goes on after that.
class FullScan {
public:
    FullScan(QStringView text, const TagScanOptions &options)
        : m_text(text), m_last(text.size() - 1), m_options(options)
    {
    }

    TagScanResult Run()
    {
        for (qsizetype at = 0; at <= m_last; ++at) {
            if (m_text[at] == kOpen)
                at = ScanTag(at);
        }
        return {m_ranges.Take(), m_missingQuoteAt};
    }

private:
    qsizetype ScanTag(qsizetype at)
    {
        qsizetype paintFrom = at;
        const Rgb colour = ColourOfTagAt(at);
        while (m_text[at] != kClose && at != m_last) {
            ++at;
            if (m_text[at] == kOpen)
                break; // a new tag begins before this one closed
            if (!m_options.QuoteColours || m_text[at] != kQuote)
                continue;
            const qsizetype quote = at;
            m_ranges.Paint(paintFrom, quote, colour);
            at = EndOfQuotedValue(quote);
            m_ranges.Paint(quote, at, kQuotedColour);
            paintFrom = at + 1;
        }
        m_ranges.Paint(paintFrom, at, colour);
        return at;
    }

    // The colour of the tag whose "<" is at `at`, looking at the six
    // characters after it in any letter case. For TABLE and /TABLE `at`
    // moves five characters on at once, which stays inside the name.
    Rgb ColourOfTagAt(qsizetype &at) const
    {
        if (!m_options.TableColours)
            return kTagColour;
        const QStringView name = m_text.mid(at + 1, 6);
        if (name.startsWith(u"TABLE", Qt::CaseInsensitive) ||
            name.startsWith(u"/TABLE", Qt::CaseInsensitive)) {
            at += 5;
            return kTableTagColour;
        }
        for (const char16_t *prefix : {u"TD", u"/TD", u"TH", u"/TH", u"TR", u"/TR"}) {
            if (name.startsWith(QStringView(prefix), Qt::CaseInsensitive))
                return kTableTagColour;
        }
        return kTagColour;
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
        while (m_text[at] != kQuote && at != m_last) {
            ++at;
            if (m_text[at] == kClose) {
                m_missingQuoteAt.append(int(at));
                break;
            }
        }
        return at;
    }

    QStringView m_text;
    qsizetype m_last;
    TagScanOptions m_options;
    RangeList m_ranges;
    QList<int> m_missingQuoteAt;
};

// The scan of QuickColorizeTags for the tag whose "<" is at `at`; returns
// where it stopped.
qsizetype QuickScanTag(QStringView text, qsizetype at, RangeList &ranges)
{
    const qsizetype last = text.size() - 1;
    qsizetype paintFrom = at;
    while (text[at] != kClose && at != last) {
        ++at;
        if (text[at] != kQuote)
            continue;
        const qsizetype quote = at;
        ranges.Paint(paintFrom, quote, kTagColour);
        const qsizetype closing = text.indexOf(kQuote, quote + 1);
        at = closing < 0 ? last : closing;
        ranges.Paint(quote, at, kQuotedColour);
        paintFrom = at + 1;
    }
    ranges.Paint(paintFrom, at, kTagColour);
    return at;
}

} // namespace

TagScanResult ScanTags(QStringView text, const TagScanOptions &options)
{
    return FullScan(text, options).Run();
}

QList<PaintedRange> QuickScanTags(QStringView text)
{
    RangeList ranges;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == kOpen)
            at = QuickScanTag(text, at, ranges);
    }
    return ranges.Take();
}
