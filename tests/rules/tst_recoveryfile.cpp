// The recovery file's format, its folder of one file per rules file with a lock each, and a
// document taking a recovered text as an edit.
#include "RecoveryFile.h"
#include "RecoveryStore.h"
#include "RulesDocument.h"
#include "TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Round-trips RecoveryFile contents through encode and decode, feeds decode broken byte strings to
// pin which fault it reports, and writes and reads real files in a temporary folder. The
// RecoveryStore tests let two stores share one folder. Each store claims a rules path. A store
// whose claim was refused writes, reads and removes nothing. handOver builds a RulesDocument the
// way the editor does and gives its lines and text to the store. The last two tests call
// RulesDocument::RestoreText directly. RulesPath holds a space and a line break, so the format
// must carry any path.
const QString RulesPath = QStringLiteral("/home/spieler/Mods/Neuer Mod/rules\nzwei.ini");

// Every byte a rules file may hold: line ends of each kind, Windows-1252 and a NUL.
QByteArray someRules()
{
    static const char raw[] =
        "; \xe4nderung\r\n[General]\r\nCost=1\rSpeed=2\n[GAPOWR]\r\nName=Kraft\0werk\x80\r\n";
    // sizeof counts the literal's closing NUL, so one byte is taken off. Building from the pointer
    // alone would stop at the NUL inside the text.
    return QByteArray(raw, sizeof raw - 1);
}

// Fixed contents shared by the tests: the rules path, a stamp of the original file (size 1234, a
// UTC time with milliseconds, a hash with bytes above 0x7f), the last-edit time and someRules().
RecoveryFile::Contents someContents()
{
    return {RulesPath,
            FileStamp(1234, QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC), "\x01\x02\xff\x00"),
            QDateTime::fromMSecsSinceEpoch(1'700'000'100'456, Qt::UTC), someRules()};
}

// bytes with the checksum made to fit whatever follows its line, as a careful forger would.
QByteArray withFittingChecksum(QByteArray bytes)
{
    // 10 is the length of "\nchecksum=", so start is the sum's first byte. Callers must pass bytes
    // that hold such a line.
    const qsizetype start = bytes.indexOf("\nchecksum=") + 10;
    const qsizetype end = bytes.indexOf('\n', start);
    // The sum covers every byte after the checksum line. A field changed below that line can
    // therefore be made to pass the sum, leaving only the field checks to catch it.
    const QByteArray sum =
        QCryptographicHash::hash(QByteArrayView(bytes).sliced(end + 1), QCryptographicHash::Sha256).toHex();
    return bytes.replace(start, end - start, sum);
}

// Hands a document holding rules over to store, as the editor does; the document goes at once,
// before the writing thread gets to it.
void handOver(RecoveryStore &store, const QString &rulesPath, const QByteArray &rules,
              const QString &cost = QString())
{
    RulesDocument document;
    // On failure, QCOMPARE and QVERIFY return from handOver only, and the calling test goes on.
    QCOMPARE(document.ReadBytes(rules), RulesFileError::None);
    if (!cost.isEmpty())
        QVERIFY(document.SetValue(u"General", u"Cost", cost));
    // The Contents go in with empty text. The text comes from the document's lines and text
    // instead, so a cost set above reaches the recovery file.
    store.Write({rulesPath, someContents().original, someContents().lastEdit, {}}, *document.Lines(),
                document.Text());
}

} // namespace

class TestRecoveryFile : public QObject {
    Q_OBJECT

private:
    // Made when the test object is built. With QTemporaryDir's default it removes itself and its
    // contents when destroyed. Each test uses its own names inside it.
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void contentsComeBackWhole()
    {
        const RecoveryFile::Contents written = someContents();
        // decode is given the path the caller expects. It matches the encoded one here, so no
        // OtherFile fault arises.
        const RecoveryFile::Reading reading = RecoveryFile::decode(RecoveryFile::encode(written), RulesPath);
        QCOMPARE(reading.fault, RecoveryFile::Fault::None);
        QVERIFY(reading.contents);
        const RecoveryFile::Contents &read = *reading.contents;
        QCOMPARE(read.rulesPath, RulesPath);
        QCOMPARE(read.original.size(), qint64(1234));
        QCOMPARE(read.original.modified(), written.original.modified());
        QCOMPARE(read.original.hash(), written.original.hash());
        QCOMPARE(read.lastEdit, written.lastEdit);
        // Compared byte for byte: the bare CR, the NUL and the high bytes must come back
        // unchanged.
        QCOMPARE(read.text, someRules());
    }

    void unknownFileTimeStaysUnknown()
    {
        RecoveryFile::Contents written = someContents();
        // An invalid QDateTime must not come back as some real time. decode returns an invalid
        // one, and the size next to it still reads.
        written.original = FileStamp(5, QDateTime(), "h");
        const RecoveryFile::Reading reading = RecoveryFile::decode(RecoveryFile::encode(written), RulesPath);
        QVERIFY(reading.contents);
        QVERIFY(!reading.contents->original.modified().isValid());
        QCOMPARE(reading.contents->original.size(), qint64(5));
    }

    void unusableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("rulesPath");
        QTest::addColumn<RecoveryFile::Fault>("fault");
        const QByteArray good = RecoveryFile::encode(someContents());
        const auto Foreign = RecoveryFile::Fault::Foreign;
        const auto Damaged = RecoveryFile::Fault::Damaged;

        // With no header at all, the bytes are Foreign rather than Damaged.
        QTest::newRow("empty") << QByteArray() << RulesPath << Foreign;
        QTest::newRow("a rules file") << someRules() << RulesPath << Foreign;
        // Only the version number in the header differs, and that alone makes the file Foreign.
        QTest::newRow("another version")
            << QByteArray(good).replace("QuorvathRecovery 1\n", "QuorvathRecovery 2\n") << RulesPath
            << Foreign;
        QByteArray flipped = good;
        // Changes the third byte from the end without refitting the checksum, so the sum no longer
        // fits.
        flipped[flipped.size() - 3] = 'X';
        QTest::newRow("a byte of the text changed") << flipped << RulesPath << Damaged;
        QTest::newRow("cut short") << good.chopped(7) << RulesPath << Damaged;
        // 74 bytes remove the whole checksum line: 9 for "checksum=", 64 hex digits of a SHA-256
        // sum, and the line end.
        QTest::newRow("without checksum")
            << QByteArray(good).remove(good.indexOf("checksum="), 74) << RulesPath << Damaged;
        // The length becomes 1 and the sum is refit, so only the length disagreeing with the text
        // can make this Damaged.
        QTest::newRow("length not the text's")
            << withFittingChecksum(
                   QByteArray(good).replace("length=" + QByteArray::number(someRules().size()), "length=1"))
            << RulesPath << Damaged;
        // The size line is dropped and the sum refit, so only the check for a missing field can
        // catch it.
        QTest::newRow("a field missing")
            << withFittingChecksum(QByteArray(good).replace("\nsize=1234", "")) << RulesPath << Damaged;
        // The bytes are sound, but decode is asked for another rules path. That gives OtherFile
        // rather than Damaged.
        QTest::newRow("another rules file's")
            << good << QStringLiteral("/home/spieler/Mods/anderer.ini") << RecoveryFile::Fault::OtherFile;
    }

    void unusableFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, rulesPath);
        QFETCH(RecoveryFile::Fault, fault);
        const RecoveryFile::Reading reading = RecoveryFile::decode(bytes, rulesPath);
        QCOMPARE(reading.fault, fault);
        // Every refusal comes without contents, so a caller never gets half-read data.
        QVERIFY(!reading.contents);
    }

    void writtenFileReadsBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("one.recovery"));
        QVERIFY(RecoveryFile::write(path, someContents()));
        // write puts exactly encode's bytes on disk.
        QCOMPARE(TestFiles::contents(path), RecoveryFile::encode(someContents()));
        const RecoveryFile::Reading reading = RecoveryFile::read(path, RulesPath);
        QVERIFY(reading.contents);
        QCOMPARE(reading.contents->text, someRules());

        // A path with no file gives Missing, not Foreign.
        QCOMPARE(RecoveryFile::read(m_dir.filePath(QStringLiteral("none")), RulesPath).fault,
                 RecoveryFile::Fault::Missing);
        // write does not create missing parent folders.
        QVERIFY(!RecoveryFile::write(m_dir.filePath(QStringLiteral("no/such/folder/x.recovery")),
                                     someContents()));
        // A folder in the file's place fails the write and stays.
        const QString folder = m_dir.filePath(QStringLiteral("taken.recovery"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!RecoveryFile::write(folder, someContents()));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void separateRulesFilesHaveSeparateRecoveryFiles()
    {
        const QString folder = m_dir.filePath(QStringLiteral("separate"));
        RecoveryStore first(folder);
        RecoveryStore second(folder);
        const QString otherPath = QStringLiteral("/home/spieler/Mods/anderer.ini");
        QVERIFY(first.Claim(RulesPath));
        QVERIFY(second.Claim(otherPath));
        // Each rules path gets its own file name, placed directly in the store's folder.
        QVERIFY(first.FilePathOf(RulesPath) != first.FilePathOf(otherPath));
        QCOMPARE(QFileInfo(first.FilePathOf(RulesPath)).path(), folder);

        handOver(first, RulesPath, someRules());
        handOver(second, otherPath, "[General]\r\n");
        // Each store reads back the text for its own path, with the lastEdit given to Write.
        QCOMPARE(first.Read().contents->text, someRules());
        QCOMPARE(second.Read().contents->text, QByteArray("[General]\r\n"));
        QCOMPARE(first.Read().contents->lastEdit, someContents().lastEdit);

        // Remove deletes only the file of the store's own claim.
        first.Remove();
        QVERIFY(!QFile::exists(first.FilePathOf(RulesPath)));
        QVERIFY(QFile::exists(second.FilePathOf(otherPath)));
    }

    void aSecondClaimOfOneRulesFileWritesNothing()
    {
        const QString folder = m_dir.filePath(QStringLiteral("same"));
        RecoveryStore first(folder);
        RecoveryStore second(folder);
        QVERIFY(first.Claim(RulesPath));
        handOver(first, RulesPath, someRules());
        QVERIFY(first.Read().contents);
        const QByteArray kept = TestFiles::contents(first.FilePathOf(RulesPath));

        // first already holds this path, so second gets no claim.
        QVERIFY(!second.Claim(RulesPath));
        QVERIFY(second.ClaimedPath().isEmpty());
        // Without a claim, Write (here with Cost=2), Remove and Read touch nothing. first's file
        // stays byte for byte as it was.
        handOver(second, RulesPath, someRules(), QStringLiteral("2"));
        second.Remove();
        QCOMPARE(second.Read().fault, RecoveryFile::Fault::Missing);
        QCOMPARE(TestFiles::contents(first.FilePathOf(RulesPath)), kept);

        // Given up, the claim is free for the next one, and the file stays.
        QVERIFY(!first.Claim(QString()));
        QVERIFY(second.Claim(RulesPath));
        QCOMPARE(second.Read().contents->text, someRules());
    }

    void textThatSavingCannotWriteKeepsTheLastRecoveryFile()
    {
        RecoveryStore store(m_dir.filePath(QStringLiteral("unencodable")));
        QVERIFY(store.Claim(RulesPath));
        // A value that can be written comes first, so a recovery file exists to keep.
        handOver(store, RulesPath, someRules(), QStringLiteral("3"));
        const QByteArray kept = store.Read().contents->text;
        QVERIFY(kept.contains("Cost=3"));
        // No Windows-1252 byte for it.
        handOver(store, RulesPath, someRules(), QStringLiteral("\u6f22"));
        // The failed Write left the earlier file in place, neither deleted nor overwritten.
        QCOMPARE(store.Read().contents->text, kept);
    }

    void restoredTextIsOneEditThatUndoTakesBack()
    {
        const QByteArray original = "[General]\r\nCost=1\r\n; note\r\n[GAPOWR]\r\nName=Kraftwerk\r\n";
        const QByteArray restored =
            "[General]\r\nCost=7\r\n; note\r\n[GAPOWR]\r\nName=Kraftwerk\r\nPower=3\r\n";
        RulesDocument document;
        QCOMPARE(document.ReadBytes(original), RulesFileError::None);
        // RestoreText swaps in the whole text as one edit. Values are read from the new text,
        // including a key the original lacked.
        QVERIFY(document.RestoreText(restored));
        QVERIFY(document.IsModified());
        QCOMPARE(document.Value(u"General", u"Cost"), QStringLiteral("7"));
        QCOMPARE(document.Value(u"GAPOWR", u"Power"), QStringLiteral("3"));
        QCOMPARE(document.Compose(), QString::fromLatin1(restored));

        // A single Undo returns the exact original text and clears the modified state, so the
        // restore was one undo step.
        document.Undo();
        QVERIFY(!document.IsModified());
        QCOMPARE(document.Compose(), QString::fromLatin1(original));
        document.Redo();
        QCOMPARE(document.Compose(), QString::fromLatin1(restored));
        // A further edit applies to the restored text.
        QVERIFY(document.SetValue(u"General", u"Cost", QStringLiteral("8")));
        QCOMPARE(document.Compose(),
                 QString::fromLatin1(restored).replace(QStringLiteral("Cost=7"), QStringLiteral("Cost=8")));
    }

    void tooLongTextIsNotRestored()
    {
        const QByteArray original = "[General]\r\nCost=1\r\n";
        QByteArray huge = original;
        // line runs from 0 to MaxRulesLines, so MaxRulesLines + 1 key lines join the original's
        // two.
        for (int line = 0; line <= MaxRulesLines; ++line)
            huge += "Key" + QByteArray::number(line) + "=1\r\n";
        RulesDocument document;
        QCOMPARE(document.ReadBytes(original), RulesFileError::None);
        // A refused text leaves the document as read: unmodified and unchanged.
        QVERIFY(!document.RestoreText(huge));
        QVERIFY(!document.IsModified());
        QCOMPARE(document.Compose(), QString::fromLatin1(original));
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestRecoveryFile)
#include "tst_recoveryfile.moc"
