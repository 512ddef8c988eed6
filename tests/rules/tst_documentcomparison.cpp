#include "DocumentComparison.h"
#include "MdlRulesINI.h"
#include "WeaponCatalog.h"

#include <QFile>
#include <QtTest>

namespace {

using namespace MdlRulesINI;

// A document read from inline text, one line per "\n".
struct Document {
    OptionalLines lines;
    SektionIndex index;

    explicit Document(const QString &text) : lines(text.split(u'\n', Qt::SkipEmptyParts))
    {
        BuildSektionIndex(*lines, index);
    }
    explicit Document(OptionalLines read) : lines(std::move(read))
    {
        if (!lines)
            qFatal("rules file missing");
        BuildSektionIndex(*lines, index);
    }
    DocumentView view() const { return {lines, index}; }
};

QStringList described(const QList<RulesChangeType> &records)
{
    QStringList lines;
    for (const RulesChangeType &record : records)
        lines.append(record.tabSeparated());
    return lines;
}

const QString Defaults = QStringLiteral("[General]\n"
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

const QString Lists = QStringLiteral("[BuildingTypes]\n"
                                     "1=GACNST\n"
                                     "[VehicleTypes]\n"
                                     "[InfantryTypes]\n"
                                     "[AircraftTypes]\n");

// The Tiberium and terrain values of the defaults, so that they make no entry.
const QString PagesAsDefaults = QStringLiteral("[Riparius]\nValue=25\n[Clear]\nBuildable=yes\nFoot=100%\n");

} // namespace

class TstDocumentComparison : public QObject {
    Q_OBJECT

private slots:
    void sampleGivesTheRecordedChanges();
    void differences_data();
    void differences();
    void partsMakeTheWhole();
    void entriesFor_data();
    void entriesFor();
};

void TstDocumentComparison::sampleGivesTheRecordedChanges()
{
    const Document work(ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Newrules.ini")));
    const Document defaults(ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Defrules.ini")));
    QFile recorded(QStringLiteral(QUORVATH_TEST_DATA_DIR "/e2e-newrules-changes.txt"));
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);

    const QStringList differences = described(DocumentComparison(work.view(), defaults.view()).Differences());

    QVERIFY(differences.size() > 40);
    QCOMPARE(differences, expected);
}

void TstDocumentComparison::differences_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("same document") << Defaults + Lists << QStringList();
    QTest::newRow("general, then Tiberium: one key, two pages")
        << Lists +
               "[General]\nVeteranRatio=4\nTiberiumGrows=no\nMinProductionSpeed=.7\n[GACNST]\nName=Bauhof\n" +
               PagesAsDefaults
        << QStringList{"Allgemein\tVeteranen\tVeteranRatio\t4 (statt: 3.0)",
                       "Allgemein\tKaufen, Verkaufen & Reparieren\tMinProductionSpeed\t.7 (statt: )",
                       "Allgemein\tGeschwindigkeit & Reichweite\tMinProductionSpeed\t.7 (statt: )",
                       "Tiberium\tAllgemein\tTiberium wächst\tno (statt: yes)"};
    QTest::newRow("keys before Name have no unit name; a repeated key is one value, its first line's")
        << "[General]\nVeteranRatio=3.0\nTiberiumGrows=yes\n" + Lists +
               "[GACNST]\nCost=3000\nName=Bauhof\ncost=1\nPower=5\n" + PagesAsDefaults
        << QStringList{"Gebäude\t\tCost\t3000 (statt: 2500)", "Gebäude\tBauhof\tPower\t5 (statt: )"};
    QTest::newRow("a repeated number names its first unit twice; a line without = names the unit of =")
        << "[General]\nVeteranRatio=3.0\nTiberiumGrows=yes\n[BuildingTypes]\n1=GACNST\nno key\n1=OTHER\n"
           "=ODD\n[VehicleTypes]\n1=gacnst\n[InfantryTypes]\n[AircraftTypes]\n[GACNST]\nName=Bauhof\n"
           "Cost=1\n[ODD]\nName=Odd\n[OTHER]\nName=Other\n" +
               PagesAsDefaults
        << QStringList{"Gebäude\tBauhof\tCost\t1 (statt: 2500)", "Gebäude\tOdd\tName\tOdd (statt: )",
                       "Gebäude\tBauhof\tCost\t1 (statt: 2500)", "Gebäude\tOdd\tName\tOdd (statt: )",
                       "Einheiten\tBauhof\tCost\t1 (statt: 2500)"};
    QTest::newRow("weapons after units, warhead once after its first weapon, then pages")
        << "[General]\nVeteranRatio=3.0\nTiberiumGrows=yes\n[BuildingTypes]\n1=GACNST\n[VehicleTypes]\n"
           "1=MTNK\n[InfantryTypes]\n[AircraftTypes]\n[GACNST]\nName=Bauhof\nCost=2500\nPrimary=vulcan\n"
           "[MTNK]\nName=Panzer\nPrimary=Cannon\n[Vulcan]\nDamage=25\nWarhead=SA\n[Cannon]\nWarhead=sa\n"
           "[SA]\nVerses=2%\n[riparius]\nValue=30\n[Clear]\nBuildable=no\nFoot=100%\n"
        << QStringList{
               "Gebäude\tBauhof\tPrimary\tvulcan (statt: )",   "Einheiten\tPanzer\tName\tPanzer (statt: )",
               "Einheiten\tPanzer\tPrimary\tCannon (statt: )", "Waffen\tvulcan\tDamage\t25 (statt: 20)",
               "Waffen\tSA\tVerses\t2% (statt: 1%)",           "Waffen\tCannon\tWarhead\tsa (statt: )",
               "Tiberium\tGrünes Tib.\tWert\t30 (statt: 25)",  "Gelände\tClear\tBebaubar\tno (statt: yes)"};
}

void TstDocumentComparison::differences()
{
    QFETCH(QString, work);
    QFETCH(QStringList, expected);
    const Document working(work);
    const Document defaults(Defaults);

    QCOMPARE(described(DocumentComparison(working.view(), defaults.view()).Differences()), expected);
}

void TstDocumentComparison::partsMakeTheWhole()
{
    const Document work(ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Newrules.ini")));
    const Document defaults(ReadRulesFile(QStringLiteral(QUORVATH_SAMPLES_DIR "/Defrules.ini")));
    const DocumentComparison comparison(work.view(), defaults.view());

    const QList<RulesChangeType> units = comparison.GeneralAndUnitDifferences();
    const QList<RulesChangeType> weapons =
        comparison.WeaponDifferences(WeaponCatalog::Build(work.lines, work.index));
    const QList<RulesChangeType> pages = comparison.PageValueDifferences();

    QVERIFY(!units.isEmpty() && !weapons.isEmpty() && !pages.isEmpty());
    QCOMPARE(described(units + weapons + pages), described(comparison.Differences()));
}

void TstDocumentComparison::entriesFor_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("general key on two categories")
        << "general"
        << "minproductionspeed"
        << QStringList{"Allgemein\tKaufen, Verkaufen & Reparieren\tMinProductionSpeed\t.7 (statt: )",
                       "Allgemein\tGeschwindigkeit & Reichweite\tMinProductionSpeed\t.7 (statt: )"};
    QTest::newRow("general key back at its default")
        << "General"
        << "VeteranRatio" << QStringList{"Allgemein\tVeteranen\tVeteranRatio\t"};
    QTest::newRow("Tiberium key of [General]")
        << "General"
        << "TiberiumGrows" << QStringList{"Tiberium\tAllgemein\tTiberium wächst\tno (statt: yes)"};
    QTest::newRow("unit listed twice, key repeated")
        << "gacnst"
        << "COST"
        << QStringList{"Gebäude\t\tCost\t3000 (statt: 2500)", "Einheiten\t\tCost\t3000 (statt: 2500)"};
    QTest::newRow("weapon") << "VULCAN"
                            << "Damage" << QStringList{"Waffen\tvulcan\tDamage\t25 (statt: 20)"};
    QTest::newRow("warhead back at its default") << "sa"
                                                 << "Verses" << QStringList{"Waffen\tSA\tVerses\t"};
    QTest::newRow("terrain") << "CLEAR"
                             << "foot" << QStringList{"Gelände\tClear\tFoot-Speed\t50% (statt: 100%)"};
    QTest::newRow("Tiberium kind") << "Riparius"
                                   << "Value" << QStringList{"Tiberium\tGrünes Tib.\tWert\t"};
    QTest::newRow("key no page shows") << "GACNST"
                                       << "Unknown" << QStringList();
    QTest::newRow("unlisted section") << "NOTLISTED"
                                      << "Cost" << QStringList();
}

void TstDocumentComparison::entriesFor()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    const Document work(
        "[General]\nVeteranRatio=3.0\nTiberiumGrows=no\nMinProductionSpeed=.7\n"
        "[BuildingTypes]\n1=GACNST\n[VehicleTypes]\n1=gacnst\n[InfantryTypes]\n[AircraftTypes]\n"
        "[GACNST]\nCost=3000\nName=Bauhof\ncost=1\nPrimary=vulcan\n[NOTLISTED]\nCost=5\n"
        "[Vulcan]\nDamage=25\nWarhead=SA\n[SA]\nVerses=1%\n[Riparius]\nValue=25\n"
        "[Clear]\nBuildable=yes\nFoot=50%\n");
    const Document defaults(Defaults);

    QCOMPARE(described(DocumentComparison(work.view(), defaults.view()).EntriesFor(section, key)), expected);
}

QTEST_APPLESS_MAIN(TstDocumentComparison)
#include "tst_documentcomparison.moc"
