/*
 * Checks FindUtf8, which searches UTF-8 bytes, by running FindCharacters on the same text as a
 * QString and converting its answer to a byte offset. No test states an expected position;
 * agreement between the two searches is what counts. A table of named cases covers particular
 * foldings and odd starts, and random texts from small alphabets cover the rest. Positions in the
 * tests count QString units, and CompareWithCharacterSearch alone turns them into bytes, so starts
 * inside the text must lie on character boundaries.
 */
#include "core/charactersearch.h"
#include "core/utf8search.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

// The search in a UTF-8 document's bytes against the character search on
// the text those bytes hold: the same match, at the byte where its
// character begins.
class tst_Utf8Search : public QObject {
    Q_OBJECT
private slots:
    void namedCases_data();
    void namedCases();
    void randomTextsAgreeWithTheCharacterSearch_data();
    void randomTextsAgreeWithTheCharacterSearch();
};

namespace {
// One character, but two QString units and four bytes in UTF-8, so both kinds of position shift
// behind it.
const QString Grin = QStringLiteral("\U0001F600");

int ByteOf(const QString &text, int position)
{
    return int(text.left(std::clamp(position, 0, int(text.size()))).toUtf8().size());
}

// Both searches from the same place, which lies on a character boundary.
void CompareWithCharacterSearch(const QString &text, const QString &needle, int start, bool down,
                                bool matchCase)
{
    const int expected = FindCharacters(text, needle, start, down, matchCase);
    const QByteArray bytes = text.toUtf8();
    // A start outside the text is passed on unchanged, because ByteOf would clamp it and FindUtf8
    // would never meet such a value.
    const int byteStart = start < 0 || start > text.size() ? start : ByteOf(text, start);
    const int found = FindUtf8(bytes, needle, byteStart, down, matchCase);
    // A failed QCOMPARE leaves only this helper, so the loops of the calling test go on with their
    // other combinations.
    QCOMPARE(found, expected < 0 ? -1 : ByteOf(text, expected));
}

// A text of whole characters drawn from the alphabet.
QString RandomText(QRandomGenerator &random, const QStringList &alphabet, int characters)
{
    QString text;
    for (int c = 0; c < characters; ++c)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

// Where each character of the text begins.
QList<int> CharacterStarts(const QString &text)
{
    QList<int> starts;
    // A high surrogate is taken together with the unit after it, so the text must hold whole
    // pairs. "a" and Grin give 0, 1 and, from the line after the loop, the end 3.
    for (int at = 0; at < text.size(); at += text[at].isHighSurrogate() ? 2 : 1)
        starts.append(at);
    // With the end included the list is never empty, so a random index into it is valid even for
    // an empty text.
    starts.append(int(text.size()));
    return starts;
}

// A search text that often occurs: a piece of the text from one character
// start to another, sometimes with a character of the alphabet added.
QString RandomNeedle(QRandomGenerator &random, const QString &text, const QStringList &alphabet)
{
    const QList<int> starts = CharacterStarts(text);
    const int from = random.bounded(int(starts.size()));
    // The bound is at least 1, as from is a valid index; to may equal from, which gives an empty
    // piece.
    const int to = from + random.bounded(int(starts.size()) - from);
    QString needle = text.mid(starts[from], starts[to] - starts[from]);
    // An empty piece always gets a character, so the random needles are never empty; that case has
    // its own named row.
    if (needle.isEmpty() || random.bounded(3) == 0)
        needle += alphabet[random.bounded(int(alphabet.size()))];
    return needle;
}
} // namespace

void tst_Utf8Search::namedCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("start");
    // The start counts QString units. In the row beyond the basic plane the needle stands at unit
    // 4, which is byte 1 + 4 + 1 = 6.
    const struct {
        const char *name;
        QString text, needle;
        int start;
    } rows[] = {
        {"empty search text", "abc", "", 0},
        {"ASCII after accented letters", "caf\u00e9 cr\u00e8me CREME", "creme", 0},
        {"accented letters fold", "CAF\u00c9 caf\u00e9", "caf\u00e9", 4},
        {"dotless i folds like i", "\u0131nk INK", "ink", 0},
        {"long s folds like s", "\u017fun", "SUN", 0},
        {"final sigma folds like sigma", "\u03c3\u03c2\u03a3", "\u03a3", 1},
        {"sharp s stands alone", "\u00df SS ss", "\u00df", 4},
        {"beyond the basic plane", "a" + Grin + "b" + Grin + "c", Grin + "c", 0},
        {"three-byte characters", "\u20ac 1 \u20ac 2", "\u20ac 2", 0},
        {"start beyond the text", "\u00e9t\u00e9", "\u00e9", 99},
        {"start before the text", "\u00e9t\u00e9", "T\u00c9", -3},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.text << row.needle << row.start;
}

void tst_Utf8Search::namedCases()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, start);
    // Twelve comparisons for each row: both directions, with and without case, from the row's
    // start, the end and the beginning.
    for (bool down : {true, false}) {
        for (bool matchCase : {true, false}) {
            CompareWithCharacterSearch(text, needle, start, down, matchCase);
            CompareWithCharacterSearch(text, needle, int(text.size()), down, matchCase);
            CompareWithCharacterSearch(text, needle, 0, down, matchCase);
        }
    }
}

void tst_Utf8Search::randomTextsAgreeWithTheCharacterSearch_data()
{
    QTest::addColumn<QStringList>("alphabet");
    QTest::newRow("ASCII of both cases") << QStringList{"a", "A", "b", "<", ">"};
    QTest::newRow("accented letters") << QStringList{"e", "E", "\u00e9", "\u00c9", "\u00ff", "x"};
    // The dotless i and the long s take two bytes where i and s take one, so a match can differ in
    // byte length from the search text.
    QTest::newRow("letters folding from beyond the 8-bit set")
        << QStringList{"i", "I", "\u0131", "s", "S", "\u017f", "\u03c3", "\u03c2", "\u03a3"};
    QTest::newRow("ASCII beside letters folding into it")
        << QStringList{"a", "<", "i", "I", "\u0131", "s", "\u017f", "\u00e9", "\u00c9"};
    // The two four-byte characters differ only in their last byte, so a comparison that stops
    // early would confuse them.
    QTest::newRow("two, three and four bytes")
        << QStringList{"a", "\u00e9", "\u20ac", Grin, QStringLiteral("\U0001F601")};
}

void tst_Utf8Search::randomTextsAgreeWithTheCharacterSearch()
{
    QFETCH(QStringList, alphabet);
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(29);
    for (int round = 0; round < 400; ++round) {
        const QString text = RandomText(random, alphabet, random.bounded(80));
        const QString needle = RandomNeedle(random, text, alphabet);
        const QList<int> starts = CharacterStarts(text);
        // Drawn from the character starts, including the end of the text, so it never falls inside
        // a surrogate pair.
        const int start = starts[random.bounded(int(starts.size()))];
        for (bool down : {true, false}) {
            for (bool matchCase : {true, false})
                CompareWithCharacterSearch(text, needle, start, down, matchCase);
        }
    }
}

QTEST_GUILESS_MAIN(tst_Utf8Search)
#include "tst_utf8search.moc"
