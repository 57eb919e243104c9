/*
 * Compares FindLiteral, in its 16-bit and its 8-bit form, with a slow search that is simple enough
 * to check by reading. Hand-picked rows and pseudo-random texts both go through
 * CompareWithReference, which works out one expected position and holds both forms to it. The rows
 * carry no expected positions, so a change to the case rule or to the meaning of the start
 * position has to be made in the helpers here too.
 */
#include "core/textsearch.h"

#include <QRandomGenerator>
#include <QTest>

// The literal search against a plain reference: every start tried in
// order, every character folded on its own.
class tst_TextSearch : public QObject {
    Q_OBJECT
private slots:
    void namedCases_data();
    void namedCases();
    void randomTextsAgreeWithTheReference_data();
    void randomTextsAgreeWithTheReference();
};

namespace {
// The case rule written out: a text character is its low byte, a search
// character beyond the 8-bit set counts as 0xFF, and without match case a
// byte compares by its upper-case form when that form is an 8-bit one.
uchar Folded(char16_t unit, bool matchCase)
{
    if (matchCase)
        return uchar(unit);
    // The upper-case form can lie outside the 8-bit set: 0xFF gives U+0178 and 0xB5 gives U+039C,
    // so both keep their own byte. 0xE9 gives 0xC9, which fits and is used.
    const char32_t upper = QChar::toUpper(char32_t(uchar(unit)));
    return uchar(upper <= 0xFF ? upper : uchar(unit));
}

// The caller must keep p between 0 and text.size() - needle.size(), since text[p + k] is not
// checked here.
bool MatchesAt(const QString &text, const QString &needle, int p, bool matchCase)
{
    for (int k = 0; k < needle.size(); ++k) {
        // The cap applies to the search text alone: U+20AC becomes 0xFF here, whereas Folded by
        // itself would cut it to 0xAC.
        const char16_t wanted = qMin<char16_t>(needle[k].unicode(), 0xFF);
        if (Folded(text[p + k].unicode(), matchCase) != Folded(wanted, matchCase))
            return false;
    }
    return true;
}

// start is the first position tried, in either direction. With "bc" in "abcabc" the last possible
// position is 4: start -5 finds 1 going down and nothing going up, while start 99 finds nothing
// going down and 4 going up.
int ReferenceFind(const QString &text, const QString &needle, int start, bool down, bool matchCase)
{
    const int last = int(text.size() - needle.size());
    if (needle.isEmpty() || last < 0)
        return -1;
    for (int p = down ? qMax(start, 0) : qMin(start, last); down ? p <= last : p >= 0;
         p += down ? 1 : -1) {
        if (MatchesAt(text, needle, p, matchCase))
            return p;
    }
    return -1;
}

// Both forms of the search on the same text agree with the reference.
void CompareWithReference(const QString &text, const QString &needle, int start, bool down,
                          bool matchCase)
{
    const int expected = ReferenceFind(text, needle, start, down, matchCase);
    QCOMPARE(FindLiteral(QStringView(text), needle, start, down, matchCase), expected);
    // Texts must stay within the 8-bit set, because toLatin1 cannot keep other characters and the
    // two forms would then search different texts. Search texts may go beyond it.
    const QByteArray bytes = text.toLatin1();
    QCOMPARE(FindLiteral(QByteArrayView(bytes), needle, start, down, matchCase), expected);
}

QString RandomText(QRandomGenerator &random, const QString &alphabet, int length)
{
    QString text(length, Qt::Uninitialized);
    for (QChar &c : text)
        c = alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

// A search text that often occurs: a piece of the text, sometimes with one
// character changed, so that near misses are common.
QString RandomNeedle(QRandomGenerator &random, const QString &text, const QString &alphabet)
{
    // The length runs from 1 to two more than the text has, so search texts that cannot fit occur
    // as well, even for an empty text.
    const int length = 1 + random.bounded(qMax(int(text.size()) + 2, 1));
    if (length > text.size() || random.bounded(4) == 0)
        return RandomText(random, alphabet, length);
    // For a text of 10 and a length of 4 the piece starts at 0 to 6, so it always lies within the
    // text.
    QString needle = text.mid(random.bounded(int(text.size() - length) + 1), length);
    // The character drawn may equal the old one, in which case the piece still matches.
    if (random.bounded(3) == 0)
        needle[random.bounded(length)] = alphabet[random.bounded(int(alphabet.size()))];
    return needle;
}
} // namespace

void tst_TextSearch::namedCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("start");
    // In a run of one letter a search text agrees for many characters at every start before it
    // fails, which is hard on a search that skips ahead. In "found at the far end" the only match,
    // ignoring case, is at 301 - 61 = 240.
    const QString runOfA = QString(300, QLatin1Char('a'));
    const struct {
        const char *name;
        QString text, needle;
        int start;
    } rows[] = {
        {"empty text", "", "a", 0},
        {"empty search text", "abc", "", 0},
        {"longer than the text", "ab", "abc", 0},
        {"as long as the text", "aBc", "AbC", 0},
        {"match at the start", "abcxyz", "abc", 3},
        {"match at the end", "xyzabc", "abc", 3},
        {"start before the text", "abcabc", "bc", -5},
        {"start beyond the text", "abcabc", "bc", 99},
        {"one character", "xAxax", "a", 2},
        {"accented letters fold", QString::fromLatin1("caf\xc9 CAF\xe9"),
         QString::fromLatin1("caf\xe9"), 0},
        {"sharp s, micro, y diaeresis stand alone", QString::fromLatin1("\xdf\xb5\xff SS\x9f"),
         QString::fromLatin1("\xdf\xb5\xff"), 0},
        {"times and divide stand alone", QString::fromLatin1("\xd7\xf7"),
         QString::fromLatin1("\xf7\xd7"), 0},
        {"beyond the 8-bit set counts as y diaeresis", QString::fromLatin1("ab\xff"),
         QStringLiteral("b\u20ac"), 0},
        {"long run, mismatch in the middle", runOfA,
         QString(40, QLatin1Char('a')) + QLatin1Char('b') + QString(40, QLatin1Char('a')), 150},
        {"long run, found at the far end", runOfA + QLatin1Char('b'),
         QString(60, QLatin1Char('A')) + QLatin1Char('B'), 0},
        {"long run, found at the near end", QLatin1Char('b') + runOfA,
         QLatin1Char('B') + QString(60, QLatin1Char('A')), 301},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.text << row.needle << row.start;
}

void tst_TextSearch::namedCases()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, start);
    // Each row is tried from three starts, in two directions and with both case rules, which makes
    // 12 comparisons. For "xAxax" and "a" from 2, going up finds 1 only when case is ignored.
    for (bool down : {true, false}) {
        for (bool matchCase : {true, false}) {
            CompareWithReference(text, needle, start, down, matchCase);
            CompareWithReference(text, needle, int(text.size()), down, matchCase);
            CompareWithReference(text, needle, 0, down, matchCase);
        }
    }
}

void tst_TextSearch::randomTextsAgreeWithTheReference_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("longest");
    QTest::newRow("two letters, short") << QStringLiteral("ab") << 40;
    // The doubled "a" is drawn two times in three, which gives longer runs.
    QTest::newRow("two letters, long") << QStringLiteral("aab") << 600;
    QTest::newRow("letters of both cases") << QStringLiteral("aAbB") << 120;
    QTest::newRow("8-bit letters and non-letters")
        << QString::fromLatin1("a\xe9\xc9\xdf\xb5\xff\xd7\xf7\x80") << 120;
}

void tst_TextSearch::randomTextsAgreeWithTheReference()
{
    QFETCH(QString, alphabet);
    QFETCH(int, longest);
    // The fixed seed makes the same texts in every run, so a failure can be repeated. Each data
    // row starts its own generator and does not depend on the rows before it.
    QRandomGenerator random(12);
    for (int round = 0; round < 400; ++round) {
        const QString text = RandomText(random, alphabet, random.bounded(longest + 1));
        const QString needle = RandomNeedle(random, text, alphabet);
        // Reaches from -3 to three past the end of the text, for example -3 to 13 for a text of
        // 10, so starts outside it are covered.
        const int start = random.bounded(int(text.size()) + 7) - 3;
        for (bool down : {true, false}) {
            for (bool matchCase : {true, false})
                CompareWithReference(text, needle, start, down, matchCase);
        }
    }
}

QTEST_GUILESS_MAIN(tst_TextSearch)
#include "tst_textsearch.moc"
