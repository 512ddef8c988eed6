// Loading a working document into the pages and writing the pages back, without the
// main window: real value grids, unit grids and change list.
#include "BuildingType.h"
#include "ChangeEntries.h"
#include "ChangeRecorder.h"
#include "ClsChangesList.h"
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "EditorFiller.h"
#include "EditorGrids.h"
#include "EditsWriter.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "UnitValueType.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace MdlRulesINI;

namespace {

using RulesFixture::setDocument;

struct Progress {
    quint8 percent;
    QString text;
};

// The pages that loading fills, as the main window holds them.
struct Editor : EditorGrids {
    ClsChangesList changeList;
    ChangeRecorder changes{[this] { return &changeList; }};
    EditorPages pages;
    QList<Progress> progress;
    int enabled = 0;

    Editor()
    {
        attachTo(pages);
        pages.LstUse = {QStringList{QStringLiteral("VeteranRatio")},
                        QStringList{QStringLiteral("MinProductionSpeed")},
                        QStringList{QStringLiteral("MinProductionSpeed"), QStringLiteral("SeparateAircraft")},
                        QStringList{QStringLiteral("FogOfWar")}, QStringList{QStringLiteral("NotAnywhere")}};
        pages.CategoryCaptions = {QStringLiteral("Veteranen"),
                                  QStringLiteral("Kaufen, Verkaufen & Reparieren"),
                                  QStringLiteral("Geschwindigkeit & Reichweite"),
                                  QStringLiteral("Spezial-Waffen & Ereignisse"), QStringLiteral("Sonstiges")};
        pages.GDIUnits = {QStringLiteral("GACNST"), QStringLiteral("MCV"), QStringLiteral("E1")};
        pages.NODUnits = {QStringLiteral("GACNST"), QStringLiteral("MCV")};
        pages.Changes = &changes;
        pages.EnableDocumentCommands = [this] { ++enabled; };
    }

    ProgressReporter reporter()
    {
        return [this](quint8 percent, const QString &text) { progress.append({percent, text}); };
    }

    void load(const LineArray &work)
    {
        setDocument(WorkLines, WorkIndex, work);
        EditorFiller(pages, reporter()).Fill();
    }

    LineArray save() { return EditsWriter(pages, reporter()).Write(); }

    QList<RulesChangeType> entries() const { return ChangeEntries::all(changeList); }
};

LineArray readFixture(const char *name)
{
    return RulesFixture::readRules(TestFiles::data(name));
}

using ChangeEntries::described;

} // namespace

class TestLoadSave : public QObject {
    Q_OBJECT

private slots:
    void init() { setDocument(DefLines, DefIndex, readFixture("loadsave-defaults.ini")); }

    void roundTripThroughTheEditor()
    {
        Editor editor;
        editor.load(readFixture("loadsave-work.ini"));

        // A value for a key the working [General] lacks, and a key that a unit lacks.
        QList<QLineEdit *> fog = editor.grids[3]->findChildren<QLineEdit *>();
        QVERIFY(!fog.isEmpty());
        fog.last()->setText(QStringLiteral("yes"));
        editor.pages.BuildingGrid->ChangeValue(0, QStringLiteral("Power"), QStringLiteral("100"));

        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.ini"));
        QVERIFY(WriteRulesFile(out, editor.save()));

        QFile written(out);
        QFile expected(TestFiles::data("loadsave-expected.ini"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(written.readAll()).split(u'\n'),
                 QString::fromLatin1(expected.readAll()).split(u'\n'));
    }

    void fillRecordsEveryDifference()
    {
        Editor editor;
        editor.load(readFixture("loadsave-work.ini"));

        const QStringList expected{
            u"Allgemein|Veteranen|VeteranRatio|4.0 (statt: 3.0)"_qs,
            u"Allgemein|Kaufen, Verkaufen & Reparieren|MinProductionSpeed|.7 (statt: .5)"_qs,
            u"Allgemein|Geschwindigkeit & Reichweite|MinProductionSpeed|.7 (statt: .5)"_qs,
            u"Allgemein|Geschwindigkeit & Reichweite|SeparateAircraft|yes (statt: Yes)"_qs,
            u"Allgemein|Spezial-Waffen & Ereignisse|FogOfWar| (statt: no)"_qs,
            // Cost stands before Name: its unit name is not known yet.
            u"Gebäude||Cost|3000 (statt: 2500)"_qs,
            u"Gebäude|Bauhof|Sight|5 (statt: )"_qs,
            u"Einheiten|Reparaturfahrzeug|Cost|900 (statt: 800)"_qs,
        };
        QCOMPARE(described(editor.entries()), expected);
        QCOMPARE(editor.enabled, 1);
    }

    void fillListsUnitsAndSharesBuildings()
    {
        Editor editor;
        editor.load({u"[General]"_qs,
                     u"VeteranRatio=3.0"_qs,
                     u"[BuildingTypes]"_qs,
                     u"1=gacnst"_qs,
                     u"2=NOSECTION"_qs,
                     u"[VehicleTypes]"_qs,
                     u"1=MCV"_qs,
                     u"2=MCV"_qs,
                     u"3=MODTANK"_qs,
                     u"[InfantryTypes]"_qs,
                     u"1=E1"_qs,
                     u"[AircraftTypes]"_qs,
                     u"1=ORCA"_qs,
                     u"[GACNST]"_qs,
                     u"Name=Bauhof"_qs,
                     u"[MCV]"_qs,
                     u"Name=Mobiles Baufahrzeug"_qs,
                     u"[MODTANK]"_qs,
                     u"Name=Modpanzer"_qs,
                     u"Cost=700"_qs,
                     u"[E1]"_qs,
                     u"Name=Schütze"_qs,
                     u"[ORCA]"_qs,
                     u"Name=Orca"_qs});

        // A listed id without a working section gets no record; the list entry's spelling stays.
        QCOMPARE(editor.pages.BuildingGrid->GetUnitList(), QStringList{u"gacnst"_qs});
        // A unit listed twice gets two records; a unit the defaults lack still loads.
        QCOMPARE(editor.pages.UnitGrid->GetUnitList(), (QStringList{u"MCV"_qs, u"MCV"_qs, u"MODTANK"_qs}));
        QCOMPARE(editor.pages.UnitGrid->GetUnit(2)->Value.Item(0), u"700"_qs);
        QCOMPARE(editor.pages.UnitGrid->GetUnit(2)->DefValue.Item(0), QString());
        QVERIFY(editor.pages.UnitGrid->GetUnit(0) != editor.pages.UnitGrid->GetUnit(1));
        QVERIFY(described(editor.entries()).contains(u"Einheiten|Modpanzer|Cost|700 (statt: )"_qs));

        const QList<Progress> &steps = editor.progress;
        QCOMPARE(steps.size(), 5);
        const QList<quint8> percents{steps[0].percent, steps[1].percent, steps[2].percent, steps[3].percent,
                                     steps[4].percent};
        QCOMPARE(percents, (QList<quint8>{15, 25, 60, 80, 90}));
        QCOMPARE(steps[4].text, u"Flugzeuge werden aufgelistet..."_qs);
    }

    void missingSection_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("missing");
        const QStringList lists{u"[BuildingTypes]"_qs, u"1=A"_qs, u"[VehicleTypes]"_qs,  u"1=B"_qs,
                                u"[InfantryTypes]"_qs, u"1=C"_qs, u"[AircraftTypes]"_qs, u"1=D"_qs};
        QTest::newRow("complete") << (QStringList{u"[General]"_qs, u"Foo=1"_qs} + lists) << QString();
        QTest::newRow("no lines") << QStringList() << u"General"_qs;
        QTest::newRow("empty General") << (QStringList{u"[General]"_qs} + lists) << u"General"_qs;
        // Saved, it would keep only its header and could not be opened again.
        QTest::newRow("General without key line")
            << (QStringList{u"[General]"_qs, u"Veteran"_qs} + lists) << u"General"_qs;
        QTest::newRow("General in other case")
            << (QStringList{u"[GENERAL]"_qs, u"Foo=1"_qs} + lists) << QString();
        QStringList noKey = QStringList{u"[General]"_qs, u"Foo=1"_qs} + lists;
        noKey[7] = u"\tno key here"_qs;
        QTest::newRow("list without key line") << noKey << u"InfantryTypes"_qs;
        QTest::newRow("list missing")
            << (QStringList{u"[General]"_qs, u"Foo=1"_qs} + lists.mid(0, 6)) << u"AircraftTypes"_qs;
    }

    void missingSection()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, missing);
        SektionIndex index;
        BuildSektionIndex(lines, index);
        QCOMPARE(EditorFiller::MissingSection(lines, index), missing);
    }

    void savedLinesReadBack_data()
    {
        QTest::addColumn<QStringList>("work");
        const QStringList lists{u"[General]"_qs,       u"VeteranRatio=3.0"_qs, u"[VehicleTypes]"_qs,
                                u"1=MCV"_qs,           u"[InfantryTypes]"_qs,  u"1=E1"_qs,
                                u"[AircraftTypes]"_qs, u"1=ORCA"_qs,           u"[BuildingTypes]"_qs};
        QTest::newRow("section without a name")
            << (lists + QStringList{u"1=GACNST"_qs, u"[]x"_qs, u"Foo=1"_qs});
        // The list entry's value ends at " ;", so the building's identifier is empty.
        QTest::newRow("unit without an identifier")
            << (lists + QStringList{u"1= ;ohne Kennung"_qs, u"[]]"_qs, u"Name=Leer"_qs});
    }

    // Every saved line is read back as it was written, so a saved file opens as saved.
    void savedLinesReadBack()
    {
        QFETCH(QStringList, work);
        Editor editor;
        editor.load(work);
        const LineArray saved = editor.save();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.ini"));
        QVERIFY(WriteRulesFile(path, saved));
        QCOMPARE(ReadRulesFile(path), OptionalLines(saved));
    }

    void saveReportsOneStepPerSection()
    {
        Editor editor;
        LineArray work{u"[General]"_qs,       u"VeteranRatio=3.0"_qs,
                       u"[BuildingTypes]"_qs, u"1=X"_qs,
                       u"[VehicleTypes]"_qs,  u"1=X"_qs,
                       u"[InfantryTypes]"_qs, u"1=X"_qs,
                       u"[AircraftTypes]"_qs, u"1=X"_qs};
        for (int i = 5; i < 20; ++i)
            work << u"[Other%1]"_qs.arg(i) << u"Key=%1"_qs.arg(i);
        editor.load(work);
        editor.progress.clear();
        editor.save();

        QCOMPARE(editor.progress.size(), 21);
        QCOMPARE(editor.progress[0].percent, quint8(2));
        QCOMPARE(editor.progress[0].text, u"Allgemein-Daten werden ausgewertet..."_qs);
        QList<int> percents;
        for (qsizetype i = 1; i < editor.progress.size(); ++i)
            percents.append(editor.progress[i].percent);
        // 2 + 83 * s / 19, halves to even.
        QCOMPARE(percents,
                 (QList<int>{2, 6, 11, 15, 19, 24, 28, 33, 37, 41, 46, 50, 54, 59, 63, 68, 72, 76, 81, 85}));
        QCOMPARE(editor.progress.last().text, u"Eingaben werden ausgewertet..."_qs);
    }
};

QTEST_MAIN(TestLoadSave)
#include "tst_loadsave.moc"
