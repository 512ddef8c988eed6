// The check window: shown by "Prüfen" only, the count of findings in its tooltip after an open,
// narrowed by its filter and its severity, copied, and a double click that brings the faulty
// value forward where it is edited while the window stays above the editor.
#include "CtlUnitGrid.h"
#include "EditorWindow.h"
#include "FrmAllValues.h"
#include "FrmCheck.h"
#include "FrmMain.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace MdlRulesINI;
using TestFiles::sample;

namespace {

using TestFiles::contents;

// Returns false if the file cannot be opened for writing or if fewer bytes than given are written;
// the && skips the write after a failed open.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The sample with the mutant's strength spoilt (no number at its start) and a vehicle listed
// without a section.
QByteArray brokenSample()
{
    const QByteArray sampleRules = contents(sample("Newrules.ini"));
    QByteArray rules = sampleRules;
    // The strength 50 becomes O5, a value of the same length that does not start with a number.
    rules.replace("[MUTANT]\r\nName=Mutant\r\nPrerequisite=none\r\nPrimary=M1Carbine\r\nStrength=50\r\n",
                  "[MUTANT]\r\nName=Mutant\r\nPrerequisite=none\r\nPrimary=M1Carbine\r\nStrength=O5\r\n");
    // Puts the listed vehicle directly after the MCV entry of the list.
    rules.replace("\n1=MCV\r\n", "\n1=MCV\r\n77=Geisterpanzer\r\n");
    // Each replacement must match exactly once. The strength line keeps its length, and the
    // vehicle line "77=Geisterpanzer\r\n" adds 16 + 2 = 18 bytes, so the size must grow by exactly
    // 18 and "O5" must occur once more. No match, or a second match, ends the run.
    if (rules.size() != sampleRules.size() + 18 || rules.count("O5") != sampleRules.count("O5") + 1)
        qFatal("the sample no longer holds the lines to spoil");
    return rules;
}

// The EditorWindow window with two extra files beside its working file: an untouched copy and the
// spoilt sample.
struct Editor : EditorWindow {
    // Default member initialisers run before the constructor body, so both paths are set when the
    // files are written.
    QString cleanFile = dir.filePath(QStringLiteral("sauber.ini"));
    QString brokenFile = dir.filePath(QStringLiteral("kaputt.ini"));

    Editor()
    {
        // QVERIFY can only return from the constructor here, so a failed copy or write is recorded
        // while the test that built the editor goes on.
        QVERIFY(QFile::copy(workFile, cleanFile));
        QVERIFY(write(brokenFile, brokenSample()));
    }

    // Clicks "Prüfen" and waits for its window.
    FrmCheck *checkWindow() const
    {
        // The function returns a pointer, so QVERIFY cannot be used and qFatal ends the whole run
        // instead. That happens if the click fails, if no check window exists afterwards, or if it
        // is not exposed within the default wait.
        if (!click(FrmMain::Check) || !window->CheckWindow() ||
            !QTest::qWaitForWindowExposed(window->CheckWindow()))
            qFatal("no check window");
        return window->CheckWindow();
    }

    // Reads the selected main tab's caption through TestWidgets::caption, the same way the
    // expected captions are written.
    QString currentTab() const
    {
        const auto *tabs = window->findChild<QTabBar *>(QStringLiteral("TabMain"));
        return TestWidgets::caption(tabs->tabText(tabs->currentIndex()));
    }
};

// Joins each row's five columns with '|', so a row compares as one string in the form of MutantRow
// and GhostRow.
QStringList rowTexts(const QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        rows.append(
            QStringList{row->text(0), row->text(1), row->text(2), row->text(3), row->text(4)}.join(u'|'));
    }
    return rows;
}

// The two findings brokenSample yields, given as section, key, value, message and severity.
const QString MutantRow = QStringLiteral("MUTANT|Strength|O5|Keine Zahl und keine Prozentangabe.|Warnung");
const QString GhostRow = QStringLiteral("VehicleTypes|77|Geisterpanzer|Kein Abschnitt [Geisterpanzer]: das "
                                        "Spiel überspringt diese Einheit.|Fehler");

} // namespace

class TestFrmCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        RulesFixture::useSampleDefaults();
    }

    void checkButtonFollowsTheDefaultsAndWaitsForAFile()
    {
        Editor editor;
        QAction *check = editor.window->Toolbar1Button(FrmMain::Check);
        QCOMPARE(check->text(), QStringLiteral("Prüfen"));
        const QList<QAction *> actions =
            editor.window->findChild<QToolBar *>(QStringLiteral("Toolbar1"))->actions();
        // The check button must sit directly after the defaults' button on Toolbar1.
        QCOMPARE(actions.indexOf(check),
                 actions.indexOf(editor.window->Toolbar1Button(FrmMain::Defaults)) + 1);
        QVERIFY(!check->isEnabled());
        editor.open(editor.cleanFile);
        QVERIFY(check->isEnabled());
    }

    void cleanFileOpensWithoutTheWindowAndChecksToNothing()
    {
        Editor editor;
        editor.open(editor.cleanFile);
        QCOMPARE(editor.window->CurrentFile(), editor.cleanFile);
        // Opening alone does not create the check window; the click below does. For a clean file
        // the list is empty.
        QVERIFY(!editor.window->CheckWindow());

        QVERIFY(editor.click(FrmMain::Check));
        FrmCheck *check = editor.window->CheckWindow();
        QVERIFY(check && check->isVisible());
        QCOMPARE(check->List->topLevelItemCount(), 0);
        QCOMPARE(check->ShownCount->text(), QStringLiteral("Nichts gefunden."));
    }

    void openingTellsTheCountAndOnlyPruefenShowsTheWindow()
    {
        Editor editor;
        QAction *checkButton = editor.window->Toolbar1Button(FrmMain::Check);
        editor.open(editor.brokenFile);
        QVERIFY(!editor.window->CheckWindow());
        // The count reaches the button's tooltip even though the window has not been created.
        QCOMPARE(checkButton->toolTip(), QStringLiteral("Prüfen (2 Funde)"));

        FrmCheck *check = editor.checkWindow();
        QCOMPARE(check->windowTitle(), QStringLiteral("Prüfen"));
        // A Qt::Tool window whose parent is the main window, which keeps it above the editor.
        QVERIFY(check->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(check->parentWidget(), editor.window.get());
        // The ghost row comes first, so in the double-click tests index 0 is the error and index 1
        // the warning.
        QCOMPARE(rowTexts(check->List), (QStringList{GhostRow, MutantRow}));
        QCOMPARE(check->ShownCount->text(), QStringLiteral("2 Einträge"));

        // Closed, it stays closed after the next open, which tells the new count.
        QVERIFY(TestWidgets::clickVisible(check->Command1));
        QVERIFY(!check->isVisible());
        editor.open(editor.cleanFile);
        QVERIFY(!check->isVisible());
        QCOMPARE(checkButton->toolTip(), QStringLiteral("Prüfen (nichts gefunden)"));
    }

    void severityNarrowsTheRows()
    {
        Editor editor;
        editor.open(editor.brokenFile);
        FrmCheck *check = editor.checkWindow();
        // Activating the window lets the key presses below reach the combo box's popup through the
        // focus widget.
        check->activateWindow();
        QCOMPARE(check->SeverityChoice->count(), 4);
        QVERIFY(TestWidgets::clickVisible(check->SeverityChoice));
        // One step down from the current entry picks "Fehler", and Return confirms it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(check->SeverityChoice->currentText(), QStringLiteral("Fehler"));
        QCOMPARE(rowTexts(check->List), QStringList{GhostRow});
        check->SeverityChoice->setCurrentText(QStringLiteral("Warnung"));
        QCOMPARE(rowTexts(check->List), QStringList{MutantRow});
        // Once the choice hides rows, the label shows the shown rows out of all rows.
        QCOMPARE(check->ShownCount->text(), QStringLiteral("1 von 2 Einträgen"));
    }

    void filterNarrowsAndCopyTakesWhatIsShown()
    {
        Editor editor;
        editor.open(editor.brokenFile);
        FrmCheck *check = editor.checkWindow();
        check->activateWindow();
        QVERIFY(TestWidgets::clickVisible(check->Filter));
        // Lower-case "zahl" still matches "Keine Zahl", so the filter ignores case. The ghost
        // row's message contains no match.
        QTest::keyClicks(check->Filter, QStringLiteral("zahl"));
        QCOMPARE(rowTexts(check->List), QStringList{MutantRow});
        QCOMPARE(check->ShownCount->text(), QStringLiteral("1 von 2 Einträgen"));

        // Clearing first keeps the comparison below from passing on text left over from earlier.
        QGuiApplication::clipboard()->clear();
        QVERIFY(TestWidgets::clickVisible(check->CopyButton));
        // Only the visible row is copied: its columns are separated by tabs and the row ends with
        // a newline.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("MUTANT\tStrength\tO5\tKeine Zahl und keine Prozentangabe.\tWarnung\n"));
    }

    void doubleClickShowsTheUnitOnItsPage()
    {
        Editor editor;
        editor.open(editor.brokenFile);
        FrmCheck *check = editor.checkWindow();
        QCOMPARE(editor.currentTab(), QStringLiteral("Allgemein"));
        auto *infantry = editor.window->findChild<CtlUnitGrid *>(QStringLiteral("InfantryGrid"));
        auto *unitName = infantry->findChild<QWidget *>(QStringLiteral("TxtUnitName"));
        // These two checks establish that the double click, not the open, changes the tab and the
        // unit shown.
        QVERIFY(unitName->property("text").toString() != QStringLiteral("Mutant"));

        QWidget *viewport = check->List->viewport();
        // Maps the centre of row 1 (the mutant warning) from viewport coordinates to the check
        // window's, because the double click goes to the window's handle.
        const QPoint row =
            viewport->mapTo(check, check->List->visualItemRect(check->List->topLevelItem(1)).center());
        // Makes sure the point lands on the list's viewport and not on some other widget.
        QVERIFY(viewport->isAncestorOf(check->childAt(row)) || check->childAt(row) == viewport);
        QTest::mouseDClick(check->windowHandle(), Qt::LeftButton, {}, row);
        QCOMPARE(editor.currentTab(), QStringLiteral("Infanterie"));
        QVERIFY(infantry->isVisible());
        QCOMPARE(unitName->property("text").toString(), QStringLiteral("Mutant"));
        // At the value: the unit's table of every key, on its row; the window stays open above.
        auto *allValues = editor.window->findChild<FrmAllValues *>(QStringLiteral("FrmAllValues"));
        QVERIFY(allValues && allValues->isVisible());
        QCOMPARE(allValues->Table->currentIndex().siblingAtColumn(0).data().toString(),
                 QStringLiteral("Strength"));
        // The check window stays open after bringing the value forward.
        QVERIFY(check->isVisible());
    }

    void doubleClickOnAListFindingShowsTheList()
    {
        Editor editor;
        editor.open(editor.brokenFile);
        FrmCheck *check = editor.checkWindow();
        QWidget *viewport = check->List->viewport();
        // Row 0 is the finding about the vehicle list, which has no unit page of its own, so the
        // list page is shown instead.
        const QPoint row =
            viewport->mapTo(check, check->List->visualItemRect(check->List->topLevelItem(0)).center());
        QTest::mouseDClick(check->windowHandle(), Qt::LeftButton, {}, row);
        QCOMPARE(editor.currentTab(), QStringLiteral("Übrige"));
        auto *sections = editor.window->findChild<QListWidget *>(QStringLiteral("Sections"));
        QVERIFY(sections->isVisible());
        QCOMPARE(sections->currentItem()->text(), QStringLiteral("VehicleTypes"));
        auto *allValues = editor.window->findChild<FrmAllValues *>(QStringLiteral("FrmAllValues"));
        QVERIFY(allValues && allValues->isVisible());
        // The selected row of the value table is the list entry whose key is 77.
        QCOMPARE(allValues->Table->currentIndex().siblingAtColumn(0).data().toString(), QStringLiteral("77"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(TestFrmCheck)
#include "tst_frmcheck.moc"
