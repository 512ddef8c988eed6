// Loading a working document into the pages and composing what saving writes, without the
// main window: real value grids, unit grids and change list.
#include "BuildingType.h"
#include "ChangeEntries.h"
#include "ChangeRecorder.h"
#include "ClsChangesList.h"
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "EditorFiller.h"
#include "RequiredSections.h"
#include "EditorGrids.h"
#include "EditsWriter.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "UnitValueType.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace MdlRulesINI;

namespace {

// One step as the loader or the writer reports it.
struct Progress {
    quint8 percent;
    QString text;
};

// The pages that loading fills, as the main window holds them.
struct Editor : EditorGrids {
    ClsChangesList changeList;
    ChangeRecorder changes{[this] { return &changeList; }};
    // These pages are owned here and are filled directly, without a dialog.
    EditorPages pages;
    QList<Progress> progress;
    int enabled = 0;

    Editor()
    {
        attachTo(pages);
        pages.GDIUnits = {QStringLiteral("GACNST"), QStringLiteral("MCV"), QStringLiteral("E1")};
        pages.NODUnits = {QStringLiteral("GACNST"), QStringLiteral("MCV")};
        pages.Changes = &changes;
        // Work points at the shared fixture document, which each load replaces through setWorking.
        pages.Work = &RulesFixture::working();
        pages.Defaults = &RulesFixture::defaults();
        pages.EnableDocumentCommands = [this] { ++enabled; };
    }

    // Filling and writing both append to the same list, so a test that checks only saving must
    // clear it first.
    ProgressReporter reporter()
    {
        return [this](quint8 percent, const QString &text) { progress.append({percent, text}); };
    }

    // Joins with CRLF, so a LineArray load always has uniform line ends.
    void load(const LineArray &work) { load(work.join(u"\r\n")); }

    void load(const QString &text)
    {
        RulesFixture::setWorking(text);
        // Fill reads the working text just set and fills the pages, the change list and the grids.
        EditorFiller(pages, reporter()).Fill();
    }

    // Composes the working document's text, which the tests compare with the loaded text.
    QString save() { return EditsWriter(RulesFixture::working(), reporter()).Write(); }

    QList<RulesChangeType> entries() const { return ChangeEntries::all(changeList); }
};

// Decoded as windows-1252. A missing fixture stops the whole run through qFatal.
QString fixtureText(const char *name)
{
    QFile file(TestFiles::data(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return QStringDecoder("windows-1252").decode(file.readAll());
}

using ChangeEntries::described;

} // namespace

class TestLoadSave : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Reloaded before each test, so every test starts from the same defaults.
        RulesFixture::readInto(RulesFixture::defaults(), TestFiles::data("loadsave-defaults.ini"));
    }

    // Filling every page and composing without an edit gives the file back: comments, blank
    // and indented lines, notes, duplicate sections and line ends included.
    void saveWithoutEditGivesTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("mixed file") << fixtureText("loadsave-work.ini");
        // Mixes "\r\n", "\n" and "\r" line ends, so the round trip must keep each one exactly as
        // it was.
        const QString lists = u"[General]\r\nVeteranRatio=3.0\n[VehicleTypes]\r1=MCV\r\n[InfantryTypes]\n"
                              u"1=E1\r\n[AircraftTypes]\r\n1=ORCA\r\n[BuildingTypes]\r\n"_qs;
        QTest::newRow("section without a name") << lists + u"1=GACNST\r\n[]x\r\nFoo=1"_qs;
        // The list entry's value ends at " ;", so the building's identifier is empty.
        QTest::newRow("unit without an identifier")
            << lists + u"1= ;ohne Kennung\r\n[]]\r\nName=Leer\r\n\r\n"_qs;
    }

    void saveWithoutEditGivesTheFile()
    {
        QFETCH(QString, text);
        Editor editor;
        editor.load(text);
        // Exact string equality, so line ends, spacing and comments all count.
        QCOMPARE(editor.save(), text);
    }

    void fillRecordsEveryDifference()
    {
        Editor editor;
        editor.load(RulesFixture::readRules(TestFiles::data("loadsave-work.ini")));

        // Entries are in order, General first. MinProductionSpeed appears once under each of the
        // two headings that show it, and an empty working value is written before "(statt:".
        const QStringList expected{
            u"Allgemein|Veteranen|VeteranRatio|4.0 (statt: 3.0)"_qs,
            u"Allgemein|Kaufen, Verkaufen & Reparieren|MinProductionSpeed|.7 (statt: .5)"_qs,
            u"Allgemein|Geschwindigkeit & Reichweite|MinProductionSpeed|.7 (statt: .5)"_qs,
            u"Allgemein|Spezial-Waffen & Ereignisse|FogOfWar| (statt: no)"_qs,
            // "yes" against "Yes" is the same for the game; a unit is "Name (ID)" from its first key on.
            u"Gebäude|Bauhof (GACNST)|Cost|3000 (statt: 2500)"_qs,
            u"Gebäude|Bauhof (GACNST)|Sight|5 (statt: )"_qs,
            u"Einheiten|Reparaturfahrzeug (REPAIR)|Cost|900 (statt: 800)"_qs,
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
        // MODTANK is the third record. Because the defaults lack it, its default value is empty.
        QCOMPARE(editor.pages.UnitGrid->GetUnit(2)->Value.Item(0), u"700"_qs);
        QCOMPARE(editor.pages.UnitGrid->GetUnit(2)->DefValue.Item(0), QString());
        // The two MCV entries are separate objects, not one shared record.
        QVERIFY(editor.pages.UnitGrid->GetUnit(0) != editor.pages.UnitGrid->GetUnit(1));
        // A unit that the defaults lack is one entry and its values.
        QVERIFY(
            described(editor.entries()).contains(u"Einheiten|Modpanzer (MODTANK)|[MODTANK]|Neue Einheit"_qs));
        QVERIFY(described(editor.entries()).contains(u"Einheiten|Modpanzer (MODTANK)|Cost|700 (neu)"_qs));

        const QList<Progress> &steps = editor.progress;
        // Filling alone reports only these five steps. The 1, 10, 95 and 100 steps seen through
        // the dialog do not come from the filler.
        QCOMPARE(steps.size(), 5);
        const QList<quint8> percents{steps[0].percent, steps[1].percent, steps[2].percent, steps[3].percent,
                                     steps[4].percent};
        QCOMPARE(percents, (QList<quint8>{15, 25, 60, 80, 90}));
        QCOMPARE(steps[4].text, u"Flugzeuge werden aufgelistet..."_qs);
    }

    void refusalReason_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("reason");
        const QStringList lists{u"[BuildingTypes]"_qs, u"1=A"_qs, u"[VehicleTypes]"_qs,  u"1=B"_qs,
                                u"[InfantryTypes]"_qs, u"1=C"_qs, u"[AircraftTypes]"_qs, u"1=D"_qs};
        const QString generalMissing = u"Abschnitt [General] fehlt."_qs;
        const QString generalEmpty = u"Abschnitt [General] hat keine Zeile mit Schlüssel."_qs;
        QTest::newRow("complete") << (QStringList{u"[General]"_qs, u"Foo=1"_qs} + lists) << QString();
        QTest::newRow("no lines") << QStringList() << generalMissing;
        QTest::newRow("empty General") << (QStringList{u"[General]"_qs} + lists) << generalEmpty;
        // Saved, it would keep only its header and could not be opened again.
        QTest::newRow("General without key line")
            << (QStringList{u"[General]"_qs, u"Veteran"_qs} + lists) << generalEmpty;
        QTest::newRow("General in other case")
            << (QStringList{u"[GENERAL]"_qs, u"Foo=1"_qs} + lists) << QString();
        QStringList noKey = QStringList{u"[General]"_qs, u"Foo=1"_qs} + lists;
        // Index 7 is "1=C", the only key line of [InfantryTypes].
        noKey[7] = u"\tno key here"_qs;
        QTest::newRow("list without key line")
            << noKey << u"Abschnitt [InfantryTypes] hat keine Zeile mit Schlüssel."_qs;
        // mid(0, 6) keeps the first three lists and drops [AircraftTypes] with its entry.
        QTest::newRow("list missing") << (QStringList{u"[General]"_qs, u"Foo=1"_qs} + lists.mid(0, 6))
                                      << u"Abschnitt [AircraftTypes] fehlt."_qs;
    }

    void refusalReason()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, reason);
        SektionIndex index;
        // RefusalReason needs both the lines and an index built from those same lines.
        BuildSektionIndex(lines, index);
        QCOMPARE(RequiredSections::RefusalReason(lines, index), reason);
    }

    void saveReportsOneStepPerSection()
    {
        Editor editor;
        LineArray work{u"[General]"_qs,       u"VeteranRatio=3.0"_qs,
                       u"[BuildingTypes]"_qs, u"1=X"_qs,
                       u"[VehicleTypes]"_qs,  u"1=X"_qs,
                       u"[InfantryTypes]"_qs, u"1=X"_qs,
                       u"[AircraftTypes]"_qs, u"1=X"_qs};
        // Adds 15 sections, so the document has 20: General, four lists and Other5 to Other19.
        for (int i = 5; i < 20; ++i)
            work << u"[Other%1]"_qs.arg(i) << u"Key=%1"_qs.arg(i);
        editor.load(work);
        editor.progress.clear();
        editor.save();

        // 21 steps: the General step, then one step for each of the 20 sections.
        QCOMPARE(editor.progress.size(), 21);
        QCOMPARE(editor.progress[0].percent, quint8(2));
        QCOMPARE(editor.progress[0].text, u"Allgemein-Daten werden ausgewertet..."_qs);
        QList<int> percents;
        for (qsizetype i = 1; i < editor.progress.size(); ++i)
            percents.append(editor.progress[i].percent);
        // 2 + 83 * s / 19, halves to even.
        QCOMPARE(percents,
                 (QList<int>{2, 6, 11, 15, 19, 24, 28, 33, 37, 41, 46, 50, 54, 59, 63, 68, 72, 76, 81, 85}));
        // The section steps all carry the same text, the last included.
        QCOMPARE(editor.progress.last().text, u"Eingaben werden ausgewertet..."_qs);
    }
};

QTEST_MAIN(TestLoadSave)
#include "tst_loadsave.moc"
