// The rules document below the widgets: opened, compared with its defaults, checked, edited,
// undone and saved by a program that links Qt Core alone.
#include "DocumentComparison.h"
#include "RulesCheck.h"
#include "RulesDocument.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The defaults the mod is compared with. Each of the four unit lists names one unit, every listed
// unit has a section, and every line ends in CR LF. The mod differs from it only in GAPOWR's Cost
// and the extra GEIST entry.
const QByteArray Defaults = "[General]\r\n"
                            "BuildSpeed=.7\r\n"
                            "[BuildingTypes]\r\n"
                            "1=GAPOWR\r\n"
                            "[VehicleTypes]\r\n"
                            "1=MTNK\r\n"
                            "[InfantryTypes]\r\n"
                            "1=E1\r\n"
                            "[AircraftTypes]\r\n"
                            "1=ORCA\r\n"
                            "[GAPOWR]\r\n"
                            "Name=Kraftwerk\r\n"
                            "Cost=300\r\n"
                            "[MTNK]\r\n"
                            "Name=Panzer\r\n"
                            "Cost=800\r\n"
                            "[E1]\r\n"
                            "Cost=100\r\n"
                            "[ORCA]\r\n"
                            "Cost=1000\r\n";

// The mod: a comment, a note after a value, a line end of its own and a listed unit without a section.
const QByteArray Mod = "; mein Mod\r\n"
                       "[General]\r\n"
                       "BuildSpeed=.7\r\n"
                       "[BuildingTypes]\r\n"
                       "1=GAPOWR\r\n"
                       "[VehicleTypes]\r\n"
                       "1=MTNK\r\n"
                       "2=GEIST\n"
                       "[InfantryTypes]\r\n"
                       "1=E1\r\n"
                       "[AircraftTypes]\r\n"
                       "1=ORCA\r\n"
                       "[GAPOWR]\r\n"
                       "Name=Kraftwerk\r\n"
                       "Cost=350 ; teurer\r\n"
                       "[MTNK]\r\n"
                       "Name=Panzer\r\n"
                       "Cost=800\r\n"
                       "[E1]\r\n"
                       "Cost=100\r\n"
                       "[ORCA]\r\n"
                       "Cost=1000\r\n";

// Turns each change into its tab-separated text in the order given, so a whole comparison result
// is checked with one QStringList compare.
QStringList lines(const QList<RulesChangeType> &changes)
{
    QStringList result;
    for (const RulesChangeType &change : changes)
        result.append(change.tabSeparated());
    return result;
}

// True only when the file opened and every byte was written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unopenable file gives an empty array, which then fails any compare against expected bytes.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRulesDocument : public QObject {
    Q_OBJECT

private slots:
    // One document goes through its whole life, and each check relies on the state the earlier
    // steps left: the edit from 350 to 400, then the undo, then the redo.
    void openCompareCheckEditUndoSave()
    {
        QTemporaryDir dir;
        const QString defaultsPath = dir.filePath(QStringLiteral("Defrules.ini"));
        const QString modPath = dir.filePath(QStringLiteral("mod.ini"));
        QVERIFY(writeFile(defaultsPath, Defaults) && writeFile(modPath, Mod));
        RulesDocument defaults;
        RulesDocument work;
        QCOMPARE(defaults.Read(defaultsPath), RulesFileError::None);
        QCOMPARE(work.Read(modPath), RulesFileError::None);
        QCOMPARE(work.FileName(), modPath);
        QVERIFY(!work.IsModified());

        // Recomputed on each call, so it sees the current lines and index. The work document is
        // the first argument, so a difference shows the work value first and the default value
        // after it.
        const auto compare = [&] {
            return lines(
                DocumentComparison({work.Lines(), work.Index()}, {defaults.Lines(), defaults.Index()})
                    .Differences());
        };
        const QString listed = u"Übrige\tVehicleTypes\tGEIST\thinzugefügt"_qs;
        // Two differences: GAPOWR's Cost, shown without the note that follows 350 in the file, and
        // GEIST, listed only in the mod.
        QCOMPARE(compare(), (QStringList{u"Gebäude\tKraftwerk (GAPOWR)\tCost\t350 (statt: 300)"_qs, listed}));
        // The check finds exactly one problem, the listed unit GEIST, which has no section.
        const QList<RulesFinding> findings = RulesCheck::Run(work.Lines(), work.Index());
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.at(0).Value, QStringLiteral("GEIST"));

        // Created before the edit, so it records the single Changed emission and its section and
        // key arguments.
        QSignalSpy changed(&work, &RulesDocument::Changed);
        QVERIFY(work.SetValue(u"GAPOWR", u"Cost", QStringLiteral("400")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant>{QStringLiteral("GAPOWR"), QStringLiteral("Cost")}));
        QVERIFY(work.IsModified());
        QCOMPARE(compare(), (QStringList{u"Gebäude\tKraftwerk (GAPOWR)\tCost\t400 (statt: 300)"_qs, listed}));

        // Undoing back to the state as read clears IsModified, and composing gives the mod's exact
        // bytes again. That includes the opening comment, the note after the value and GEIST's
        // lone LF.
        work.Undo();
        QVERIFY(!work.IsModified());
        QCOMPARE(work.Compose().toLatin1(), Mod);
        // Redo reapplies Cost=400, so the save below writes the edited text.
        work.Redo();
        const QString saved = dir.filePath(QStringLiteral("saved.ini"));
        QCOMPARE(work.Save(saved), RulesFileError::None);
        QVERIFY(!work.IsModified());
        QCOMPARE(work.FileName(), saved);
        // Only the value's characters change; the note after it and every line end stay as read.
        QCOMPARE(contents(saved), QByteArray(Mod).replace("Cost=350 ; teurer", "Cost=400 ; teurer"));
        QVERIFY(!work.Stamp().changedOnDisk(saved));
        // Saving to another path leaves the file that was read untouched.
        QCOMPARE(contents(modPath), Mod);
    }

    // A read that fails leaves the document and its history as they were.
    void failedReadKeepsTheDocument()
    {
        RulesDocument work;
        QCOMPARE(work.ReadBytes(Mod), RulesFileError::None);
        QVERIFY(work.SetValue(u"MTNK", u"Cost", QStringLiteral("900")));
        // The path does not exist, so the read reports NotFound; the edited value and its undo
        // step survive it.
        QCOMPARE(work.Read(QStringLiteral("/nicht/da.ini")), RulesFileError::NotFound);
        QCOMPARE(work.Value(u"MTNK", u"Cost"), QStringLiteral("900"));
        QVERIFY(work.CanUndo());
    }

    // Typing on in one field joins one step; a closed step starts a new one; an edit after an
    // undo drops what was undone.
    void stepsOfTheHistory()
    {
        RulesDocument work;
        QCOMPARE(work.ReadBytes(Mod), RulesFileError::None);
        // Two edits of one field with no CloseStep between them form one step, so one Undo later
        // takes Cost from 90 back to 800.
        QVERIFY(work.SetValue(u"MTNK", u"Cost", QStringLiteral("9")));
        QVERIFY(work.SetValue(u"MTNK", u"Cost", QStringLiteral("90")));
        // Closing the step makes the Name edit below a step of its own, undone first.
        work.CloseStep();
        QVERIFY(work.SetValue(u"MTNK", u"Name", QStringLiteral("Tank")));
        work.Undo();
        QCOMPARE(work.Value(u"MTNK", u"Name"), QStringLiteral("Panzer"));
        QCOMPARE(work.Value(u"MTNK", u"Cost"), QStringLiteral("90"));
        work.Undo();
        QCOMPARE(work.Value(u"MTNK", u"Cost"), QStringLiteral("800"));
        // A new edit after the two undos drops both redo steps. The history then holds only this
        // GAPOWR edit, so one more Undo restores the text exactly as read.
        QVERIFY(work.SetValue(u"GAPOWR", u"Cost", QStringLiteral("1")));
        QVERIFY(!work.CanRedo());
        work.Undo();
        QCOMPARE(work.Compose().toLatin1(), Mod);
        QVERIFY(!work.IsModified());
    }
};

// Builds a main that creates no application object, since only Qt Core is linked.
QTEST_APPLESS_MAIN(TestRulesDocument)
#include "tst_rulesdocument.moc"
