// "Änderungen exportieren..." and "Änderungen übernehmen..." on the toolbar, driven as a user:
// a change file applied after its conflict was answered, shown in the overview, and undone whole.
#include "ChangeEntries.h"
#include "CtlValueGrid.h"
#include "EditorWindow.h"
#include "FileDialog.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "MessageBox.h"
#include "QuestionBoxes.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"
#include "Windows1252.h"
#include "_ClsChangesList.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QToolBar>
#include <QtTest>

namespace {

using TestFiles::contents;

// CRLF line ends, a leading comment, a GAPOWR price of 400 with a note after it, and a new vehicle
// entered in VehicleTypes with a section of its own.
const QByteArray ChangeFile = "; Preise\r\n"
                              "[GAPOWR]\r\n"
                              "Cost=400 ; teurer\r\n"
                              "[VehicleTypes]\r\n"
                              "1=GEIST\r\n"
                              "[GEIST]\r\n"
                              "Name=Geist\r\n"
                              "Cost=900\r\n";

// The overview names an object by its Name, followed by its section in parentheses.
const QString PowerPlant = QStringLiteral("GDI-Kraftwerk (GAPOWR)");


struct Editor : EditorWindow {
    // A default member initializer runs after the EditorWindow base is built, so dir can already
    // be used here.
    const QString changeFile = dir.filePath(QStringLiteral("preise.ini"));

    Editor()
    {
        // The change file is written before the work file is opened, and both lie in the same
        // folder.
        TestFiles::write(changeFile, ChangeFile);
        window->OpenCommand(workFile);
    }

    QByteArray shownText() const
    {
        QByteArray bytes;
        // The document as the window holds it, unsaved edits included, encoded as Windows-1252 so
        // that it can be compared with file bytes.
        Windows1252::encode(window->Document().Compose(), bytes);
        return bytes;
    }

    // False, and no click, when the command's button is not to be seen or not enabled.
    bool clickCommand(const char *name) const
    {
        auto *action = window->findChild<QAction *>(QLatin1String(name));
        auto *toolbar = TestWidgets::child<QToolBar>(*window, QStringLiteral("Toolbar1"));
        // && stops before any click when the action is missing or disabled.
        return action && action->isEnabled() && TestWidgets::clickVisible(toolbar->widgetForAction(action));
    }

    // The value of the overview's entry, empty when there is none.
    QString entry(const QString &category, const QString &object, const QString &valueName) const
    {
        QString value;
        // count writes the entry's value into value when it finds an entry; the count it returns
        // is not used.
        ChangeEntries::count(*window->GlobalChanges(), category, object, valueName, &value);
        return value;
    }
};

} // namespace

class TestChangeTransfer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        RulesFixture::useSampleDefaults();
    }

    void commandsWaitForAFile()
    {
        EditorWindow editor;
        // With no file opened, neither command is enabled.
        for (const char *name : {"ExportChanges", "ApplyChanges"}) {
            auto *action = editor.window->findChild<QAction *>(QLatin1String(name));
            QVERIFY(action);
            QVERIFY(!action->isEnabled());
        }
    }

    void applyAfterTheConflictIsAnsweredIsOneUndoableStep()
    {
        Editor editor;
        const QByteArray original = contents(editor.workFile);
        // Before the apply, the work file's price already differs from the default, so the
        // overview holds an entry for it.
        QCOMPARE(editor.entry(u"Gebäude"_qs, PowerPlant, u"Cost"_qs), u"350 (statt: 300)"_qs);

        QString question;
        // The next question box is answered with Übernehmen and its text is kept in question; the
        // file dialog that follows gets the change file's path.
        QuestionBoxes::answerNext(QStringLiteral("Übernehmen"), &question);
        FileDialog::setNextFileName(editor.changeFile);
        QVERIFY(editor.clickCommand("ApplyChanges"));
        // Waits until every modal box has closed, so the apply has finished.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(question.contains(u"[GAPOWR] Cost: hier 350, in den Änderungen 400 (Standard: 300)"_qs),
                 qPrintable(question));

        // Only the value's characters of the price, the list's new entry after its last and the
        // unit's section after the file's last kept line are new.
        QByteArray expected =
            TestFiles::replaced(original, "\n32=HOVERTNK\r\n", "\n32=HOVERTNK\r\n33=GEIST\r\n");
        // The change file's note "; teurer" is not carried over; only the value 350 becomes 400.
        expected = TestFiles::replaced(expected, "\r\nCost=350\r\n", "\r\nCost=400\r\n");
        expected = TestFiles::replaced(expected, "\r\n\r\n; Ende der Datei",
                                       "\r\n[GEIST]\r\nName=Geist\r\nCost=900\r\n\r\n; Ende der Datei");
        QCOMPARE(editor.shownText(), expected);
        QCOMPARE(editor.entry(u"Gebäude"_qs, PowerPlant, u"Cost"_qs), u"400 (statt: 300)"_qs);
        QCOMPARE(editor.entry(u"Einheiten"_qs, u"Geist (GEIST)"_qs, u"[GEIST]"_qs), u"Neue Einheit"_qs);
        QVERIFY(editor.window->isWindowModified());

        // A single undo takes back the price, the list entry and the new section together, and
        // leaves nothing further to undo.
        QVERIFY(editor.click(FrmMain::Undo));
        QCOMPARE(editor.shownText(), original);
        QVERIFY(!editor.window->Document().CanUndo());
        QCOMPARE(editor.entry(u"Gebäude"_qs, PowerPlant, u"Cost"_qs), u"350 (statt: 300)"_qs);
        QCOMPARE(editor.entry(u"Einheiten"_qs, u"Geist (GEIST)"_qs, u"[GEIST]"_qs), QString());
        QVERIFY(!editor.window->isWindowModified());
    }

    void applyCancelledAtTheConflictChangesNothing()
    {
        Editor editor;
        const QByteArray original = contents(editor.workFile);
        QString question;
        // Answering Abbrechen at the conflict stops the whole apply.
        QuestionBoxes::answerNext(QStringLiteral("Abbrechen"), &question);
        FileDialog::setNextFileName(editor.changeFile);
        QVERIFY(editor.clickCommand("ApplyChanges"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The question was still asked before the apply stopped.
        QVERIFY(!question.isEmpty());
        QCOMPARE(editor.shownText(), original);
        QVERIFY(!editor.window->Document().CanUndo());
        QCOMPARE(editor.entry(u"Einheiten"_qs, u"Geist (GEIST)"_qs, u"[GEIST]"_qs), QString());
    }

    void unreadableChangeFileIsNamedWithItsReason()
    {
        Editor editor;
        const QByteArray original = contents(editor.workFile);
        const QString missing = editor.dir.filePath(QStringLiteral("fehlt.ini"));
        // The last shown box is cleared first, so a box left from an earlier test cannot satisfy
        // the check.
        MessageBox::resetLastShown();
        MessageBox::setNextAnswer();
        FileDialog::setNextFileName(missing);
        QVERIFY(editor.clickCommand("ApplyChanges"));
        const std::optional<MessageBox::Shown> shown = MessageBox::lastShown();
        QVERIFY(shown);
        QCOMPARE(shown->icon, MessageBox::Warning);
        // The reason follows the path, which is given with the platform's own separators.
        QCOMPARE(shown->text,
                 u"Datei konnte nicht gelesen werden...\n%1: Datei oder Ordner nicht gefunden."_qs.arg(
                     QDir::toNativeSeparators(missing)));
        QCOMPARE(editor.shownText(), original);
        QVERIFY(!editor.window->Document().CanUndo());
    }

    // The export holds the document as shown, its unsaved edits included.
    void exportWritesTheShownDocumentsChanges()
    {
        Editor editor;
        auto *page = TestWidgets::child<GeneralPage>(*editor.window, QStringLiteral("AlgGrid"));
        QLineEdit *box = TestWidgets::valueBoxOf(page->VGrid(0), QStringLiteral("VeteranRatio"));
        QVERIFY(box);
        QVERIFY(TestWidgets::clickVisible(box));
        // The whole value is selected first so that 2.75 replaces it; nothing is saved before the
        // export.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("2.75"));
        const QString out = editor.dir.filePath(QStringLiteral("export.ini"));
        FileDialog::setNextFileName(out);
        QVERIFY(editor.clickCommand("ExportChanges"));
        const QByteArray exported = contents(out);
        // The header is compared as Windows-1252 bytes. The new VeteranRatio is followed by a
        // note, which is why the check ends at " ; ".
        QVERIFY2(exported.startsWith("; \xc4nderungen von work.ini gegen\xfc"
                                     "ber Defrules.ini\r\n[General]\r\nVeteranRatio=2.75 ; "),
                 exported.constData());
        // The work file's own differences from the defaults are exported too: GAPOWR's price
        // directly followed by the GATECH section, and entry 32 of the vehicle list.
        QVERIFY2(exported.contains("\r\n[GAPOWR]\r\nCost=350\r\n[GATECH]\r\n"), exported.constData());
        QVERIFY(exported.contains("\r\n[VehicleTypes]\r\n32=HOVERTNK\r\n"));
        // Exporting reads only: the file on disk stays.
        QCOMPARE(contents(editor.workFile), TestFiles::contents(TestFiles::sample("Newrules.ini")));
    }
};

// QTEST_MAIN creates the QApplication that the editor window needs.
QTEST_MAIN(TestChangeTransfer)
#include "tst_changetransfer.moc"
