/*
 * Runs two table-driven tests over ContrastRatio, TextColourOn and IsLightGround. Qt Test calls
 * each _data slot first to fill a table, then the slot of the same name without _data once per
 * row, where QFETCH picks the values up by column name and type. The last test feeds the adjusted
 * colour back into ContrastRatio, so it relies on the ratios that the first test checks.
 */
#include "gui/contrast.h"

#include <QTest>

// Contrast as the eye sees it, and text colours made to read on dark
// grounds without changing them on light ones.
class tst_Contrast : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void textColourOn_data();
    void textColourOn();
};

namespace {
const QColor LightDialog(239, 239, 239);
const QColor DarkDialog(53, 53, 53);
} // namespace

void tst_Contrast::contrastRatio_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << DarkDialog << DarkDialog << 1.0;
    QTest::newRow("the lightest grey that reads on white")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("green weighs more than blue") << QColor(0, 255, 0) << QColor(Qt::black) << 15.3;
    QTest::newRow("pure blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << 2.44;
}

void tst_Contrast::contrastRatio()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // Rounding both sides to whole hundredths lets the table give two decimals: pure blue on black
    // computes to about 2.444, and both sides become 244.
    QCOMPARE(qRound(ContrastRatio(one, other) * 100), qRound(ratio * 100));
}

void tst_Contrast::textColourOn_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<bool>("kept");
    QTest::newRow("blue on a light dialog") << QColor(Qt::blue) << LightDialog << true;
    QTest::newRow("red on a light dialog, under 4.5:1 as chosen")
        << QColor(Qt::red) << LightDialog << true;
    QTest::newRow("blue on a dark dialog") << QColor(Qt::blue) << DarkDialog << false;
    QTest::newRow("red on a dark dialog") << QColor(Qt::red) << DarkDialog << false;
    QTest::newRow("blue on black") << QColor(Qt::blue) << QColor(Qt::black) << false;
    QTest::newRow("yellow, readable on a dark dialog already")
        << QColor(240, 193, 58) << DarkDialog << true;
}

// On a light ground the colour stays as chosen; on a dark one it reaches
// 4.5:1, keeps its hue and is not simply white.
void tst_Contrast::textColourOn()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, ground);
    QFETCH(bool, kept);
    const QColor shown = TextColourOn(colour, ground);
    QCOMPARE(shown == colour, kept);
    // The rest applies to dark grounds alone, including a row with kept true: the yellow must
    // reach 4.5 unchanged.
    if (IsLightGround(ground))
        return;
    QVERIFY(ContrastRatio(shown, ground) >= 4.5);
    // Hue is compared in whole degrees, so a lightened blue must still report 240.
    QCOMPARE(shown.hsvHue(), colour.hsvHue());
    QVERIFY(shown != QColor(Qt::white));
}

QTEST_MAIN(tst_Contrast)
#include "tst_contrast.moc"
