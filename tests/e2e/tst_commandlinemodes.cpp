/*
 * Drives a copy of the built program through its command-line modes and checks stdout, stderr, the
 * exit code and the files left behind. Before every test run, init builds a fresh tree with three
 * folders. The program folder holds the program, its two components and the sample Defrules.ini
 * and Newrules.ini; the working folder is where runs start; the settings folder is passed as
 * XDG_CONFIG_HOME. runProgram starts the copy without display variables and, when asked, as the
 * user nobody. Successful runs are compared with a stored change list. Refused runs must print one
 * message, end with exit code 1 or 2, and leave the working folder as it was.
 */
#include "ProgramRun.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <unistd.h>

namespace {

const QString Samples = QStringLiteral(QUORVATH_SAMPLES_DIR);
const QString Data = QStringLiteral(QUORVATH_TEST_DATA_DIR);
const QString NewRules = Samples + QStringLiteral("/Newrules.ini");

// What failed, then the file as given and why.
QString readFailed(const QString &file, const QString &reason)
{
    return QStringLiteral("Datei konnte nicht gelesen werden...\n%1: %2\n").arg(file, reason);
}

QString writeFailed(const QString &file, const QString &reason)
{
    return QStringLiteral("Datei konnte nicht geschrieben werden...\n%1: %2\n").arg(file, reason);
}

// Reasons that follow the file name in readFailed and writeFailed; NoDefaults and Gone together
// make up the message for a defaults file that cannot be found.
const QString NotFound = QStringLiteral("Datei oder Ordner nicht gefunden.");
const QString NoGeneral = QStringLiteral("Abschnitt [General] fehlt.");
const QString NoDefaults =
    QStringLiteral("Die Datei mit den Standard-Werten konnte nicht gefunden werden...\n\n");
const QString Gone = QStringLiteral("Die Datei gibt es nicht.\n");

// More than the 32767 value lines that the refusal message names as the limit, so zu-lang.ini is
// surely over it.
constexpr int TooManyLines = 40000;

// False when the file cannot be opened or not every byte is written; for QFile, WriteOnly
// truncates an existing file.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Keeps only the plug-in's file name under components/, so it can be copied into the program copy
// and removed from it by name.
QString pluginFileName(const char *pluginPath)
{
    return QStringLiteral("components/") + QFileInfo(QString::fromUtf8(pluginPath)).fileName();
}

// Every file and folder below dir with the files' bytes, so that a refused run can be shown
// to have left everything as it was.
QMap<QString, QByteArray> folderContents(const QString &dir)
{
    QMap<QString, QByteArray> contents;
    // Hidden entries are included, so a dot file left behind also counts as a change.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(dir).relativeFilePath(entry.filePath());
        // Folders are keyed with a trailing slash and empty bytes, so a folder that a refused run
        // created is caught even when it is empty.
        if (entry.isDir())
            contents.insert(name + u'/', QByteArray());
        else
            contents.insert(name, TestFiles::contents(entry.filePath()));
    }
    return contents;
}

// A valid document (the sample) padded to more kept lines than a line array can hold.
QByteArray oversizedRules()
{
    // Starting from the sample lets the file pass every other check, so only the line count can
    // make it fail.
    QByteArray rules = TestFiles::contents(NewRules);
    // An extra section holding 40000 lines, Wert0=1 up to Wert39999=1.
    rules += "[Fuellung]\r\n";
    for (qsizetype line = 0; line < TooManyLines; ++line)
        rules += "Wert" + QByteArray::number(line) + "=1\r\n";
    return rules;
}

QByteArray randomBytesWithNul()
{
    // A fixed seed keeps the refusal's message the same on every run.
    QRandomGenerator random(20240613);
    QByteArray bytes(4096, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    // Set whatever the generator produced, so the file always holds a NUL.
    bytes[1] = '\0';
    return bytes;
}

} // namespace

class TestCommandLineModes : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test run, once per data row. Each run therefore gets a new
    // tree, and files, removed components or permissions from an earlier run cannot affect it.
    // Resetting m_root deletes the previous tree.
    void init()
    {
        m_root.reset(new QTemporaryDir);
        QVERIFY(m_root->isValid());
        m_programDir = m_root->filePath(QStringLiteral("programm"));
        m_workDir = m_root->filePath(QStringLiteral("arbeit"));
        QVERIFY(QDir().mkpath(m_programDir + QStringLiteral("/components")));
        QVERIFY(QDir().mkpath(m_workDir));
        // The settings folder exists from the start, so tests can write settingsFile() without
        // creating its folder.
        QVERIFY(QDir().mkpath(configHome() + QStringLiteral("/quorvath")));
        // Runs use this copy, so its folder is the one whose Defrules.ini serves as defaults and
        // from which components can be removed per row.
        QVERIFY(QFile::copy(QStringLiteral(QUORVATH_PROGRAM), programFile()));
        QVERIFY(QFile::copy(QStringLiteral(QUORVATH_TAMBLOR_PLUGIN),
                            inProgram(pluginFileName(QUORVATH_TAMBLOR_PLUGIN))));
        QVERIFY(QFile::copy(QStringLiteral(QUORVATH_PELLOMAR_PLUGIN),
                            inProgram(pluginFileName(QUORVATH_PELLOMAR_PLUGIN))));
        QVERIFY(QFile::copy(Samples + QStringLiteral("/Defrules.ini"),
                            inProgram(QStringLiteral("Defrules.ini"))));
        QVERIFY(QFile::copy(NewRules, inProgram(QStringLiteral("Newrules.ini"))));
    }

    void changesOfTheSample()
    {
        const ProgramRun run = runProgram({QStringLiteral("--changes"), NewRules});
        QVERIFY2(run.finishedNormally, run.err);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, TestFiles::contents(Data + QStringLiteral("/e2e-newrules-changes.txt")));
    }

    void changesListEveryDifferenceInFull()
    {
        // Every value outside the list sections differs; one of them holds a NUL.
        QList<QByteArray> lines = TestFiles::contents(Samples + QStringLiteral("/Defrules.ini")).split('\n');
        // inList is true inside a section whose header ends in Types], that is a unit list. Its
        // entries are left alone, so the same units stay listed.
        bool inList = false;
        QByteArray section;
        for (QByteArray &line : lines) {
            if (line.startsWith('[')) {
                // trimmed() drops the carriage return that each line keeps after the split on line
                // feeds, so the header compares as written.
                section = line.trimmed();
                inList = section.endsWith("Types]");
            } else if (!inList && line.contains('=') && !line.startsWith("Name=") && !line.startsWith(';')) {
                // Inserting 1 after the first '=' changes every value and keeps numbers as
                // numbers: Cost=300 becomes Cost=1300, InfDeath=6 becomes InfDeath=16 and 100%
                // becomes 1100%. Name= lines and comments are skipped.
                line.replace(line.indexOf('='), 1, "=1");
                // GAPOWR's Cost gets a NUL inside its value; the carriage return is written back
                // because the whole line is replaced.
                if (section == "[GAPOWR]" && line.startsWith("Cost="))
                    line = QByteArray("Cost=13") + '\0' + "00\r";
            }
        }
        QVERIFY(writeFile(inWork(QStringLiteral("anders.ini")), lines.join('\n')));

        const ProgramRun run = runProgram({QStringLiteral("--changes"), QStringLiteral("anders.ini")});
        QVERIFY2(run.finishedNormally, run.err);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        // Counting lines checks that the list is not cut short; the actual count becomes the
        // failure message.
        QVERIFY2(run.out.count('\n') > 501, QByteArray::number(run.out.count('\n')));
        // The NUL must come through inside the value, so 1300 appears as 13, NUL, 00, followed by
        // the default 300.
        QVERIFY(run.out.contains(QByteArray("Geb\xc3\xa4ude\tGDI-Kraftwerk (GAPOWR)\tCost\t13") + '\0' +
                                 "00 (statt: 300)\n"));
        // The terrain page's last value, in the file's last section; then the sections that no page
        // edits, the last of them last.
        QVERIFY(
            run.out.contains("\nGel\xc3\xa4nde\tTunnel\tAmphibious-Speed\t1100% (statt: 100%)\n\xc3\x9c"));
        QVERIFY(run.out.endsWith("\xc3\x9c"
                                 "brige\tPoison\tInfDeath\t16 (statt: 6)\n"));
    }

    void checkOfTheSample()
    {
        const ProgramRun run = runProgram({QStringLiteral("--check"), NewRules});
        QVERIFY2(run.finishedNormally, run.err);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
    }

    void checkFindsBrokenReferences()
    {
        // A vehicle listed without a section of its own.
        QByteArray rules = TestFiles::contents(NewRules);
        // Asserted first so that the replace below is sure to add the entry.
        QVERIFY(rules.contains("\n1=MCV\r\n"));
        // Entry 77 names a unit that has no section, which --check reports as an error and ends
        // with exit code 3.
        rules.replace("\n1=MCV\r\n", "\n1=MCV\r\n77=Geisterpanzer\r\n");
        QVERIFY(writeFile(inWork(QStringLiteral("kaputt.ini")), rules));

        const ProgramRun run = runProgram({QStringLiteral("--check"), QStringLiteral("kaputt.ini")});
        QVERIFY2(run.finishedNormally, run.err);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(QString::fromUtf8(run.out),
                 QStringLiteral("VehicleTypes\t77\tGeisterpanzer\tKein Abschnitt [Geisterpanzer]: das Spiel "
                                "überspringt diese Einheit.\tFehler\n"));
        QCOMPARE(run.exitCode, 3);
        // Checking reads only: the file stays as it was.
        QCOMPARE(TestFiles::contents(inWork(QStringLiteral("kaputt.ini"))), rules);
    }

    void resaveOfTheSample()
    {
        // The target is relative: it lands in the current folder, not the program's.
        const ProgramRun first =
            runProgram({QStringLiteral("--resave"), NewRules, QStringLiteral("neu.ini")});
        QVERIFY2(first.finishedNormally, first.err);
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.err, QByteArray());
        // Without an edit the file comes back byte for byte, comments and blank lines included.
        const QByteArray resaved = TestFiles::contents(inWork(QStringLiteral("neu.ini")));
        QCOMPARE(resaved, TestFiles::contents(NewRules));

        // A second round from the first result shows that resaving is stable: a resaved file
        // resaves to the same bytes.
        const ProgramRun second = runProgram(
            {QStringLiteral("--resave"), QStringLiteral("neu.ini"), QStringLiteral("nochmal.ini")});
        QVERIFY2(second.finishedNormally, second.err);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(TestFiles::contents(inWork(QStringLiteral("nochmal.ini"))), resaved);
    }

    void otherDefaults_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("remembered"); // the file chosen in the editor, in the working folder
        QTest::addColumn<bool>("otherCost");     // the changed defaults were used
        QTest::addColumn<QString>("message");
        const QStringList given{QStringLiteral("--defaults"), QStringLiteral("standard.ini")};
        QTest::newRow("given") << given << QString() << true << QString();
        QTest::newRow("remembered") << QStringList() << "standard.ini" << true << QString();
        // --defaults wins, and the remembered file that is gone is not even reported, since the
        // expected stderr is empty.
        QTest::newRow("given before a remembered one that is gone")
            << given << "fehlt.ini" << true << QString();
        // The remembered file is missing, yet the run still succeeds. It warns on stderr and falls
        // back to the program folder's Defrules.ini, so GAPOWR's change stays in the output.
        QTest::newRow("remembered, gone")
            << QStringList() << "fehlt.ini" << false
            << QStringLiteral("Die gewählte Datei mit den Standard-Werten lässt sich nicht mehr verwenden:\n"
                              "%2/fehlt.ini\nDie Datei gibt es nicht.\n\nEs gelten die Standard-Werte aus "
                              "%1/Defrules.ini.\n");
    }

    void otherDefaults()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, remembered);
        QFETCH(bool, otherCost);
        QFETCH(QString, message);
        QByteArray defaults = TestFiles::contents(Samples + QStringLiteral("/Defrules.ini"));
        // Searched from the [GAPOWR] header so that this unit's cost is the one found; 12 is the
        // length of the match, two line breaks of 2 bytes plus the 8 of Cost=300.
        const qsizetype cost = defaults.indexOf("\r\nCost=300\r\n", defaults.indexOf("[GAPOWR]"));
        QVERIFY(cost > 0);
        // The changed defaults hold 350, the sample's own value, so measured against them GAPOWR's
        // Cost no longer counts as a change.
        defaults.replace(cost, 12, "\r\nCost=350\r\n");
        QVERIFY(writeFile(inWork(QStringLiteral("standard.ini")), defaults));
        // The settings file names the defaults by absolute path inside the working folder.
        if (!remembered.isEmpty())
            QVERIFY(
                writeFile(settingsFile(), "[Standardwerte]\nDatei=" + inWork(remembered).toUtf8() + "\n"));

        const ProgramRun run = runProgram(QStringList{QStringLiteral("--changes"), NewRules} + arguments);
        QVERIFY2(run.finishedNormally, run.err);
        QCOMPARE(run.exitCode, 0);
        // %1 becomes the program folder's canonical path, where the fallback Defrules.ini lies; %2
        // becomes the working folder as the test built it.
        QCOMPARE(QString::fromUtf8(run.err),
                 message.replace(QStringLiteral("%1"), QDir(m_programDir).canonicalPath())
                     .replace(QStringLiteral("%2"), m_workDir));
        QByteArray expected = TestFiles::contents(Data + QStringLiteral("/e2e-newrules-changes.txt"));
        const QByteArray powerPlantCost = "Geb\xc3\xa4ude\tGDI-Kraftwerk (GAPOWR)\tCost\t350 (statt: 300)\n";
        QVERIFY(expected.contains(powerPlantCost));
        // With the changed defaults the GAPOWR line drops out of the stored list; otherwise the
        // list is expected as it is.
        if (otherCost)
            expected.replace(powerPlantCost, QByteArray());
        QCOMPARE(run.out, expected);
    }

    // The modes read, compare, check and write the rules themselves: no component, no
    // widget, no platform plug-in (one that does not exist is never asked for).
    void modesNeedNoWindow_data()
    {
        QTest::addColumn<QString>("removedFromProgram");
        QTest::newRow("every component there") << QString();
        QTest::newRow("no change list component") << pluginFileName(QUORVATH_TAMBLOR_PLUGIN);
        QTest::newRow("no status bar component") << pluginFileName(QUORVATH_PELLOMAR_PLUGIN);
    }

    void modesNeedNoWindow()
    {
        QFETCH(QString, removedFromProgram);
        // Removing a component from the program copy shows that the modes still work without it.
        if (!removedFromProgram.isEmpty())
            QVERIFY(QFile::remove(inProgram(removedFromProgram)));
        // A platform name that no Qt plug-in has; Qt cannot start a window system with it, so a
        // run that needed one would fail.
        const QString noPlatform = QStringLiteral("keine-plattform");

        const ProgramRun changes = runProgram({QStringLiteral("--changes"), NewRules}, noPlatform);
        QVERIFY2(changes.succeeded(), changes.err);
        QCOMPARE(changes.err, QByteArray());
        QCOMPARE(changes.out, TestFiles::contents(Data + QStringLiteral("/e2e-newrules-changes.txt")));
        const ProgramRun check = runProgram({QStringLiteral("--check"), NewRules}, noPlatform);
        QVERIFY2(check.succeeded(), check.err);
        QCOMPARE(check.err, QByteArray());
        const ProgramRun resave =
            runProgram({QStringLiteral("--resave"), NewRules, QStringLiteral("neu.ini")}, noPlatform);
        QVERIFY2(resave.succeeded(), resave.err);
        // With no edit, the resave reproduces the sample byte for byte here as well.
        QCOMPARE(TestFiles::contents(inWork(QStringLiteral("neu.ini"))), TestFiles::contents(NewRules));
    }

    // The export of the sample mod applied to the defaults gives a file with the mod's differences;
    // applied to the mod itself it changes no byte.
    void exportAndApplyOfTheSample()
    {
        const ProgramRun exported =
            runProgram({QStringLiteral("--export-changes"), NewRules, QStringLiteral("aenderungen.ini")});
        QVERIFY2(exported.succeeded(), exported.err);
        QCOMPARE(exported.out, QByteArray());
        QCOMPARE(exported.err, QByteArray());
        const QByteArray changeFile = TestFiles::contents(inWork(QStringLiteral("aenderungen.ini")));
        // The change file starts with a comment line, matched as raw bytes, and then [General].
        QVERIFY(changeFile.startsWith("; \xc4nderungen von Newrules.ini gegen\xfc"
                                      "ber Defrules.ini\r\n[General]\r\n"));
        // List entries that the mod adds, such as 32=HOVERTNK, are carried into the change file.
        QVERIFY(changeFile.contains("\r\n[VehicleTypes]\r\n32=HOVERTNK\r\n"));

        // A copy of the defaults serves as the file to patch, so applying the changes should
        // rebuild the mod's differences.
        QVERIFY(QFile::copy(Samples + QStringLiteral("/Defrules.ini"), inWork(QStringLiteral("basis.ini"))));
        const ProgramRun applied = runProgram({QStringLiteral("--apply"), QStringLiteral("aenderungen.ini"),
                                               QStringLiteral("basis.ini"), QStringLiteral("ergebnis.ini")});
        QVERIFY2(applied.succeeded(), applied.err);
        QCOMPARE(applied.out, QByteArray());
        QCOMPARE(applied.err, QByteArray());
        const ProgramRun changesOfResult =
            runProgram({QStringLiteral("--changes"), QStringLiteral("ergebnis.ini")});
        QVERIFY2(changesOfResult.succeeded(), changesOfResult.err);
        QList<QByteArray> result = changesOfResult.out.split('\n');
        QList<QByteArray> expected =
            TestFiles::contents(Data + QStringLiteral("/e2e-newrules-changes.txt")).split('\n');
        // Both lists are sorted, so only which lines appear is compared, not their order.
        std::sort(result.begin(), result.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(result, expected);

        const ProgramRun again = runProgram({QStringLiteral("--apply"), QStringLiteral("aenderungen.ini"),
                                             NewRules, QStringLiteral("wieder.ini")});
        QVERIFY2(again.succeeded(), again.err);
        QCOMPARE(TestFiles::contents(inWork(QStringLiteral("wieder.ini"))), TestFiles::contents(NewRules));
    }

    void applyStopsAtConflictsUnlessForced()
    {
        QByteArray mod = TestFiles::contents(NewRules);
        // The mod now sets GAPOWR's cost to 999 while the patch wants 400, and the default 300 is
        // the base both differ from.
        mod = TestFiles::replaced(mod, "\r\nCost=350\r\n", "\r\nCost=999\r\n");
        QVERIFY(writeFile(inWork(QStringLiteral("mod.ini")), mod));
        // The patch line carries a trailing comment; the forced result below holds Cost=400
        // without it.
        QVERIFY(writeFile(inWork(QStringLiteral("patch.ini")), "[GAPOWR]\r\nCost=400\t;teurer\r\n"));
        const QStringList arguments{QStringLiteral("--apply"), QStringLiteral("patch.ini"),
                                    QStringLiteral("mod.ini"), QStringLiteral("ziel.ini")};

        const ProgramRun refused = runProgram(arguments);
        QVERIFY2(refused.finishedNormally, refused.err);
        QCOMPARE(refused.exitCode, 4);
        // One line per conflict, separated by tabs: section, key, the target's value, the patch's
        // value and the default.
        QCOMPARE(refused.out, QByteArray("GAPOWR\tCost\t999\t400\t300\n"));
        QCOMPARE(
            QString::fromUtf8(refused.err),
            QStringLiteral("mod.ini hat diese Werte schon anders geändert; ziel.ini wurde nicht geschrieben. "
                           "Mit --force werden die Änderungen trotzdem übernommen.\n"));
        // A conflict ends with exit code 4 and writes no target at all.
        QVERIFY(!QFile::exists(inWork(QStringLiteral("ziel.ini"))));

        const ProgramRun forced = runProgram(arguments + QStringList{QStringLiteral("--force")});
        QVERIFY2(forced.succeeded(), forced.err);
        // --force still lists the conflict on stdout, then writes the target with the patch's
        // value and leaves mod.ini unchanged.
        QCOMPARE(forced.out, QByteArray("GAPOWR\tCost\t999\t400\t300\n"));
        QCOMPARE(TestFiles::contents(inWork(QStringLiteral("ziel.ini"))),
                 TestFiles::replaced(mod, "\r\nCost=999\r\n", "\r\nCost=400\r\n"));
        QCOMPARE(TestFiles::contents(inWork(QStringLiteral("mod.ini"))), mod);
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("removedFromProgram");
        QTest::addColumn<QString>("message");
        // 1 for a file that cannot be read, written or found; 2 for options that cannot be used
        // together or are incomplete.
        QTest::addColumn<int>("exitCode");

        const QString changes = QStringLiteral("--changes");
        const QString resave = QStringLiteral("--resave");
        const QString target = QStringLiteral("ziel.ini");
        // Names stay as given, so a relative argument appears relative in the message.
        QTest::newRow("missing file") << QStringList{changes, QStringLiteral("fehlt.ini")} << QString()
                                      << readFailed(u"fehlt.ini"_qs, NotFound) << 1;
        QTest::newRow("missing file onto a target")
            << QStringList{resave, QStringLiteral("fehlt.ini"), target} << QString()
            << readFailed(u"fehlt.ini"_qs, NotFound) << 1;
        // Random bytes are refused for lacking a [General] section, the same as a text file
        // without sections.
        QTest::newRow("binary file") << QStringList{changes, QStringLiteral("zufall.bin")} << QString()
                                     << readFailed(u"zufall.bin"_qs, NoGeneral) << 1;
        QTest::newRow("no sections") << QStringList{changes, QStringLiteral("ohne-abschnitte.ini")}
                                     << QString() << readFailed(u"ohne-abschnitte.ini"_qs, NoGeneral) << 1;
        QTest::newRow("too many lines")
            << QStringList{changes, QStringLiteral("zu-lang.ini")} << QString()
            << readFailed(u"zu-lang.ini"_qs, u"Zu viele Zeilen (höchstens 32767 Zeilen mit Werten)."_qs) << 1;
        QTest::newRow("file is a folder") << QStringList{changes, QStringLiteral("ordner.ini")} << QString()
                                          << readFailed(u"ordner.ini"_qs, u"Das ist ein Ordner."_qs) << 1;
        QTest::newRow("target folder missing")
            << QStringList{resave, NewRules, QStringLiteral("fehlt/ziel.ini")} << QString()
            << writeFailed(u"fehlt/ziel.ini"_qs, NotFound) << 1;
        QTest::newRow("target is a folder")
            << QStringList{resave, NewRules, QStringLiteral("ordner.ini")} << QString()
            << writeFailed(u"ordner.ini"_qs, u"Die Datei lässt sich nicht schreiben."_qs) << 1;
        // %1 becomes the program folder's canonical path. This shows that the program looks there
        // and not at the Defrules.ini that writeBadInputs puts in the working folder.
        const QString noProgramDefaults = NoDefaults + QStringLiteral("%1/Defrules.ini\n") + Gone;
        QTest::newRow("no Defrules.ini in the program folder")
            << QStringList{changes, NewRules} << QStringLiteral("Defrules.ini") << noProgramDefaults << 1;
        QTest::newRow("no Defrules.ini, onto a target")
            << QStringList{resave, NewRules, target} << QStringLiteral("Defrules.ini") << noProgramDefaults
            << 1;
        // A --defaults file is reported by its full path in the working folder, written as %2.
        QTest::newRow("missing defaults file")
            << QStringList{changes, NewRules, QStringLiteral("--defaults"), QStringLiteral("fehlt.ini")}
            << QString() << NoDefaults + QStringLiteral("%2/fehlt.ini\n") + Gone << 1;
        QTest::newRow("changes without a file")
            << QStringList{changes} << QString() << QStringLiteral("--changes braucht genau eine Datei.\n")
            << 2;
        QTest::newRow("changes with two files")
            << QStringList{changes, NewRules, target} << QString()
            << QStringLiteral("--changes braucht genau eine Datei.\n") << 2;
        QTest::newRow("resave without a target")
            << QStringList{resave, NewRules} << QString()
            << QStringLiteral("--resave braucht eine Datei und ein Ziel.\n") << 2;
        QTest::newRow("both modes") << QStringList{changes, resave, NewRules, target} << QString()
                                    << QStringLiteral(
                                           "--changes, --check, --resave, --export-changes und --apply "
                                           "schließen einander aus.\n")
                                    << 2;
        const QString exportChanges = QStringLiteral("--export-changes");
        const QString apply = QStringLiteral("--apply");
        QTest::newRow("export of a missing file")
            << QStringList{exportChanges, QStringLiteral("fehlt.ini"), target} << QString()
            << readFailed(u"fehlt.ini"_qs, NotFound) << 1;
        QTest::newRow("export of a refused file")
            << QStringList{exportChanges, QStringLiteral("ohne-abschnitte.ini"), target} << QString()
            << readFailed(u"ohne-abschnitte.ini"_qs, NoGeneral) << 1;
        QTest::newRow("export into a missing folder")
            << QStringList{exportChanges, NewRules, QStringLiteral("fehlt/ziel.ini")} << QString()
            << writeFailed(u"fehlt/ziel.ini"_qs, NotFound) << 1;
        QTest::newRow("export without a target")
            << QStringList{exportChanges, NewRules} << QString()
            << QStringLiteral("--export-changes braucht eine Datei und ein Ziel.\n") << 2;
        QTest::newRow("apply of a missing change file")
            << QStringList{apply, QStringLiteral("fehlt.ini"), NewRules, target} << QString()
            << readFailed(u"fehlt.ini"_qs, NotFound) << 1;
        QTest::newRow("apply of a change file that is a folder")
            << QStringList{apply, QStringLiteral("ordner.ini"), NewRules, target} << QString()
            << readFailed(u"ordner.ini"_qs, u"Das ist ein Ordner."_qs) << 1;
        QTest::newRow("apply to a refused file")
            << QStringList{apply, NewRules, QStringLiteral("zufall.bin"), target} << QString()
            << readFailed(u"zufall.bin"_qs, NoGeneral) << 1;
        QTest::newRow("apply into a missing folder")
            << QStringList{apply, NewRules, NewRules, QStringLiteral("fehlt/ziel.ini")} << QString()
            << writeFailed(u"fehlt/ziel.ini"_qs, NotFound) << 1;
        QTest::newRow("apply with missing defaults")
            << QStringList{apply, NewRules, NewRules, target} << QStringLiteral("Defrules.ini")
            << noProgramDefaults << 1;
        QTest::newRow("apply without a target")
            << QStringList{apply, NewRules, NewRules} << QString()
            << QStringLiteral("--apply braucht eine Änderungsdatei, eine Datei und ein Ziel.\n") << 2;
        QTest::newRow("force without apply")
            << QStringList{exportChanges, NewRules, target, QStringLiteral("--force")} << QString()
            << QStringLiteral("--force gilt nur mit --apply.\n") << 2;
        QTest::newRow("check of a missing file")
            << QStringList{QStringLiteral("--check"), QStringLiteral("fehlt.ini")} << QString()
            << readFailed(u"fehlt.ini"_qs, NotFound) << 1;
        QTest::newRow("check of a refused file")
            << QStringList{QStringLiteral("--check"), QStringLiteral("ohne-abschnitte.ini")} << QString()
            << readFailed(u"ohne-abschnitte.ini"_qs, NoGeneral) << 1;
        QTest::newRow("check without a file") << QStringList{QStringLiteral("--check")} << QString()
                                              << QStringLiteral("--check braucht genau eine Datei.\n") << 2;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--gibts-nicht")} << QString()
                                        << QStringLiteral("Unbekannte Option 'gibts-nicht'.\n") << 2;
        QTest::newRow("option without its value")
            << QStringList{changes, NewRules, QStringLiteral("--defaults")} << QString()
            << QStringLiteral("Nach '--defaults' fehlt der Wert.\n") << 2;
    }

    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, removedFromProgram);
        QFETCH(QString, message);
        QFETCH(int, exitCode);
        // writeBadInputs reports through QVERIFY, which only returns from the helper; checking
        // currentTestFailed stops this test as well.
        writeBadInputs();
        if (QTest::currentTestFailed())
            return;
        // Removes the program folder's Defrules.ini for the rows that name it.
        if (!removedFromProgram.isEmpty())
            QVERIFY(QFile::remove(inProgram(removedFromProgram)));
        // Snapshot of the working folder, including the existing ziel.ini. It is compared after
        // the run to show that a refused run created, changed or deleted nothing there.
        const QMap<QString, QByteArray> before = folderContents(m_workDir);

        const ProgramRun run = runProgram(arguments);
        QVERIFY2(run.finishedNormally, run.err);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QByteArray());
        // Here %2 becomes the working folder's canonical path, the form in which the message names
        // it.
        QCOMPARE(QString::fromUtf8(run.err),
                 message.replace(QStringLiteral("%1"), QDir(m_programDir).canonicalPath())
                     .replace(QStringLiteral("%2"), QDir(m_workDir).canonicalPath()));
        QCOMPARE(folderContents(m_workDir), before);
    }

    // What the user may not read or write. Root may do both, so the program then runs as nobody.
    void refusedWithoutPermission_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unreadable file")
            << QStringList{QStringLiteral("--changes"), QStringLiteral("gesperrt.ini")}
            << readFailed(u"gesperrt.ini"_qs, u"Keine Berechtigung."_qs);
        QTest::newRow("folder without write permission")
            << QStringList{QStringLiteral("--resave"), QStringLiteral("vorlage.ini"),
                           QStringLiteral("schreibgeschuetzt/ziel.ini")}
            << writeFailed(u"schreibgeschuetzt/ziel.ini"_qs,
                           u"Keine Berechtigung, in den Ordner %2/schreibgeschuetzt zu schreiben."_qs);
    }

    void refusedWithoutPermission()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QVERIFY(QFile::copy(NewRules, inWork(QStringLiteral("gesperrt.ini"))));
        // No permission bits at all, so not even the owner may read the file.
        QVERIFY(QFile::setPermissions(inWork(QStringLiteral("gesperrt.ini")), {}));
        QVERIFY(QFile::copy(NewRules, inWork(QStringLiteral("vorlage.ini"))));
        QVERIFY(QDir(m_workDir).mkdir(QStringLiteral("schreibgeschuetzt")));
        // Owner and others may list and enter the folder but not write into it.
        QVERIFY(
            QFile::setPermissions(inWork(QStringLiteral("schreibgeschuetzt")),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // The program copy, its defaults and the inputs are the other user's to read.
        QVERIFY(QFile::setPermissions(m_root->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));

        // Permission checks do not hold for root, so there the run switches to nobody; otherwise
        // it runs as the current user, for whom the same limits apply.
        const ProgramRun run = runProgram(arguments, QString(), ::geteuid() == 0);
        QVERIFY2(run.finishedNormally, run.err);
        // Both rows are file problems, so the exit code is 1.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err),
                 message.replace(QStringLiteral("%2"), QDir(m_workDir).canonicalPath()));
        QVERIFY(!QFile::exists(inWork(QStringLiteral("schreibgeschuetzt/ziel.ini"))));
    }

private:
    QString programFile() const { return inProgram(QStringLiteral("quorvath")); }
    QString inProgram(const QString &name) const { return m_programDir + u'/' + name; }
    QString inWork(const QString &name) const { return m_workDir + u'/' + name; }
    // The user's settings, in a folder of the test's own.
    QString configHome() const { return m_root->filePath(QStringLiteral("einstellungen")); }
    QString settingsFile() const { return configHome() + QStringLiteral("/quorvath/quorvath.ini"); }

    // The inputs that the program must refuse, an existing target that a refused run must
    // leave alone, and a Defrules.ini in the current folder that the program must not take.
    void writeBadInputs() const
    {
        QVERIFY(writeFile(inWork(QStringLiteral("zufall.bin")), randomBytesWithNul()));
        QVERIFY(writeFile(inWork(QStringLiteral("ohne-abschnitte.ini")), "Cost=300\r\nStrength=750\r\n"));
        QVERIFY(writeFile(inWork(QStringLiteral("zu-lang.ini")), oversizedRules()));
        // An existing target with other content; the snapshot in refused() shows that it stays
        // untouched.
        QVERIFY(writeFile(inWork(QStringLiteral("ziel.ini")), "[General]\r\nVeteranRatio=9\r\n"));
        // A folder with a rules file's name, for the rows where the file or the target is a
        // folder.
        QVERIFY(QDir(m_workDir).mkdir(QStringLiteral("ordner.ini")));
        QVERIFY(
            QFile::copy(Samples + QStringLiteral("/Defrules.ini"), inWork(QStringLiteral("Defrules.ini"))));
    }

    // Runs the program copy from the working folder, without a display and without a
    // platform chosen for it.
    // platform: QT_QPA_PLATFORM for the run, none when empty; asNobody: as the user nobody,
    // through setpriv.
    ProgramRun runProgram(const QStringList &arguments, const QString &platform = QString(),
                          bool asNobody = false) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // WAYLAND_DISPLAY is dropped along with DISPLAY, so the run is given no display server.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // Points the settings at the test's own folder, so remembered choices come from
        // settingsFile().
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        if (!asNobody)
            return ProgramRun::of(programFile(), arguments, m_workDir, environment, 30000);
        // setpriv sets the real and effective user and group to nobody and nogroup and clears the
        // supplementary groups before it starts the program copy.
        const QStringList nobody{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                 QStringLiteral("--clear-groups"), programFile()};
        return ProgramRun::of(QStringLiteral("setpriv"), nobody + arguments, m_workDir, environment, 30000);
    }

    // Replaced in init before every test run; both paths below point inside it.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_programDir;
    QString m_workDir;
};

QTEST_GUILESS_MAIN(TestCommandLineModes)
#include "tst_commandlinemodes.moc"
