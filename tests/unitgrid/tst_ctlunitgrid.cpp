/*
 * Drives a shown CtlUnitGrid through its widgets and checks the unit column, the filter and the
 * search that narrow it, the page of the chosen unit with its default buttons, the marks on
 * changed values, and both scroll bars. Units are built with makeUnit and reach the grid through
 * fillGrid. The tests then click, type and turn the wheel as a user would. They read back the
 * visible rows, the page's fields, ValueChange emissions caught by a QSignalSpy, and the records
 * the grid keeps behind GetUnit.
 */
#include "CtlUnitGrid.h"
#include "FrmSelBuilding.h"
#include "MessageBox.h"
#include "PicturePaths.h"
#include "TestWidgets.h"
#include "Twips.h"
#include "UnitDefaultButton.h"
#include "UnitGridScroll.h"
#include "UnitGridTestSupport.h"
#include "UnitNameLabel.h"
#include "UnitPictureRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace UnitGridTestSupport;

namespace {

// Units U0, U1, … are named Einheit 0, Einheit 1, …, so a shown name tells the unit's position in
// the full list.
QList<std::shared_ptr<UnitValueType>> numberedUnits(int count)
{
    QList<std::shared_ptr<UnitValueType>> units;
    for (int i = 0; i < count; ++i)
        units.append(makeUnit(QStringLiteral("U%1").arg(i), QStringLiteral("Einheit %1").arg(i)));
    return units;
}

// Row n of the column, counted from 1 at the top; nullptr past the last row, which ends the loop
// in shownNames.
UnitPictureRow *row(const CtlUnitGrid &grid, int n)
{
    return grid.findChild<UnitPictureRow *>(QStringLiteral("UImage(%1)").arg(n));
}

// The unit names of the visible rows, from the top.
QStringList shownNames(const CtlUnitGrid &grid)
{
    QStringList names;
    // Rows without a unit are hidden and skipped. The loop stops at the first missing row name, so
    // rows must be numbered without gaps.
    for (int n = 1; UnitPictureRow *r = row(grid, n); ++n) {
        if (r->isVisibleTo(&grid))
            names.append(r->findChild<QLabel *>()->text());
    }
    return names;
}

using TestWidgets::child;

QList<QStringList> events(const QSignalSpy &spy)
{
    QList<QStringList> result;
    // Keeps the first three arguments of each emission as text: unit name, key and value. Any
    // further argument is dropped, which is why one check compares spy.last() whole.
    for (const QList<QVariant> &args : spy)
        result.append({args.at(0).toString(), args.at(1).toString(), args.at(2).toString()});
    return result;
}

// Bold text on a tint that the unmarked field does not have.
bool looksMarked(const QWidget *field)
{
    // Both conditions must hold, so bold alone or a tint alone does not count. The tint is
    // compared with the application palette for the field's class, not with the field's earlier
    // palette.
    return field->font().bold() &&
           field->palette().color(QPalette::Base) != QApplication::palette(field).color(QPalette::Base);
}

void clickCheck(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

QImage defaultRowImage()
{
    // The fallback picture for a unit without its own. It is compared as a QImage because QPixmap
    // has no equality operator.
    return QPixmap(QString::fromLatin1(PicturePaths::UnitDefaultRow)).toImage();
}

} // namespace

// Each slot builds its own grid, so no state passes between tests. The slots whose bodies follow
// QTEST_MAIN are declared here and run with the rest.
class TestCtlUnitGrid : public QObject {
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void filterWithoutMatchOrUnits();
    void unitWithoutPictureShowsDefaultAndName();
    void addUnitKeepsRecordAndHandsBackFreshOne();
    void resetMemoryKeepsOldScreen();
    void buildingListFullAt401();
    void showUnitPicksDefaultTooltips();
    void defaultButtonEvents_data();
    void defaultButtonEvents();
    void marksFollowEditsAndDefaultButtons();
    void newUnitIsMarkedOnce();
    void editOfMissingKeyIsAppendedAndShownAgain();
    void editOfLowerCaseKeyAppendsFieldKey();
    void changeValueChangesRecordNotPage();
    void techLevel();
    void pictureScrollRange();
    void pageScroll_data();
    void pageScroll();
    void cmdNewAsksForACopyOfTheShownUnit();
    void searchNarrowsTogetherWithTheFilter_data();
    void searchNarrowsTogetherWithTheFilter();
    void enterPutsTheFirstMatchOnThePage();
    void troughPagesAndArrowsStep();
    void wheelScrollsColumnAndPage();
};

void TestCtlUnitGrid::filter_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("names");

    // Entries of UCombo by position: 0 all, 1 GDI only, 2 Nod only, 3 the rest. PROC is on both
    // faction lists, so it shows under either faction.
    QTest::newRow("alle") << 0 << QStringList{"Kaserne", "Hand", "Raffinerie", "kleine Kaserne", "Unbekannt"};
    QTest::newRow("nur GDI") << 1 << QStringList{"Kaserne", "Raffinerie"};
    QTest::newRow("nur Nod") << 2 << QStringList{"Hand", "Raffinerie"};
    // The lower-case id matches no faction id: ids compare exactly.
    QTest::newRow("sonstige") << 3 << QStringList{"kleine Kaserne", "Unbekannt"};
}

void TestCtlUnitGrid::filter()
{
    QFETCH(int, entry);
    QFETCH(QStringList, names);

    CtlUnitGrid grid;
    // Kind 2, with Nod list {NAHAND, PROC} and GDI list {GAPILE, PROC}. Neither "gapile" nor
    // XYZUNIT is on a list.
    fillGrid(grid, 2,
             {makeUnit("GAPILE", "Kaserne"), makeUnit("NAHAND", "Hand"), makeUnit("PROC", "Raffinerie"),
              makeUnit("gapile", "kleine Kaserne"), makeUnit("XYZUNIT", "Unbekannt")},
             {}, {"NAHAND", "PROC"}, {"GAPILE", "PROC"});
    showGrid(grid, 8895, 6000);

    // A fresh fill starts on entry 0.
    QCOMPARE(child<QComboBox>(grid, "UCombo")->currentText(), QStringLiteral("alle"));
    chooseFilterEntry(grid, entry);

    QCOMPARE(shownNames(grid), names);
    // The first shown unit is on the page, its row framed.
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), names.first());
    // Only the row of the unit on the page is boxed. Here that is row 1 of the filtered column,
    // whichever unit it holds.
    QCOMPARE(row(grid, 1)->frameShape(), QFrame::Box);
    QCOMPARE(row(grid, 2)->frameShape(), QFrame::NoFrame);
}

void TestCtlUnitGrid::filterWithoutMatchOrUnits()
{
    CtlUnitGrid grid;
    showGrid(grid, 8895, 4815);
    // The filter also works on an empty grid: no rows, and the page shows its placeholder name.
    chooseFilterEntry(grid, 1);
    QVERIFY(shownNames(grid).isEmpty());
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("(Einheit)"));

    fillGrid(grid, 2, {makeUnit("GAPILE", "Kaserne"), makeUnit("GAWEAP", "Fabrik")}, {}, {"NAHAND"},
             {"GAPILE"});
    // Puts Fabrik on the page; neither faction list holds it.
    QTest::mouseClick(row(grid, 2), Qt::LeftButton);
    // No Nod unit: the column is empty and the page keeps its unit, still editable.
    chooseFilterEntry(grid, 2);
    QVERIFY(shownNames(grid).isEmpty());
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Fabrik"));
    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);
    // Fabrik has no Cost, so the box holds the built-in 0. The typed 5 lands before it, and "05"
    // is reported exactly as it stands in the box.
    QTest::keyClicks(child<QLineEdit>(grid, "Value(0)"), "5");
    QCOMPARE(events(spy), (QList<QStringList>{{"Fabrik", "Cost", "05"}}));

    chooseFilterEntry(grid, 0);
    // Back on "alle", both units are listed and the page moves to the first one shown, Kaserne,
    // dropping Fabrik.
    QCOMPARE(shownNames(grid), (QStringList{"Kaserne", "Fabrik"}));
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Kaserne"));
}

void TestCtlUnitGrid::unitWithoutPictureShowsDefaultAndName()
{
    CtlUnitGrid grid;
    // Kind 2 with no faction lists, so the filter plays no part here.
    fillGrid(grid, 2, {makeUnit("gapile", "kleine Kaserne"), makeUnit("XYZUNIT", "Unbekannter Bau")});
    showGrid(grid, 8895, 4815);

    // The picture lookup ignores case: the lower-case id finds GAPILE's picture.
    UnitPictureRow *own = row(grid, 1);
    // A unit with its own picture needs no caption, so its name label stays hidden.
    QVERIFY(!own->NameLabel()->isVisibleTo(&grid));
    QCOMPARE(own->ShownPicture().toImage(),
             QPixmap(PicturePaths::unitPicture(QStringLiteral("GAPILE"))).toImage());
    QVERIFY(own->ShownPicture().toImage() != defaultRowImage());

    UnitPictureRow *fallback = row(grid, 2);
    QCOMPARE(fallback->ShownPicture().toImage(), defaultRowImage());
    QVERIFY(fallback->NameLabel()->isVisibleTo(&grid));
    QCOMPARE(fallback->NameLabel()->text(), QStringLiteral("Unbekannter Bau"));
    QVERIFY(fallback->NameLabel()->wordWrap());
    QCOMPARE(fallback->NameLabel()->geometry(), Twips::rect(80, 240, 880, 495));
    // Names wrap between words; a word longer than the label is broken, not cut off at its edge.
    UnitNameLabel *name = fallback->NameLabel();
    name->setText(QStringLiteral("Kleiner Bau"));
    QVERIFY(!(name->TextFlags() & Qt::TextWrapAnywhere));
    name->setText(QStringLiteral("Landungsschiffgeschwader"));
    QVERIFY(name->TextFlags() & Qt::TextWrapAnywhere);
    // The original name is put back, so the click below compares the page against it.
    name->setText(QStringLiteral("Unbekannter Bau"));

    // A click on the row puts its unit on the page. The page picture becomes the same fallback
    // image, and the frame moves from row 1 to row 2.
    QTest::mouseClick(fallback, Qt::LeftButton);
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Unbekannter Bau"));
    QCOMPARE(child<QLabel>(grid, "Image1")->pixmap().toImage(), defaultRowImage());
    QCOMPARE(row(grid, 2)->frameShape(), QFrame::Box);
    QCOMPARE(row(grid, 1)->frameShape(), QFrame::NoFrame);
}

void TestCtlUnitGrid::addUnitKeepsRecordAndHandsBackFreshOne()
{
    CtlUnitGrid grid;
    showGrid(grid, 8895, 4815);
    // Set up by hand instead of with fillGrid, so that no RefreshUnits follows the first AddUnit.
    grid.setTypeSelection(1);
    grid.ResetMemory();
    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);

    auto first = makeUnit("MCV", "Bauhof-Fahrzeug", {{"Cost", "3000", "2500"}});
    const std::shared_ptr<UnitValueType> kept = first;
    grid.AddUnit(first);
    QVERIFY(first);
    // AddUnit takes the caller's pointer by reference. It keeps the record, which kept still
    // points to, and leaves the pointer on a fresh, empty record.
    QVERIFY(first != kept);
    QVERIFY(first->SektionName.isEmpty() && first->UnitName.isEmpty());
    QCOMPARE(first->ItemList.Count(), qint16(0));
    QCOMPARE(grid.GetUnit(0), kept);
    // The first unit is on the page at once.
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Bauhof-Fahrzeug"));
    QCOMPARE(child<QLineEdit>(grid, "Value(0)")->text(), QStringLiteral("3000"));
    // Filling the page reports nothing.
    QCOMPARE(spy.count(), 0);

    // The record handed back is filled and passed in again, so one pointer can feed record after
    // record.
    first->SektionName = QStringLiteral("HARV");
    first->UnitName = QStringLiteral("Sammler");
    grid.AddUnit(first);
    // Later units change nothing on screen until RefreshUnits.
    QCOMPARE(shownNames(grid), QStringList{"Bauhof-Fahrzeug"});
    grid.RefreshUnits();
    QCOMPARE(shownNames(grid), (QStringList{"Bauhof-Fahrzeug", "Sammler"}));

    QCOMPARE(grid.CountUnits(), qint16(2));
    QCOMPARE(grid.GetUnitList(), (QStringList{"MCV", "HARV"}));
    // GetUnit gives nullptr for any index outside 0 to CountUnits() − 1, on either side.
    QVERIFY(grid.GetUnit(2) == nullptr);
    QVERIFY(grid.GetUnit(-1) == nullptr);
}

void TestCtlUnitGrid::resetMemoryKeepsOldScreen()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1,
             {makeUnit("MCV", "Bauhof-Fahrzeug", {{"Cost", "3000", ""}}), makeUnit("HARV", "Sammler")});
    showGrid(grid, 8895, 4815);
    // Entry 3 is chosen before the reset, so the next checks can see ResetMemory put the filter
    // back on "alle".
    chooseFilterEntry(grid, 3);

    // ResetMemory empties the records and resets the filter but leaves the column and the page as
    // they were.
    grid.ResetMemory();
    QCOMPARE(grid.CountUnits(), qint16(0));
    QVERIFY(grid.GetUnitList().isEmpty());
    QCOMPARE(child<QComboBox>(grid, "UCombo")->currentText(), QStringLiteral("alle"));
    QCOMPARE(shownNames(grid), (QStringList{"Bauhof-Fahrzeug", "Sammler"}));
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Bauhof-Fahrzeug"));

    // An edit on the stale page has no unit to go to: nothing is reported.
    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);
    QTest::keyClicks(child<QLineEdit>(grid, "Value(0)"), "1");
    QCOMPARE(spy.count(), 0);

    auto next = makeUnit("APC", "Truppentransporter");
    // The first AddUnit after a reset rebuilds the column and the page at once, without
    // RefreshUnits, just like the first unit of a fresh grid.
    grid.AddUnit(next);
    QCOMPARE(shownNames(grid), QStringList{"Truppentransporter"});
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Truppentransporter"));
}

void TestCtlUnitGrid::buildingListFullAt401()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1, {makeUnit("APC", "Truppentransporter")});
    showGrid(grid, 8895, 4815);
    // Exactly MaxBuildings buildings are accepted; the one after them makes AddBuildingTOList
    // return false.
    for (int i = 0; i < CtlUnitGrid::MaxBuildings; ++i)
        QVERIFY(grid.AddBuildingTOList(
            makeBuilding(QStringLiteral("B%1").arg(i), QStringLiteral("Bau %1").arg(i))));
    QVERIFY(!grid.AddBuildingTOList(makeBuilding("EXTRA", "Zuviel")));

    // All 401 are still offered, the last one included; the refused one is not.
    int offered = 0;
    answerBuildingDialog([&offered](FrmSelBuilding &dialog) {
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
        offered = combo->count();
        QCOMPARE(combo->findText(QStringLiteral("Zuviel")), -1);
        combo->setCurrentIndex(combo->findText(QStringLiteral("Bau 400")));
        pressButton(dialog, QStringLiteral("&OK"));
    });
    // Command3 opens the building dialog modally, and the answer queued above runs inside it. Bau
    // 400 is the last of B0 to B400, and its id lands in DeploysInto of the unit on the page.
    QTest::mouseClick(child<QPushButton>(grid, "Command3"), Qt::LeftButton);
    QCOMPARE(offered, CtlUnitGrid::MaxBuildings);
    QCOMPARE(valueOf(*grid.GetUnit(0), "DeploysInto"), QStringLiteral("B400"));

    // ResetMemory also clears the building list, so it accepts buildings again.
    grid.ResetMemory();
    QVERIFY(grid.AddBuildingTOList(makeBuilding("GAPILE", "Kaserne")));
}

void TestCtlUnitGrid::showUnitPicksDefaultTooltips()
{
    CtlUnitGrid grid;
    // Kind 2 shows the building part of the page. The unit carries Power twice, so one record has
    // two equal keys.
    fillGrid(grid, 2,
             {makeUnit("GAPOWR", "Kraftwerk",
                       {{"Cost", "300", "250"},
                        {"Armor", "wood", ""},
                        {"Selectable", "Yes", "yes"},
                        {"Power", "100", "200"},
                        {"Power", "150", ""}})});
    showGrid(grid, 8895, 4815);

    const auto button = [&grid](const char *name) { return child<UnitDefaultButton>(grid, name); };
    // DefaultString is a one-letter prefix followed by the default value. The prefix differs from
    // field to field, as the checks below show.
    QCOMPARE(button("DefBttn(0)")->DefaultString(), QStringLiteral("V250"));
    // Tooltips come in two wordings: "Standard verwenden" for a default taken from the rules, and
    // "Standardwert verwenden" for the built-in one.
    QCOMPARE(button("DefBttn(0)")->toolTip(), QStringLiteral("Standard verwenden (250)"));
    // An empty default from the rules keeps the built-in one.
    QCOMPARE(button("DefBttn(1)")->DefaultString(), QStringLiteral("Dnone"));
    QCOMPARE(button("DefBttn(1)")->toolTip(), QStringLiteral("Standardwert verwenden (none)"));
    // Armor shows the unit's value "wood", although its default stays the built-in "none".
    QCOMPARE(child<QComboBox>(grid, "DValue(1)")->currentText(), QStringLiteral("wood"));
    // A key the unit lacks: built-in default and value.
    QCOMPARE(button("DefBttn(13)")->toolTip(), QStringLiteral("Standardwert verwenden (0)"));
    QCOMPARE(child<QLineEdit>(grid, "Value(13)")->text(), QStringLiteral("0"));
    // The unit has no item for fields 5 and 22, so their buttons carry built-in defaults.
    QCOMPARE(button("DefBttn(5)")->DefaultString(), QStringLiteral("Cyes"));
    QCOMPARE(button("DefBttn(22)")->DefaultString(), QStringLiteral("Lnone"));
    // The game reads a switch by its first letter: "Yes" ticks the box.
    QCOMPARE(button("DefBttn(19)")->toolTip(), QStringLiteral("Standard verwenden (yes)"));
    QVERIFY(child<QCheckBox>(grid, "Check(19)")->isChecked());
    // A kind field takes the last of two equal keys; the rules default of the first stays.
    QCOMPARE(child<QLineEdit>(grid, "BValue(0)")->text(), QStringLiteral("150"));
    QCOMPARE(button("BDefBttn(0)")->toolTip(), QStringLiteral("Standard verwenden (200)"));
    // With kind 2 the part holding the BValue and BDefBttn fields is shown, which is why they were
    // checked above, and UnitShape2 is hidden.
    QVERIFY(child<QWidget>(grid, "BuildingShape2")->isVisibleTo(&grid));
    QVERIFY(!child<QWidget>(grid, "UnitShape2")->isVisibleTo(&grid));
}

void TestCtlUnitGrid::defaultButtonEvents_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("defaultValue");

    // Each row gives the button, the key it resets, the unit's value and the rules default. Text,
    // choice and check fields all take the same path.
    QTest::newRow("text") << "DefBttn(0)"
                          << "Cost"
                          << "300"
                          << "250";
    QTest::newRow("choice") << "DefBttn(14)"
                            << "Primary"
                            << "Minigun"
                            << "Vulcan";
    QTest::newRow("check") << "DefBttn(5)"
                           << "LegalTarget"
                           << "no"
                           << "yes";
    QTest::newRow("kind check") << "UDefBttn(2)"
                                << "CloakStop"
                                << "yes"
                                << "no";
    QTest::newRow("kind text") << "UDefBttn(1)"
                               << "Speed"
                               << "4"
                               << "6";
}

void TestCtlUnitGrid::defaultButtonEvents()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, defaultValue);

    CtlUnitGrid grid;
    fillGrid(grid, 1, {makeUnit("MTNK", "Panzer", {{key, value, defaultValue}})});
    showGrid(grid, 8895, 4815);
    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);

    auto *defBttn = child<UnitDefaultButton>(grid, button);
    QTest::mouseClick(defBttn, Qt::LeftButton);
    // One click emits the default as the new value, then the same key with an empty value. The
    // record keeps the default, not the empty text.
    QCOMPARE(events(spy), (QList<QStringList>{{"Panzer", key, defaultValue}, {"Panzer", key, ""}}));
    QCOMPARE(valueOf(*grid.GetUnit(0), key), defaultValue);

    // Already at its default: only the "back to default" event.
    spy.clear();
    QTest::mouseClick(defBttn, Qt::LeftButton);
    QCOMPARE(events(spy), (QList<QStringList>{{"Panzer", key, ""}}));
}

void TestCtlUnitGrid::marksFollowEditsAndDefaultButtons()
{
    CtlUnitGrid grid;
    fillGrid(
        grid, 1,
        {makeUnit("MTNK", "Panzer",
                  {{"Cost", "900", "800"}, {"Primary", "Vulcan", "Vulcan"}, {"LegalTarget", "no", "yes"}}),
         makeUnit("HARV", "Sammler", {{"Cost", "1400", "1400"}})});
    showGrid(grid, 8895, 4815);
    auto *cost = child<QLineEdit>(grid, "Value(0)");
    auto *primary = child<QComboBox>(grid, "DValue(14)");
    auto *legal = child<QCheckBox>(grid, "Check(5)");
    // Value(13) is Sight, which neither unit has.
    auto *sight = child<QLineEdit>(grid, "Value(13)");

    // As shown: two values differ; one is at its default; a key the unit lacks is not marked.
    QVERIFY(looksMarked(cost));
    QVERIFY(!looksMarked(primary));
    QVERIFY(looksMarked(legal));
    QVERIFY(!looksMarked(sight));
    QVERIFY(!child<QLabel>(grid, "NewUnitMark")->isVisible());

    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);
    // clickVisible focuses the box and proves nothing covers it. Typing then goes to the focus
    // widget, so a field that lost focus would show up at once.
    QVERIFY(TestWidgets::clickVisible(cost));
    // Replacing the whole text with 800 matches the default and clears the mark. The extra 0 typed
    // next makes 8000 and brings the mark back.
    cost->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "800");
    QVERIFY(!looksMarked(cost));
    // Compares the whole emission, all four arguments, because events() keeps only three.
    QCOMPARE(spy.last(), (QVariantList{"Panzer", "Cost", "800", "800"}));
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QVERIFY(looksMarked(cost));
    // The default button puts 800 back in the box itself, and the mark goes with it.
    QVERIFY(TestWidgets::clickVisible(child<UnitDefaultButton>(grid, "DefBttn(0)")));
    QCOMPARE(cost->text(), QStringLiteral("800"));
    QVERIFY(!looksMarked(cost));

    QVERIFY(TestWidgets::clickVisible(primary->lineEdit()));
    primary->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "Minigun");
    // Return, which the open list of matches receives, takes the typed value and closes it.
    QWidget *matches = QApplication::activePopupWidget();
    QTest::keyClick(matches ? matches : QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(primary->currentText(), QStringLiteral("Minigun"));
    QVERIFY(looksMarked(primary));
    // Ticking LegalTarget makes it "yes", its default, so the mark goes.
    QVERIFY(TestWidgets::clickVisible(legal, QPoint(8, legal->height() / 2)));
    QVERIFY(legal->isChecked());
    QVERIFY(!looksMarked(legal));

    // Another unit brings its own marks; back on the first, its edits are marked again.
    QVERIFY(TestWidgets::clickVisible(row(grid, 2)));
    QCOMPARE(cost->text(), QStringLiteral("1400"));
    QVERIFY(!looksMarked(cost));
    QVERIFY(!looksMarked(primary));
    QVERIFY(TestWidgets::clickVisible(row(grid, 1)));
    QCOMPARE(primary->currentText(), QStringLiteral("Minigun"));
    QVERIFY(looksMarked(primary));
}

void TestCtlUnitGrid::newUnitIsMarkedOnce()
{
    CtlUnitGrid grid;
    auto modUnit = makeUnit("XTANK", "Mod-Panzer", {{"Cost", "900", ""}, {"Primary", "Laser", ""}});
    // The mod unit is flagged as new. The page then marks the unit as a whole with the label
    // instead of marking its fields.
    modUnit->NewUnit = true;
    fillGrid(grid, 1, {modUnit, makeUnit("MTNK", "Panzer", {{"Cost", "900", "800"}})});
    showGrid(grid, 8895, 4815);
    auto *mark = child<QLabel>(grid, "NewUnitMark");
    auto *name = child<QLabel>(grid, "TxtUnitName");

    QVERIFY(mark->isVisible());
    QCOMPARE(mark->text(), QStringLiteral("Neue Einheit"));
    // The mark sits level with the name and to the right of its drawn text: its top is above the
    // name's bottom, and its x lies past the text width.
    QVERIFY(mark->geometry().top() < name->geometry().bottom());
    QVERIFY(mark->x() >= name->x() + name->fontMetrics().horizontalAdvance(name->text()));
    QVERIFY(!looksMarked(child<QLineEdit>(grid, "Value(0)")));
    QVERIFY(!looksMarked(child<QComboBox>(grid, "DValue(14)")));

    // Panzer is not new, so the label hides and its Cost, 900 against a default of 800, is marked.
    QVERIFY(TestWidgets::clickVisible(row(grid, 2)));
    QVERIFY(!mark->isVisible());
    QVERIFY(looksMarked(child<QLineEdit>(grid, "Value(0)")));
}

void TestCtlUnitGrid::editOfMissingKeyIsAppendedAndShownAgain()
{
    CtlUnitGrid grid;
    // Kind 3; only Soldat has an item, Cost.
    fillGrid(grid, 3, {makeUnit("E1", "Soldat", {{"Cost", "120", "120"}}), makeUnit("E2", "Grenadier")});
    showGrid(grid, 8895, 4815);
    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);

    auto *sight = child<QLineEdit>(grid, "Value(13)");
    sight->selectAll();
    QTest::keyClicks(sight, "5");
    // Sight was missing, so the edit appends it as item 1 with an empty rules default.
    QCOMPARE(events(spy), (QList<QStringList>{{"Soldat", "Sight", "5"}}));
    const UnitValueType &unit = *grid.GetUnit(0);
    QCOMPARE(unit.ItemList.Count(), qint16(2));
    QCOMPARE(unit.ItemList.Item(1), QStringLiteral("Sight"));
    QCOMPARE(unit.Value.Item(1), QStringLiteral("5"));
    QCOMPARE(unit.DefValue.Item(1), QString());

    QTest::mouseClick(row(grid, 2), Qt::LeftButton);
    // Grenadier lacks Sight and shows the built-in 0; back on Soldat, the appended 5 shows again.
    QCOMPARE(sight->text(), QStringLiteral("0"));
    QTest::mouseClick(row(grid, 1), Qt::LeftButton);
    QCOMPARE(sight->text(), QStringLiteral("5"));
    // Showing reports nothing.
    QCOMPARE(spy.count(), 1);
}

void TestCtlUnitGrid::editOfLowerCaseKeyAppendsFieldKey()
{
    CtlUnitGrid grid;
    // The record's key is written in lower case, yet the field still finds it and shows 120.
    fillGrid(grid, 3, {makeUnit("E1", "Soldat", {{"cost", "120", "100"}})});
    showGrid(grid, 8895, 4815);

    auto *cost = child<QLineEdit>(grid, "Value(0)");
    QCOMPARE(cost->text(), QStringLiteral("120"));
    // The edit leaves the lower-case item alone and appends a new Cost item. The record now holds
    // two keys that differ only in case.
    QTest::keyClicks(cost, "0");
    const UnitValueType &unit = *grid.GetUnit(0);
    QCOMPARE(valueOf(unit, "cost"), QStringLiteral("120"));
    QCOMPARE(valueOf(unit, "Cost"), QStringLiteral("1200"));
}

void TestCtlUnitGrid::changeValueChangesRecordNotPage()
{
    CtlUnitGrid grid;
    fillGrid(grid, 2,
             {makeUnit("GAPILE", "Kaserne", {{"Cost", "300", "300"}}), makeUnit("GAWEAP", "Fabrik")});
    showGrid(grid, 8895, 4815);
    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);

    // ChangeValue edits the record at an index and reports the change. Indexes 2 and -1 lie
    // outside the two units, so nothing changes and nothing is reported.
    grid.ChangeValue(0, "Cost", "999");
    grid.ChangeValue(1, "UndeploysInto", "MCV");
    grid.ChangeValue(2, "Cost", "1");
    grid.ChangeValue(-1, "Cost", "1");
    QCOMPARE(events(spy),
             (QList<QStringList>{{"Kaserne", "Cost", "999"}, {"Fabrik", "UndeploysInto", "MCV"}}));
    QCOMPARE(valueOf(*grid.GetUnit(0), "Cost"), QStringLiteral("999"));
    QCOMPARE(valueOf(*grid.GetUnit(1), "UndeploysInto"), QStringLiteral("MCV"));

    auto *cost = child<QLineEdit>(grid, "Value(0)");
    // The page is not refreshed. A click on the row of the unit already shown rereads its record
    // and brings up 999.
    QCOMPARE(cost->text(), QStringLiteral("300"));
    QTest::mouseClick(row(grid, 1), Qt::LeftButton);
    QCOMPARE(cost->text(), QStringLiteral("999"));
}

void TestCtlUnitGrid::techLevel()
{
    CtlUnitGrid grid;
    // TechLevel is -1 against a default of 1; Grenadier has no TechLevel.
    fillGrid(grid, 3, {makeUnit("E1", "Soldat", {{"TechLevel", "-1", "1"}}), makeUnit("E2", "Grenadier")});
    showGrid(grid, 8895, 4815);
    // Focus events reach only an active window, and leaving the field below must send one for the
    // -1 to take effect.
    grid.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&grid));

    auto *check = child<QCheckBox>(grid, "Check1");
    auto *level = child<QLineEdit>(grid, "Value(16)");
    // A TechLevel of -1 leaves the box clear and the field disabled.
    QVERIFY(!check->isChecked());
    QVERIFY(!level->isEnabled());

    QSignalSpy spy(&grid, &CtlUnitGrid::ValueChange);
    // Ticking the box takes the default 1 into the field and reports it.
    clickCheck(check);
    QVERIFY(level->isEnabled());
    QCOMPARE(level->text(), QStringLiteral("1"));
    QCOMPARE(events(spy), (QList<QStringList>{{"Soldat", "TechLevel", "1"}}));

    // "-1" typed and left clears the box and disables the field.
    level->setFocus();
    level->selectAll();
    QTest::keyClicks(level, "-1");
    // While the -1 is still being typed the box stays ticked; leaving the field is what applies
    // it.
    QVERIFY(check->isChecked());
    child<QLineEdit>(grid, "Value(0)")->setFocus();
    QVERIFY(!check->isChecked());
    QVERIFY(!level->isEnabled());
    QCOMPARE(valueOf(*grid.GetUnit(0), "TechLevel"), QStringLiteral("-1"));

    // The default button sets the box from the default.
    spy.clear();
    // Same two events as any default button: the value, then an empty one.
    QTest::mouseClick(child<UnitDefaultButton>(grid, "DefBttn(16)"), Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(level->isEnabled());
    QCOMPARE(events(spy), (QList<QStringList>{{"Soldat", "TechLevel", "1"}, {"Soldat", "TechLevel", ""}}));

    // Clearing it sets "-1"; a unit without TechLevel shows the built-in "-1".
    clickCheck(check);
    QCOMPARE(level->text(), QStringLiteral("-1"));
    QTest::mouseClick(row(grid, 2), Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QVERIFY(!level->isEnabled());
}

void TestCtlUnitGrid::pictureScrollRange()
{
    CtlUnitGrid grid;
    // Twenty units of kind 1.
    fillGrid(grid, 1, numberedUnits(20));
    // 4455 twips high: below the filter and the search field a column of inner height 3300,
    // four whole rows and a cut one.
    showGrid(grid, 8415, 4455);
    QCOMPARE(Twips::fromPixels(child<QFrame>(grid, "ImgShape")->contentsRect().height()), 3300);

    auto *bar = child<QScrollBar>(grid, "VScroll");
    QVERIFY(bar->isEnabled());
    QCOMPARE(bar->minimum(), 0);
    // The maximum is 20 units less 4 whole rows, which is 16. At that position rows show units 16
    // to 19, all of them whole.
    QCOMPARE(bar->maximum(), 16);
    QCOMPARE(shownNames(grid),
             (QStringList{"Einheit 0", "Einheit 1", "Einheit 2", "Einheit 3", "Einheit 4"}));

    bar->setValue(16);
    // At 16 only four rows show: there is no unit left for the fifth.
    QCOMPARE(shownNames(grid), (QStringList{"Einheit 16", "Einheit 17", "Einheit 18", "Einheit 19"}));
    // Clicking a row of the scrolled column picks the unit at that position.
    QTest::mouseClick(row(grid, 2), Qt::LeftButton);
    // Row 2 at position 16 holds unit 17: a row's unit is the bar's value plus the row number less
    // one.
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Einheit 17"));

    // With 4 units every row fits whole, so the bar is disabled and set back to 0.
    fillGrid(grid, 1, numberedUnits(4));
    QVERIFY(!bar->isEnabled());
    QCOMPARE(bar->value(), 0);
    QCOMPARE(shownNames(grid).size(), 4);

    // Enlarging until all fit disables the bar and shows the list from its top.
    fillGrid(grid, 1, numberedUnits(6));
    bar->setValue(2);
    QCOMPARE(shownNames(grid).first(), QStringLiteral("Einheit 2"));
    // Resizing alone, without a refill, scrolls back to the top once all six units fit.
    grid.resize(Twips::size(8415, 5745));
    QVERIFY(!bar->isEnabled());
    QCOMPARE(shownNames(grid).size(), 6);
    QCOMPARE(shownNames(grid).first(), QStringLiteral("Einheit 0"));
}

void TestCtlUnitGrid::pageScroll_data()
{
    QTest::addColumn<int>("gridHeight");
    QTest::addColumn<int>("steps");

    // The frame's inner height is the grid's height less the 60-twip border.
    QTest::newRow("4890 too tall") << 4065 << 13;
    // Row names give how far the page overhangs its frame. For example, 8895 − (4065 − 60) = 4890
    // twips needs 12.2 steps of 400, rounded up to 13, while 4800 needs exactly 12.
    QTest::newRow("4800 too tall") << 4155 << 12;
    QTest::newRow("exactly fits") << 8955 << 0;
    QTest::newRow("taller frame") << 9600 << 0;
}

void TestCtlUnitGrid::pageScroll()
{
    QFETCH(int, gridHeight);
    QFETCH(int, steps);

    // The first argument is the page's height and the second the frame's inner height. 8895 − 4000
    // = 4895 twips over, 12.2 steps, rounded up to 13.
    QCOMPARE(UnitGridScroll::PageScrollSteps(8895, 8895 - 4895), 13);
    QCOMPARE(UnitGridScroll::PageScrollSteps(8895, gridHeight - 60), steps);

    CtlUnitGrid grid;
    fillGrid(grid, 1, numberedUnits(2));
    // At 20000 twips the whole page fits, so the page bar starts disabled.
    showGrid(grid, 8895, 20000);
    auto *bar = child<QScrollBar>(grid, "VScroll2");
    auto *page = child<QWidget>(grid, "PropSubShape");
    QVERIFY(!bar->isEnabled());

    grid.resize(Twips::size(8895, 4065));
    // At 4065 twips the maximum is 13. Scrolled there, the page sits 13 × 400 twips above the
    // frame's top.
    bar->setValue(bar->maximum());
    QCOMPARE(page->y(), Twips::toPixels(-13 * 400));

    // Resizing clamps the position into the new range and moves the page at once.
    grid.resize(Twips::size(8895, gridHeight));
    QCOMPARE(bar->isEnabled(), steps > 0);
    QCOMPARE(bar->maximum(), steps);
    QCOMPARE(bar->value(), steps);
    // Each row's maximum is at most 13, so the value drops to it and the page follows. With 0
    // steps the page is back at y 0.
    QCOMPARE(page->y(), Twips::toPixels(-steps * 400));
    // Scrolling the page leaves the unit on it unchanged.
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Einheit 0"));
}

void TestCtlUnitGrid::cmdNewAsksForACopyOfTheShownUnit()
{
    CtlUnitGrid grid;
    QSignalSpy requests(&grid, &CtlUnitGrid::NewUnitRequested);
    showGrid(grid, 8895, 4815);
    // With no unit on the page, CmdNew asks for nothing.
    QTest::mouseClick(child<QPushButton>(grid, "CmdNew"), Qt::LeftButton);
    QCOMPARE(requests.count(), 0);

    fillGrid(grid, 1, numberedUnits(3));
    QTest::mouseClick(child<QPushButton>(grid, "CmdNew"), Qt::LeftButton);
    QCOMPARE(requests.count(), 1);
    // The request names the unit on the page by its id and its name.
    QCOMPARE(requests.at(0).at(0).toString(), grid.GetUnit(0)->SektionName);
    QCOMPARE(requests.at(0).at(1).toString(), grid.GetUnit(0)->UnitName);
    // ShowUnitNamed finds a unit by id, ignoring case, and puts it on the page; for an unknown id
    // it returns false. The request that follows names that unit, and the grid itself adds no
    // unit.
    QVERIFY(grid.ShowUnitNamed(grid.GetUnit(2)->SektionName.toLower()));
    QTest::mouseClick(child<QPushButton>(grid, "CmdNew"), Qt::LeftButton);
    QCOMPARE(requests.at(1).at(0).toString(), grid.GetUnit(2)->SektionName);
    QCOMPARE(grid.CountUnits(), qint16(3));
    QVERIFY(!grid.ShowUnitNamed(QStringLiteral("GIBTSNICHT")));
}

QTEST_MAIN(TestCtlUnitGrid)
#include "tst_ctlunitgrid.moc"

namespace {

// Two units share the name Civilian with different ids: GACIV1 is on the GDI list and NACIV2 on
// Nod's in the test below.
QList<std::shared_ptr<UnitValueType>> searchedUnits()
{
    return {makeUnit("GAPILE", "Kaserne"), makeUnit("NAHAND", "Hand"), makeUnit("GACIV1", "Civilian"),
            makeUnit("NACIV2", "Civilian"), makeUnit("PROC", "Raffinerie")};
}

void typeSearch(CtlUnitGrid &grid, const QString &text)
{
    // A click instead of setFocus proves the field is on screen and focuses it as a user would.
    // selectAll then makes the typed text replace any earlier search.
    auto *search = child<QLineEdit>(grid, "USearch");
    QVERIFY(TestWidgets::clickVisible(search));
    QVERIFY(search->hasFocus());
    search->selectAll();
    QTest::keyClicks(search, text);
}

} // namespace

void TestCtlUnitGrid::searchNarrowsTogetherWithTheFilter_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // The search matches names and ids, ignoring case and at any position. "civ" finds both
    // Civilians by name, and "GA" finds GAPILE and GACIV1 by id.
    QTest::newRow("name, case ignored") << 0 << "civ" << QStringList{"Civilian", "Civilian"};
    QTest::newRow("id") << 0 << "nahand" << QStringList{"Hand"};
    QTest::newRow("part of an id") << 0 << "GA" << QStringList{"Kaserne", "Civilian"};
    // Entry 2 is Nod only, so of the two Civilians only NACIV2 remains.
    QTest::newRow("with the faction filter") << 2 << "civ" << QStringList{"Civilian"};
    QTest::newRow("nothing matches") << 0 << "zzz" << QStringList{};
    QTest::newRow("empty: all") << 0 << ""
                                << QStringList{"Kaserne", "Hand", "Civilian", "Civilian", "Raffinerie"};
}

void TestCtlUnitGrid::searchNarrowsTogetherWithTheFilter()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    CtlUnitGrid grid;
    fillGrid(grid, 2, searchedUnits(), {}, {"NAHAND", "NACIV2"}, {"GAPILE", "GACIV1"});
    showGrid(grid, 8895, 6000);
    chooseFilterEntry(grid, entry);
    typeSearch(grid, text);
    QCOMPARE(shownNames(grid), names);
    // The tooltip tells units of the same name apart by their ids.
    if (text == QLatin1String("civ") && entry == 0)
        QCOMPARE(row(grid, 2)->toolTip(), QStringLiteral("NACIV2: Civilian"));
}

void TestCtlUnitGrid::enterPutsTheFirstMatchOnThePage()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1, numberedUnits(40));
    showGrid(grid, 8415, 4455);
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Einheit 0"));
    // "heit 3" matches Einheit 3 and Einheit 30 to 39, eleven units in all.
    typeSearch(grid, QStringLiteral("heit 3"));
    // Typing narrows; the page stays on its unit until Enter.
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Einheit 0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter puts Einheit 3, the first match, on the page, and its row is row 1 of the narrowed
    // column.
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Einheit 3"));
    QCOMPARE(row(grid, 1)->frameShape(), QFrame::Box);

    // Emptied, the search shows every unit again, the chosen one still on the page.
    typeSearch(grid, QString());
    // typeSearch with an empty text only selects the old search, so Backspace deletes the
    // selection and empties the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    // Five names out of forty units: at this height four whole rows and a cut fifth are visible,
    // as in pictureScrollRange.
    QCOMPARE(shownNames(grid).size(), 5);
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Einheit 3"));
}

void TestCtlUnitGrid::troughPagesAndArrowsStep()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1, numberedUnits(40));
    showGrid(grid, 8415, 4455); // four whole rows
    auto *bar = child<QScrollBar>(grid, "VScroll");
    // Below the handle, above the lower arrow.
    QVERIFY(TestWidgets::clickVisible(bar, QPoint(bar->width() / 2, bar->height() * 3 / 4)));
    // A click in the trough below the handle pages by four, the number of whole rows. The later
    // click 3 pixels above the bar's bottom hits the arrow and steps by one.
    QCOMPARE(bar->value(), 4);
    QCOMPARE(shownNames(grid).first(), QStringLiteral("Einheit 4"));
    QVERIFY(TestWidgets::clickVisible(bar, QPoint(bar->width() / 2, bar->height() - 3)));
    QCOMPARE(bar->value(), 5);

    // At 4065 twips the page no longer fits, so the page bar is enabled.
    grid.resize(Twips::size(8415, 4065));
    auto *pageBar = child<QScrollBar>(grid, "VScroll2");
    QVERIFY(pageBar->maximum() > 2);
    QVERIFY(TestWidgets::clickVisible(pageBar, QPoint(pageBar->width() / 2, pageBar->height() * 3 / 4)));
    // 4005 twips inside the frame: ten steps of 400.
    QCOMPARE(pageBar->value(), 10);
}

void TestCtlUnitGrid::wheelScrollsColumnAndPage()
{
    CtlUnitGrid grid;
    fillGrid(grid, 1, numberedUnits(40));
    showGrid(grid, 8415, 4065);
    auto *bar = child<QScrollBar>(grid, "VScroll");
    auto *pageBar = child<QScrollBar>(grid, "VScroll2");
    // A negative notch scrolls down. Over a column row it moves the column bar and leaves the page
    // bar alone.
    QVERIFY(TestWidgets::wheelVisible(row(grid, 2), -1));
    QVERIFY(bar->value() > 0);
    // The first visible name follows the bar's value, whatever step one notch gives.
    QCOMPARE(shownNames(grid).first(), QStringLiteral("Einheit %1").arg(bar->value()));
    QCOMPARE(pageBar->value(), 0);

    // Over a field of the page, the page scrolls and the column stays.
    const int column = bar->value();
    QVERIFY(TestWidgets::wheelVisible(child<QLabel>(grid, "TxtUnitName"), -1));
    QVERIFY(pageBar->value() > 0);
    QCOMPARE(bar->value(), column);
    // Whatever field of the page now lies at the frame's centre.
    QVERIFY(TestWidgets::wheelVisible(child<QWidget>(grid, "PropShape"), 5));
    // Five notches up are enough to bring the page back to its top, where the value stops at 0.
    QCOMPARE(pageBar->value(), 0);
}
