// Saving through the main window writes the file as read plus the user's edits: each edit,
// made with keys and clicks on its page, changes one value's characters (or adds one line).
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "OpenedMod.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace MdlRulesINI;
using TestFiles::replaced;
using TestWidgets::child;

namespace {

// A mod's file: LF line ends with one CR LF, comments, blank and indented lines, notes after
// values, a bare key, a unit without Name and a building section without UndeploysInto.
const QByteArray ModRules = "; Regeln eines Mods\n"
                            "[General]  ; allgemein\n"
                            "VeteranRatio=5.0  ;10   ; must destroy\n"
                            "MinProductionSpeed=.5\n"
                            "GrowthRate=5 ; Minuten\n"
                            "\n"
                            ";Cost=900\n"
                            "[BuildingTypes]\n"
                            "1=GACNST\n"
                            "2=GAPILE\n"
                            "[VehicleTypes]\n"
                            "1=MCV\n"
                            "[InfantryTypes]\n"
                            "1=E1\n"
                            "[AircraftTypes]\n"
                            "1=ORCA\n"
                            "[GACNST]\n"
                            "Name=Bauhof\n"
                            "Cost=3000 ; teuer\n"
                            "\n"
                            "[GAPILE]\n"
                            "Name=Kaserne\n"
                            "Prerequisite=GACNST\n"
                            "[MCV]\n"
                            "VoiceAttack\n"
                            "Cost=2000\n"
                            "DeploysInto=GACNST\n"
                            "[E1]\n"
                            "Cost=100\n"
                            "  eingerueckt\n"
                            "[ORCA]\n"
                            "Name=Orca\n"
                            "Cost=1000\r\n"
                            "[Riparius]\n"
                            "Value=25\n"
                            "Growth=2200\n"
                            "[Vinifera]\n"
                            "Value=40\n"
                            "Growth=10000\n"
                            "[Aboreus]\n"
                            "Value=40\n"
                            "Growth=10000\n"
                            "[Clear]\n"
                            "Buildable=yes\n"
                            "Foot=100% ; zu Fuss\n"
                            "Wheel=100%\n"
                            "[General]\n"
                            "VeteranRatio=9.0\n"
                            "; Ende";

// Values longer than a text box holds (32,767 characters) in a general key, a unit's field and a
// weapon's value.
QByteArray longValues()
{
    const QByteArray digits(40000, '7');
    // The general key's value becomes a dot and 40,000 sevens. It keeps the leading dot of the
    // original ".5", so only its length differs from a normal value.
    QByteArray rules = replaced(ModRules, "MinProductionSpeed=.5", "MinProductionSpeed=." + digits);
    // The CR LF after ORCA's Cost is part of both the search text and the replacement. The
    // aircraft's overlong value therefore also sits on the file's one CR LF line.
    rules = replaced(rules, "Cost=1000\r\n", "Cost=" + digits + "\r\n");
    // Primary=Lang is added to MCV, followed by a new [Lang] section whose Damage holds the same
    // 40,000 digits. That gives the weapons page an overlong value too, in a section placed
    // between MCV and E1.
    return replaced(rules, "DeploysInto=GACNST\n",
                    "DeploysInto=GACNST\nPrimary=Lang\n[Lang]\nDamage=" + digits + "\n");
}

// Returns the box of a general key as a user would reach it: the category is first chosen in the
// page's combo box, then the key's box is looked up in that category's value grid.
QLineEdit *generalValueBox(const OpenedMod &mod, int category, const QString &key)
{
    auto *page = qobject_cast<GeneralPage *>(mod.page("AlgGrid"));
    page->Combo1()->setCurrentIndex(category);
    QLineEdit *box = TestWidgets::valueBoxOf(page->VGrid(category), key);
    // qFatal ends the whole test run, so a key without a box stops at once instead of failing
    // later on a null box.
    if (!box)
        qFatal("no value box for %s", qPrintable(key));
    return box;
}

} // namespace

// Each test opens ModRules or a variant of it and works only through the window's widgets. It then
// compares the saved bytes with the input, changed by replaced() at exactly the spots the edit
// should touch.
class TestLosslessSave : public QObject {
    Q_OBJECT

private slots:
    // The sample defaults are set once, before any file is opened by a test.
    void initTestCase() { RulesFixture::useSampleDefaults(); }

    // There are three inputs: the mod's file, the sample Newrules.ini read whole, and the file
    // with overlong values.
    void showingEveryPageWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::newRow("a mod's file") << ModRules;
        QFile sample(TestFiles::sample("Newrules.ini"));
        // A sample that cannot be read fails here, in the data function, before any row runs.
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QTest::newRow("the sample") << sample.readAll();
        QTest::newRow("values longer than a text box holds") << longValues();
    }

    void showingEveryPageWritesNothing()
    {
        QFETCH(QByteArray, rules);
        OpenedMod mod(rules);
        // These are the tab captions a user sees. Each page is shown once, and the loop ends back
        // on Allgemein.
        for (const QString &tab : {u"Tiberium"_qs, u"Gebäude"_qs, u"Einheiten"_qs, u"Infanterie"_qs,
                                   u"Flugzeuge"_qs, u"Waffen"_qs, u"Gelände"_qs, u"Allgemein"_qs})
            mod.selectTab(tab);
        // Switching the Tiberium option and the terrain type only changes which values a page
        // shows. A save after these clicks must still equal the input.
        QTest::mouseClick(child<QRadioButton>(*mod.page("TiberiumGrid"), u"Option2"_qs), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(*mod.page("LandGrid"), u"OptLandType(1)"_qs), Qt::LeftButton);
        // The comparison is byte for byte. Comments, notes after values, the bare key, blank and
        // indented lines, the CR LF and the second [General] must all come back as read.
        QCOMPARE(mod.saveAs(), rules);
        // Saving again without an edit writes the same bytes.
        QCOMPARE(mod.saveAs(), rules);
    }

    // The overlong values are shown on the aircraft, weapons and general pages, and then an
    // unrelated general key is edited. Each 40,000-digit value must still be saved whole, although
    // a text box holds fewer characters.
    void longValuesStayWholeBesideAnEdit()
    {
        OpenedMod mod(longValues());
        for (const QString &tab : {u"Flugzeuge"_qs, u"Waffen"_qs, u"Allgemein"_qs})
            mod.selectTab(tab);
        OpenedMod::type(generalValueBox(mod, 0, u"VeteranRatio"_qs), u"4.0"_qs);
        // The search text occurs only in the first [General]. The later VeteranRatio=9.0 is
        // therefore expected unchanged.
        QCOMPARE(mod.saveAs(), replaced(longValues(), "VeteranRatio=5.0  ;10", "VeteranRatio=4.0  ;10"));
    }

    void generalEditKeepsTheNote()
    {
        OpenedMod mod(ModRules);
        OpenedMod::type(generalValueBox(mod, 0, u"VeteranRatio"_qs), u"4.0"_qs);
        // Typing 4.0 replaces just the characters 5.0. The two spaces and the note ";10   ; must
        // destroy" stay after the value as they were.
        QCOMPARE(mod.saveAs(), replaced(ModRules, "VeteranRatio=5.0  ;10", "VeteranRatio=4.0  ;10"));
    }

    // The key stands in two categories: an edit in the second is the one value, and saved.
    void generalEditOfASharedKeyInItsSecondCategory()
    {
        OpenedMod mod(ModRules);
        OpenedMod::type(generalValueBox(mod, 2, u"MinProductionSpeed"_qs), u".7"_qs);
        QCOMPARE(generalValueBox(mod, 1, u"MinProductionSpeed"_qs)->text(), u".7"_qs);
        QCOMPARE(mod.saveAs(), replaced(ModRules, "MinProductionSpeed=.5", "MinProductionSpeed=.7"));
    }

    void generalKeyTheFileLacksIsAddedToTheFirstSection()
    {
        OpenedMod mod(ModRules);
        OpenedMod::type(generalValueBox(mod, 0, u"VeteranCap"_qs), u"3"_qs);
        // VeteranCap goes right after GrowthRate, the last key line of the first [General]. It
        // comes ahead of that section's blank line and the commented-out ;Cost=900, and the
        // [General] at the end of the file gets nothing.
        QCOMPARE(mod.saveAs(),
                 replaced(ModRules, "GrowthRate=5 ; Minuten\n", "GrowthRate=5 ; Minuten\nVeteranCap=3\n"));
    }

    void tiberiumGreenAndBlue()
    {
        OpenedMod mod(ModRules);
        QWidget *page = mod.page("TiberiumGrid");
        // With the first option, which is in effect on opening, Text1 edits Riparius's Value: 25
        // becomes 30.
        OpenedMod::type(child<QLineEdit>(*page, u"Text1"_qs), u"30"_qs);
        QByteArray expected = replaced(ModRules, "Value=25", "Value=30");
        // The file is saved between the two edits. The second expected text builds on the first,
        // so that save must not undo the first edit.
        QCOMPARE(mod.saveAs(), expected);

        QTest::mouseClick(child<QRadioButton>(*page, u"Option2"_qs), Qt::LeftButton);
        OpenedMod::type(child<QLineEdit>(*page, u"Text2"_qs), u"9000"_qs);
        expected =
            replaced(expected, "[Vinifera]\nValue=40\nGrowth=10000", "[Vinifera]\nValue=40\nGrowth=9000");
        expected =
            replaced(expected, "[Aboreus]\nValue=40\nGrowth=10000", "[Aboreus]\nValue=40\nGrowth=9000");
        QCOMPARE(mod.saveAs(), expected);
    }

    void tiberiumGeneralValueKeepsItsNote()
    {
        OpenedMod mod(ModRules);
        // Text4 on the Tiberium page writes the general key GrowthRate. The note " ; Minuten"
        // stays after the new value.
        OpenedMod::type(child<QLineEdit>(*mod.page("TiberiumGrid"), u"Text4"_qs), u"7"_qs);
        QCOMPARE(mod.saveAs(), replaced(ModRules, "GrowthRate=5 ; Minuten", "GrowthRate=7 ; Minuten"));
    }

    void terrainSpeed()
    {
        OpenedMod mod(ModRules);
        mod.selectTab(u"Gelände"_qs);
        // Perzent(0) edits Foot of [Clear]. The typed 80 is saved as "80%", with the percent sign
        // and the note kept.
        OpenedMod::type(child<QLineEdit>(*mod.page("LandGrid"), u"Perzent(0)"_qs), u"80"_qs);
        QCOMPARE(mod.saveAs(), replaced(ModRules, "Foot=100% ; zu Fuss", "Foot=80% ; zu Fuss"));
    }

    // An edit of a terrain type that the file lacks is saved with its section, after the file's
    // last kept line; undo takes both lines back.
    void terrainTypeTheFileLacksGetsItsSection()
    {
        OpenedMod mod(ModRules);
        mod.selectTab(u"Gelände"_qs);
        QWidget *page = mod.page("LandGrid");
        // Terrain type 1 is the one saved as [Rough]. Because the expected text holds only
        // Foot=80%, the click on Passable(0) adds no line of its own.
        QTest::mouseClick(child<QRadioButton>(*page, u"OptLandType(1)"_qs), Qt::LeftButton);
        QTest::mouseClick(child<QAbstractButton>(*page, u"Passable(0)"_qs), Qt::LeftButton);
        OpenedMod::type(child<QLineEdit>(*page, u"Perzent(0)"_qs), u"80"_qs);
        // The new section goes in front of the closing "; Ende" comment, so that comment stays the
        // file's last line.
        QCOMPARE(mod.saveAs(),
                 replaced(ModRules, "VeteranRatio=9.0\n", "VeteranRatio=9.0\n[Rough]\nFoot=80%\n"));
        // A single undo through the toolbar action must bring the save back to the untouched file.
        mod.window().Toolbar1Button(FrmMain::Undo)->trigger();
        QCOMPARE(mod.saveAs(), ModRules);
    }

    void unitPriceOfEachKind_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // For each kind, the first unit is edited: GACNST, MCV, E1 and ORCA, as the from and to
        // texts show. The building keeps its note.
        QTest::newRow("building") << "BuildingGrid" << QByteArray("Cost=3000 ; teuer")
                                  << QByteArray("Cost=4500 ; teuer");
        QTest::newRow("vehicle") << "UnitGrid" << QByteArray("Cost=2000") << QByteArray("Cost=4500");
        // E1 has no Name: none is added.
        QTest::newRow("infantry") << "InfantryGrid" << QByteArray("Cost=100\n ")
                                  << QByteArray("Cost=4500\n ");
        // The CR LF must stay after the new aircraft price.
        QTest::newRow("aircraft") << "AircraftGrid" << QByteArray("Cost=1000\r\n")
                                  << QByteArray("Cost=4500\r\n");
    }

    void unitPriceOfEachKind()
    {
        QFETCH(QString, grid);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        OpenedMod mod(ModRules);
        // Value(0) is the price box on all four unit pages. The page's name comes from the data
        // row as a QString, and qPrintable turns it back into the char name that page() takes.
        OpenedMod::type(child<QLineEdit>(*mod.page(qPrintable(grid)), u"Value(0)"_qs), u"4500"_qs);
        QCOMPARE(mod.saveAs(), replaced(ModRules, from, to));
    }

    void removingAPrerequisite()
    {
        OpenedMod mod(ModRules);
        mod.selectTab(u"Gebäude"_qs);
        QWidget *page = mod.page("BuildingGrid");
        // The second building, GAPILE, on the page; its one prerequisite selected and removed.
        QTest::mouseClick(child<QWidget>(*page, u"UImage(2)"_qs), Qt::LeftButton);
        auto *list = child<QListWidget>(*page, u"LValue(22)"_qs);
        QCOMPARE(list->count(), 1);
        // The click lands in the middle of the list's first item, in viewport coordinates, which
        // selects that item before Command2 removes it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(child<QPushButton>(*page, u"Command2"_qs), Qt::LeftButton);
        // An emptied prerequisite list is written as "none", and the line stays in place.
        QCOMPARE(mod.saveAs(), replaced(ModRules, "Prerequisite=GACNST", "Prerequisite=none"));
    }

    // Clearing a vehicle's deploy target tells the building, which lacks the key: it gets one line.
    void clearingADeployTarget()
    {
        OpenedMod mod(ModRules);
        mod.selectTab(u"Einheiten"_qs);
        // Command4 on the vehicle page clears MCV's deploy target, which is GACNST.
        QTest::mouseClick(child<QPushButton>(*mod.page("UnitGrid"), u"Command4"_qs), Qt::LeftButton);
        QByteArray expected = replaced(ModRules, "DeploysInto=GACNST", "DeploysInto=none");
        // UndeploysInto=none goes after the last key line of [GACNST], ahead of that section's
        // blank line.
        expected = replaced(expected, "Cost=3000 ; teuer\n", "Cost=3000 ; teuer\nUndeploysInto=none\n");
        QCOMPARE(mod.saveAs(), expected);
    }
};

// QTEST_MAIN builds the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLosslessSave)
#include "tst_losslesssave.moc"
