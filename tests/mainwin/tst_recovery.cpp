// The recovery file of the open document: kept while there are unsaved edits, offered when the
// file is opened again, refused when it cannot be used; the rules file is never written unasked.
#include "ChangeEntries.h"
#include "CtlValueGrid.h"
#include "EditorWindow.h"
#include "FileDialog.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "GeneralPageKeys.h"
#include "MessageBox.h"
#include "RecoveryKeeper.h"
#include "RecoveryStore.h"
#include "QuestionBoxes.h"
#include "RulesDocument.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"
#include "Windows1252.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

namespace {

using TestFiles::contents;

// The general key every test edits, and the index of its category in the general page's combo box:
// the same index picks the value grid that holds its box.
const QString Key = QStringLiteral("MinProductionSpeed");
constexpr int KeyCategory = 1;
// A fixed time for the left-behind session's last edit, so that the question's expected text can
// be built from it.
const QDateTime LastEdit = QDateTime::fromMSecsSinceEpoch(1'765'000'000'000, Qt::UTC);


// Holds one editor window with its work file, plus helpers that leave, locate and inspect the
// recovery file kept for that file.
struct Recovering : EditorWindow {
    // The recovery file is looked up by this absolute path. The base class is constructed before
    // these defaults, so workFile already exists here.
    const QString rulesPath = QFileInfo(workFile).absoluteFilePath();
    // A snapshot of the rules file before any test step, for proving later that an answer or a
    // discard left it untouched.
    const QByteArray original = contents(workFile);

    // Turns off the progress display so that opening a file does not add a window of its own to
    // the test.
    Recovering() { window->setShowsProgress(false); }

    QString recoveryFile() const
    {
        // Builds the path as the store derives it for this rules file under the keeper's default
        // folder, the same place the editor itself writes to.
        return RecoveryStore(RecoveryKeeper::DefaultFolder()).FilePathOf(rulesPath);
    }

    // The file as a session that changed a general value and a building's price would save it.
    QByteArray edited() const
    {
        // Reads the file from disk rather than from the window, so the result does not depend on
        // what the window has open.
        RulesDocument document;
        document.Read(workFile);
        document.SetValue(u"General", Key, QStringLiteral("0.37"));
        document.SetValue(u"GAPOWR", u"Cost", QStringLiteral("1234"));
        QByteArray bytes;
        // Encodes as Windows-1252, the form the rules file is written in, so the bytes can be
        // compared with the file after a save.
        Windows1252::encode(document.Compose(), bytes);
        return bytes;
    }

    // What that session left behind, as it read the file now on disk.
    void leaveRecoveryFile() const
    {
        // The folder may not exist in a fresh test environment, and writing the recovery file into
        // it would fail without it.
        QVERIFY(QDir().mkpath(RecoveryKeeper::DefaultFolder()));
        // The stamp is taken from the file as it is now, so the recovery counts as made from the
        // current file. A test that changes the file afterwards makes the stamp stale.
        QVERIFY(
            RecoveryFile::write(recoveryFile(), {rulesPath, FileStamp::of(workFile), LastEdit, edited()}));
    }

    // The general page is found by its object name "AlgGrid".
    GeneralPage *page() const { return window->findChild<GeneralPage *>(QStringLiteral("AlgGrid")); }
    QLineEdit *box() const
    {
        // Switches the page to the key's category first; this makes that category's grid current
        // before its value box is looked up.
        page()->Combo1()->setCurrentIndex(KeyCategory);
        return TestWidgets::valueBoxOf(page()->VGrid(KeyCategory), Key);
    }
    // Returns the value text that ChangeEntries::count reports for the overview entry under
    // category, name and value name. The count it returns is not used.
    QString overview(const QString &category, const QString &name, const QString &valueName) const
    {
        QString value;
        ChangeEntries::count(*window->GlobalChanges(), category, name, valueName, &value);
        return value;
    }
};

} // namespace

// Covers the whole recovery cycle: writing while edits are unsaved, removing on save, undo or
// discard, offering on open, claiming, saving a file changed on disk, and refusing unusable
// recovery files.
class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sets the application name before any recovery folder is derived, so every test uses the
        // same folder.
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        RulesFixture::useSampleDefaults();
        // Makes sure every recovery file these tests write and delete lies under the environment's
        // data folder.
        QVERIFY(RecoveryKeeper::DefaultFolder().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    }

    // Clears the record of the last message box, so that a test sees only the boxes its own steps
    // showed.
    void init() { MessageBox::resetLastShown(); }

    void editsAreKeptUntilSetAside_data()
    {
        // Each row ends the edit in one way. In every case the recovery file must be gone
        // afterwards.
        QTest::addColumn<int>("ending"); // a toolbar button, or 0 for closing the window
        QTest::newRow("saved") << int(FrmMain::Save);
        QTest::newRow("undone") << int(FrmMain::Undo);
        QTest::newRow("discarded for a new file") << int(FrmMain::New);
        QTest::newRow("discarded on closing") << 0;
    }

    void editsAreKeptUntilSetAside()
    {
        QFETCH(int, ending);
        Recovering editor;
        editor.open(editor.workFile);
        // The time taken before typing and the time taken after it bracket the moment the recovery
        // file must record as the last edit.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        QLineEdit *field = editor.box();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("0.42"));
        const QDateTime after = QDateTime::currentDateTimeUtc();
        // The keeper writes after a delay and not on each key. Waiting up to three times that
        // delay allows for timer slack.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(editor.recoveryFile()), RecoveryKeeper::WriteDelayMs * 3);

        // Reads the recovery file against the open rules path, as the editor does when the file is
        // opened again.
        const RecoveryFile::Reading reading = RecoveryFile::read(editor.recoveryFile(), editor.rulesPath);
        QVERIFY(reading.contents);
        QByteArray saved;
        QVERIFY(Windows1252::encode(editor.window->Document().Compose(), saved));
        // The recovery file holds the whole document exactly as a save would write it, not only
        // the changed key.
        QCOMPARE(reading.contents->text, saved);
        QVERIFY(saved.contains("MinProductionSpeed=0.42"));
        // Allows the recorded time to be up to one millisecond before the first reading of the
        // clock.
        QVERIFY(reading.contents->lastEdit >= before.addMSecs(-1) && reading.contents->lastEdit <= after);
        // The recorded stamp still matches the file on disk, because nothing has been saved yet.
        QVERIFY(!reading.contents->original.changedOnDisk(editor.rulesPath));
        QCOMPARE(contents(editor.workFile), editor.original);

        // "Neu" and closing ask first whether to save the edits.
        QString shown;
        // The answer is queued before the action, because the question opens modally during the
        // click or the close.
        if (ending == FrmMain::New || ending == 0)
            QuestionBoxes::answerNext(QStringLiteral("Verwerfen"), &shown);
        if (ending == 0)
            editor.window->close();
        else
            QVERIFY(editor.click(ending));
        // Waits until the question is gone before checking what the ending did to the files.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFile::exists(editor.recoveryFile()));
        // Only saving writes the typed value into the rules file. Undo and discard leave the
        // original bytes.
        QCOMPARE(contents(editor.workFile), ending == FrmMain::Save ? saved : editor.original);
    }

    void aFileIsClaimedOnlyOnceItIsAskedForOrEdited()
    {
        Recovering editor;
        RecoveryStore other(RecoveryKeeper::DefaultFolder());
        // Opened as the command-line modes open a file: another process may still claim it.
        QCOMPARE(editor.window->OpenRules(editor.workFile), editor.workFile);
        // While the document is unedited, a second store can still claim the file.
        QVERIFY(other.Claim(editor.rulesPath));
        // An empty path is never claimable.
        QVERIFY(!other.Claim(QString()));
        QVERIFY(editor.window->Document().SetValue(u"General", Key, QStringLiteral("0.5")));
        // After the first edit, the other store's claim fails.
        QVERIFY(!other.Claim(editor.rulesPath));
    }

    void restoredEditsAreUnsavedAndSavedAsTheSessionWould_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("restores");
        // Enter and Esc both restore. Only an explicit "Verwerfen" gives the edits up.
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("closing the question keeps the edits") << "Esc" << true;
        QTest::newRow("Verwerfen") << "Verwerfen" << false;
    }

    void restoredEditsAreUnsavedAndSavedAsTheSessionWould()
    {
        QFETCH(QString, answer);
        QFETCH(bool, restores);
        Recovering editor;
        // The recovery file must exist before opening, because the question is asked while the
        // file opens.
        editor.leaveRecoveryFile();
        QString shown;
        QuestionBoxes::answerNext(answer, &shown);
        editor.open(editor.workFile);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // The expected time is the recorded last edit converted to local time and written in
        // German date format, as the question shows it.
        const QString when =
            QLocale(QLocale::German).toString(LastEdit.toLocalTime(), QStringLiteral("dd.MM.yyyy, HH:mm:ss"));
        QCOMPARE(shown, QStringLiteral("Zindelkor wurde beendet, ohne die Änderungen an %1 zu speichern "
                                       "(zuletzt bearbeitet am %2 Uhr).\n\nDie Änderungen wiederherstellen?")
                            .arg(QDir::toNativeSeparators(editor.rulesPath), when));
        // Answering writes nothing into the rules file.
        QCOMPARE(contents(editor.workFile), editor.original);
        // A restored session counts as unsaved and keeps its recovery file. Discarding deletes the
        // recovery file and leaves the window unmodified.
        QCOMPARE(editor.window->isWindowModified(), restores);
        QCOMPARE(QFile::exists(editor.recoveryFile()), restores);
        QCOMPARE(editor.box()->text() == QLatin1String("0.37"), restores);
        // Both restored changes, the general key and the building's cost, appear in the change
        // overview, just as if they had been typed in this session.
        QCOMPARE(
            editor.overview(QStringLiteral("Allgemein"), GeneralPageKeys::Captions().at(KeyCategory), Key)
                .startsWith(QLatin1String("0.37")),
            restores);
        QCOMPARE(editor
                     .overview(QStringLiteral("Gebäude"), QStringLiteral("GDI-Kraftwerk (GAPOWR)"),
                               QStringLiteral("Cost"))
                     .startsWith(QLatin1String("1234")),
                 restores);
        if (!restores)
            return;

        // A save of the restored edits writes exactly the bytes the left-behind session would have
        // written.
        QVERIFY(editor.click(FrmMain::Save));
        QCOMPARE(contents(editor.workFile), editor.edited());
        QVERIFY(!editor.window->isWindowModified());
        QVERIFY(!QFile::exists(editor.recoveryFile()));
    }

    void editsOfAFileChangedSinceAreSavedOnlyUnderAName()
    {
        Recovering editor;
        editor.leaveRecoveryFile();
        const QByteArray edited = editor.edited();
        // Appending a line changes the file after its stamp was recorded, so the recovery no
        // longer matches the file on disk.
        const QByteArray changed = editor.original + "; von Hand ergänzt\r\n";
        TestFiles::write(editor.workFile, changed);
        QString shown;
        QuestionBoxes::answerNext(QStringLiteral("Enter"), &shown);
        editor.open(editor.workFile);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The question gains a paragraph warning that the restored edits can only be saved under a
        // name. QVERIFY2 prints the whole text if it is missing.
        QVERIFY2(
            shown.contains(QStringLiteral("\n\nDie Datei wurde seitdem außerhalb von Zindelkor geändert. Die "
                                          "wiederhergestellten Änderungen lassen sich nur mit \"Speichern "
                                          "unter...\" speichern.\n\n")),
            qPrintable(shown));
        QVERIFY(editor.window->isWindowModified());
        QCOMPARE(editor.box()->text(), QStringLiteral("0.37"));

        // "Speichern" asks for a name; cancelled, nothing is written.
        const int dialogs = FileDialog::shownCount();
        // An empty name stands for cancelling the save dialog.
        FileDialog::setNextFileName(QString());
        QVERIFY(editor.click(FrmMain::Save));
        QCOMPARE(FileDialog::shownCount(), dialogs + 1);
        // A cancelled save leaves the changed file, the unsaved state and the recovery file as
        // they were.
        QCOMPARE(contents(editor.workFile), changed);
        QVERIFY(editor.window->isWindowModified());
        QVERIFY(QFile::exists(editor.recoveryFile()));

        const QString other = editor.dir.filePath(QStringLiteral("gerettet.ini"));
        FileDialog::setNextFileName(other);
        QVERIFY(editor.click(FrmMain::Save));
        // The saved file holds the restored session's text, not the lines that were added by hand.
        QCOMPARE(contents(other), edited);
        QCOMPARE(contents(editor.workFile), changed);
        // Saving under a new name ends the recovery, so the recovery file is removed.
        QVERIFY(!QFile::exists(editor.recoveryFile()));
        // Under its new name the file is saved as any other.
        editor.window->Document().SetValue(u"General", Key, QStringLiteral("0.38"));
        QVERIFY(editor.click(FrmMain::Save));
        // Only two dialogs were shown in all, so the last save went straight to the new file
        // without asking for a name.
        QCOMPARE(FileDialog::shownCount(), dialogs + 2);
        QVERIFY(contents(other).contains("MinProductionSpeed=0.38"));
    }

    void unusableRecoveryFileIsRefused_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        // Each row spoils the recovery file in one way and names the reason the warning must give.
        QTest::newRow("damaged") << "damaged"
                                 << "Sie ist beschädigt.";
        QTest::newRow("foreign") << "foreign"
                                 << "Sie ist keine Wiederherstellungsdatei dieser Version von Zindelkor.";
        QTest::newRow("another file's") << "other"
                                        << "Sie gehört zu einer anderen Datei.";
    }

    void unusableRecoveryFileIsRefused()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        Recovering editor;
        editor.leaveRecoveryFile();
        QByteArray bytes = contents(editor.recoveryFile());
        // XOR with 0x20 flips one bit of the middle byte, enough to damage the contents without
        // changing the size.
        if (fault == QLatin1String("damaged"))
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x20);
        else if (fault == QLatin1String("foreign"))
            bytes = "[General]\r\nName=Kein Wiederherstellen\r\n";
        else
            bytes =
                RecoveryFile::encode({editor.rulesPath + QStringLiteral(".alt"), FileStamp(), LastEdit, "x"});
        TestFiles::write(editor.recoveryFile(), bytes);

        // Queues an answer for the warning, so that the open does not wait on it.
        MessageBox::setNextAnswer();
        editor.open(editor.workFile);
        const auto shown = MessageBox::lastShown();
        QVERIFY(shown);
        QCOMPARE(shown->icon, MessageBox::Warning);
        QCOMPARE(shown->text,
                 QStringLiteral("Die Wiederherstellungsdatei zu %1 kann nicht verwendet werden. %2\n\n"
                                "Sie wird gelöscht; die Datei selbst bleibt, wie sie ist.")
                     .arg(QDir::toNativeSeparators(editor.rulesPath), reason));
        // The file still opens; only its recovery is refused.
        QCOMPARE(editor.window->CurrentFile(), editor.rulesPath);
        QVERIFY(!editor.window->isWindowModified());
        // The box shows the value from the file on disk, not a restored one.
        QCOMPARE(editor.box()->text(), QStringLiteral(".1"));
        // The refused recovery file is deleted, as the warning says.
        QVERIFY(!QFile::exists(editor.recoveryFile()));
        QCOMPARE(contents(editor.workFile), editor.original);
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
