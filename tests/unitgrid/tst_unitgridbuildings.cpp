/*
 * Checks the building-related fields of the unit grid. These are the prerequisite list
 * "LValue(22)" with its "+" (Command1), "-" (Command2) and default buttons, and the read-only
 * deploy field "UValue(7)" with its choose (Command3), clear (Command4) and default buttons. Each
 * test fills the grid with units and the buildings from buildings(), shows it, and presses the
 * controls. It then checks the list texts, the unit's stored value and the ValueChange and
 * ActBuildingProp signals the grid raises, including their order. The building dialog is answered
 * in advance with chooseInBuildingDialog, where an empty string stands for cancelling it.
 */
#include "CtlUnitGrid.h"
#include "FrmSelBuilding.h"
#include "TestWidgets.h"
#include "UnitDefaultButton.h"
#include "UnitGridTestSupport.h"
#include "UnitPictureRow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace UnitGridTestSupport;

namespace {

// The list order gives each building's index: GAPILE 0, NAHAND 1, GAWEAP 2, GACNST 3.
QList<std::shared_ptr<const BuildingType>> buildings()
{
    return {makeBuilding("GAPILE", "Kaserne"), makeBuilding("NAHAND", "Hand von Nod"),
            makeBuilding("GAWEAP", "Waffenfabrik"), makeBuilding("GACNST", "Bauhof")};
}

using TestWidgets::child;

QStringList entries(const CtlUnitGrid &grid)
{
    QStringList texts;
    const auto *list = child<QListWidget>(grid, "LValue(22)");
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

void click(const CtlUnitGrid &grid, const char *name)
{
    QTest::mouseClick(child<QWidget>(grid, name), Qt::LeftButton);
}

void selectEntry(const CtlUnitGrid &grid, int row)
{
    auto *list = child<QListWidget>(grid, "LValue(22)");
    // The click lands on the centre of the item's rectangle inside the viewport, which selects
    // that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Both events of the grid in the order raised, one line each.
class EventLog {
public:
    // Both lambdas take only three arguments, and Qt drops any further ones, such as ValueChange's
    // fourth. Because m_context is the connection context, destroying the log also disconnects the
    // lambdas before the captured this goes away.
    explicit EventLog(const CtlUnitGrid &grid)
    {
        QObject::connect(&grid, &CtlUnitGrid::ValueChange, &m_context,
                         [this](const QString &u, const QString &i, const QString &v) {
                             m_lines.append(QStringList{"ValueChange", u, i, v}.join(u'|'));
                         });
        QObject::connect(&grid, &CtlUnitGrid::ActBuildingProp, &m_context,
                         [this](const QString &u, const QString &i, const QString &v) {
                             m_lines.append(QStringList{"ActBuildingProp", u, i, v}.join(u'|'));
                         });
    }
    QStringList lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    QObject m_context;
    QStringList m_lines;
};

} // namespace

class TestUnitGridBuildings : public QObject {
    Q_OBJECT

private slots:
    void prerequisiteRoundTrip_data();
    void prerequisiteRoundTrip();
    void removingBothKnownIdsLeavesNone();
    void addingSameBuildingTwice();
    void prerequisiteDefaultButton();
    void chooseDeployBuilding();
    void clearDeployBuilding();
    void deployDefaultButton();
};

void TestUnitGridBuildings::prerequisiteRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("encoded");

    // Each comma-separated part is shown as its building name when it matches an id exactly. Any
    // other part is shown verbatim, so the space, the empty part, the lower-case id and a "none"
    // part are all kept as they are. An empty value alone shows and encodes as "none".
    QTest::newRow("two known") << "GAPILE,NAHAND" << QStringList{"Kaserne", "Hand von Nod"}
                               << "GAPILE,NAHAND";
    QTest::newRow("unknown id") << "GAPILE,FOO" << QStringList{"Kaserne", "FOO"} << "GAPILE,FOO";
    QTest::newRow("space after comma")
        << "GAPILE, NAHAND" << QStringList{"Kaserne", " NAHAND"} << "GAPILE, NAHAND";
    QTest::newRow("empty part") << "GAPILE,,NAHAND" << QStringList{"Kaserne", "", "Hand von Nod"}
                                << "GAPILE,,NAHAND";
    QTest::newRow("other case") << "gapile" << QStringList{"gapile"} << "gapile";
    QTest::newRow("none as a part") << "none,GAPILE" << QStringList{"none", "Kaserne"} << "none,GAPILE";
    QTest::newRow("none") << "none" << QStringList{"none"} << "none";
    QTest::newRow("empty") << "" << QStringList{"none"} << "none";
}

void TestUnitGridBuildings::prerequisiteRoundTrip()
{
    QFETCH(QString, value);
    QFETCH(QStringList, shown);
    QFETCH(QString, encoded);

    CtlUnitGrid grid;
    fillGrid(grid, 3, {makeUnit("E1", "Soldat", {{"Prerequisite", value, "GAPILE"}})}, buildings());
    showGrid(grid, 8895, 4815);
    QCOMPARE(entries(grid), shown);

    // Cancelling "+" still encodes the list again and reports it.
    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);
    // An empty answer means the dialog is cancelled.
    chooseInBuildingDialog(QString());
    click(grid, "Command1");
    QCOMPARE(spy.count(), 1);
    // ValueChange carries the unit's name, the property, the new value and the property's default.
    QCOMPARE(spy.at(0), (QList<QVariant>{"Soldat", "Prerequisite", encoded, "GAPILE"}));
    QCOMPARE(valueOf(*grid.GetUnit(0), "Prerequisite"), encoded);
    QCOMPARE(entries(grid), shown);
}

void TestUnitGridBuildings::removingBothKnownIdsLeavesNone()
{
    CtlUnitGrid grid;
    fillGrid(grid, 2, {makeUnit("GATECH", "Technikzentrum", {{"Prerequisite", "GAPILE,FOO,NAHAND", ""}})},
             buildings());
    showGrid(grid, 8895, 4815);
    const auto *list = child<QListWidget>(grid, "LValue(22)");
    // Each entry's user data holds the building's index in buildings(), or -1 for an id that
    // matches none, as with FOO.
    QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(list->item(1)->data(Qt::UserRole).toInt(), -1);
    QCOMPARE(list->item(2)->data(Qt::UserRole).toInt(), 1);

    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);
    // Without a selection "-" does nothing.
    click(grid, "Command2");
    QCOMPARE(spy.count(), 0);

    // Removing FOO, then GAPILE, then NAHAND gives three re-encodings: "GAPILE,NAHAND", "NAHAND",
    // and "none" once the list is empty.
    selectEntry(grid, 1);
    click(grid, "Command2");
    selectEntry(grid, 0);
    click(grid, "Command2");
    QCOMPARE(entries(grid), QStringList{"Hand von Nod"});
    selectEntry(grid, 0);
    click(grid, "Command2");
    QCOMPARE(entries(grid), QStringList{"none"});
    QCOMPARE(valueOf(*grid.GetUnit(0), "Prerequisite"), QStringLiteral("none"));
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("GAPILE,NAHAND"));
    QCOMPARE(spy.at(1).at(2).toString(), QStringLiteral("NAHAND"));
    QCOMPARE(spy.at(2).at(2).toString(), QStringLiteral("none"));

    // The "none" entry cannot be removed.
    selectEntry(grid, 0);
    click(grid, "Command2");
    QCOMPARE(spy.size(), 3);
}

void TestUnitGridBuildings::addingSameBuildingTwice()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1, {makeUnit("MTNK", "Panzer")}, buildings());
    showGrid(grid, 8895, 4815);
    // A unit without a Prerequisite value shows the single "none" entry, and the first building
    // added replaces it.
    QCOMPARE(entries(grid), QStringList{"none"});

    chooseInBuildingDialog("Waffenfabrik");
    click(grid, "Command1");
    QCOMPARE(entries(grid), QStringList{"Waffenfabrik"});
    chooseInBuildingDialog("Waffenfabrik");
    click(grid, "Command1");
    // Adding a building that is already listed appends it again, and the encoded value repeats its
    // id.
    QCOMPARE(entries(grid), (QStringList{"Waffenfabrik", "Waffenfabrik"}));
    QCOMPARE(valueOf(*grid.GetUnit(0), "Prerequisite"), QStringLiteral("GAWEAP,GAWEAP"));
}

void TestUnitGridBuildings::prerequisiteDefaultButton()
{
    CtlUnitGrid grid;
    fillGrid(grid, 4, {makeUnit("ORCA", "Orca", {{"Prerequisite", "GAPILE", "GAWEAP,NAHAND"}})}, buildings());
    showGrid(grid, 8895, 4815);
    auto *button = child<UnitDefaultButton>(grid, "DefBttn(22)");
    QCOMPARE(button->DefaultString(), QStringLiteral("LGAWEAP,NAHAND"));
    QCOMPARE(button->toolTip(), QStringLiteral("Standard verwenden (GAWEAP,NAHAND)"));

    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);
    QTest::mouseClick(button, Qt::LeftButton);
    // Using the default fills the list from the default and raises ValueChange twice: first with
    // the default as the value, then with an empty value. Both carry the same default.
    QCOMPARE(entries(grid), (QStringList{"Waffenfabrik", "Hand von Nod"}));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0), (QList<QVariant>{"Orca", "Prerequisite", "GAWEAP,NAHAND", "GAWEAP,NAHAND"}));
    QCOMPARE(spy.at(1), (QList<QVariant>{"Orca", "Prerequisite", "", "GAWEAP,NAHAND"}));
    QCOMPARE(valueOf(*grid.GetUnit(0), "Prerequisite"), QStringLiteral("GAWEAP,NAHAND"));
}

void TestUnitGridBuildings::chooseDeployBuilding()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1, {makeUnit("MCV", "Bauhof-Fahrzeug", {{"DeploysInto", "GAPILE", "GACNST"}})},
             buildings());
    showGrid(grid, 8895, 4815);
    auto *field = child<QLineEdit>(grid, "UValue(7)");
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), QStringLiteral("GAPILE"));
    EventLog log(grid);

    chooseInBuildingDialog(QString());
    click(grid, "Command3");
    // Cancelling the dialog leaves the field unchanged and raises nothing.
    QVERIFY(log.lines().isEmpty());

    chooseInBuildingDialog("Waffenfabrik");
    click(grid, "Command3");
    // The old building is released first, by setting its UndeploysInto to "none". Then the unit's
    // change is reported, and finally the new building is pointed back at the unit's id.
    QCOMPARE(log.lines(), (QStringList{"ActBuildingProp|GAPILE|UndeploysInto|none",
                                       "ValueChange|Bauhof-Fahrzeug|DeploysInto|GAWEAP",
                                       "ActBuildingProp|GAWEAP|UndeploysInto|MCV"}));
    QCOMPARE(field->text(), QStringLiteral("GAWEAP"));
    QCOMPARE(valueOf(*grid.GetUnit(0), "DeploysInto"), QStringLiteral("GAWEAP"));
}

void TestUnitGridBuildings::clearDeployBuilding()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1,
             {makeUnit("MCV", "Bauhof-Fahrzeug", {{"DeploysInto", "GACNST", "GACNST"}}),
              makeUnit("HARV", "Sammler")},
             buildings());
    showGrid(grid, 8895, 4815);
    EventLog log(grid);

    // Clearing releases the old building and stores "none", without linking any new building.
    click(grid, "Command4");
    QCOMPARE(log.lines(), (QStringList{"ActBuildingProp|GACNST|UndeploysInto|none",
                                       "ValueChange|Bauhof-Fahrzeug|DeploysInto|none"}));

    // A vehicle that deploys into nothing raises nothing.
    log.clear();
    // Clicking the second unit's picture selects HARV, whose DeploysInto shows "none".
    QTest::mouseClick(grid.findChild<UnitPictureRow *>("UImage(2)"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(grid, "UValue(7)")->text(), QStringLiteral("none"));
    click(grid, "Command4");
    QVERIFY(log.lines().isEmpty());
}

void TestUnitGridBuildings::deployDefaultButton()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1, {makeUnit("MCV", "Bauhof-Fahrzeug", {{"DeploysInto", "GAPILE", "GACNST"}})},
             buildings());
    showGrid(grid, 8895, 4815);
    EventLog log(grid);

    click(grid, "UDefBttn(7)");
    // Unlike choosing through the dialog, the default button raises both ActBuildingProp events
    // before the two ValueChange events. The second ValueChange carries an empty value, as with
    // the prerequisite default.
    QCOMPARE(log.lines(), (QStringList{"ActBuildingProp|GAPILE|UndeploysInto|none",
                                       "ActBuildingProp|GACNST|UndeploysInto|MCV",
                                       "ValueChange|Bauhof-Fahrzeug|DeploysInto|GACNST",
                                       "ValueChange|Bauhof-Fahrzeug|DeploysInto|"}));
    QCOMPARE(valueOf(*grid.GetUnit(0), "DeploysInto"), QStringLiteral("GACNST"));
}

QTEST_MAIN(TestUnitGridBuildings)
#include "tst_unitgridbuildings.moc"
