/*
 * Checks what RulesCheck::Run reports for a rules text. Each test rewrites lines of CleanRules, a
 * text that yields no findings, then splits it into lines and indexes its sections with
 * BuildSektionIndex. It compares the findings, flattened by described into one tab-separated
 * string each, with expected rows. The rows pin how the game is taken to read a file: a key's
 * first line wins, names and keys ignore case, and notes and spaces around values drop away. Later
 * tests give Run a defaults document whose keys and values then pass. The last tests cover
 * GameValue::LeadingNumber and NewUnitId::Refusal.
 */
#include "GameValue.h"
#include "NewUnitId.h"
#include "RulesCheck.h"

#include <QtTest>

using namespace MdlRulesINI;

namespace {

// Every kind of reference, each one sound.
const QString CleanRules = QStringLiteral("[General]\n"
                                          "Name=Regeln\n"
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
                                          "Cost=3000\n"
                                          "UndeploysInto=MCV\n"
                                          "Power=-10\n"
                                          "[GAPILE]\n"
                                          "Name=Kaserne\n"
                                          "Prerequisite=gacnst\n"
                                          "Strength=800 ; after the value\n"
                                          "[MCV]\n"
                                          "Name=Bauhof-Fahrzeug\n"
                                          "DeploysInto=GACNST\n"
                                          "Speed=+4\n"
                                          "Primary=none\n"
                                          "[E1]\n"
                                          "Name=Soldat\n"
                                          "Prerequisite=GAPILE,GACNST\n"
                                          "Primary=M1Carbine\n"
                                          "ElitePrimary=m1carbine\n"
                                          "Speed=4\n"
                                          "[ORCA]\n"
                                          "Name=Orca\n"
                                          "Primary=Hellfire\n"
                                          "Secondary=Hellfire\n"
                                          "PitchSpeed=.9\n"
                                          "Sight=100%\n"
                                          "[M1Carbine]\n"
                                          "Projectile=Invisible\n"
                                          "Warhead=SA\n"
                                          "[Hellfire]\n"
                                          "Projectile=Missile\n"
                                          "Warhead=AP\n"
                                          "[Invisible]\n"
                                          "Inviso=yes\n"
                                          "[Missile]\n"
                                          "Arm=4\n"
                                          "[SA]\n"
                                          "Verses=100%\n"
                                          "[AP]\n"
                                          "Verses=25%\n");

// Runs without defaults. Empty parts are skipped, so blank lines never reach the index. Tests that
// pass defaults repeat this splitting themselves.
QList<RulesFinding> checked(const QString &text)
{
    OptionalLines lines = text.split(u'\n', Qt::SkipEmptyParts);
    SektionIndex index;
    BuildSektionIndex(*lines, index);
    return RulesCheck::Run(lines, index);
}

// The tabs by EditorTab, as the window captions them.
const QStringList TabNames{"Allgemein", "Tiberium", "Gebäude", "Einheiten", "Infanterie",
                           "Flugzeuge", "Waffen",   "Gelände", "Übrige"};

// One string per finding: the finding's own tab-separated columns, then its tab's caption, then
// its unit. The unit is empty for list, weapon and General findings. TabNames is indexed by Tab's
// numeric value, so its order must follow EditorTab.
QStringList described(const QList<RulesFinding> &findings)
{
    QStringList lines;
    for (const RulesFinding &finding : findings)
        lines.append(finding.tabSeparated() + u'\t' + TabNames.at(int(finding.Tab)) + u'\t' + finding.Unit);
    return lines;
}

} // namespace

class TestRulesCheck : public QObject {
    Q_OBJECT

private slots:
    void cleanRulesGiveNothing();
    void brokenReference_data();
    void brokenReference();
    void readAsTheGameReads_data();
    void readAsTheGameReads();
    void numbers_data();
    void numbers();
    void nothingToCheck();
    void keys_data();
    void keys();
    void keysTheDefaultsUse();
    void valuesTheDefaultsHold();
    void sampleModAgainstSampleDefaults();
    void newUnitId_data();
    void newUnitId();
};

void TestRulesCheck::cleanRulesGiveNothing()
{
    // CleanRules already holds the forms that must pass: a lowercase prerequisite and weapon name,
    // a note after a value, +4, .9, 100%, Primary=none, and one weapon named twice.
    QCOMPARE(described(checked(CleanRules)), QStringList());
}

void TestRulesCheck::brokenReference_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("brokenLine");
    QTest::addColumn<QStringList>("expected");

    // A list entry with no section of that name is reported on the list line, under Übrige, with
    // no unit.
    QTest::newRow("listed without section")
        << "2=GAPILE"
        << "2=GAPILE\n3=GAWEAP"
        << QStringList{"BuildingTypes\t3\tGAWEAP\tKein Abschnitt [GAWEAP]: das Spiel überspringt diese "
                       "Einheit.\tFehler\tÜbrige\t"};
    // The value column keeps the spaces after commas as written. Only GATECH is reported, because
    // GAPILE and GACNST still resolve.
    QTest::newRow("prerequisite")
        << "Prerequisite=GAPILE,GACNST"
        << "Prerequisite=GAPILE, GATECH,GACNST"
        << QStringList{
               "E1\tPrerequisite\tGAPILE, GATECH,GACNST\tBenötigt GATECH, das weder in [BuildingTypes] "
               "steht noch in [General] als PrerequisiteGATECH= definiert ist.\tFehler\tInfanterie\tE1"};
    // MCV exists, but only as a vehicle. A prerequisite must name a building or a prerequisite
    // defined in [General].
    QTest::newRow("prerequisite naming a vehicle")
        << "Prerequisite=gacnst"
        << "Prerequisite=MCV"
        << QStringList{"GAPILE\tPrerequisite\tMCV\tBenötigt MCV, das weder in [BuildingTypes] steht noch in "
                       "[General] als PrerequisiteMCV= definiert ist.\tFehler\tGebäude\tGAPILE"};
    // The target must be in the right kind of list. E1 is infantry, so it is no building.
    QTest::newRow("deploys into") << "DeploysInto=GACNST"
                                  << "DeploysInto=E1"
                                  << QStringList{"MCV\tDeploysInto\tE1\tKein Gebäude dieses Namens in "
                                                 "[BuildingTypes].\tFehler\tEinheiten\tMCV"};
    // GAPILE is a building, so it is no vehicle to undeploy into.
    QTest::newRow("undeploys into") << "UndeploysInto=MCV"
                                    << "UndeploysInto=GAPILE"
                                    << QStringList{"GACNST\tUndeploysInto\tGAPILE\tKein Fahrzeug dieses "
                                                   "Namens in [VehicleTypes].\tFehler\tGebäude\tGACNST"};
    // none stands for no weapon. Any other name needs its own section.
    QTest::newRow("primary")
        << "Primary=none"
        << "Primary=Laser"
        << QStringList{
               "MCV\tPrimary\tLaser\tKein Abschnitt [Laser] für diese Waffe.\tFehler\tEinheiten\tMCV"};
    QTest::newRow("secondary") << "Secondary=Hellfire"
                               << "Secondary=Hellfir"
                               << QStringList{"ORCA\tSecondary\tHellfir\tKein Abschnitt [Hellfir] für diese "
                                              "Waffe.\tFehler\tFlugzeuge\tORCA"};
    // m1carbine passes in CleanRules because section names ignore case. A name with no section at
    // all fails.
    QTest::newRow("elite primary") << "ElitePrimary=m1carbine"
                                   << "ElitePrimary=M2Carbine"
                                   << QStringList{"E1\tElitePrimary\tM2Carbine\tKein Abschnitt [M2Carbine] "
                                                  "für diese Waffe.\tFehler\tInfanterie\tE1"};
    // Speed=4 is only an anchor: the new EliteSecondary key goes after it.
    QTest::newRow("elite secondary")
        << "Speed=4"
        << "Speed=4\nEliteSecondary=Bomb"
        << QStringList{
               "E1\tEliteSecondary\tBomb\tKein Abschnitt [Bomb] für diese Waffe.\tFehler\tInfanterie\tE1"};
    // Named by two units and two keys, the weapon is still reported once.
    QTest::newRow("projectile") << "Projectile=Missile"
                                << "Projectile=Rocket"
                                << QStringList{"Hellfire\tProjectile\tRocket\tKein Abschnitt [Rocket] für "
                                               "dieses Projektil.\tFehler\tWaffen\t"};
    // The finding sits on the weapon section with no unit, not on the infantry that uses the
    // weapon.
    QTest::newRow("warhead")
        << "Warhead=SA"
        << "Warhead=SB"
        << QStringList{
               "M1Carbine\tWarhead\tSB\tKein Abschnitt [SB] für diesen Gefechtskopf.\tFehler\tWaffen\t"};
    // Lowercase mcv matches MCV, so names in one list compare ignoring case. The later entry gets
    // the hint and points back to number 1.
    QTest::newRow("twice in its list")
        << "1=MCV"
        << "1=MCV\n2=mcv"
        << QStringList{
               "VehicleTypes\t2\tmcv\tSteht zweimal in [VehicleTypes] (auch unter 1).\tHinweis\tÜbrige\t"};
    // The game reads ORCA under key 1. GHOST is reported as unread, with no finding for its
    // missing section.
    QTest::newRow("same number twice: the game reads the first line")
        << "1=ORCA"
        << "1=ORCA\n1=GHOST"
        << QStringList{
               "AircraftTypes\t1\tGHOST\tDie Nummer 1 steht zweimal in [AircraftTypes]; das Spiel liest "
               "nur die erste Zeile (ORCA).\tHinweis\tÜbrige\t"};
    // Listing one unit in two kinds of list gives a hint, not an error.
    QTest::newRow("in two lists")
        << "1=E1"
        << "1=E1\n2=MCV"
        << QStringList{"InfantryTypes\t2\tMCV\tSteht auch in [VehicleTypes] (unter 1).\tHinweis\tÜbrige\t"};
    // A number must start the value, and a leading $ breaks that.
    QTest::newRow("no number at the start")
        << "Cost=3000"
        << "Cost=$3000"
        << QStringList{"GACNST\tCost\t$3000\tKeine Zahl und keine Prozentangabe.\tWarnung\tGebäude\tGACNST"};
    // Power is a building's own number key and is checked like Cost.
    QTest::newRow("a kind's own number field")
        << "Power=-10"
        << "Power=viel"
        << QStringList{"GACNST\tPower\tviel\tKeine Zahl und keine Prozentangabe.\tWarnung\tGebäude\tGACNST"};
    // A real tab in the key and a backslash in the value. Every column, the message included,
    // writes the tab as \t and doubles each backslash, so the row still splits into the same
    // columns.
    QTest::newRow("a tab inside key and value keeps the columns")
        << "2=GAPILE"
        << "2=GAPILE\n3\t=GA\\WEAP"
        << QStringList{
               "BuildingTypes\t3\\t\tGA\\\\WEAP\tKein Abschnitt [GA\\\\WEAP]: das Spiel überspringt diese "
               "Einheit.\tFehler\tÜbrige\t"};
}

void TestRulesCheck::brokenReference()
{
    QFETCH(QString, line);
    QFETCH(QString, brokenLine);
    QFETCH(QStringList, expected);
    QString rules = CleanRules;
    // Stops a row whose line CleanRules no longer holds, which would otherwise just check the
    // clean rules. QString::replace changes every match, so the line must be unique in CleanRules.
    QVERIFY(rules.contains(line + u'\n'));
    rules.replace(line + u'\n', brokenLine + u'\n');
    QCOMPARE(described(checked(rules)), expected);
}

void TestRulesCheck::readAsTheGameReads_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("readLines");
    QTest::addColumn<QStringList>("expected");

    // [General] defines PrerequisitePower, PrerequisiteRadar and PrerequisiteGDIFactory, so POWER,
    // radar and GDIFactory resolve ignoring case. TECH has no definition.
    QTest::newRow("generic prerequisites, the mod's own included")
        << QStringList{"Name=Regeln", "Prerequisite=GAPILE,GACNST"}
        << QStringList{"Name=Regeln\nPrerequisitePower=GACNST\nPrerequisiteRadar="
                       "GACNST\nPrerequisiteGDIFactory=GAPILE",
                       "Prerequisite=POWER,radar, GDIFactory,TECH"}
        << QStringList{
               "E1\tPrerequisite\tPOWER,radar, GDIFactory,TECH\tBenötigt TECH, das weder in [BuildingTypes] "
               "steht noch in [General] als PrerequisiteTECH= definiert ist.\tFehler\tInfanterie\tE1"};
    // None of these gives a finding. The number is read from the value's start, and a note or
    // trailing spaces do not count against it.
    QTest::newRow("a number from the value's start; spaces and a note are no part of it")
        << QStringList{"Speed=4", "Cost=3000", "Power=-10"}
        << QStringList{"Speed=6;1", "Cost=300  ", "Power= 100\t; note"} << QStringList();
    // Spaces around names are trimmed. List entries of none, or of only a tab, are skipped rather
    // than reported as missing sections.
    QTest::newRow("names trimmed, none and an empty entry name nothing")
        << QStringList{"DeploysInto=GACNST", "2=GAPILE", "Primary=Hellfire"}
        << QStringList{"DeploysInto=GACNST ", "2=GAPILE \n3=none\n4=\t", "Primary= Hellfire"}
        << QStringList();
    // MCV also in [BuildingTypes] gives only a hint, placed on its [VehicleTypes] line. It still
    // counts as a vehicle, so no other finding follows.
    QTest::newRow("a vehicle listed as a building too is still a vehicle")
        << QStringList{"2=GAPILE"} << QStringList{"2=GAPILE\n3=MCV"}
        << QStringList{"VehicleTypes\t1\tMCV\tSteht auch in [BuildingTypes] (unter 3).\tHinweis\tÜbrige\t"};
    // Later lines with the same key in one section are ignored, so neither the weapon Nowhere nor
    // the word fast is flagged.
    QTest::newRow("a key's second line is not read")
        << QStringList{"Secondary=Hellfire", "Speed=4"}
        << QStringList{"Secondary=Hellfire\nSecondary=Nowhere", "Speed=4\nSpeed=fast"} << QStringList();
}

void TestRulesCheck::readAsTheGameReads()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, readLines);
    QFETCH(QStringList, expected);
    QString rules = CleanRules;
    // Lines are replaced in pairs by index, so lines and readLines must have the same length.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // On failure, the message names the line CleanRules lacks.
        QVERIFY2(rules.contains(lines.at(i) + u'\n'), qPrintable(lines.at(i)));
        rules.replace(lines.at(i) + u'\n', readLines.at(i) + u'\n');
    }
    QCOMPARE(described(checked(rules)), expected);
}

void TestRulesCheck::numbers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("number");

    // A number may carry a sign and may start with a decimal point. A trailing % is allowed.
    QTest::newRow("whole") << "120" << true;
    QTest::newRow("negative") << "-1" << true;
    QTest::newRow("plus") << "+3" << true;
    QTest::newRow("decimal") << "0.75" << true;
    QTest::newRow("point first") << ".5" << true;
    QTest::newRow("percentage") << "85%" << true;
    QTest::newRow("negative percentage") << "-5.5%" << true;
    // A sign, a percent sign or a note with no digit in front of it is no number.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("percent only") << "%" << false;
    // Only the start of the value must be a number, so text after it (.3, ,5, or a digit after a
    // space) does not refuse it.
    QTest::newRow("two points") << "1.2.3" << true;
    QTest::newRow("comma") << "4,5" << true;
    QTest::newRow("word") << "schnell" << false;
    QTest::newRow("inner space") << "1 0" << true;
    QTest::newRow("two signs") << "--1" << false;
    QTest::newRow("percent first") << "%5" << false;
    QTest::newRow("a note right after it") << "6;1" << true;
    // Spaces before the number are skipped.
    QTest::newRow("spaces around it") << " 300  " << true;
    QTest::newRow("a note only") << ";6" << false;
}

void TestRulesCheck::numbers()
{
    QFETCH(QString, value);
    QFETCH(bool, number);
    // Only has_value is compared here; the number that was read is not checked.
    QCOMPARE(GameValue::LeadingNumber(value).has_value(), number);
}

void TestRulesCheck::nothingToCheck()
{
    // With no lines at all (nullopt), there are no findings.
    QVERIFY(RulesCheck::Run(std::nullopt, SektionIndex()).isEmpty());
    // Lists without a unit section each: every entry is reported, nothing else is looked at.
    const QList<RulesFinding> findings =
        checked(QStringLiteral("[General]\nName=x\n[VehicleTypes]\n1=A\n2=B\n"));
    // The two list entries without sections are the only findings. The second one is B, so
    // findings keep list order.
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings.at(1).Value, QStringLiteral("B"));
}

void TestRulesCheck::keys_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("checkedLine");
    QTest::addColumn<QStringList>("expected");

    // The suggestion names the known key that is closest. The value column shows 800 without its
    // note.
    QTest::newRow("a misspelt unit key")
        << "Strength=800 ; after the value"
        << "Stength=800 ; after the value"
        << QStringList{"GAPILE\tStength\t800\tUnbekannter Schlüssel Stength: "
                       "meinten Sie Strength?\tHinweis\tGebäude\tGAPILE"};
    // Damage is unknown in the projectile section [Missile], and the suggestion offered is not
    // Damage itself.
    QTest::newRow("a key of another kind")
        << "Arm=4"
        << "Arm=4\nDamage=10"
        << QStringList{"Missile\tDamage\t10\tUnbekannter Schlüssel Damage: "
                       "meinten Sie Image?\tHinweis\tÜbrige\t"};
    // With no known key close by, the hint says the game does not read the key here, and offers no
    // suggestion.
    QTest::newRow("nothing near") << "Name=Regeln"
                                  << "Name=Regeln\nQuantenschaum=1"
                                  << QStringList{"General\tQuantenschaum\t1\tUnbekannter Schlüssel "
                                                 "Quantenschaum: das Spiel liest ihn hier nicht.\tHinweis\t"
                                                 "Allgemein\t"};
    // A lowercase known key, an uppercase switch and the mod's own generic prerequisite key all
    // pass.
    QTest::newRow("keys ignore case; a generic prerequisite of the mod's own")
        << "Name=Regeln"
        << "name=Regeln\nPrerequisiteGDIFactory=GAPILE\nFOGOFWAR=TRUE" << QStringList();
    // General number keys are checked the same way as unit ones.
    QTest::newRow("a general number") << "Name=Regeln"
                                      << "Name=Regeln\nVeteranRatio=drei"
                                      << QStringList{"General\tVeteranRatio\tdrei\tKeine Zahl und keine "
                                                     "Prozentangabe.\tWarnung\tAllgemein\t"};
    // The note is dropped and 5 is compared with the key's maximum of 2.
    QTest::newRow("a general number out of its range")
        << "Name=Regeln"
        << "Name=Regeln\nVeteranCap=5 ; elite"
        << QStringList{"General\tVeteranCap\t5\tGrößer als 2.\tWarnung\tAllgemein\t"};
    QTest::newRow("a general switch") << "Name=Regeln"
                                      << "Name=Regeln\nIonStorms=ja"
                                      << QStringList{"General\tIonStorms\tja\tWeder ja noch nein (yes, no, "
                                                     "true, false).\tWarnung\tAllgemein\t"};
    // Switches accept yes, no, true and false in any case, and also 0.
    QTest::newRow("switches in every spelling")
        << "Name=Regeln"
        << "Name=Regeln\nIonStorms=Yes\nFogOfWar=false\nMeteorites=0" << QStringList();
    // Each comma-separated name is checked on its own. MCV passes, but GACNST is a building.
    QTest::newRow("a general name of a vehicle")
        << "Name=Regeln"
        << "Name=Regeln\nBaseUnit=MCV,GACNST"
        << QStringList{"General\tBaseUnit\tMCV,GACNST\tGACNST steht "
                       "nicht in [VehicleTypes].\tFehler\tAllgemein\t"};
    // [Riparius] is in no list, yet it is checked as Tiberium and shown on that tab.
    QTest::newRow("a Tiberium value") << "Name=Regeln"
                                      << "Name=Regeln\n[Riparius]\nValue=viel\nGrowth=2200"
                                      << QStringList{"Riparius\tValue\tviel\tKeine Zahl und keine "
                                                     "Prozentangabe.\tWarnung\tTiberium\t"};
    // Terrain speeds are numbers, percentages included.
    QTest::newRow("a terrain speed") << "Name=Regeln"
                                     << "Name=Regeln\n[Clear]\nFoot=100%\nWheel=schnell"
                                     << QStringList{"Clear\tWheel\tschnell\tKeine Zahl und keine "
                                                    "Prozentangabe.\tWarnung\tGelände\t"};
    // -5% is a number, but it lies below the key's minimum of 0.
    QTest::newRow("a terrain speed below its range")
        << "Name=Regeln"
        << "Name=Regeln\n[Clear]\nFoot=-5%"
        << QStringList{"Clear\tFoot\t-5%\tKleiner als 0.\tWarnung\tGelände\t"};
    QTest::newRow("a unit number") << "Power=-10"
                                   << "Power=viel"
                                   << QStringList{"GACNST\tPower\tviel\tKeine Zahl und keine "
                                                  "Prozentangabe.\tWarnung\tGebäude\tGACNST"};
    // Armour words ignore case, and Owner=GDI is not checked against them.
    QTest::newRow("an armour word") << "PitchSpeed=.9"
                                    << "PitchSpeed=.9\nArmor=Heavy\nOwner=GDI" << QStringList();
    // The refusal lists the accepted armour words.
    QTest::newRow("no armour word") << "PitchSpeed=.9"
                                    << "PitchSpeed=.9\nArmor=steel"
                                    << QStringList{
                                           "ORCA\tArmor\tsteel\tKeines von: none, wood, light, heavy, "
                                           "concrete.\tWarnung\tFlugzeuge\tORCA"};
    // FreeUnit must name a vehicle in [VehicleTypes], and HARV is not listed.
    QTest::newRow("a building's vehicle") << "Power=-10"
                                          << "Power=-10\nFreeUnit=HARV"
                                          << QStringList{"GACNST\tFreeUnit\tHARV\tHARV steht nicht in "
                                                         "[VehicleTypes].\tFehler\tGebäude\tGACNST"};
    // A weapon's number key is reported on the weapon, with no unit.
    QTest::newRow("a weapon number") << "Warhead=SA"
                                     << "Warhead=SA\nDamage=x10"
                                     << QStringList{"M1Carbine\tDamage\tx10\tKeine Zahl und keine "
                                                    "Prozentangabe.\tWarnung\tWaffen\t"};
    // Each comma-separated entry must be a number. One bad entry flags the whole value once.
    QTest::newRow("a warhead's percentages") << "Verses=25%"
                                             << "Verses=25%,100%,abc"
                                             << QStringList{"AP\tVerses\t25%,100%,abc\tKeine Zahl und keine "
                                                            "Prozentangabe.\tWarnung\tWaffen\t"};
    // A projectile's weapon key needs a weapon section. The finding sits on the projectile, under
    // Übrige.
    QTest::newRow("a projectile's weapon") << "Arm=4"
                                           << "Arm=4\nShrapnelWeapon=Splinter"
                                           << QStringList{"Missile\tShrapnelWeapon\tSplinter\tKein Abschnitt "
                                                          "[Splinter] (Waffe).\tFehler\tÜbrige\t"};
    // The first line, Arm=4, counts, so the second, non-numeric line is never checked.
    QTest::newRow("a key's second line is not read") << "Arm=4"
                                                     << "Arm=4\nArm=viel" << QStringList();
}

void TestRulesCheck::keys()
{
    QFETCH(QString, line);
    QFETCH(QString, checkedLine);
    QFETCH(QStringList, expected);
    QString rules = CleanRules;
    // Same guard as in brokenReference: the line must exist and be unique.
    QVERIFY(rules.contains(line + u'\n'));
    rules.replace(line + u'\n', checkedLine + u'\n');
    QCOMPARE(described(checked(rules)), expected);
}

// A key the game's own rules use in a section of that kind is no slip, whatever the reference says.
void TestRulesCheck::keysTheDefaultsUse()
{
    QString rules = CleanRules;
    rules.replace(QStringLiteral("Cost=3000\n"), QStringLiteral("Cost=3000\nBuildCat=Power\n"));
    OptionalLines lines = rules.split(u'\n', Qt::SkipEmptyParts);
    SektionIndex index;
    BuildSektionIndex(*lines, index);
    // Without defaults, BuildCat=Power gives exactly one finding, so the empty result below comes
    // from the defaults.
    QCOMPARE(RulesCheck::Run(lines, index).size(), 1);

    // The defaults use buildcat in lowercase in a building and Stength in an infantry section. Key
    // matching ignores case.
    OptionalLines defaultLines =
        QStringLiteral("[BuildingTypes]\n1=X\n[X]\nbuildcat=Barracks\n[InfantryTypes]\n"
                       "1=Y\n[Y]\nStength=1\n")
            .split(u'\n', Qt::SkipEmptyParts);
    SektionIndex defaultIndex;
    BuildSektionIndex(*defaultLines, defaultIndex);
    const DocumentView defaults{defaultLines, defaultIndex};
    // Passing the defaults as the third argument is the only change from the run above.
    QCOMPARE(described(RulesCheck::Run(lines, index, &defaults)), QStringList());
    // Used by an infantry section only, the key is still unknown in a building.
    rules.replace(QStringLiteral("BuildCat="), QStringLiteral("Stength="));
    lines = rules.split(u'\n', Qt::SkipEmptyParts);
    // lines was replaced, so the index is built again to match it.
    BuildSektionIndex(*lines, index);
    // Stength took BuildCat's place and keeps its value, Power.
    QCOMPARE(described(RulesCheck::Run(lines, index, &defaults)),
             QStringList{"GACNST\tStength\tPower\tUnbekannter Schlüssel Stength: meinten Sie Strength?\t"
                         "Hinweis\tGebäude\tGACNST"});
}

// The game's own value is no slip either: a value that the defaults hold for the key, as the game
// reads both, is not checked against the reference's type; another value still is.
void TestRulesCheck::valuesTheDefaultsHold()
{
    QString rules = CleanRules;
    rules.replace(QStringLiteral("Cost=3000\n"), QStringLiteral("Cost=3000\nArmor=Special ; note\n"));
    OptionalLines lines = rules.split(u'\n', Qt::SkipEmptyParts);
    SektionIndex index;
    BuildSektionIndex(*lines, index);
    // Special is no armour word, so without defaults this is the one finding.
    QCOMPARE(RulesCheck::Run(lines, index).size(), 1);

    OptionalLines defaultLines =
        QStringLiteral("[BuildingTypes]\n1=GACNST\n[GACNST]\nArmor=special\n").split(u'\n', Qt::SkipEmptyParts);
    SektionIndex defaultIndex;
    BuildSektionIndex(*defaultLines, defaultIndex);
    const DocumentView defaults{defaultLines, defaultIndex};
    QCOMPARE(described(RulesCheck::Run(lines, index, &defaults)), QStringList());

    // steel is neither the defaults' value nor an armour word, so it is reported again.
    rules.replace(QStringLiteral("Armor=Special"), QStringLiteral("Armor=steel"));
    lines = rules.split(u'\n', Qt::SkipEmptyParts);
    BuildSektionIndex(*lines, index);
    const QList<RulesFinding> findings = RulesCheck::Run(lines, index, &defaults);
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().Key, QStringLiteral("Armor"));
}

void TestRulesCheck::sampleModAgainstSampleDefaults()
{
    const OptionalLines work = ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Newrules.ini"));
    const OptionalLines defaultLines = ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Defrules.ini"));
    // Stops the test if either sample could not be read.
    QVERIFY(work && defaultLines);
    SektionIndex index;
    BuildSektionIndex(*work, index);
    SektionIndex defaultIndex;
    BuildSektionIndex(*defaultLines, defaultIndex);
    const DocumentView defaults{defaultLines, defaultIndex};
    // With defaults, without them, and the defaults checked alone: all three give no finding.
    QCOMPARE(described(RulesCheck::Run(work, index, &defaults)), QStringList());
    // The reference alone knows every key of both samples too.
    QCOMPARE(described(RulesCheck::Run(work, index)), QStringList());
    QCOMPARE(described(RulesCheck::Run(defaultLines, defaultIndex)), QStringList());
}

void TestRulesCheck::newUnitId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("refusal");

    // An empty refusal means the id may be used. Non-ASCII letters, _ and - are allowed.
    QTest::newRow("free") << "GAPILE2" << QString();
    QTest::newRow("free, other letters") << "Kaserne_ä-2" << QString();
    QTest::newRow("empty") << ""
                           << "Bitte eine Kennung für die neue Einheit eingeben.";
    // Each of [, ], = and ; has its own message naming it.
    QTest::newRow("opening bracket") << "GA[PILE"
                                     << "Die Kennung darf kein \"[\" enthalten.";
    QTest::newRow("closing bracket") << "GAPILE]"
                                     << "Die Kennung darf kein \"]\" enthalten.";
    QTest::newRow("equals sign") << "A=B"
                                 << "Die Kennung darf kein \"=\" enthalten.";
    QTest::newRow("semicolon") << ";A"
                               << "Die Kennung darf kein \";\" enthalten.";
    QTest::newRow("space") << "GA PILE"
                           << "Die Kennung darf keine Leerzeichen enthalten.";
    // Any space is refused, even a trailing one; it is not trimmed away.
    QTest::newRow("trailing space") << "GAPILE "
                                    << "Die Kennung darf keine Leerzeichen enthalten.";
    // Existing section names are refused ignoring case, list sections included.
    QTest::newRow("a unit's section") << "GAPILE"
                                      << "Einen Abschnitt [GAPILE] gibt es schon.";
    QTest::newRow("a section, other case") << "m1carbine"
                                           << "Einen Abschnitt [m1carbine] gibt es schon.";
    QTest::newRow("a list section") << "BuildingTypes"
                                    << "Einen Abschnitt [BuildingTypes] gibt es schon.";
}

void TestRulesCheck::newUnitId()
{
    QFETCH(QString, id);
    QFETCH(QString, refusal);
    // Refusal needs only the section index, so plain lines are used without OptionalLines.
    const LineArray lines = CleanRules.split(u'\n', Qt::SkipEmptyParts);
    SektionIndex index;
    BuildSektionIndex(lines, index);
    QCOMPARE(NewUnitId::Refusal(index, id), refusal);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestRulesCheck)
#include "tst_rulescheck.moc"
