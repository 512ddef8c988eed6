/*
 * Runs the built program in a child process for --changes, --check and --help under one language
 * set-up per data row, and checks that the output is in English or German as the row expects. Each
 * row's LanguageSetUp gives the --language arguments, a LANG value and a remembered setting.
 * runProgram turns these into a fresh settings folder and an environment in which LANG is the only
 * locale variable, then starts the program in the shared temporary folder. The three tests share
 * one data table, so each precedence case is checked against every mode.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Samples = QStringLiteral(QUORVATH_SAMPLES_DIR);

// A unit listed without a section of its own: one error the check reports.
const QByteArray RulesWithAFinding = "[General]\r\nVeteranRatio=3.0\r\n"
                                     "[BuildingTypes]\r\n1=GACNST\r\n2=GAGHOST\r\n"
                                     "[GACNST]\r\nCost=5000\r\n"
                                     "[VehicleTypes]\r\n1=MCV\r\n[MCV]\r\nCost=3000\r\n"
                                     "[InfantryTypes]\r\n1=E1\r\n[E1]\r\nCost=120\r\n"
                                     "[AircraftTypes]\r\n1=ORCA\r\n[ORCA]\r\nCost=1000\r\n";

// One row's inputs; arguments are put before each test's own arguments, so a --language option
// comes ahead of the mode.
struct LanguageSetUp {
    QStringList arguments;
    QString desktop;    // LANG for the run; the other locale variables are removed
    QString remembered; // the setting chosen in the window; none when empty
};

} // namespace

// Registers the struct with Qt's meta-type system, which QTest::addColumn and QFETCH need for a
// column of a custom type.
Q_DECLARE_METATYPE(LanguageSetUp)

// --changes, --check and --help speak the chosen language: --language wins over the setting
// chosen in the window, which wins over the desktop's; German only for a German desktop.
class TestCommandLineLanguage : public QObject {
    Q_OBJECT

private slots:
    // m_dir is created once and shared by every test and row, as working folder and as the root of
    // the settings folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void changesSpeakTheLanguage_data() { languages(); }

    void changesSpeakTheLanguage()
    {
        QFETCH(LanguageSetUp, setUp);
        QFETCH(bool, english);
        const ProgramRun run =
            runProgram(setUp, {QStringLiteral("--changes"), Samples + QStringLiteral("/Newrules.ini"),
                               QStringLiteral("--defaults"), Samples + QStringLiteral("/Defrules.ini")});
        QVERIFY2(run.succeeded(), run.err.constData());
        const QList<QByteArray> lines = run.out.split('\n');
        // Both expected lines keep the key, the values and the unit's name; only the page and
        // section labels and the "instead of" wording change with the language.
        const QByteArray general = english ? "General\tVeterans\tVeteranRatio\t2.5 (instead of: 3.0)"
                                           : "Allgemein\tVeteranen\tVeteranRatio\t2.5 (statt: 3.0)";
        QVERIFY2(lines.contains(general), run.out.constData());
        const QByteArray building = english ? "Buildings\tGDI-Kraftwerk (GAPOWR)\tCost\t350 (instead of: 300)"
                                            : "Gebäude\tGDI-Kraftwerk (GAPOWR)\tCost\t350 (statt: 300)";
        QVERIFY2(lines.contains(building), run.out.constData());
    }

    void checkSpeaksTheLanguage_data() { languages(); }

    void checkSpeaksTheLanguage()
    {
        QFETCH(LanguageSetUp, setUp);
        QFETCH(bool, english);
        const QString file = m_dir.filePath(QStringLiteral("fund.ini"));
        QFile rules(file);
        QVERIFY(rules.open(QIODevice::WriteOnly));
        QCOMPARE(rules.write(RulesWithAFinding), RulesWithAFinding.size());
        rules.close();
        const ProgramRun run =
            runProgram(setUp, {QStringLiteral("--check"), file, QStringLiteral("--defaults"),
                               Samples + QStringLiteral("/Defrules.ini")});
        QVERIFY(run.finishedNormally);
        // 3 is the exit code of a check with a finding, whatever the language; the error output
        // becomes the failure message.
        QVERIFY2(run.exitCode == 3, run.err.constData());
        const QByteArray expected =
            english ? "BuildingTypes\t2\tGAGHOST\tNo section [GAGHOST]: the game skips this unit.\tError\n"
                    : "BuildingTypes\t2\tGAGHOST\tKein Abschnitt [GAGHOST]: das Spiel überspringt diese "
                      "Einheit.\tFehler\n";
        // The whole output is compared, so the GAGHOST finding must be the only line: list, entry
        // number, unit, message and severity, separated by tabs.
        QCOMPARE(run.out, expected);
    }

    // The program's own texts and Qt's speak the same language.
    void helpSpeaksTheLanguage_data() { languages(); }

    void helpSpeaksTheLanguage()
    {
        QFETCH(LanguageSetUp, setUp);
        QFETCH(bool, english);
        const ProgramRun run = runProgram(setUp, {QStringLiteral("--help")});
        QVERIFY2(run.succeeded(), run.err.constData());
        const QString help = QString::fromUtf8(run.out);
        QVERIFY2(help.contains(english ? QStringLiteral("Editor for Rules.ini files")
                                       : QStringLiteral("Editor für Rules.ini-Dateien")),
                 run.out.constData());
        // A second, separate text, so a run that translated only the description line would still
        // fail.
        QVERIFY2(help.contains(english ? QStringLiteral("Usage:") : QStringLiteral("Aufruf:")),
                 run.out.constData());
    }

    void refusesAnUnknownLanguage()
    {
        // A German desktop with no setting, so the refusal itself comes out in German; exit code 2
        // marks an unusable argument.
        const ProgramRun run = runProgram({{}, QStringLiteral("de_DE.UTF-8"), {}},
                                          {QStringLiteral("--language"), QStringLiteral("fr")});
        QVERIFY(run.finishedNormally);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, QByteArray("--language braucht de oder en.\n"));
    }

private:
    // Shared data for the three language tests. The rows set --language against each kind of
    // desktop, a remembered choice against the desktop, and --language against a remembered
    // choice. LANG=C, an unset LANG and an English desktop all expect English, and de_AT expects
    // German just as de_DE does.
    void languages()
    {
        QTest::addColumn<LanguageSetUp>("setUp");
        QTest::addColumn<bool>("english");
        const QStringList en{QStringLiteral("--language"), QStringLiteral("en")};
        const QStringList de{QStringLiteral("--language"), QStringLiteral("de")};
        QTest::newRow("--language en on a German desktop") << LanguageSetUp{en, "de_DE.UTF-8", {}} << true;
        QTest::newRow("--language de on an English desktop") << LanguageSetUp{de, "en_US.UTF-8", {}} << false;
        QTest::newRow("German desktop") << LanguageSetUp{{}, "de_DE.UTF-8", {}} << false;
        QTest::newRow("Austrian desktop") << LanguageSetUp{{}, "de_AT.UTF-8", {}} << false;
        QTest::newRow("English desktop") << LanguageSetUp{{}, "en_GB.UTF-8", {}} << true;
        QTest::newRow("LANG=C") << LanguageSetUp{{}, "C", {}} << true;
        QTest::newRow("no LANG") << LanguageSetUp{{}, {}, {}} << true;
        QTest::newRow("English chosen on a German desktop") << LanguageSetUp{{}, "de_DE.UTF-8", "en"} << true;
        QTest::newRow("German chosen on an English desktop") << LanguageSetUp{{}, "C", "de"} << false;
        // Desktop C and the remembered "en" both point to English, so German here can only come
        // from --language.
        QTest::newRow("--language de over English chosen") << LanguageSetUp{de, "C", "en"} << false;
    }

    // Runs the program with only LANG telling the desktop's language, and its own settings.
    ProgramRun runProgram(const LanguageSetUp &setUp, const QStringList &arguments) const
    {
        const QString config = m_dir.filePath(QStringLiteral("config"));
        // Removed before every run so that a setting remembered in an earlier row cannot carry
        // over; rows without one leave the folder absent.
        QDir(config).removeRecursively();
        if (!setUp.remembered.isEmpty()) {
            // QSettings writes the value when it goes out of scope at the end of this block, which
            // is before the program starts.
            QSettings settings(config + QStringLiteral("/quorvath/quorvath.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Oberflaeche/Sprache"), setUp.remembered);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE, LC_ALL and LC_MESSAGES take priority over LANG in locale lookup, and the
        // display variables are dropped too, so LANG alone stands for the desktop's language.
        for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_QPA_PLATFORM", "DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        if (!setUp.desktop.isEmpty())
            environment.insert(QStringLiteral("LANG"), setUp.desktop);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        // Runs with m_dir as working folder; the row's arguments come first, then the test's own.
        return ProgramRun::of(QStringLiteral(QUORVATH_PROGRAM), setUp.arguments + arguments, m_dir.path(),
                              environment, 30000);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCommandLineLanguage)
#include "tst_commandlinelanguage.moc"
