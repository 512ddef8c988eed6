/*
 * Pins down ClsChangesList's storage rules with Qt Test. Replacing matches category, object and
 * value name exactly, with case and spaces. It updates only the first match in place and keeps an
 * emptied value; without a match it appends. The list holds at most 32767 entries: at that size
 * appending fails but replacing still works. Reading a negative index fails while any index past
 * the end yields a blank entry, Clear empties the replace search too, and CompareFiles only shows
 * a message.
 */
#include "ClsChangesList.h"
#include "MessageBox.h"

#include <QTest>

namespace {
// Returns a default entry when GetChange fails, logging a warning instead of failing the test, so
// callers can compare fields either way.
RulesChangeType entryAt(const ClsChangesList &list, qint16 index)
{
    RulesChangeType change;
    const int error = list.GetChange(index, change);
    if (error != ComponentError::None)
        qWarning("GetChange(%d) failed with %d", index, error);
    return change;
}

// All four fields empty: what GetChange fills in for a position past the end.
bool isEmpty(const RulesChangeType &change)
{
    return change.Abschnitt.isEmpty() && change.Name.isEmpty() && change.Wert.isEmpty() &&
           change.Value.isEmpty();
}

// Fills the list to capacity with distinct entries "Wert <i>" = "<i>".
void fill(ClsChangesList &list)
{
    // Entries run from "Wert 0" = "0" up to "Wert 32766" = "32766", the number being each entry's
    // index.
    for (int i = 0; i < ClsChangesList::Capacity; ++i)
        QCOMPARE(list.AddChange("Gebäude", "Kaserne", QString("Wert %1").arg(i), QString::number(i)), 0);
}
} // namespace

class TestClsChangesList : public QObject {
    Q_OBJECT

private slots:
    void newListIsEmpty();
    void fieldsArriveByPosition();
    void replaceMatchesExactly_data();
    void replaceMatchesExactly();
    void replaceUpdatesFirstMatchInPlace();
    void replaceWithEmptyValueKeepsEntry();
    void appendPastCapacityFails();
    void replaceSucceedsWhenFull();
    void getChangeOutsideTheList();
    void clearHidesOldEntries();
    void compareFilesOnlyShowsMessage();
};

void TestClsChangesList::newListIsEmpty()
{
    ClsChangesList list;
    QCOMPARE(list.Count(), 0);
    // Index 0 on an empty list reads as a blank entry, not as an error.
    QVERIFY(isEmpty(entryAt(list, 0)));
}

void TestClsChangesList::fieldsArriveByPosition()
{
    ClsChangesList list;
    // Arguments go category, object, value name, value; without the fifth argument the entry is
    // appended.
    QCOMPARE(list.AddChange("Tiberium", "Grünes Tib.", "Wachsrate", "12"), 0);
    const RulesChangeType change = entryAt(list, 0);
    QCOMPARE(change.Abschnitt, "Tiberium");
    QCOMPARE(change.Name, "Grünes Tib.");
    QCOMPARE(change.Wert, "Wachsrate");
    QCOMPARE(change.Value, "12");
}

void TestClsChangesList::replaceMatchesExactly_data()
{
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("werteName");
    QTest::addColumn<int>("expectedCount");

    // Only the first row matches all three keys; every other row differs in one key by case, a
    // space or text, and so must append.
    QTest::newRow("same three keys") << "Tiberium"
                                     << "Grünes Tib."
                                     << "Wachsrate" << 1;
    QTest::newRow("category differs in case") << "tiberium"
                                              << "Grünes Tib."
                                              << "Wachsrate" << 2;
    QTest::newRow("object differs in case") << "Tiberium"
                                            << "grünes Tib."
                                            << "Wachsrate" << 2;
    QTest::newRow("value name differs in case") << "Tiberium"
                                                << "Grünes Tib."
                                                << "wachsrate" << 2;
    QTest::newRow("value name with trailing space") << "Tiberium"
                                                    << "Grünes Tib."
                                                    << "Wachsrate " << 2;
    QTest::newRow("other category") << "Gelände"
                                    << "Grünes Tib."
                                    << "Wachsrate" << 2;
}

void TestClsChangesList::replaceMatchesExactly()
{
    QFETCH(QString, abschnitt);
    QFETCH(QString, name);
    QFETCH(QString, werteName);
    QFETCH(int, expectedCount);

    ClsChangesList list;
    // The first replace has nothing to match, so it appends too.
    QCOMPARE(list.AddChange("Tiberium", "Grünes Tib.", "Wachsrate", "12", true), 0);
    QCOMPARE(list.AddChange(abschnitt, name, werteName, "20", true), 0);

    QCOMPARE(list.Count(), expectedCount);
    // A match leaves one entry, its value now "20"; otherwise entry 0 keeps "12" and the new one
    // follows at index 1.
    QCOMPARE(entryAt(list, 0).Value, expectedCount == 1 ? "20" : "12");
    if (expectedCount == 2)
        QCOMPARE(entryAt(list, 1).Wert, werteName);
}

void TestClsChangesList::replaceUpdatesFirstMatchInPlace()
{
    ClsChangesList list;
    QCOMPARE(list.AddChange("Allgemein", "Allgemein", "Baugeschwindigkeit", "1"), 0);
    QCOMPARE(list.AddChange("Einheiten", "Mammut", "Kosten", "2000"), 0);
    QCOMPARE(list.AddChange("Gelände", "Wasser", "Bebaubar", "no"), 0);
    QCOMPARE(list.AddChange("Einheiten", "Mammut", "Kosten", "2500"), 0); // appended: no replacing

    // Of the two Mammut Kosten entries only the first, at index 1, changes; the later one keeps
    // 2500 and the order stays.
    QCOMPARE(list.AddChange("Einheiten", "Mammut", "Kosten", "3000", true), 0);

    QCOMPARE(list.Count(), 4);
    const QStringList expected{"Baugeschwindigkeit=1", "Kosten=3000", "Bebaubar=no", "Kosten=2500"};
    for (qint16 i = 0; i < 4; ++i) {
        const RulesChangeType change = entryAt(list, i);
        QCOMPARE(change.Wert + "=" + change.Value, expected[i]);
    }
}

void TestClsChangesList::replaceWithEmptyValueKeepsEntry()
{
    ClsChangesList list;
    QCOMPARE(list.AddChange("Gelände", "Wasser", "Bebaubar", "no", true), 0);
    QCOMPARE(list.AddChange("Gelände", "Sand", "Bebaubar", "yes", true), 0);
    // An empty value replaces the old one rather than removing the entry, so Wasser keeps position
    // 0 ahead of Sand.
    QCOMPARE(list.AddChange("Gelände", "Wasser", "Bebaubar", "", true), 0);

    QCOMPARE(list.Count(), 2);
    const RulesChangeType first = entryAt(list, 0);
    QCOMPARE(first.Name, "Wasser");
    QCOMPARE(first.Wert, "Bebaubar");
    QVERIFY(first.Value.isEmpty());
    QCOMPARE(entryAt(list, 1).Name, "Sand");
}

void TestClsChangesList::appendPastCapacityFails()
{
    ClsChangesList list;
    fill(list);
    // Capacity is 32767, the largest qint16, so a qint16 index reaches every entry.
    QCOMPARE(list.Count(), 32767);

    // Neither an append nor a replace without a match finds room; both fail, and the loop below
    // confirms that no entry changed.
    QCOMPARE(list.AddChange("Gebäude", "Kaserne", "Neu", "x"), ComponentError::SubscriptOutOfRange);
    QCOMPARE(list.AddChange("Gebäude", "Kaserne", "Neu", "x", true), ComponentError::SubscriptOutOfRange);

    QCOMPARE(list.Count(), 32767);
    for (qint16 i = 0; i < list.Count(); ++i) {
        const RulesChangeType change = entryAt(list, i);
        QCOMPARE(change.Wert, QString("Wert %1").arg(i));
        QCOMPARE(change.Value, QString::number(i));
    }
}

void TestClsChangesList::replaceSucceedsWhenFull()
{
    ClsChangesList list;
    fill(list);

    // Replacing the last and the first entry needs no room, so it works on a full list; entry 1
    // between them is untouched.
    QCOMPARE(list.AddChange("Gebäude", "Kaserne", "Wert 32766", "neu", true), 0);
    QCOMPARE(list.AddChange("Gebäude", "Kaserne", "Wert 0", "", true), 0);

    QCOMPARE(list.Count(), 32767);
    QCOMPARE(entryAt(list, 32766).Value, "neu");
    QVERIFY(entryAt(list, 0).Value.isEmpty());
    QCOMPARE(entryAt(list, 1).Value, "1");
}

void TestClsChangesList::getChangeOutsideTheList()
{
    ClsChangesList list;
    QCOMPARE(list.AddChange("Flugzeuge", "Orca", "Kosten", "1100"), 0);

    RulesChangeType change;
    // Negative indexes fail, down to the smallest qint16.
    QCOMPARE(list.GetChange(-1, change), ComponentError::SubscriptOutOfRange);
    QCOMPARE(list.GetChange(std::numeric_limits<qint16>::min(), change), ComponentError::SubscriptOutOfRange);

    // Prefilled so that a blank result proves GetChange overwrote it.
    change = RulesChangeType{"a", "b", "c", "d"};
    QCOMPARE(list.GetChange(1, change), 0);
    QVERIFY(isEmpty(change));
    // Every non-negative index past Count reads blank, up to the largest qint16.
    for (const qint16 index : {qint16(1), qint16(501), std::numeric_limits<qint16>::max()})
        QVERIFY(isEmpty(entryAt(list, index)));
}

void TestClsChangesList::clearHidesOldEntries()
{
    ClsChangesList list;
    QCOMPARE(list.AddChange("Infanterie", "Grenadier", "Kosten", "200"), 0);
    QCOMPARE(list.AddChange("Infanterie", "Grenadier", "Stärke", "125"), 0);

    list.Clear();
    QCOMPARE(list.Count(), 0);
    QVERIFY(isEmpty(entryAt(list, 0)));

    // An entry from before Clear is gone for the replace search too.
    QCOMPARE(list.AddChange("Infanterie", "Grenadier", "Stärke", "150", true), 0);
    QCOMPARE(list.Count(), 1);
    QCOMPARE(entryAt(list, 0).Wert, "Stärke");
    QCOMPARE(entryAt(list, 0).Value, "150");
    // Entry 1, where Stärke stood before Clear, reads blank.
    QVERIFY(isEmpty(entryAt(list, 1)));
}

void TestClsChangesList::compareFilesOnlyShowsMessage()
{
    ClsChangesList list;
    QCOMPARE(list.AddChange("Gelände", "Wasser", "Bebaubar", "no"), 0);
    QStringList defFile{"[General]", "BuildSpeed=.7"};
    QStringList workFile{"[General]", "BuildSpeed=1"};
    const QStringList defBefore = defFile;
    const QStringList workBefore = workFile;

    MessageBox::resetLastShown();
    MessageBox::setNextAnswer();
    // CompareFiles leaves both line lists and the change list as they were; only the message box
    // appears.
    list.CompareFiles(defFile, workFile);

    const auto shown = MessageBox::lastShown();
    QVERIFY(shown);
    QCOMPARE(shown->icon, MessageBox::Information);
    QCOMPARE(shown->text, "Sorry, nicht implementiert...");
    QCOMPARE(defFile, defBefore);
    QCOMPARE(workFile, workBefore);
    QCOMPARE(list.Count(), 1);
}

// Runs without a QApplication object, unlike the preview tests, which open windows.
QTEST_APPLESS_MAIN(TestClsChangesList)
#include "tst_clschangeslist.moc"
