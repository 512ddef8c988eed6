#include "CommandLine.h"

#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("fileToOpen");
        QTest::newRow("nothing") << QStringList{"quorvath"} << true << QString();
        QTest::newRow("a file") << QStringList{"quorvath", "/tmp/Rules Neu.ini"} << true
                                << "/tmp/Rules Neu.ini";
        QTest::newRow("two files") << QStringList{"quorvath", "a.ini", "b.ini"} << false << QString();
        QTest::newRow("unknown option") << QStringList{"quorvath", "--gibts-nicht"} << false << QString();
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, usable);
        QFETCH(QString, fileToOpen);
        CommandLine commandLine;
        QCOMPARE(commandLine.parse(arguments), usable);
        QCOMPARE(commandLine.errorText().isEmpty(), usable);
        if (usable)
            QCOMPARE(commandLine.fileToOpen(), fileToOpen);
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
