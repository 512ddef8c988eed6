/*
 * Tests RulesFileGenerator through the same write and read path used for real rules files. Each
 * generated line array is written to a temporary file, read back and indexed, and the checks look
 * only at that reread document. Both variants must keep exactly the number of lines asked for, up
 * to the read limit. A Defaults file must carry the expected General keys, tiberium and land
 * sections, and unit lists whose units all have named sections. One seed must give the same lines
 * each time, and Work and Defaults must differ in between 1 and 5 percent of unit values.
 */
#include "MdlRulesINI.h"
#include "RulesFileGenerator.h"

#include <QTemporaryDir>
#include <QTest>

using namespace MdlRulesINI;

// Generated rules files: their size, their shape and how the two variants differ.
class TestRulesGenerator : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Lines and index kept together, since every lookup takes both.
    struct Document {
        LineArray lines;
        SektionIndex index;
    };

    Document load(quint32 seed, int keptLines, RulesFileGenerator::Variant variant)
    {
        // Seed, size and variant go into the file name, so each combination writes its own file.
        const QString path =
            m_dir.filePath(QStringLiteral("gen-%1-%2-%3.ini").arg(seed).arg(keptLines).arg(int(variant)));
        // A failed write gives an empty document, which the size and shape checks then report.
        if (!WriteRulesFile(path, RulesFileGenerator(seed).generate(keptLines, variant)))
            return {};
        Document document;
        document.lines = ReadRulesFile(path).value_or(LineArray{});
        BuildSektionIndex(document.lines, document.index);
        return document;
    }

    // The unit ids are the values of the list's entries, in the order of its keys; a missing list
    // gives no ids.
    static QStringList listedUnits(const Document &document, const QString &list)
    {
        const OptionalLines body = GetSektion(document.lines, document.index, list);
        QStringList ids;
        for (const QString &key : GetSektionKeys(body).value_or(LineArray{}))
            ids << GetKeyValue(body, key).Value;
        return ids;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void keepsExactlyTheLinesAskedFor_data()
    {
        QTest::addColumn<int>("keptLines");
        QTest::newRow("small") << 300;
        QTest::newRow("4000") << 4000;
        QTest::newRow("largest") << 32767;
    }

    void keepsExactlyTheLinesAskedFor()
    {
        QFETCH(int, keptLines);
        for (auto variant : {RulesFileGenerator::Variant::Work, RulesFileGenerator::Variant::Defaults}) {
            const Document document = load(7, keptLines, variant);
            // Equal counts after the reread mean reading dropped none of the generated lines.
            QCOMPARE(document.lines.size(), keptLines);
        }
    }

    void isShapedLikeARulesFile()
    {
        const Document document = load(3, 16000, RulesFileGenerator::Variant::Defaults);
        const OptionalLines general = GetSektion(document.lines, document.index, u"General");
        for (const QString key : {"VeteranRatio", "MaximumQueuedObjects", "SpotlightAcceleration",
                                  "IonStorms", "MaxWaypointPathLength", "TiberiumGrows", "VeinDamage"}) {
            // Each of these General keys needs both a value and a note after it.
            QVERIFY2(!GetKeyValue(general, key).Value.isEmpty(), qPrintable(key));
            QVERIFY2(!GetKeyValue(general, key).Comment.isEmpty(), qPrintable(key));
        }
        for (const QString section : {"Riparius", "Vinifera", "Aboreus"})
            QVERIFY(!ReadValue(document.lines, document.index, section, u"Growth").Value.isEmpty());
        for (const QString land : {"Clear", "Rough", "Road", "Water", "Rock", "Wall", "Tiberium", "Weeds",
                                   "Beach", "Ice", "Railroad", "Tunnel"}) {
            QVERIFY(!ReadValue(document.lines, document.index, land, u"Buildable").Value.isEmpty());
            // Every land section's Amphibious value ends in a percent sign.
            QVERIFY(ReadValue(document.lines, document.index, land, u"Amphibious").Value.endsWith('%'));
        }

        int units = 0;
        for (const QString list : {"BuildingTypes", "VehicleTypes", "InfantryTypes", "AircraftTypes"}) {
            const QStringList ids = listedUnits(document, list);
            QVERIFY2(!ids.isEmpty(), qPrintable(list));
            for (const QString &id : ids) {
                const OptionalLines body = GetSektion(document.lines, document.index, id);
                QVERIFY2(body, qPrintable(id));
                QVERIFY(!GetKeyValue(body, u"Name").Value.isEmpty());
                // The body excludes the header, so each unit section holds between 21 and 41 kept
                // lines after it.
                QVERIFY(body->size() >= 21 && body->size() <= 41);
            }
            units += int(ids.size());
        }
        // About a fifth of all sections are units.
        QVERIFY2(units * 7 > document.index.size() && units * 4 < document.index.size(),
                 qPrintable(QStringLiteral("%1 units in %2 sections").arg(units).arg(document.index.size())));
    }

    void sameSeedSameFile()
    {
        const auto work = RulesFileGenerator::Variant::Work;
        // Equal seeds give equal arrays, and seed 12 gives a different one.
        QCOMPARE(RulesFileGenerator(11).generate(2000, work), RulesFileGenerator(11).generate(2000, work));
        QVERIFY(RulesFileGenerator(11).generate(2000, work) != RulesFileGenerator(12).generate(2000, work));
    }

    void defaultsDifferInAFewPercentOfUnitValues()
    {
        const Document work = load(5, 32000, RulesFileGenerator::Variant::Work);
        const Document defaults = load(5, 32000, RulesFileGenerator::Variant::Defaults);
        QCOMPARE(work.index.size(), defaults.index.size());
        int values = 0;
        int differences = 0;
        for (const QString list : {"BuildingTypes", "VehicleTypes", "InfantryTypes", "AircraftTypes"}) {
            // Both variants list the same units in the same order, and each unit has the same keys
            // in both, so only values can differ.
            QCOMPARE(listedUnits(work, list), listedUnits(defaults, list));
            for (const QString &id : listedUnits(work, list)) {
                const OptionalLines workBody = GetSektion(work.lines, work.index, id);
                const OptionalLines defaultBody = GetSektion(defaults.lines, defaults.index, id);
                QCOMPARE(GetSektionKeys(workBody), GetSektionKeys(defaultBody));
                for (const QString &key : GetSektionKeys(workBody).value_or(LineArray{})) {
                    ++values;
                    differences += GetKeyValue(workBody, key).Value != GetKeyValue(defaultBody, key).Value;
                }
            }
        }
        // Between 1 and 5 percent; for 10000 unit values, 100 to 500 must differ.
        QVERIFY2(differences * 100 >= values && differences * 100 <= values * 5,
                 qPrintable(QStringLiteral("%1 of %2 unit values differ").arg(differences).arg(values)));
    }
};

QTEST_APPLESS_MAIN(TestRulesGenerator)
#include "tst_rulesgenerator.moc"
