/*
 * Checks how plain text becomes an HTML list or table, and which conversion runs when several
 * options are set. Each test slot takes its rows from the slot of the same name ending in _data,
 * and a row holds the input with the exact output expected. Helpers build the longer expected
 * strings from cells or items, while some rows spell the markup out so that the line layout does
 * not rest on the helpers alone. The option test takes its expected strings from the two
 * converters themselves, so it shows only which one was picked.
 */
#include "convert/converttext.h"

#include <QTest>

namespace {
// The table of the rows, each a list of its cells, as the converter writes it.
QString Table(const QList<QStringList> &rows)
{
    // A line break comes before each cell and after each closed row, but none after the end of the
    // table. The rows {a, b} and {c} therefore take seven lines.
    QString table = QStringLiteral("<TABLE>\r\n");
    for (const QStringList &row : rows) {
        table += QStringLiteral("<TR>");
        for (const QString &cell : row)
            table += QStringLiteral("\r\n<TD>") + cell + QStringLiteral("</TD>");
        table += QStringLiteral("</TR>\r\n");
    }
    return table + QStringLiteral("</TABLE>");
}

QString List(const QStringList &items)
{
    // The break goes before each item and before the closing tag, and an item gets no closing tag
    // of its own. With no items the result is just the two list tags on two lines.
    QString list = QStringLiteral("<UL>");
    for (const QString &item : items)
        list += QStringLiteral("\r\n<LI>") + item;
    return list + QStringLiteral("\r\n</UL>");
}
} // namespace

// Selected text as an HTML list or table, and which option decides.
class tst_ConvertText : public QObject {
    Q_OBJECT

private slots:
    void list_data();
    void list();
    void table_data();
    void table();
    void firstChosenOptionDecides_data();
    void firstChosenOptionDecides();
};

void tst_ConvertText::list_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("list");
    QTest::newRow("empty") << QString() << QStringLiteral("<UL>\r\n</UL>");
    QTest::newRow("one character") << QStringLiteral("a") << List({"a"});
    QTest::newRow("three lines") << QStringLiteral("Dog\r\nCat\r\nMouse")
                                 << List({"Dog", "Cat", "Mouse"});
    // The last break ends the second item and does not start a third, while the empty line inside
    // the text in the next row does count as an item.
    QTest::newRow("final line break gives no empty item")
        << QStringLiteral("Dog\r\nCat\r\n") << List({"Dog", "Cat"});
    QTest::newRow("empty line inside") << QStringLiteral("a\r\n\r\nb") << List({"a", "", "b"});
    QTest::newRow("spaces kept") << QStringLiteral("  a \r\n b") << List({"  a ", " b"});
    // Only the pair CR LF separates items, so a single LF stays inside its item.
    QTest::newRow("lone LF is text") << QStringLiteral("a\nb") << List({"a\nb"});
}

void tst_ConvertText::list()
{
    QFETCH(QString, text);
    QFETCH(QString, list);
    QCOMPARE(ConvertTextToList(text), list);
}

void tst_ConvertText::table_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("delimiter");
    QTest::addColumn<QString>("table");
    const QChar comma(u','), space(u' '), tab(u'\t');
    QTest::newRow("empty") << QString() << comma << QStringLiteral("<TABLE>\r\n</TABLE>");
    QTest::newRow("space example") << QStringLiteral("Dog Cat Mouse") << space
                                   << QStringLiteral("<TABLE>\r\n<TR>\r\n<TD>Dog</TD>\r\n<TD>Cat</"
                                                     "TD>\r\n<TD>Mouse</TD></TR>\r\n</TABLE>");
    QTest::newRow("comma keeps the blank after it")
        << QStringLiteral("Dog, Cat, Mouse") << comma << Table({{"Dog", " Cat", " Mouse"}});
    QTest::newRow("two rows") << QStringLiteral("a,b\r\nc") << comma << Table({{"a", "b"}, {"c"}});
    QTest::newRow("two delimiters give an empty cell")
        << QStringLiteral("a,,b") << comma << Table({{"a", "", "b"}});
    // A delimiter just before a line break opens one more, empty cell, so this row has three
    // cells. At the very end of the text, as in the next row, the same delimiter adds nothing.
    QTest::newRow("delimiter before a line break gives an empty last cell")
        << QStringLiteral("a,b,\r\nc") << comma << Table({{"a", "b", ""}, {"c"}});
    QTest::newRow("delimiter at the end gives no further cell")
        << QStringLiteral("a,b,") << comma << Table({{"a", "b"}});
    QTest::newRow("final line break gives no empty row")
        << QStringLiteral("a,b\r\n") << comma << Table({{"a", "b"}});
    QTest::newRow("empty line inside gives a row with one empty cell")
        << QStringLiteral("a\r\n\r\nb") << comma << Table({{"a"}, {""}, {"b"}});
    QTest::newRow("tab: spaces are cell text")
        << QStringLiteral("Dog Cat\tMouse") << tab << Table({{"Dog Cat", "Mouse"}});
    QTest::newRow("space: runs of blanks give empty cells")
        << QStringLiteral("a  b") << space << Table({{"a", "", "b"}});
    QTest::newRow("text is not escaped")
        << QStringLiteral("<a>,&") << comma << Table({{"<a>", "&"}});
}

void tst_ConvertText::table()
{
    QFETCH(QString, text);
    QFETCH(QChar, delimiter);
    QFETCH(QString, table);
    QCOMPARE(ConvertTextToTable(text, delimiter), table);
}

void tst_ConvertText::firstChosenOptionDecides_data()
{
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<bool>("list");
    QTest::addColumn<QString>("converted");
    // One blank, one comma and one tab cut this text at three different places, so the conversions
    // cannot be mistaken for each other: the blank gives "a" first, the tab "a b,c" and the comma
    // "a b". The rows do not carry the text, so the test slot must repeat exactly this literal.
    const QString text = QStringLiteral("a b,c\td");
    QTest::newRow("none") << false << false << false << false << QStringLiteral("<none>");
    QTest::newRow("space") << true << false << false << false << ConvertTextToTable(text, u' ');
    QTest::newRow("tab") << false << true << false << false << ConvertTextToTable(text, u'\t');
    QTest::newRow("comma") << false << false << true << false << ConvertTextToTable(text, u',');
    QTest::newRow("list") << false << false << false << true << ConvertTextToList(text);
    // With two options set the earlier one wins: space over list here, tab over comma in the next
    // row.
    QTest::newRow("space before list")
        << true << false << false << true << ConvertTextToTable(text, u' ');
    QTest::newRow("tab before comma")
        << false << true << true << false << ConvertTextToTable(text, u'\t');
}

void tst_ConvertText::firstChosenOptionDecides()
{
    QFETCH(bool, space);
    QFETCH(bool, tab);
    QFETCH(bool, comma);
    QFETCH(bool, list);
    QFETCH(QString, converted);
    // The four flags are matched by position, and as they share one type a swapped pair would
    // still compile.
    const std::optional<QString> result =
        ConvertSelectedText({space, tab, comma, list}, QStringLiteral("a b,c\td"));
    QCOMPARE(result.value_or(QStringLiteral("<none>")), converted);
}

QTEST_APPLESS_MAIN(tst_ConvertText)
#include "tst_converttext.moc"
