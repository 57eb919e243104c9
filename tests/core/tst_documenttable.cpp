#include "core/documenttable.h"

#include <QTest>

class tst_DocumentTable : public QObject {
    Q_OBJECT
private slots:
    void lowestFreeSlotIsReused();
    void anyDocumentOpen();
};

// Three documents open (slot 1 is the start-up slot), the first is closed:
// the next new document takes slot 1, the one after it slot 4.
void tst_DocumentTable::lowestFreeSlotIsReused()
{
    DocumentTable table;
    QCOMPARE(table.Size(), 1);
    QCOMPARE(table.AllocateDocumentSlot(), 2);
    QCOMPARE(table.AllocateDocumentSlot(), 3);
    table.Record(1).Modified = true;
    table.Record(1).SlotFree = true;

    QCOMPARE(table.AllocateDocumentSlot(), 1);
    QVERIFY(!table.Record(1).SlotFree);
    QVERIFY(table.Record(1).Modified); // the slot keeps its flag; new-page commands clear it
    QCOMPARE(table.AllocateDocumentSlot(), 4);
    QCOMPARE(table.Size(), 4);
    QVERIFY(!table.Record(4).SlotFree);
    QVERIFY(!table.Record(4).Modified);
}

void tst_DocumentTable::anyDocumentOpen()
{
    DocumentTable table;
    QVERIFY(table.AnyDocumentOpen());
    table.AllocateDocumentSlot();
    table.Record(1).SlotFree = true;
    QVERIFY(table.AnyDocumentOpen());
    table.Record(2).SlotFree = true;
    QVERIFY(!table.AnyDocumentOpen());
    table.Reset();
    QCOMPARE(table.Size(), 1);
    QVERIFY(table.AnyDocumentOpen());
}

QTEST_GUILESS_MAIN(tst_DocumentTable)
#include "tst_documenttable.moc"
