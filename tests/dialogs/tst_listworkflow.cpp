/*
 * Checks how StartValueAttribute() turns the start value typed for a list into a START attribute,
 * or refuses it by way of its second argument.
 */
#include "dialogs/listworkflow.h"

#include <QTest>

class tst_ListWorkflow : public QObject {
    Q_OBJECT
private slots:
    void startValueAttribute_data();
    void startValueAttribute();
};

// The start value counts by its leading number and is written as typed.
void tst_ListWorkflow::startValueAttribute_data()
{
    QTest::addColumn<QString>("startValue");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<bool>("refused");
    // A start at 1 needs no attribute. The empty result is the same as for a refusal, so callers
    // must look at the flag to tell them apart.
    QTest::newRow("the default") << "1"
                                 << "" << false;
    QTest::newRow("a later start") << "3"
                                   << " START=3" << false;
    QTest::newRow("leading blanks kept") << " 2"
                                         << " START= 2" << false;
    QTest::newRow("text after the number kept") << "4th"
                                                << " START=4th" << false;
    // The default is recognised by its text, not by its number: "1.0" equals one but is still
    // written out.
    QTest::newRow("one, but not as the default") << "1.0"
                                                 << " START=1.0" << false;
    // A number below 1 is refused, as is text without a leading number, and in both cases no
    // attribute is returned.
    QTest::newRow("zero") << "0"
                          << "" << true;
    QTest::newRow("below one") << "0.5"
                               << "" << true;
    QTest::newRow("negative") << "-2"
                              << "" << true;
    QTest::newRow("empty") << ""
                           << "" << true;
    QTest::newRow("no number") << "abc"
                               << "" << true;
}

void tst_ListWorkflow::startValueAttribute()
{
    QFETCH(QString, startValue);
    QFETCH(QString, attribute);
    QFETCH(bool, refused);
    // Starts as the opposite of the expected value, so the test fails if the function returns
    // without setting the flag.
    bool wasRefused = !refused;
    QCOMPARE(StartValueAttribute(startValue, wasRefused), attribute);
    QCOMPARE(wasRefused, refused);
}

QTEST_MAIN(tst_ListWorkflow)
#include "tst_listworkflow.moc"
