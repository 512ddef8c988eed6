// A mod's changes exported into a change file of their own and applied to another rules file:
// exactly the differing lines go out, and apply changes nothing else of the file.
#include "ChangesApplier.h"
#include "ChangesExport.h"
#include "DocumentComparison.h"
#include "RulesDocument.h"
#include "Windows1252.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture defaults with CRLF line ends: one entry in each of the four type lists, a section for
// each unit, and [Sonstiges]. GAPOWR's Cost of 300 is the default that the conflict rows compare
// against.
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
                            "Speed=6\r\n"
                            "[E1]\r\n"
                            "Cost=100\r\n"
                            "[ORCA]\r\n"
                            "Cost=1000\r\n"
                            "[Sonstiges]\r\n"
                            "Wert=1\r\n";

// Allocates the document under owner, so it is freed with the test's QObject. An unreadable
// fixture stops the run through qFatal instead of returning null.
RulesDocument *documentOf(const QByteArray &bytes, QObject *owner)
{
    auto *document = new RulesDocument(owner);
    if (document->ReadBytes(bytes) != RulesFileError::None)
        qFatal("fixture not readable");
    return document;
}

// Encodes to Windows-1252, so the checks compare the exact bytes a file would hold. Text outside
// that code page stops the run.
QByteArray bytesOf(const QString &text)
{
    QByteArray bytes;
    if (!Windows1252::encode(text, bytes))
        qFatal("text not encodable");
    return bytes;
}

// The lines of --changes, sorted: a section added to a file comes after the file's own, so the
// order of the lines may differ where the mod put a new section before one of the defaults'.
QStringList sortedChanges(const RulesDocument &work, const RulesDocument &defaults)
{
    QStringList lines;
    const DocumentComparison comparison({work.Lines(), work.Index()}, {defaults.Lines(), defaults.Index()});
    for (const RulesChangeType &change : comparison.Differences())
        lines.append(change.tabSeparated());
    lines.sort();
    return lines;
}

} // namespace

class TestChangesTransfer : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a mod and the lines its export must hold after the single header comment
    // line.
    void exportHoldsOnlyTheDifferingLinesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("mod");
        QTest::addColumn<QByteArray>("exported");

        // 300 to 350 is a change and goes out with its note and spacing as written. .7 and 0.70
        // are equal as values and stay out.
        QTest::newRow("changed value with a note, an equal value in another spelling")
            << QByteArray(Defaults)
                   .replace("Cost=300\r\n", "Cost=350  ; teurer\r\n")
                   .replace("BuildSpeed=.7", "BuildSpeed=0.70")
            << QByteArray("[GAPOWR]\r\nCost=350  ; teurer\r\n");
        // The header is matched to MTNK ignoring case but exported as the mod spells it, note
        // included. Only the key that the defaults lack follows it.
        QTest::newRow("a key that the defaults lack, in a header spelled otherwise")
            << QByteArray(Defaults)
                   .replace("[MTNK]\r\n", "[mtnk] ; klein\r\n")
                   .replace("Speed=6", "Speed=6\r\nArmor=heavy")
            << QByteArray("[mtnk] ; klein\r\nArmor=heavy\r\n");
        // Only the first Cost of MTNK counts, and the later [Mtnk] repeats the section under
        // another case, so none of its keys are exported.
        QTest::newRow("only the first of a key given twice and of a section given twice")
            << QByteArray(Defaults)
                   .replace("Cost=800\r\n", "Cost=900\r\nCost=950\r\n")
                   .append("[Mtnk]\r\nCost=999\r\nSpeed=9\r\n")
            << QByteArray("[MTNK]\r\nCost=900\r\n");
        // 2=mtnk names a unit already listed under another case and 4=none adds nothing, so only
        // 3=GEIST goes out. The new section goes out with all its key lines, the repeated Cost
        // included, but without its comment line.
        QTest::newRow("a new unit: its list entry and its section whole, a note and a comment line too")
            << QByteArray(Defaults)
                   .replace("1=MTNK\r\n", "1=MTNK\r\n2=mtnk\r\n3=GEIST ; neu\r\n4=none\r\n")
                   .append("[GEIST]\r\nName=Geist\r\n; unsichtbar\r\nCost=700\r\nCost=1\r\n")
            << QByteArray(
                   "[VehicleTypes]\r\n3=GEIST ; neu\r\n[GEIST]\r\nName=Geist\r\nCost=700\r\nCost=1\r\n");
        // List entries are compared by the unit they name, not by their number, so a renumbered
        // entry exports nothing.
        QTest::newRow("a list renumbered and reordered is no change")
            << QByteArray(Defaults).replace("1=GAPOWR\r\n", "7=GAPOWR\r\n") << QByteArray();
        // A new section with no keys still exports its header, and the export uses the mod's LF
        // line ends.
        QTest::newRow("a new section without a key, and the file's line end")
            << QByteArray(Defaults).replace("\r\n", "\n").append("[Leer]\n") << QByteArray("[Leer]\n");
    }

    void exportHoldsOnlyTheDifferingLinesAsWritten()
    {
        QFETCH(QByteArray, mod);
        QFETCH(QByteArray, exported);
        QObject owner;
        const RulesDocument *work = documentOf(mod, &owner);
        const RulesDocument *defaults = documentOf(Defaults, &owner);
        const QByteArray text = bytesOf(ChangesExport(*work, *defaults).Text());
        // The header line ends with the mod's own line break: CRLF if the mod has any, else LF.
        const QByteArray lineBreak = mod.contains("\r\n") ? "\r\n" : "\n";
        // Documents read from bytes carry no file name, so the header names both by the one name
        // shown in the expected text.
        QCOMPARE(text, bytesOf(u"; Änderungen von Unbenannt gegenüber Unbenannt"_qs) + lineBreak + exported);
    }

    void exportIsWrittenAsTheFileIsSaved()
    {
        QTemporaryDir dir;
        QObject owner;
        const QString modPath = dir.filePath(QStringLiteral("mein mod.ini"));
        const QString defaultsPath = dir.filePath(QStringLiteral("Defrules.ini"));
        QFile mod(modPath);
        QVERIFY(mod.open(QIODevice::WriteOnly));
        // The mod differs from the defaults only in MTNK's Name, whose new value holds a byte
        // above 127, so the written bytes show the encoding.
        mod.write(QByteArray(Defaults).replace("Name=Panzer", "Name=Panzer \xfc"
                                                              "ber alles"));
        mod.close();
        QFile defaultsFile(defaultsPath);
        QVERIFY(defaultsFile.open(QIODevice::WriteOnly));
        defaultsFile.write(Defaults);
        defaultsFile.close();
        auto *work = new RulesDocument(&owner);
        auto *defaults = new RulesDocument(&owner);
        QCOMPARE(work->Read(modPath), RulesFileError::None);
        QCOMPARE(defaults->Read(defaultsPath), RulesFileError::None);

        const QString out = dir.filePath(QStringLiteral("aenderungen.ini"));
        // Write names the two files by file name alone, not by path, and writes Windows-1252 with
        // the mod's CRLF line ends.
        QCOMPARE(ChangesExport(*work, *defaults).Write(out), RulesFileError::None);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("; \xc4nderungen von mein mod.ini gegen\xfc"
                                               "ber Defrules.ini\r\n[MTNK]\r\nName=Panzer \xfc"
                                               "ber alles\r\n"));
        // A target inside a folder that does not exist is reported as NotFound.
        QCOMPARE(ChangesExport(*work, *defaults).Write(dir.filePath(QStringLiteral("fehlt/x.ini"))),
                 RulesFileError::NotFound);

        // A name that Windows-1252 cannot hold does not keep the changes from being written.
        const QString foreignName = dir.filePath(u"\u6a21\u7ec4 \u00e9.ini"_qs);
        QVERIFY(QFile::copy(modPath, foreignName));
        // Reading the same bytes again under the new path changes only the mod name that the
        // header uses.
        QCOMPARE(work->Read(foreignName), RulesFileError::None);
        QCOMPARE(ChangesExport(*work, *defaults).Write(out), RulesFileError::None);
        QFile again(out);
        QVERIFY(again.open(QIODevice::ReadOnly));
        // Characters that Windows-1252 lacks come out as question marks, while the rest of the
        // name keeps its Windows-1252 byte.
        QVERIFY(again.readAll().startsWith("; \xc4nderungen von ?? \xe9.ini gegen\xfc"
                                           "ber Defrules.ini\r\n[MTNK]\r\n"));
    }

    // Every byte of the file stays but the values set and the lines added.
    void applyChangesOnlyWhatTheChangeFileSets()
    {
        QObject owner;
        // The target uses LF, has a leading comment, a blank line, a note after GAPOWR's Cost and
        // no line break after its last line.
        const QByteArray file = "; Mein Mod\n"
                                "[General]\n"
                                "BuildSpeed=.7\n"
                                "\n"
                                "[BuildingTypes]\n"
                                "1=GAPOWR\n"
                                "[VehicleTypes]\n"
                                "1=MTNK\n"
                                "5=Geist ; schon da\n"
                                "[InfantryTypes]\n"
                                "1=E1\n"
                                "[AircraftTypes]\n"
                                "1=ORCA\n"
                                "[GAPOWR]\n"
                                "Name=Kraftwerk\n"
                                "Cost=300   ; billig\n"
                                "[MTNK]\n"
                                "Name=Panzer\n"
                                "Cost=800\n"
                                "Speed=6\n"
                                "[E1]\n"
                                "Cost=100\n"
                                "[ORCA]\n"
                                "Cost=1000\n"
                                "[Sonstiges]\n"
                                "Wert=1";
        // The change file spells the section in lower case, repeats Cost, lists GEIST, HTNK, htnk
        // and None, and adds a whole HTNK section.
        const QByteArray changes = "; Aenderungen\r\n"
                                   "[gapowr]\r\n"
                                   "Cost=450 ; teurer\r\n"
                                   "Power=200 ; neu\r\n"
                                   "Cost=1\r\n"
                                   "[VehicleTypes]\r\n"
                                   "1=GEIST\r\n"
                                   "2=HTNK ; schwer\r\n"
                                   "3=htnk\r\n"
                                   "4=None\r\n"
                                   "[HTNK]\r\n"
                                   "Name=Mammut\r\n"
                                   "Cost=1500\r\n";
        RulesDocument *work = documentOf(file, &owner);
        const RulesDocument *defaults = documentOf(Defaults, &owner);
        // Counts Changed emissions, so the test can check that the whole apply makes one change.
        QSignalSpy changed(work, &RulesDocument::Changed);
        {
            // The change file is gone before the file is saved, as in the window.
            RulesDocument changeFile;
            QCOMPARE(changeFile.ReadBytes(changes), RulesFileError::None);
            const ChangesApplier applier(changeFile, *defaults);
            // Expected to find no conflict, because the file's Cost still holds the default 300.
            QVERIFY(applier.ConflictsWith(*work).isEmpty());
            applier.ApplyTo(*work);
        }
        // Memory that the change file's text held is taken by another text.
        const RulesDocument *other = documentOf(QByteArray(changes).fill('x'), &owner);
        QVERIFY(other->IsOpen());
        // Cost keeps the file's spacing and note, with only the value replaced. Power goes after
        // the section's last key, with the change file's note. GEIST and htnk differ from listed
        // units only in case and None is skipped, so only HTNK joins the list, numbered 6 after
        // the list's 5. The HTNK section is appended after the last line, which gains the file's
        // LF, and the file keeps its missing final break.
        QCOMPARE(bytesOf(work->Compose()), QByteArray("; Mein Mod\n"
                                                      "[General]\n"
                                                      "BuildSpeed=.7\n"
                                                      "\n"
                                                      "[BuildingTypes]\n"
                                                      "1=GAPOWR\n"
                                                      "[VehicleTypes]\n"
                                                      "1=MTNK\n"
                                                      "5=Geist ; schon da\n"
                                                      "6=HTNK ; schwer\n"
                                                      "[InfantryTypes]\n"
                                                      "1=E1\n"
                                                      "[AircraftTypes]\n"
                                                      "1=ORCA\n"
                                                      "[GAPOWR]\n"
                                                      "Name=Kraftwerk\n"
                                                      "Cost=450   ; billig\n"
                                                      "Power=200 ; neu\n"
                                                      "[MTNK]\n"
                                                      "Name=Panzer\n"
                                                      "Cost=800\n"
                                                      "Speed=6\n"
                                                      "[E1]\n"
                                                      "Cost=100\n"
                                                      "[ORCA]\n"
                                                      "Cost=1000\n"
                                                      "[Sonstiges]\n"
                                                      "Wert=1\n"
                                                      "[HTNK]\n"
                                                      "Name=Mammut\n"
                                                      "Cost=1500"));
        // One change of everything, one undo step that takes the whole file back.
        QCOMPARE(changed.size(), 1);
        // The single emission carries two empty strings as its arguments.
        QCOMPARE(changed.at(0), (QList<QVariant>{QString(), QString()}));
        // Undo restores every byte of the file, and afterwards nothing is left to undo, so the
        // apply was exactly one step.
        work->Undo();
        QCOMPARE(bytesOf(work->Compose()), file);
        QVERIFY(!work->CanUndo());
        work->Redo();
        // Value gives the value alone, without the file's spacing and note.
        QCOMPARE(work->Value(u"GAPOWR", u"Cost"), QStringLiteral("450"));
    }

    // Every line of the change file already holds in the file: the same Cost, and a unit already
    // listed under another case.
    void applyOfNothingNewMakesNoStep()
    {
        QObject owner;
        RulesDocument *work = documentOf(Defaults, &owner);
        const RulesDocument *changes =
            documentOf("[GAPOWR]\r\nCost=300\r\n[VehicleTypes]\r\n9=mtnk\r\n", &owner);
        // The file itself serves as the defaults here.
        ChangesApplier(*changes, *work).ApplyTo(*work);
        // An apply that changes nothing must leave no undo step and no changed byte.
        QVERIFY(!work->CanUndo());
        QCOMPARE(bytesOf(work->Compose()), Defaults);
    }

    // Rows set GAPOWR's Cost in the file and in the change file. A conflict needs both to differ
    // from the default and from each other.
    void conflicts_data()
    {
        QTest::addColumn<QByteArray>("fileCost");
        QTest::addColumn<QByteArray>("incomingCost");
        QTest::addColumn<bool>("conflict");
        // The default Cost is 300.
        QTest::newRow("both changed, differently") << QByteArray("350") << QByteArray("400") << true;
        // 350 and 350.0 are compared as values and the note after the incoming one is ignored, so
        // the two agree.
        QTest::newRow("both changed alike, written otherwise")
            << QByteArray("350") << QByteArray("350.0 ;x") << false;
        QTest::newRow("only the change file changed") << QByteArray("300") << QByteArray("400") << false;
        // A change file that holds the default sets nothing new, so the file's own change stands
        // without conflict.
        QTest::newRow("the file changed, the change file holds the default")
            << QByteArray("350") << QByteArray("300") << false;
    }

    void conflicts()
    {
        QFETCH(QByteArray, fileCost);
        QFETCH(QByteArray, incomingCost);
        QFETCH(bool, conflict);
        QObject owner;
        const RulesDocument *work =
            documentOf(QByteArray(Defaults).replace("Cost=300", "Cost=" + fileCost), &owner);
        const RulesDocument *changes = documentOf("[GAPOWR]\r\nCost=" + incomingCost + "\r\n", &owner);
        const RulesDocument *defaults = documentOf(Defaults, &owner);
        const QList<ChangeConflict> found = ChangesApplier(*changes, *defaults).ConflictsWith(*work);
        // A conflict holds, in this order, the section, the key, the file's value, the incoming
        // value as written and the default.
        const QList<ChangeConflict> expected{{u"GAPOWR"_qs, u"Cost"_qs, QString::fromLatin1(fileCost),
                                              QString::fromLatin1(incomingCost), u"300"_qs}};
        QCOMPARE(found, conflict ? expected : QList<ChangeConflict>());
    }

    void conflictsOfKeysAndSectionsTheDefaultsLack()
    {
        QObject owner;
        // The file adds Armor to MTNK and a whole [Mod] section, neither of which the defaults
        // have.
        const RulesDocument *work = documentOf(QByteArray(Defaults)
                                                   .replace("Speed=6", "Speed=6\r\nArmor=light")
                                                   .append("[Mod]\r\nA=1\r\nB=2\r\n"),
                                               &owner);
        // [mod] matches the file's [Mod] ignoring case: A is equal, B differs and C is new. Wert=2
        // meets a file that still holds the default.
        const RulesDocument *changes = documentOf(
            "[MTNK]\r\nArmor=heavy\r\n[mod]\r\nA=1\r\nB=3\r\nC=4\r\n[Sonstiges]\r\nWert=2\r\n", &owner);
        const RulesDocument *defaults = documentOf(Defaults, &owner);
        const QList<ChangeConflict> found = ChangesApplier(*changes, *defaults).ConflictsWith(*work);
        // Only Armor and B conflict. The conflict names the section as the change file spells it,
        // and the default is an empty string where the defaults lack the key.
        QCOMPARE(found, (QList<ChangeConflict>{{u"MTNK"_qs, u"Armor"_qs, u"light"_qs, u"heavy"_qs, QString()},
                                               {u"mod"_qs, u"B"_qs, u"2"_qs, u"3"_qs, QString()}}));
        // tabSeparated joins the five fields with tabs, so an empty default leaves a trailing tab.
        QCOMPARE(found.at(0).tabSeparated(), QStringLiteral("MTNK\tArmor\tlight\theavy\t"));
    }

    // Applying the export of a mod to the defaults gives a file with the mod's differences.
    void roundTrip_data()
    {
        // Each row is a mod whose export must carry all its differences over to a fresh copy of
        // the defaults.
        QTest::addColumn<QByteArray>("mod");
        QTest::newRow("notes after values") << QByteArray(Defaults)
                                                   .replace("Cost=300", "Cost=350 ; teurer")
                                                   .replace("Speed=6", "Speed=7  ;x");
        // Only the first Cost and the first of each repeated section count, so the appended [MTNK]
        // and [Sonstiges] must not become changes.
        QTest::newRow("duplicate sections and keys")
            << QByteArray(Defaults)
                   .replace("Cost=800\r\n", "Cost=900\r\nCost=950\r\n")
                   .append("[MTNK]\r\nCost=1\r\n[Sonstiges]\r\nWert=5\r\n");
        // [NEU] and [neu] are one section, so only the first of them counts.
        QTest::newRow("sections differing only in case")
            << QByteArray(Defaults)
                   .replace("[GAPOWR]", "[gapowr]")
                   .replace("Cost=300", "Cost=310")
                   .append("[NEU]\r\nA=1\r\n[neu]\r\nA=2\r\nB=3\r\n");
        // Hind is listed under a different case from its new [HIND] section, and a list entry 0
        // goes before entry 1.
        QTest::newRow("new units and list entries")
            << QByteArray(Defaults)
                   .replace("1=E1\r\n", "1=E1\r\n2=E2\r\n")
                   .replace("1=ORCA\r\n", "0=Hind\r\n1=ORCA\r\n")
                   .replace("[Sonstiges]",
                            "[E2]\r\nName=Grenadier\r\n[HIND]\r\nCost=1200 ; neu\r\n[Sonstiges]");
        QTest::newRow("a new section before the defaults' own, a new key in [General]")
            << QByteArray(Defaults)
                   .replace("[GAPOWR]", "[Vorab]\r\nX=1\r\n[GAPOWR]")
                   .replace("BuildSpeed=.7", "BuildSpeed=.7\r\nRepairRate=.02");
    }

    void roundTrip()
    {
        QFETCH(QByteArray, mod);
        QObject owner;
        const RulesDocument *work = documentOf(mod, &owner);
        const RulesDocument *defaults = documentOf(Defaults, &owner);
        // The export is turned back into bytes and read as a change file, as a saved file would be
        // when opened again.
        const RulesDocument *changes = documentOf(bytesOf(ChangesExport(*work, *defaults).Text()), &owner);
        RulesDocument *result = documentOf(Defaults, &owner);
        // The change file is applied against the same defaults the export was made from.
        const ChangesApplier applier(*changes, *defaults);
        QVERIFY(applier.ConflictsWith(*result).isEmpty());
        applier.ApplyTo(*result);
        const QStringList expected = sortedChanges(*work, *defaults);
        // Guards each row against a mod with no differences, which would pass without checking
        // anything.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(sortedChanges(*result, *defaults), expected);
    }
};

QTEST_GUILESS_MAIN(TestChangesTransfer)
#include "tst_changestransfer.moc"
