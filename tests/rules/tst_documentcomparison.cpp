/*
 * Tests how DocumentComparison turns a working rules document and the default rules into ordered
 * change records, and how ChangePlace::Of maps an entry's first three tab fields back to an editor
 * tab, a section and a key. Each test builds Document values, which pair the text lines with a
 * section index built from them. It passes their views to DocumentComparison and compares the
 * tab-separated text of the records with expected lines. The cases cover a sample file pair
 * checked against a recorded list, and an inline mod that also goes through RulesCheck.
 * Data-driven rows exercise Differences and EntriesFor, and one test confirms that the four part
 * methods, joined in order, give exactly Differences.
 */
#include "ChangePlace.h"
#include "DocumentComparison.h"
#include "MdlRulesINI.h"
#include "RulesCheck.h"
#include "WeaponCatalog.h"

#include <QFile>
#include <QtTest>

namespace {

using namespace MdlRulesINI;

// A document read from inline text, one line per "\n".
struct Document {
    // Declared before index, so both constructor bodies can build the index from lines that are
    // already filled.
    OptionalLines lines;
    SektionIndex index;

    // SkipEmptyParts drops blank lines and the empty piece after a trailing "\n", so "[A]\nB=1\n"
    // becomes exactly two lines.
    explicit Document(const QString &text) : lines(text.split(u'\n', Qt::SkipEmptyParts))
    {
        // The index is built from these same lines, so every view() pairs the text with an index
        // of that text.
        BuildSektionIndex(*lines, index);
    }
    explicit Document(OptionalLines read) : lines(std::move(read))
    {
        // qFatal stops the whole run instead of failing one test, since a missing sample file
        // leaves nothing to compare.
        if (!lines)
            qFatal("rules file missing");
        BuildSektionIndex(*lines, index);
    }
    DocumentView view() const { return {lines, index}; }
};

// Keeps the records' order and turns each into its tab-separated line, so whole result lists
// compare with QCOMPARE and a mismatch prints readable text.
QStringList described(const QList<RulesChangeType> &records)
{
    QStringList lines;
    for (const RulesChangeType &record : records)
        lines.append(record.tabSeparated());
    return lines;
}

// The four list sections, with only GACNST listed. Work texts that reuse this have the same lists
// as the defaults, so they produce no list entries.
const QString Lists = QStringLiteral("[BuildingTypes]\n"
                                     "1=GACNST\n"
                                     "[VehicleTypes]\n"
                                     "[InfantryTypes]\n"
                                     "[AircraftTypes]\n");

// A small default document shared by differences and entriesFor: General keys, one building, the
// weapon Vulcan with its warhead SA, one Tiberium kind and one terrain section.
const QString Defaults = Lists + QStringLiteral("[General]\n"
                                                "VeteranRatio=3.0\n"
                                                "TiberiumGrows=yes\n"
                                                "[GACNST]\n"
                                                "Name=Bauhof\n"
                                                "Cost=2500\n"
                                                "[Vulcan]\n"
                                                "Damage=20\n"
                                                "Warhead=SA\n"
                                                "[SA]\n"
                                                "Verses=1%\n"
                                                "[Riparius]\n"
                                                "Value=25\n"
                                                "[Clear]\n"
                                                "Buildable=yes\n"
                                                "Foot=100%\n");

// The Tiberium and terrain values of the defaults, so that they make no entry.
const QString PagesAsDefaults = QStringLiteral("[Riparius]\nValue=25\n[Clear]\nBuildable=yes\nFoot=100%\n");

} // namespace

// Each private slot is one test; every *_data slot fills the rows that QtTest runs its paired slot
// with, once per row.
class TstDocumentComparison : public QObject {
    Q_OBJECT

private slots:
    void sampleGivesTheRecordedChanges();
    void modGivesItsChangeAndCheckLines();
    void differences_data();
    void differences();
    void partsMakeTheWhole();
    void entriesFor_data();
    void entriesFor();
    void placeOfAnEntry_data();
    void placeOfAnEntry();
};

void TstDocumentComparison::sampleGivesTheRecordedChanges()
{
    // Both sample files come through ReadRulesFile, so a missing file ends the run in Document's
    // constructor.
    const Document work(ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Newrules.ini")));
    const Document defaults(ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Defrules.ini")));
    QFile recorded(QStringLiteral(QUORVATH_TEST_DATA_DIR "/e2e-newrules-changes.txt"));
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the recorded file's final newline, so it matches
    // described(), which never yields empty lines.
    const QStringList expected = QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);

    const QStringList differences = described(DocumentComparison(work.view(), defaults.view()).Differences());

    // The size check keeps the test meaningful: without it, an empty recorded file would still
    // match an empty comparison.
    QVERIFY(differences.size() > 40);
    QCOMPARE(differences, expected);
}

// A mod of the default rules below: what it changes, what it only spells otherwise, a unit that the
// defaults lack, two units of one name, a key without a field and a section without a page.
void TstDocumentComparison::modGivesItsChangeAndCheckLines()
{
    // Defaults for the mod below. GACNST's Capturable=yes, LTNK's Speed=.25 and HTNK's
    // Strength=300 differ from the mod only in spelling.
    const Document defaults("[General]\nVeteranRatio=3.0\nCloakingStages=4\nPrerequisitePower=GAPOWR\n"
                            "[BuildingTypes]\n1=GAPOWR\n2=GACNST\n[VehicleTypes]\n1=HTNK\n2=LTNK\n"
                            "[InfantryTypes]\n[AircraftTypes]\n"
                            "[GAPOWR]\nName=Kraftwerk\nCapturable=true\nPower=100\n"
                            "[GACNST]\nName=Bauhof\nCapturable=yes\nArmor=heavy\n"
                            "[HTNK]\nName=Panzer\nSpeed=6\nStrength=300\n"
                            "[LTNK]\nName=Panzer\nSpeed=.25\n"
                            "[JumpjetControls]\nClimb=5\nSpeed=14\n[Riparius]\nValue=25\nPower=10\n");
    // Spelling-only differences (1 vs true, Heavy vs heavy, 0.25 vs .25, "6;1" vs 6, "300  " vs
    // 300, and GACNST/GAPOWR swapped in the list) must give no entry. Real changes are
    // CloakingStages, GAPOWR Power, the new GAHOVR, LTNK's extra keys, Riparius Power and
    // JumpjetControls Speed.
    const Document mod("[General]\nVeteranRatio=3.0\nCloakingStages=5\nPrerequisitePower=GAPOWR\n"
                       "[BuildingTypes]\n1=GACNST\n2=GAPOWR\n3=GAHOVR\n[VehicleTypes]\n1=HTNK\n2=LTNK\n"
                       "[InfantryTypes]\n[AircraftTypes]\n"
                       "[GAPOWR]\nName=Kraftwerk\nCapturable=1\nPower=120\n"
                       "[GACNST]\nName=Bauhof\nCapturable=true\nArmor=Heavy\n"
                       "[HTNK]\nName=Panzer\nSpeed=6;1\nStrength=300  \n"
                       "[LTNK]\nName=Panzer\nSpeed=0.25\nStrength=250\nPrerequisite=RADAR\n"
                       "[GAHOVR]\nName=Schwebe\nCost=500\nPrerequisite=POWER\n"
                       "[JumpjetControls]\nClimb=5\nSpeed=16\n[Riparius]\nValue=25\nPower=12\n");

    // Expected order: General first, then buildings, then vehicles, then Tiberium, then list and
    // other sections. A key that a known unit gains shows an empty former value, while every key
    // of a new unit is marked new.
    const QStringList changes = described(DocumentComparison(mod.view(), defaults.view()).Differences());
    QStringList checks;
    // RulesCheck reads the mod's own lines and index, so its findings do not depend on the
    // defaults.
    for (const RulesFinding &finding : RulesCheck::Run(mod.lines, mod.index))
        checks.append(finding.tabSeparated());

    QCOMPARE(changes, (QStringList{"Allgemein\tÜbrige\tCloakingStages\t5 (statt: 4)",
                                   "Gebäude\tKraftwerk (GAPOWR)\tPower\t120 (statt: 100)",
                                   "Gebäude\tSchwebe (GAHOVR)\t[GAHOVR]\tNeue Einheit",
                                   "Gebäude\tSchwebe (GAHOVR)\tName\tSchwebe (neu)",
                                   "Gebäude\tSchwebe (GAHOVR)\tCost\t500 (neu)",
                                   "Gebäude\tSchwebe (GAHOVR)\tPrerequisite\tPOWER (neu)",
                                   "Einheiten\tPanzer (LTNK)\tStrength\t250 (statt: )",
                                   "Einheiten\tPanzer (LTNK)\tPrerequisite\tRADAR (statt: )",
                                   "Tiberium\tGrünes Tib.\tPower\t12 (statt: 10)",
                                   "Übrige\tBuildingTypes\tGAHOVR\thinzugefügt",
                                   "Übrige\tJumpjetControls\tSpeed\t16 (statt: 14)"}));
    // Only LTNK's RADAR is reported. GAHOVR's Prerequisite=POWER passes because [General] defines
    // PrerequisitePower=GAPOWR, as the finding text about PrerequisiteRADAR= implies.
    QCOMPARE(checks,
             (QStringList{"LTNK\tPrerequisite\tRADAR\tBenötigt RADAR, das weder in [BuildingTypes] steht "
                          "noch in [General] als PrerequisiteRADAR= definiert ist.\tFehler"}));
}

// Each row gives a work document, compared against Defaults, and the lines Differences should
// yield.
void TstDocumentComparison::differences_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("expected");

    // Identical text gives no entries at all.
    QTest::newRow("same document") << Defaults << QStringList();
    // MinProductionSpeed, absent from the defaults, appears once for each of its two General
    // pages. TiberiumGrows, though a [General] key, is reported under Tiberium by its field label.
    // GACNST's missing Cost and the missing Vulcan and SA sections give no entry.
    QTest::newRow("general, then Tiberium: one key, two pages")
        << Lists +
               "[General]\nVeteranRatio=4\nTiberiumGrows=no\nMinProductionSpeed=.7\n[GACNST]\nName=Bauhof\n" +
               PagesAsDefaults
        << QStringList{"Allgemein\tVeteranen\tVeteranRatio\t4 (statt: 3.0)",
                       "Allgemein\tKaufen, Verkaufen & Reparieren\tMinProductionSpeed\t.7 (statt: )",
                       "Allgemein\tGeschwindigkeit & Reichweite\tMinProductionSpeed\t.7 (statt: )",
                       "Tiberium\tAllgemein\tTiberium wächst\tno (statt: yes)"};
    // [General] comes first here, so section order does not matter. Cost, which comes before Name,
    // is still labelled "Bauhof (GACNST)". The lower-case "cost=1" repeats Cost and is ignored, so
    // the first value 3000 is compared.
    QTest::newRow("a unit is Name (ID) from its first key on; a repeated key counts once")
        << "[General]\nVeteranRatio=3.0\nTiberiumGrows=yes\n" + Lists +
               "[GACNST]\nCost=3000\nName=Bauhof\ncost=1\nPower=5\n" + PagesAsDefaults
        << QStringList{"Gebäude\tBauhof (GACNST)\tCost\t3000 (statt: 2500)",
                       "Gebäude\tBauhof (GACNST)\tPower\t5 (statt: )"};
    // In [BuildingTypes], "no key" lacks "=", "1=OTHER" repeats number 1 and "=ODD" has an empty
    // key, so only GACNST counts as listed. ODD and OTHER become new unlisted sections. gacnst in
    // [VehicleTypes] is the same unit as GACNST, so it yields one unit, yet the vehicle list still
    // gains it in the spelling written.
    QTest::newRow("a repeated number and an empty key name nothing; a unit listed twice counts once")
        << "[General]\nVeteranRatio=3.0\nTiberiumGrows=yes\n[BuildingTypes]\n1=GACNST\nno key\n1=OTHER\n"
           "=ODD\n[VehicleTypes]\n1=gacnst\n[InfantryTypes]\n[AircraftTypes]\n[GACNST]\nName=Bauhof\n"
           "Cost=1\n[ODD]\nName=Odd\n[OTHER]\nName=Other\n" +
               PagesAsDefaults
        << QStringList{"Gebäude\tBauhof (GACNST)\tCost\t1 (statt: 2500)",
                       "Übrige\tVehicleTypes\tgacnst\thinzugefügt",
                       "Übrige\tODD\t[ODD]\tNeuer Abschnitt",
                       "Übrige\tODD\tName\tOdd (neu)",
                       "Übrige\tOTHER\t[OTHER]\tNeuer Abschnitt",
                       "Übrige\tOTHER\tName\tOther (neu)"};
    // GACNST's Primary=vulcan reaches [Vulcan] regardless of case, and the weapon is labelled as
    // first written. Warhead SA follows vulcan, its first weapon, even though Cannon refers to it
    // too. [riparius] matches Riparius, and Foot=100% equals the default, so it gives no entry.
    QTest::newRow("weapons after units, warhead once after its first weapon, then pages, then the rest")
        << "[General]\nVeteranRatio=3.0\nTiberiumGrows=yes\n[BuildingTypes]\n1=GACNST\n[VehicleTypes]\n"
           "1=MTNK\n[InfantryTypes]\n[AircraftTypes]\n[GACNST]\nName=Bauhof\nCost=2500\nPrimary=vulcan\n"
           "[MTNK]\nName=Panzer\nPrimary=Cannon\n[Vulcan]\nDamage=25\nWarhead=SA\n[Cannon]\nWarhead=sa\n"
           "[SA]\nVerses=2%\n[riparius]\nValue=30\n[Clear]\nBuildable=no\nFoot=100%\n"
        << QStringList{"Gebäude\tBauhof (GACNST)\tPrimary\tvulcan (statt: )",
                       "Einheiten\tPanzer (MTNK)\t[MTNK]\tNeue Einheit",
                       "Einheiten\tPanzer (MTNK)\tName\tPanzer (neu)",
                       "Einheiten\tPanzer (MTNK)\tPrimary\tCannon (neu)",
                       "Waffen\tvulcan\tDamage\t25 (statt: 20)",
                       "Waffen\tSA\tVerses\t2% (statt: 1%)",
                       "Waffen\tCannon\t[Cannon]\tNeue Waffe",
                       "Waffen\tCannon\tWarhead\tsa (neu)",
                       "Tiberium\tGrünes Tib.\tWert\t30 (statt: 25)",
                       "Gelände\tClear\tBebaubar\tno (statt: yes)",
                       "Übrige\tVehicleTypes\tMTNK\thinzugefügt"};
    // "7=gacnst" matches "1=GACNST": list ids compare without case, and their numbers are ignored.
    QTest::newRow("a list compares by its ids, not their number or order")
        << "[General]\nVeteranRatio=3.0\nTiberiumGrows=yes\n[BuildingTypes]\n7=gacnst\n[VehicleTypes]\n"
           "[InfantryTypes]\n[AircraftTypes]\n[GACNST]\nName=Bauhof\nCost=2500\n" +
               PagesAsDefaults
        << QStringList();
    // The expected list has no entry that adds "none", only GACNST removed; without a [GACNST]
    // section, no unit entries appear.
    QTest::newRow("a list without an id of the defaults")
        << "[General]\nVeteranRatio=3.0\nTiberiumGrows=yes\n[BuildingTypes]\n1=none\n[VehicleTypes]\n"
           "[InfantryTypes]\n[AircraftTypes]\n" +
               PagesAsDefaults
        << QStringList{"Übrige\tBuildingTypes\tGACNST\tentfernt"};
}

void TstDocumentComparison::differences()
{
    QFETCH(QString, work);
    QFETCH(QStringList, expected);
    const Document working(work);
    const Document defaults(Defaults);

    // A fresh Defaults document is built per row, so rows do not share state.
    QCOMPARE(described(DocumentComparison(working.view(), defaults.view()).Differences()), expected);
}

void TstDocumentComparison::partsMakeTheWhole()
{
    const Document work(ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Newrules.ini")));
    const Document defaults(ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Defrules.ini")));
    // The sample pair is reused here because it touches all four parts.
    const DocumentComparison comparison(work.view(), defaults.view());

    const QList<RulesChangeType> units = comparison.GeneralAndUnitDifferences();
    const QList<RulesChangeType> weapons =
        comparison.WeaponDifferences(WeaponCatalog::Build(work.lines, work.index));
    const QList<RulesChangeType> pages = comparison.PageValueDifferences();
    const QList<RulesChangeType> others =
        comparison.OtherSectionDifferences(WeaponCatalog::Build(work.lines, work.index));

    // Each part must be non-empty, otherwise the equality below could not show that the parts come
    // in the same order as Differences.
    QVERIFY(!units.isEmpty() && !weapons.isEmpty() && !pages.isEmpty() && !others.isEmpty());
    QCOMPARE(described(units + weapons + pages + others), described(comparison.Differences()));
}

// Sections and keys are typed in differing case, and entries are looked up in the work document
// built in entriesFor.
void TstDocumentComparison::entriesFor_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");

    // A lower-case lookup still finds MinProductionSpeed on both of its pages.
    QTest::newRow("general key on two categories")
        << "general"
        << "minproductionspeed"
        << QStringList{"Allgemein\tKaufen, Verkaufen & Reparieren\tMinProductionSpeed\t.7 (statt: )",
                       "Allgemein\tGeschwindigkeit & Reichweite\tMinProductionSpeed\t.7 (statt: )"};
    // A key equal to its default still gives its entry, with an empty change field.
    QTest::newRow("general key back at its default")
        << "General"
        << "VeteranRatio" << QStringList{"Allgemein\tVeteranen\tVeteranRatio\t"};
    QTest::newRow("Tiberium key of [General]")
        << "General"
        << "TiberiumGrows" << QStringList{"Tiberium\tAllgemein\tTiberium wächst\tno (statt: yes)"};
    // GACNST is listed as a building and as gacnst vehicle, and Cost appears twice, yet one entry
    // comes back with the first value 3000.
    QTest::newRow("unit listed twice, key repeated: one entry")
        << "gacnst"
        << "COST" << QStringList{"Gebäude\tBauhof (GACNST)\tCost\t3000 (statt: 2500)"};
    // The label keeps GACNST's spelling "vulcan", not the lookup's "VULCAN".
    QTest::newRow("weapon") << "VULCAN"
                            << "Damage" << QStringList{"Waffen\tvulcan\tDamage\t25 (statt: 20)"};
    // The warhead label keeps "SA" from Warhead=SA.
    QTest::newRow("warhead back at its default") << "sa"
                                                 << "Verses" << QStringList{"Waffen\tSA\tVerses\t"};
    // The terrain key foot is shown by its field label "Foot-Speed".
    QTest::newRow("terrain") << "CLEAR"
                             << "foot" << QStringList{"Gelände\tClear\tFoot-Speed\t50% (statt: 100%)"};
    QTest::newRow("Tiberium kind") << "Riparius"
                                   << "Value" << QStringList{"Tiberium\tGrünes Tib.\tWert\t"};
    // A key that no page shows gives an empty list.
    QTest::newRow("key no page shows") << "GACNST"
                                       << "Unknown" << QStringList();
    // A section no page covers falls under Übrige, and its key, absent from the defaults, is new.
    QTest::newRow("section without a page") << "NOTLISTED"
                                            << "Cost" << QStringList{"Übrige\tNOTLISTED\tCost\t5 (neu)"};
}

void TstDocumentComparison::entriesFor()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    // Shaped so that each entriesFor row hits one case: changed, default or repeated values, a
    // unit listed twice, and an unlisted section.
    const Document work(
        "[General]\nVeteranRatio=3.0\nTiberiumGrows=no\nMinProductionSpeed=.7\n"
        "[BuildingTypes]\n1=GACNST\n[VehicleTypes]\n1=gacnst\n[InfantryTypes]\n[AircraftTypes]\n"
        "[GACNST]\nCost=3000\nName=Bauhof\ncost=1\nPrimary=vulcan\n[NOTLISTED]\nCost=5\n"
        "[Vulcan]\nDamage=25\nWarhead=SA\n[SA]\nVerses=1%\n[Riparius]\nValue=25\n"
        "[Clear]\nBuildable=yes\nFoot=50%\n");
    const Document defaults(Defaults);

    QCOMPARE(described(DocumentComparison(work.view(), defaults.view()).EntriesFor(section, key)), expected);
}

// Each row gives the first three tab fields of an entry and the tab, section and key ChangePlace
// should point to.
void TstDocumentComparison::placeOfAnEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    // The ID is taken from the last parentheses, so a name that holds parentheses of its own, such
    // as "Panzer (schwer)", still yields HTNK.
    QTest::newRow("unit") << "Einheiten\tPanzer (schwer) (HTNK)\tSpeed" << int(EditorTab::Vehicles) << "HTNK"
                          << "Speed";
    // Without a name, the label is the ID itself.
    QTest::newRow("unit without a name") << "Gebäude\tGAPOWR\tPower" << int(EditorTab::Buildings) << "GAPOWR"
                                         << "Power";
    // A new unit's third field is its bracketed section, and the expected key is empty.
    QTest::newRow("new unit") << "Flugzeuge\tOrca (ORCA2)\t[ORCA2]" << int(EditorTab::Aircraft) << "ORCA2"
                              << "";
    QTest::newRow("weapon") << "Waffen\tvulcan\tDamage" << int(EditorTab::Weapons) << "vulcan"
                            << "Damage";
    // Every General page maps to the section General, whatever the page label.
    QTest::newRow("general page") << "Allgemein\tVeteranen\tVeteranRatio" << int(EditorTab::General)
                                  << "General"
                                  << "VeteranRatio";
    QTest::newRow("general key without a field")
        << "Allgemein\tÜbrige\tCloakingStages" << int(EditorTab::General) << "General"
        << "CloakingStages";
    // A Tiberium label and field label map back to the section Vinifera and the key Growth.
    QTest::newRow("Tiberium field") << "Tiberium\tBlaues Tib.\tWachsrate" << int(EditorTab::Tiberium)
                                    << "Vinifera"
                                    << "Growth";
    // A key without a field passes through as the key itself.
    QTest::newRow("Tiberium key without a field")
        << "Tiberium\tGrünes Tib.\tPower" << int(EditorTab::Tiberium) << "Riparius"
        << "Power";
    // The terrain label "Track-Speed" maps back to the key Track.
    QTest::newRow("terrain") << "Gelände\tRoad\tTrack-Speed" << int(EditorTab::Terrain) << "Road"
                             << "Track";
    QTest::newRow("other section") << "Übrige\tJumpjetControls\tSpeed" << int(EditorTab::Other)
                                   << "JumpjetControls"
                                   << "Speed";
}

void TstDocumentComparison::placeOfAnEntry()
{
    QFETCH(QString, entry);
    QFETCH(int, tab);
    QFETCH(QString, section);
    QFETCH(QString, key);
    // Only the first three fields are passed, so entries of any length are accepted.
    const QStringList fields = entry.split(u'\t');

    const ChangePlace place = ChangePlace::Of(fields.at(0), fields.at(1), fields.at(2));

    QCOMPARE(int(place.Tab), tab);
    QCOMPARE(place.Section, section);
    QCOMPARE(place.Key, key);
}

// QTEST_APPLESS_MAIN creates no application object; none of these tests needs one.
QTEST_APPLESS_MAIN(TstDocumentComparison)
#include "tst_documentcomparison.moc"
