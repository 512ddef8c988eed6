/*
 * Tests the read and write path for rules files. Reading keeps only lines of at least three
 * characters that start with neither a semicolon nor a space. It cuts lines at CR LF, lone CR and
 * lone LF, and decodes bytes as Windows-1252. A file with more than 32767 kept lines gives
 * nothing. Writing ends every line with CR LF. It fails and leaves the old file unchanged for
 * unencodable text, a missing folder, a directory target, an immutable file or a full disk. All
 * fixtures share one temporary directory, and the last two tests skip where the system cannot lock
 * a file or mount one.
 */
#include "ImmutableFile.h"
#include "MdlRulesINI.h"
#include "ProgramRun.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace MdlRulesINI;

// Reading a rules file into a line array and writing one back.
class TestRulesFile : public QObject {
    Q_OBJECT

private:
    // One temporary directory for all tests; data rows reuse file names and overwrite the previous
    // row's fixture.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // QVERIFY and QCOMPARE return only from this helper, so a failed fixture write records a
    // failure while the calling test carries on.
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Runs the program in the current directory with the system environment and reports
    // ProgramRun's succeeded().
    static bool run(const QString &program, const QStringList &arguments)
    {
        return ProgramRun::of(program, arguments, QDir::currentPath(),
                              QProcessEnvironment::systemEnvironment(), 30000)
            .succeeded();
    }

    // Every way a write can fail must leave the old file exactly as it was.
    void verifyFailedWriteKeeps(const QString &target, const QByteArray &old, const LineArray &lines)
    {
        QVERIFY(!WriteRulesFile(target, lines));
        QCOMPARE(TestFiles::contents(target), old);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void keepsOnlyRulesLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        // Lines of four and three characters are kept; lines of two, one and zero are dropped.
        QTest::newRow("three characters kept, shorter dropped")
            << QByteArray("abc\r\nab\r\na\r\n\r\nabcd\r\n") << QStringList{"abc", "abcd"};
        // A leading semicolon or space drops a line, even an indented header; the next row shows
        // that a leading tab does not.
        QTest::newRow("comment and indented lines dropped")
            << QByteArray(";Cost=1\r\n Cost=2\r\n [Indented]\r\nCost=3\r\n") << QStringList{"Cost=3"};
        QTest::newRow("tab-led line kept") << QByteArray("\tCost=4\r\n") << QStringList{"\tCost=4"};
        QTest::newRow("empty brackets dropped, one letter kept")
            << QByteArray("[]\r\n[A]\r\n") << QStringList{"[A]"};
        // The last line is kept even though it has no line end.
        QTest::newRow("CR LF, lone CR and lone LF end lines")
            << QByteArray("one\r\ntwo\rthree\nfour") << QStringList{"one", "two", "three", "four"};
        // LF then CR ends two lines, and the empty line between them is dropped; CR then LF is a
        // single line end.
        QTest::newRow("LF CR is two line ends") << QByteArray("one\n\rtwo\n") << QStringList{"one", "two"};
        // Reading trims nothing: case, the spaces before the note, the note and the trailing space
        // stay.
        QTest::newRow("text kept exactly")
            << QByteArray("Name=Mixed Case  ; x \r\n") << QStringList{"Name=Mixed Case  ; x "};
        QTest::newRow("Windows-1252 text")
            << QByteArray("Name=Geb\xE4ude \x80\r\n") << QStringList{u"Name=Gebäude €"_qs};
    }

    void keepsOnlyRulesLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        writeBytes(path("kept.ini"), bytes);
        const OptionalLines read = ReadRulesFile(path("kept.ini"));
        QVERIFY(read);
        QCOMPARE(*read, lines);
    }

    void lfOnlyFileReadsLineByLine()
    {
        writeBytes(path("lf.ini"), "[General]\nGrowthRate=5 ; minutes\n\n;note\nVeinDamage=5\n");
        const OptionalLines read = ReadRulesFile(path("lf.ini"));
        QVERIFY(read);
        QCOMPARE(*read, (QStringList{"[General]", "GrowthRate=5 ; minutes", "VeinDamage=5"}));
    }

    void indentedHeaderJoinsSectionBefore()
    {
        // The space-led header is dropped like any indented line, so its Value=25 falls into
        // Vinifera and no Aboreus section exists.
        writeBytes(path("indented.ini"), "[Vinifera]\r\nValue=40\r\n [Aboreus]\r\nValue=25\r\n");
        const OptionalLines read = ReadRulesFile(path("indented.ini"));
        QVERIFY(read);
        SektionIndex index;
        BuildSektionIndex(*read, index);
        QCOMPARE(GetSektion(read, index, u"Vinifera"), OptionalLines(LineArray{"Value=40", "Value=25"}));
        QVERIFY(!GetSektion(read, index, u"Aboreus"));
    }

    void everyLineDroppedGivesEmptyArray()
    {
        // A file whose lines are all dropped and an empty file both read as an empty array;
        // nothing, not an empty array, is kept for failures.
        writeBytes(path("dropped.ini"), "; only comments\r\n\r\n  indented\r\nab\r\n");
        const OptionalLines read = ReadRulesFile(path("dropped.ini"));
        QVERIFY(read);
        QVERIFY(read->isEmpty());

        writeBytes(path("empty.ini"), QByteArray());
        const OptionalLines empty = ReadRulesFile(path("empty.ini"));
        QVERIFY(empty);
        QVERIFY(empty->isEmpty());
    }

    void unreadableFileGivesNothing()
    {
        // A missing file, a directory and an empty path each give nothing.
        QVERIFY(!ReadRulesFile(path("missing.ini")));
        QVERIFY(!ReadRulesFile(m_dir.path()));
        QVERIFY(!ReadRulesFile(QString()));
    }

    void lineLimit_data()
    {
        QTest::addColumn<int>("keptLines");
        QTest::addColumn<bool>("readable");
        // 32767 kept lines is the most a read accepts; one more fails the whole read instead of
        // cutting it short.
        QTest::newRow("32767 lines read whole") << 32767 << true;
        QTest::newRow("one more gives nothing") << 32768 << false;
    }

    void lineLimit()
    {
        QFETCH(int, keptLines);
        QFETCH(bool, readable);
        QByteArray bytes;
        for (int i = 0; i < keptLines; ++i) {
            // Dropped lines between the kept ones do not count.
            bytes += "Key" + QByteArray::number(i) + "=1\r\n;comment\r\n";
        }
        writeBytes(path("limit.ini"), bytes);
        const OptionalLines read = ReadRulesFile(path("limit.ini"));
        QCOMPARE(bool(read), readable);
        if (read) {
            QCOMPARE(read->size(), keptLines);
            // The last kept line shows nothing was lost right at the limit.
            QCOMPARE(read->last(), QStringLiteral("Key%1=1").arg(keptLines - 1));
        }
    }

    void writesEveryLineWithCrLf()
    {
        // The last line also gets CR LF, and each character of Gebäude becomes a single byte.
        QVERIFY(WriteRulesFile(path("three.ini"), LineArray{"[General]", "Cost=5", u"Name=Gebäude"_qs}));
        QCOMPARE(TestFiles::contents(path("three.ini")),
                 QByteArray("[General]\r\nCost=5\r\nName=Geb\xE4ude\r\n"));

        // An empty array writes an empty file, not a lone line end.
        QVERIFY(WriteRulesFile(path("none.ini"), LineArray{}));
        QCOMPARE(TestFiles::contents(path("none.ini")), QByteArray());
    }

    void everyByteSurvives_data()
    {
        QTest::addColumn<QByteArray>("line");
        // Every byte value except CR and LF, in one line after the key.
        QByteArray all("Key=");
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                all += char(b);
        }
        QTest::newRow("all byte values") << all;
        QTest::newRow("undefined Windows-1252 bytes") << QByteArray("Key=\x81\x8D\x8F\x90\x9D");
        QTest::newRow("UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBF[General]");
        QTest::newRow("UTF-16 byte order mark") << QByteArray("\xFF\xFEKey=1");
    }

    void everyByteSurvives()
    {
        QFETCH(QByteArray, line);
        const QByteArray bytes = line + "\r\nNext=1\r\n";
        writeBytes(path("bytes.ini"), bytes);
        const OptionalLines read = ReadRulesFile(path("bytes.ini"));
        QVERIFY(read);
        QCOMPARE(read->size(), 2);
        // One character per byte: no byte is dropped, merged or read as a byte order mark.
        QCOMPARE(read->first().size(), line.size());
        QVERIFY(WriteRulesFile(path("bytes-out.ini"), read));
        // Writing the read lines back gives the original bytes, line ends included.
        QCOMPARE(TestFiles::contents(path("bytes-out.ini")), bytes);
    }

    void refusesWhatItCannotWrite()
    {
        const QString target = path("kept-on-refusal.ini");
        const QByteArray old("[General]\r\nCost=1\r\n");
        writeBytes(target, old);

        // No array at all is refused, and the old file stays.
        QVERIFY(!WriteRulesFile(target, std::nullopt));
        QCOMPARE(TestFiles::contents(target), old);
        // Not a Windows-1252 character: writing it would put a control byte in the file.
        verifyFailedWriteKeeps(target, old, LineArray{"[General]", u"Name=\u4e2d"_qs});
    }

    void failedWriteKeepsOldFile()
    {
        const LineArray lines{"[General]", "Cost=2"};
        QVERIFY(!WriteRulesFile(path("no-such-folder/rules.ini"), lines));
        // The write does not create the missing folder.
        QVERIFY(!QFile::exists(path("no-such-folder")));

        // A directory with the target's name cannot be replaced by a file, and it is still a
        // directory afterwards.
        QVERIFY(QDir(m_dir.path()).mkpath("folder.ini"));
        QVERIFY(!WriteRulesFile(path("folder.ini"), lines));
        QVERIFY(QFileInfo(path("folder.ini")).isDir());
    }

    void immutableFileKept()
    {
        const QString target = path("immutable.ini");
        const QByteArray old("[General]\r\nCost=1\r\n");
        writeBytes(target, old);
        const ImmutableFile locked(target);
        // Where the file cannot be locked, the test skips rather than fails.
        if (!locked.ok())
            QSKIP("chattr +i is not available here");
        verifyFailedWriteKeeps(target, old, LineArray{"[General]", "Cost=2"});
    }

    void fullDiskKeepsOldFile()
    {
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        // The 64k tmpfs is far too small for the lines below. Each is about 50 bytes, such as
        // Key1234= plus 40 x plus CR LF, so 4000 of them make roughly 200 KB and the write runs
        // out of space partway.
        if (!run("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint.path()}))
            QSKIP("cannot mount a small tmpfs here");
        // Unmounts on every way out of the test, also when a check below fails and returns early.
        const auto unmount = qScopeGuard([&] { run("umount", {mountPoint.path()}); });

        const QString target = mountPoint.filePath("rules.ini");
        const QByteArray old("[General]\r\nCost=1\r\n");
        writeBytes(target, old);
        LineArray large{"[General]"};
        for (int i = 0; i < 4000; ++i)
            large.append(QStringLiteral("Key%1=%2").arg(i).arg(QString(40, u'x')));
        verifyFailedWriteKeeps(target, old, large);
        // The failed write leaves no partial or extra file beside the target.
        QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files), QStringList{"rules.ini"});
    }
};

QTEST_APPLESS_MAIN(TestRulesFile)
#include "tst_rulesfile.moc"
