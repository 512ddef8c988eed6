// Start-up as the program runs it: the component check, the splash window reading the
// default rules from the program's folder, then the main window.
#include "DefaultsLookup.h"
#include "FrmMain.h"
#include "FrmSplashScreen.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "Startup.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace MdlRulesINI;

namespace {

// Components folder handed to every Startup here, except in missingComponentIsNamed, which builds
// its own folder from files copied out of this one.
const QString ComponentsDir = QStringLiteral(QUORVATH_COMPONENTS_DIR);

using TestFiles::sample;

// Reads a sample file whole; if it cannot be opened the result is an empty QByteArray, which a
// data row would then write as an empty defaults file.
QByteArray sampleText(const char *name)
{
    QFile file(sample(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or overwrites path with text. A failed open is recorded as a test failure by QVERIFY,
// which returns only from this helper, not from the calling test.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The splash is found by its type among the top-level widgets, so a splash that exists but is
// hidden counts as not shown.
bool splashVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget *window) {
        return qobject_cast<FrmSplashScreen *>(window) && window->isVisible();
    });
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all test functions; the settings redirection below must happen before any
    // QSettings in the user scope is built.
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        // A remembered choice is read from here, never from the user's settings.
        QVERIFY(m_settings.isValid());
        // From here on, user-scope INI settings are files inside the temporary m_settings folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    }

    // Runs before every test function and every data row, so neither a shown box nor stored
    // settings carry over from one row to the next.
    void init()
    {
        MessageBox::resetLastShown();
        // Clears everything stored in the user scope under the name "quorvath", inside the
        // redirected folder.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quorvath"),
                  QStringLiteral("quorvath"))
            .clear();
        // The current directory never holds the defaults.
        QVERIFY(QDir::setCurrent(m_elsewhere.path()));
    }

    // sections is -1 for the sample file, where only the General section is checked, and 0 for
    // text without any "[...]" header, whose index then holds no section although its lines are
    // read.
    void readsDefaultsFromTheProgramFolder_data()
    {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<int>("sections");
        QTest::newRow("sample rules") << sampleText("Defrules.ini") << -1;
        QTest::newRow("no section header") << QByteArray("VeteranRatio=3.0\r\nBuildSpeed=.7\r\n") << 0;
    }

    void readsDefaultsFromTheProgramFolder()
    {
        QFETCH(QByteArray, defaults);
        QFETCH(int, sections);
        QTemporaryDir program;
        writeFile(program.filePath(QStringLiteral("Defrules.ini")), defaults);
        // The program folder is a fresh temporary folder, while the current directory is
        // m_elsewhere from init, so reading the right file shows the program folder was used.
        Startup startup(program.path(), ComponentsDir);
        QVERIFY(startup.CheckComponents());
        // The spy exists before Begin, so a Finished emitted at any point of start-up is counted.
        QSignalSpy finished(&startup, &Startup::Finished);

        // The splash is visible right after Begin returns, while the main window only appears
        // later; QTRY_VERIFY runs the event loop until it does or the timeout ends.
        startup.Begin(QString());
        QVERIFY(splashVisible());
        QTRY_VERIFY(startup.MainWindow());
        QVERIFY(startup.MainWindow()->isVisible());
        QVERIFY(!splashVisible());
        QVERIFY(!MessageBox::lastShown());
        const RulesDocument &defaultRules = startup.MainWindow()->DefaultRules();
        QVERIFY(defaultRules.Lines());
        // The main window's default rules must be line for line what ReadRulesFile reads from the
        // program folder's file.
        QCOMPARE(defaultRules.Lines(), ReadRulesFile(program.filePath(QStringLiteral("Defrules.ini"))));
        if (sections < 0)
            QVERIFY(defaultRules.HasSection(u"General"));
        else
            QCOMPARE(defaultRules.Index().size(), sections);
        // Start-up does not emit Finished while the main window stays open.
        QCOMPARE(finished.count(), 0);

        // Ending the main window ends the program with status 0.
        startup.MainWindow()->Toolbar1Button(FrmMain::Close)->trigger();
        QCOMPARE(finished.count(), 1);
        // The first argument of Finished is the exit status.
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
    }

    // present false writes no file at all. The third row holds only a comment, a blank line, a
    // header with leading spaces, a commented-out value and a line without "=".
    void unusableDefaultsEndTheProgram_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("defaults");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        QTest::newRow("comments and blanks only")
            << true << QByteArray("; Standardwerte\r\n\r\n   [General]\r\n;VeteranRatio=3.0\r\nab\r\n");
    }

    void unusableDefaultsEndTheProgram()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, defaults);
        QTemporaryDir program;
        if (present)
            writeFile(program.filePath(QStringLiteral("Defrules.ini")), defaults);
        // The folder the program is started from holds a good file, which must not be used.
        writeFile(QDir::current().filePath(QStringLiteral("Defrules.ini")), sampleText("Defrules.ini"));
        Startup startup(program.path(), ComponentsDir);
        QSignalSpy finished(&startup, &Startup::Finished);

        // Set before Begin, because the error box comes up during start-up.
        MessageBox::setNextAnswer();
        startup.Begin(QString());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Critical);
        // The text starts with the message, a blank line and the program folder's path, not the
        // current folder's, so the file that was refused is the one named.
        QVERIFY(MessageBox::lastShown()->text.startsWith(
            QStringLiteral("Die Datei mit den Standard-Werten konnte nicht gefunden werden...\n\n%1\n")
                .arg(program.filePath(QStringLiteral("Defrules.ini")))));
        QVERIFY(!startup.MainWindow());
    }

    // Each candidate holds a rules text of its own, so the lines read tell which one was used.
    void defaultsAreLookedUpInOrder_data()
    {
        // The rows give the order: an argument before a remembered file before the program folder.
        // A remembered file that is gone or empty falls back to the program folder with a warning,
        // but when an argument is given a gone remembered file draws no warning.
        QTest::addColumn<bool>("argument");
        QTest::addColumn<QString>("remembered"); // "", "usable", "gone" or "empty"
        QTest::addColumn<QString>("used");       // "argument", "remembered", "program" or "" (ends)
        QTest::addColumn<bool>("notice");
        QTest::newRow("program folder") << false << ""
                                        << "program" << false;
        QTest::newRow("remembered") << false << "usable"
                                    << "remembered" << false;
        QTest::newRow("remembered, gone") << false << "gone"
                                          << "program" << true;
        QTest::newRow("remembered, emptied") << false << "empty"
                                             << "program" << true;
        QTest::newRow("argument before remembered") << true << "usable"
                                                    << "argument" << false;
        QTest::newRow("argument before a remembered one that is gone") << true << "gone"
                                                                       << "argument" << false;
    }

    void defaultsAreLookedUpInOrder()
    {
        QFETCH(bool, argument);
        QFETCH(QString, remembered);
        QFETCH(QString, used);
        QFETCH(bool, notice);
        // program stands for the program folder; others holds the argument and the remembered
        // file, apart from it.
        QTemporaryDir program;
        QTemporaryDir others;
        const QMap<QString, QString> files{{"argument", others.filePath(QStringLiteral("Argument.ini"))},
                                           {"remembered", others.filePath(QStringLiteral("Gemerkt.ini"))},
                                           {"program", program.filePath(QStringLiteral("Defrules.ini"))}};
        for (auto file = files.begin(); file != files.end(); ++file)
            writeFile(file.value(), "[General]\r\nQuelle=" + file.key().toLatin1() + "\r\n");
        // The remembered file is spoiled only after all three were written; "gone" deletes it,
        // "empty" leaves it present with no bytes.
        if (remembered == QLatin1String("gone"))
            QVERIFY(QFile::remove(files["remembered"]));
        if (remembered == QLatin1String("empty"))
            writeFile(files["remembered"], QByteArray());
        // An empty remembered column stores nothing, so the settings stay as init cleared them.
        if (!remembered.isEmpty())
            DefaultsLookup::Remember(files["remembered"]);
        Startup startup(program.path(), ComponentsDir);

        MessageBox::setNextAnswer();
        // The second argument to Begin is the defaults file given at start; an empty QString means
        // none was given.
        startup.Begin(QString(), argument ? files["argument"] : QString());
        QTRY_VERIFY(startup.MainWindow());
        // used is also a key of files, so for the "program" row Quelle must read "program" and the
        // path in use must be program's Defrules.ini.
        QCOMPARE(startup.MainWindow()->DefaultRules().Value(u"General", u"Quelle"), used);
        QCOMPARE(startup.MainWindow()->DefaultsInUse(), files[used]);
        QCOMPARE(bool(MessageBox::lastShown()), notice);
        if (notice) {
            // A fallback is a Warning, not the Critical box that ends the program, and it names
            // both the refused path and the one used instead.
            QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Warning);
            QVERIFY2(MessageBox::lastShown()->text.contains(files["remembered"]),
                     qPrintable(MessageBox::lastShown()->text));
            QVERIFY(MessageBox::lastShown()->text.contains(files["program"]));
        }
        // Start-up keeps a usable choice and forgets one that it had to refuse, after saying so.
        QCOMPARE(DefaultsLookup::Remembered(),
                 remembered.isEmpty() || notice ? QString() : files["remembered"]);

        // The next start neither tries it again nor repeats the message.
        MessageBox::resetLastShown();
        // The settings are not cleared between the two starts, so this Startup reads what the
        // first one stored.
        Startup again(program.path(), ComponentsDir);
        again.Begin(QString(), argument ? files["argument"] : QString());
        QTRY_VERIFY(again.MainWindow());
        QCOMPARE(again.MainWindow()->DefaultsInUse(), files[used]);
        QVERIFY(!MessageBox::lastShown());
    }

    // Unlike a remembered file that is gone, a missing argument file does not fall back to the
    // good program-folder file: start-up ends with status 1 and no main window.
    void unusableArgumentEndsTheProgram()
    {
        QTemporaryDir program;
        QVERIFY(QFile::copy(sample("Defrules.ini"), program.filePath(QStringLiteral("Defrules.ini"))));
        const QString missing = program.filePath(QStringLiteral("fehlt.ini"));
        Startup startup(program.path(), ComponentsDir);
        QSignalSpy finished(&startup, &Startup::Finished);

        MessageBox::setNextAnswer();
        startup.Begin(QString(), missing);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Critical);
        // Compared in full: the message, a blank line, the path, then a line giving the reason.
        QCOMPARE(MessageBox::lastShown()->text,
                 QStringLiteral("Die Datei mit den Standard-Werten konnte nicht gefunden werden...\n\n%1\n"
                                "Die Datei gibt es nicht.")
                     .arg(missing));
        QVERIFY(!startup.MainWindow());
    }

    void opensTheFileGivenAtStart()
    {
        QTemporaryDir program;
        QVERIFY(QFile::copy(sample("Defrules.ini"), program.filePath(QStringLiteral("Defrules.ini"))));
        const QString work = program.filePath(QStringLiteral("work.ini"));
        QVERIFY(QFile::copy(sample("Newrules.ini"), work));
        Startup startup(program.path(), ComponentsDir);

        // The first argument of Begin is a rules file to open, apart from the defaults read from
        // the program folder.
        startup.Begin(work);
        QTRY_VERIFY(startup.MainWindow());
        // Polled separately, as the file's name may only be set after the main window appears.
        QTRY_COMPARE(startup.MainWindow()->CurrentFile(), work);
        QVERIFY(!MessageBox::lastShown());
        // Document is the opened work file, not DefaultRules.
        QCOMPARE(startup.MainWindow()->Document().Lines(), ReadRulesFile(work));
    }

    // Going by the rows, with only libtamblor.so present Quennivar.BrixtalStatusBar is named, with
    // only libpellomar.so present Ostrevan.ClsChangesList is named, and a file under the right
    // name that is not a working library still gets its component named.
    void missingComponentIsNamed_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("named");
        QTest::newRow("none") << QStringList() << "Ostrevan.ClsChangesList";
        QTest::newRow("no status bar") << QStringList{"libtamblor.so"} << "Quennivar.BrixtalStatusBar";
        QTest::newRow("no change list") << QStringList{"libpellomar.so"} << "Ostrevan.ClsChangesList";
        QTest::newRow("broken status bar")
            << QStringList{"libtamblor.so", "broken:libpellomar.so"} << "Quennivar.BrixtalStatusBar";
    }

    void missingComponentIsNamed()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, named);
        QTemporaryDir components;
        for (const QString &entry : present) {
            // The seven characters of "broken:" are cut off, so the row's file gets the plain
            // library name but holds only a short text, not a library.
            if (entry.startsWith(QLatin1String("broken:")))
                writeFile(components.filePath(entry.mid(7)), QByteArray("\x7f"
                                                                        "ELF nicht wirklich"));
            else
                QVERIFY(QFile::copy(ComponentsDir + u'/' + entry, components.filePath(entry)));
        }
        // Only the component check runs here; Begin is never called, so the program folder does
        // not matter.
        Startup startup(m_elsewhere.path(), components.path());

        MessageBox::setNextAnswer();
        QVERIFY(!startup.CheckComponents());
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Critical);
        QVERIFY2(MessageBox::lastShown()->text.contains(named), qPrintable(MessageBox::lastShown()->text));
    }

private:
    // Created once for the whole run: the current directory set in init, and the program folder in
    // missingComponentIsNamed.
    QTemporaryDir m_elsewhere;
    // Folder that QSettings' user-scope INI files are redirected to in initTestCase.
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
