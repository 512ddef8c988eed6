/*
 * Tests the string list and the unit record built on it. StringList keeps items in the order added
 * and lets setItem replace one in place. Its qint16 Count stops at 32767, after which AddItem
 * returns false. UnitValueType holds three such lists, ItemList, Value and DefValue, and
 * AddUnitItem adds to all three or, when that is refused, to none.
 */
#include "UnitValueType.h"

#include <QTest>

// The string list and the unit record that carry a unit's keys and values.
class TestUnitRecords : public QObject {
    Q_OBJECT

private slots:
    void itemsReadBackInOrder()
    {
        StringList list;
        QCOMPARE(list.Count(), 0);
        QVERIFY(list.AddItem("Cost"));
        // An empty string is accepted as an item and keeps its position.
        QVERIFY(list.AddItem(QString()));
        QVERIFY(list.AddItem("Armor"));
        QCOMPARE(list.Count(), 3);
        QCOMPARE(list.Item(0), QStringLiteral("Cost"));
        QCOMPARE(list.Item(1), QString());
        QCOMPARE(list.Item(2), QStringLiteral("Armor"));

        // setItem replaces one item without changing the count or its neighbours.
        list.setItem(1, "Strength");
        QCOMPARE(list.Count(), 3);
        QCOMPARE(list.Item(0), QStringLiteral("Cost"));
        QCOMPARE(list.Item(1), QStringLiteral("Strength"));
        QCOMPARE(list.Item(2), QStringLiteral("Armor"));
    }

    void countStopsAt32767()
    {
        StringList list;
        for (int i = 0; i < 32767; ++i)
            QVERIFY(list.AddItem(QString::number(i)));
        QCOMPARE(list.Count(), qint16(32767));
        // At 32767 items AddItem returns false, and the list keeps its last item at index 32766.
        QVERIFY(!list.AddItem("one too many"));
        QCOMPARE(list.Count(), qint16(32767));
        QCOMPARE(list.Item(32766), QStringLiteral("32766"));
    }

    void unitItemsStayAligned()
    {
        UnitValueType unit;
        QVERIFY(unit.UnitName.isEmpty());
        QVERIFY(unit.SektionName.isEmpty());
        QCOMPARE(unit.ItemList.Count(), 0);
        QCOMPARE(unit.DefValue.Count(), 0);
        QCOMPARE(unit.Value.Count(), 0);

        // The second argument goes to Value and the third to DefValue.
        QVERIFY(unit.AddUnitItem("Cost", "700", "500"));
        QCOMPARE(unit.ItemList.Item(0), QStringLiteral("Cost"));
        QCOMPARE(unit.Value.Item(0), QStringLiteral("700"));
        QCOMPARE(unit.DefValue.Item(0), QStringLiteral("500"));
    }

    void fullUnitAddsToNone()
    {
        UnitValueType unit;
        // One list filled past the others: the record must not grow any of them.
        for (int i = 0; i < 32767; ++i)
            unit.Value.AddItem(QString());
        // The full Value list makes the whole call fail, and ItemList and DefValue stay empty.
        QVERIFY(!unit.AddUnitItem("Cost", "1", "2"));
        QCOMPARE(unit.ItemList.Count(), 0);
        QCOMPARE(unit.DefValue.Count(), 0);
        QCOMPARE(unit.Value.Count(), qint16(32767));
    }
};

QTEST_APPLESS_MAIN(TestUnitRecords)
#include "tst_unitrecords.moc"
