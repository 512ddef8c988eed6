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

QList<RulesFinding> checked(const QString &text)
{
    OptionalLines lines = text.split(u'\n', Qt::SkipEmptyParts);
    SektionIndex index;
    BuildSektionIndex(*lines, index);
    return RulesCheck::Run(lines, index);
}

// The tabs by EditorTab, as the window captions them.
const QStringList TabNames{"Allgemein",  "Tiberium",  "Gebäude", "Einheiten",
                           "Infanterie", "Flugzeuge", "Waffen",  "Gelände"};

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
    void numbers_data();
    void numbers();
    void nothingToCheck();
    void newUnitId_data();
    void newUnitId();
};

void TestRulesCheck::cleanRulesGiveNothing()
{
    QCOMPARE(described(checked(CleanRules)), QStringList());
}

void TestRulesCheck::brokenReference_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("brokenLine");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("listed without section")
        << "2=GAPILE"
        << "2=GAPILE\n3=GAWEAP"
        << QStringList{"BuildingTypes\t3\tGAWEAP\tKein Abschnitt [GAWEAP]: das Spiel überspringt diese "
                       "Einheit.\tGebäude\t"};
    QTest::newRow("prerequisite")
        << "Prerequisite=GAPILE,GACNST"
        << "Prerequisite=GAPILE, GATECH,GACNST"
        << QStringList{
               "E1\tPrerequisite\tGAPILE, GATECH,GACNST\tBenötigt GATECH, das in [BuildingTypes] nicht "
               "steht.\tInfanterie\tE1"};
    QTest::newRow("prerequisite naming a vehicle")
        << "Prerequisite=gacnst"
        << "Prerequisite=MCV"
        << QStringList{"GAPILE\tPrerequisite\tMCV\tBenötigt MCV, das in [BuildingTypes] nicht "
                       "steht.\tGebäude\tGAPILE"};
    QTest::newRow("deploys into")
        << "DeploysInto=GACNST"
        << "DeploysInto=E1"
        << QStringList{
               "MCV\tDeploysInto\tE1\tKein Gebäude dieses Namens in [BuildingTypes].\tEinheiten\tMCV"};
    QTest::newRow("undeploys into") << "UndeploysInto=MCV"
                                    << "UndeploysInto=GAPILE"
                                    << QStringList{"GACNST\tUndeploysInto\tGAPILE\tKein Fahrzeug dieses "
                                                   "Namens in [VehicleTypes].\tGebäude\tGACNST"};
    QTest::newRow("primary") << "Primary=none"
                             << "Primary=Laser"
                             << QStringList{"MCV\tPrimary\tLaser\tKein Abschnitt [Laser] für diese "
                                            "Waffe.\tEinheiten\tMCV"};
    QTest::newRow("secondary") << "Secondary=Hellfire"
                               << "Secondary=Hellfir"
                               << QStringList{"ORCA\tSecondary\tHellfir\tKein Abschnitt [Hellfir] für diese "
                                              "Waffe.\tFlugzeuge\tORCA"};
    QTest::newRow("elite primary") << "ElitePrimary=m1carbine"
                                   << "ElitePrimary=M2Carbine"
                                   << QStringList{
                                          "E1\tElitePrimary\tM2Carbine\tKein Abschnitt [M2Carbine] für "
                                          "diese Waffe.\tInfanterie\tE1"};
    QTest::newRow("elite secondary") << "Speed=4"
                                     << "Speed=4\nEliteSecondary=Bomb"
                                     << QStringList{
                                            "E1\tEliteSecondary\tBomb\tKein Abschnitt [Bomb] für diese "
                                            "Waffe.\tInfanterie\tE1"};
    // Named by two units and two keys, the weapon is still reported once.
    QTest::newRow("projectile") << "Projectile=Missile"
                                << "Projectile=Rocket"
                                << QStringList{
                                       "Hellfire\tProjectile\tRocket\tKein Abschnitt [Rocket] für dieses "
                                       "Projektil.\tWaffen\t"};
    QTest::newRow("warhead") << "Warhead=SA"
                             << "Warhead=SB"
                             << QStringList{"M1Carbine\tWarhead\tSB\tKein Abschnitt [SB] für diesen "
                                            "Gefechtskopf.\tWaffen\t"};
    QTest::newRow("twice in its list")
        << "1=MCV"
        << "1=MCV\n2=mcv"
        << QStringList{"VehicleTypes\t2\tmcv\tSteht zweimal in [VehicleTypes] (auch unter 1).\tEinheiten\t"};
    QTest::newRow("same number twice")
        << "1=ORCA"
        << "1=ORCA\n1=ORCA"
        << QStringList{"AircraftTypes\t1\tORCA\tSteht zweimal in [AircraftTypes] "
                       "(auch unter 1).\tFlugzeuge\t"};
    QTest::newRow("in two lists")
        << "1=E1"
        << "1=E1\n2=MCV"
        << QStringList{"InfantryTypes\t2\tMCV\tSteht auch in [VehicleTypes] (unter 1).\tInfanterie\t"};
    QTest::newRow("not a number")
        << "Cost=3000"
        << "Cost=3000$"
        << QStringList{"GACNST\tCost\t3000$\tKeine Zahl und keine Prozentangabe.\tGebäude\tGACNST"};
    QTest::newRow("a kind's own number field")
        << "Power=-10"
        << "Power=viel"
        << QStringList{"GACNST\tPower\tviel\tKeine Zahl und keine Prozentangabe.\tGebäude\tGACNST"};
}

void TestRulesCheck::brokenReference()
{
    QFETCH(QString, line);
    QFETCH(QString, brokenLine);
    QFETCH(QStringList, expected);
    QString rules = CleanRules;
    QVERIFY(rules.contains(line + u'\n'));
    rules.replace(line + u'\n', brokenLine + u'\n');
    QCOMPARE(described(checked(rules)), expected);
}

void TestRulesCheck::numbers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("number");

    QTest::newRow("whole") << "120" << true;
    QTest::newRow("negative") << "-1" << true;
    QTest::newRow("plus") << "+3" << true;
    QTest::newRow("decimal") << "0.75" << true;
    QTest::newRow("point first") << ".5" << true;
    QTest::newRow("percentage") << "85%" << true;
    QTest::newRow("negative percentage") << "-5.5%" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("percent only") << "%" << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("comma") << "4,5" << false;
    QTest::newRow("word") << "schnell" << false;
    QTest::newRow("inner space") << "1 0" << false;
    QTest::newRow("two signs") << "--1" << false;
    QTest::newRow("percent first") << "%5" << false;
}

void TestRulesCheck::numbers()
{
    QFETCH(QString, value);
    QFETCH(bool, number);
    QCOMPARE(RulesCheck::IsNumber(value), number);
}

void TestRulesCheck::nothingToCheck()
{
    QVERIFY(RulesCheck::Run(std::nullopt, SektionIndex()).isEmpty());
    // Lists without a unit section each: every entry is reported, nothing else is looked at.
    const QList<RulesFinding> findings =
        checked(QStringLiteral("[General]\nName=x\n[VehicleTypes]\n1=A\n2=B\n"));
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings.at(1).Value, QStringLiteral("B"));
}

void TestRulesCheck::newUnitId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("free") << "GAPILE2" << QString();
    QTest::newRow("free, other letters") << "Kaserne_ä-2" << QString();
    QTest::newRow("empty") << ""
                           << "Bitte eine Kennung für die neue Einheit eingeben.";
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
    QTest::newRow("trailing space") << "GAPILE "
                                    << "Die Kennung darf keine Leerzeichen enthalten.";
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
    const LineArray lines = CleanRules.split(u'\n', Qt::SkipEmptyParts);
    SektionIndex index;
    BuildSektionIndex(lines, index);
    QCOMPARE(NewUnitId::Refusal(index, id), refusal);
}

QTEST_APPLESS_MAIN(TestRulesCheck)
#include "tst_rulescheck.moc"
