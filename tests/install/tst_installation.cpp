// The installed program, from "cmake --install" and from the Debian package (unpacked,
// never installed on the machine): its layout, its desktop entry, and a run through the
// bin/quorvath link from another folder.
#include "ProgramLanguage.h"
#include "ProgramRun.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The build folder this test was built with. Both "cmake --install" and cpack read from it, so the
// checks apply to this build's output.
const QString BuildDir = QStringLiteral(QUORVATH_BUILD_DIR);

// Runs a tool or the installed program, waiting as long as packing the debug build may take.
ProgramRun run(const QString &program, const QStringList &arguments, const QString &workDir,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    // 500000 ms is a little over eight minutes.
    return ProgramRun::of(program, arguments, workDir, environment, 500000);
}

} // namespace

// One test run twice, once per way of installing. Each helper returns the prefix it filled, and
// all later checks are the same for both rows.
class TestInstallation : public QObject {
    Q_OBJECT

private slots:
    void installedProgramRunsThroughItsLink_data()
    {
        // false takes installed, true takes unpackedPackage.
        QTest::addColumn<bool>("package");
        QTest::newRow("cmake --install") << false;
        QTest::newRow("Debian package") << true;
    }

    void installedProgramRunsThroughItsLink()
    {
        QFETCH(bool, package);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // The helpers cannot end this function, so the failure check that follows is needed.
        // Without it the test would go on to check an empty or half-filled prefix.
        const QString prefix = package ? unpackedPackage(temp) : installed(temp);
        if (QTest::currentTestFailed())
            return;

        const QFileInfo link(prefix + QStringLiteral("/bin/quorvath"));
        QVERIFY(link.isSymLink());
        // Comparing canonical paths lets the link be relative or absolute, as long as it ends at
        // the program in lib/quorvath.
        QCOMPARE(link.canonicalFilePath(),
                 QFileInfo(prefix + QStringLiteral("/lib/quorvath/quorvath")).canonicalFilePath());
        // The link must be the only entry in bin.
        QCOMPARE(QDir(prefix + QStringLiteral("/bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("quorvath")});
        // Each path must exist as a regular file. Its name is the failure message, so a failing
        // row shows which file is missing.
        for (const char *file :
             {"lib/quorvath/components/libtamblor.so", "lib/quorvath/components/libpellomar.so",
              "lib/quorvath/Defrules.ini", "lib/quorvath/Newrules.ini", "share/applications/quorvath.desktop",
              "share/icons/hicolor/256x256/apps/quorvath.png"})
            QVERIFY2(QFileInfo(prefix + u'/' + QLatin1String(file)).isFile(), file);

        const ProgramRun validation =
            run(QStringLiteral("desktop-file-validate"),
                {prefix + QStringLiteral("/share/applications/quorvath.desktop")}, temp.path());
        QVERIFY2(validation.succeeded(), validation.err + validation.out);
        // Both streams must be empty, so a validation that succeeds but prints anything still
        // fails.
        QCOMPARE(validation.out + validation.err, QByteArray());
        // Offered for INI files only, not for every text file.
        const QStringList entry =
            QString::fromUtf8(
                TestFiles::contents(prefix + QStringLiteral("/share/applications/quorvath.desktop")))
                .split(u'\n');
        // Exactly one MimeType line, holding only the INI type.
        QCOMPARE(entry.filter(QStringLiteral("MimeType=")),
                 QStringList{QStringLiteral("MimeType=application/x-wine-extension-ini;")});

        // From a folder of its own, with settings that hold no choice of defaults.
        const QString elsewhere = temp.filePath(QStringLiteral("anderswo"));
        QVERIFY(QDir().mkpath(elsewhere));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The run does not inherit QT_QPA_PLATFORM, and its XDG_CONFIG_HOME points to an empty
        // folder, so no saved settings exist.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.filePath(QStringLiteral("einstellungen")));
        // The working folder is elsewhere and the program is named by the link, so matching the
        // stored output shows the run does not rely on the working folder.
        const ProgramRun changes =
            run(link.filePath(),
                ProgramLanguage::german(
                    {QStringLiteral("--changes"), prefix + QStringLiteral("/lib/quorvath/Newrules.ini")}),
                elsewhere, environment);
        QVERIFY2(changes.succeeded(), changes.err);
        QCOMPARE(changes.err, QByteArray());
        QCOMPARE(changes.out, TestFiles::contents(QStringLiteral(QUORVATH_TEST_DATA_DIR) +
                                                  QStringLiteral("/e2e-newrules-changes.txt")));
    }

private:
    // The prefix that "cmake --install" filled.
    QString installed(const QTemporaryDir &temp) const
    {
        const QString prefix = temp.filePath(QStringLiteral("prefix"));
        const ProgramRun install =
            run(QStringLiteral(QUORVATH_CMAKE),
                {QStringLiteral("--install"), BuildDir, QStringLiteral("--prefix"), prefix}, temp.path());
        // QVERIFY2 returns from the function it is written in. Inside this void lambda it returns
        // only from the lambda, so this function can still return its QString. The caller learns
        // of the failure through QTest::currentTestFailed.
        [&] { QVERIFY2(install.succeeded(), install.err + install.out); }();
        return prefix;
    }

    // The package built from this build folder, unpacked; its prefix is /usr.
    QString unpackedPackage(const QTemporaryDir &temp) const
    {
        const QString packDir = temp.filePath(QStringLiteral("paket"));
        const ProgramRun pack =
            run(QStringLiteral(QUORVATH_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), packDir,
                 QStringLiteral("--config"), BuildDir + QStringLiteral("/CPackConfig.cmake")},
                temp.path());
        const QStringList debs = QDir(packDir).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // The .deb list is read before these checks, so a failed pack shows up as a failure here
        // rather than as a crash on debs.first().
        [&] {
            QVERIFY2(pack.succeeded(), pack.err + pack.out);
            QCOMPARE(debs.size(), 1);
        }();
        // On failure the caller gets an empty prefix and stops on its own failure check.
        if (QTest::currentTestFailed())
            return {};
        const QString deb = packDir + u'/' + debs.first();

        // dpkg-shlibdeps named the Qt libraries the program and its components link.
        const ProgramRun depends =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Depends")},
                temp.path());
        // dpkg-deb -x only unpacks the package's files under root; nothing is installed on the
        // machine.
        const QString root = temp.filePath(QStringLiteral("entpackt"));
        const ProgramRun unpack =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root}, temp.path());
        // Same lambda pattern as in installed. The Depends field must name both the Qt widgets
        // library and libc6.
        [&] {
            QVERIFY2(depends.succeeded(), depends.err);
            QVERIFY2(depends.out.contains("libqt6widgets6"), depends.out);
            QVERIFY2(depends.out.contains("libc6"), depends.out);
            QVERIFY2(unpack.succeeded(), unpack.err);
        }();
        // The package installs under /usr, so that folder inside root is the prefix.
        return root + QStringLiteral("/usr");
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
