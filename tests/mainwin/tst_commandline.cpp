/*
 * Table-driven tests of CommandLine::parse: each row of parses_data gives an argument list,
 * whether parse must accept it, and the file it must report to open. parses checks that the result
 * and an empty errorText agree. modes parses one accepted line per mode and reads back mode,
 * outputFile, changesFile, defaultsFile and force. Every list starts with the program name, as
 * argv does, so a list holding only that name is the plain editor.
 */
#include "CommandLine.h"

#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // The rows state the rules the parser keeps. At most one mode option is allowed. --changes and
    // --check take exactly one file, --resave and --export-changes take a source and a target, and
    // --apply takes a changes file, a source and a target. --force needs --apply.
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("fileToOpen");
        QTest::newRow("nothing") << QStringList{"quorvath"} << true << QString();
        QTest::newRow("a file") << QStringList{"quorvath", "/tmp/Rules Neu.ini"} << true
                                << "/tmp/Rules Neu.ini";
        // Two plain files without a mode are refused, because the editor opens one file at most.
        QTest::newRow("two files") << QStringList{"quorvath", "a.ini", "b.ini"} << false << QString();
        QTest::newRow("unknown option") << QStringList{"quorvath", "--gibts-nicht"} << false << QString();
        QTest::newRow("changes") << QStringList{"quorvath", "--changes", "a.ini"} << true << "a.ini";
        // A mode option without its file is refused rather than falling back to the editor.
        QTest::newRow("changes without file") << QStringList{"quorvath", "--changes"} << false << QString();
        QTest::newRow("resave") << QStringList{"quorvath", "--resave", "a.ini", "b.ini"} << true << "a.ini";
        QTest::newRow("resave without target")
            << QStringList{"quorvath", "--resave", "a.ini"} << false << QString();
        // Two mode options in one line are refused even when enough files follow for either.
        QTest::newRow("both modes") << QStringList{"quorvath", "--changes", "--resave", "a.ini", "b.ini"}
                                    << false << QString();
        QTest::newRow("check") << QStringList{"quorvath", "--check", "a.ini"} << true << "a.ini";
        QTest::newRow("check without file") << QStringList{"quorvath", "--check"} << false << QString();
        QTest::newRow("check with two files")
            << QStringList{"quorvath", "--check", "a.ini", "b.ini"} << false << QString();
        QTest::newRow("check and changes")
            << QStringList{"quorvath", "--check", "--changes", "a.ini"} << false << QString();
        QTest::newRow("export") << QStringList{"quorvath", "--export-changes", "a.ini", "b.ini"} << true
                                << "a.ini";
        QTest::newRow("export without target")
            << QStringList{"quorvath", "--export-changes", "a.ini"} << false << QString();
        // In --apply the first file is the changes file, so fileToOpen is the second one, a.ini.
        QTest::newRow("apply") << QStringList{"quorvath", "--apply", "c.ini", "a.ini", "b.ini"} << true
                               << "a.ini";
        QTest::newRow("apply without target")
            << QStringList{"quorvath", "--apply", "c.ini", "a.ini"} << false << QString();
        QTest::newRow("apply and export")
            << QStringList{"quorvath", "--apply", "--export-changes", "c.ini", "a.ini", "b.ini"} << false
            << QString();
        // --force is accepted only together with --apply; with --resave it makes the whole line
        // unusable.
        QTest::newRow("force without apply")
            << QStringList{"quorvath", "--force", "--resave", "a.ini", "b.ini"} << false << QString();
        // d.ini is taken as the value of --defaults, so a.ini is the only positional file left and
        // the editor opens it.
        QTest::newRow("defaults for the editor")
            << QStringList{"quorvath", "--defaults", "d.ini", "a.ini"} << true << "a.ini";
    }

    void modes()
    {
        CommandLine changes;
        // Here --defaults comes after the file and is still read as the defaults, not as a second
        // file for --changes.
        QVERIFY(changes.parse({"quorvath", "--changes", "a.ini", "--defaults", "d.ini"}));
        QCOMPARE(changes.mode(), CommandLine::Mode::Changes);
        QCOMPARE(changes.defaultsFile(), QStringLiteral("d.ini"));

        CommandLine check;
        QVERIFY(check.parse({"quorvath", "--check", "a.ini", "--defaults", "d.ini"}));
        QCOMPARE(check.mode(), CommandLine::Mode::Check);
        QCOMPARE(check.defaultsFile(), QStringLiteral("d.ini"));

        CommandLine resave;
        QVERIFY(resave.parse({"quorvath", "--resave", "a.ini", "b.ini"}));
        QCOMPARE(resave.mode(), CommandLine::Mode::Resave);
        QCOMPARE(resave.outputFile(), QStringLiteral("b.ini"));
        // Without --defaults the defaults file stays an empty QString.
        QCOMPARE(resave.defaultsFile(), QString());

        CommandLine exportChanges;
        QVERIFY(exportChanges.parse({"quorvath", "--export-changes", "a.ini", "b.ini"}));
        QCOMPARE(exportChanges.mode(), CommandLine::Mode::ExportChanges);
        QCOMPARE(exportChanges.outputFile(), QStringLiteral("b.ini"));
        // Only --apply fills changesFile; for an export it stays empty.
        QCOMPARE(exportChanges.changesFile(), QString());

        // --force is appended after --defaults, so in both passes every other field must read the
        // same.
        for (const bool force : {false, true}) {
            CommandLine apply;
            QStringList arguments{"quorvath", "--apply", "c.ini", "a.ini", "b.ini", "--defaults", "d.ini"};
            if (force)
                arguments.append(QStringLiteral("--force"));
            QVERIFY(apply.parse(arguments));
            QCOMPARE(apply.mode(), CommandLine::Mode::Apply);
            QCOMPARE(apply.changesFile(), QStringLiteral("c.ini"));
            QCOMPARE(apply.fileToOpen(), QStringLiteral("a.ini"));
            QCOMPARE(apply.outputFile(), QStringLiteral("b.ini"));
            QCOMPARE(apply.defaultsFile(), QStringLiteral("d.ini"));
            QCOMPARE(apply.force(), force);
        }

        CommandLine editor;
        QVERIFY(editor.parse({"quorvath"}));
        QCOMPARE(editor.mode(), CommandLine::Mode::Editor);
        QCOMPARE(editor.defaultsFile(), QString());

        CommandLine editorWithDefaults;
        // --defaults alone keeps the editor mode and hands the editor its defaults file.
        QVERIFY(editorWithDefaults.parse({"quorvath", "--defaults", "d.ini"}));
        QCOMPARE(editorWithDefaults.mode(), CommandLine::Mode::Editor);
        QCOMPARE(editorWithDefaults.defaultsFile(), QStringLiteral("d.ini"));
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, usable);
        QFETCH(QString, fileToOpen);
        CommandLine commandLine;
        // A usable line must leave errorText empty and a refused one must set it, so these two
        // checks tie the boolean result to the message.
        QCOMPARE(commandLine.parse(arguments), usable);
        QCOMPARE(commandLine.errorText().isEmpty(), usable);
        // fileToOpen is compared only for accepted lines; the rows give an empty expectation for
        // refused ones, and that value is never checked.
        if (usable)
            QCOMPARE(commandLine.fileToOpen(), fileToOpen);
    }
};

// QTEST_APPLESS_MAIN runs the tests without a QApplication, since parsing needs no widgets.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
