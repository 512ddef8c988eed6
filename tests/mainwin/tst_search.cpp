// Finding a unit or a general key from the main window, as a user does: Ctrl+F, typing, Enter
// or choosing a hit.
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "EditorWindow.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"
#include "UnitValueType.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

using namespace MdlRulesINI;

namespace {

using TestWidgets::valueBoxOf;

// Each test gets a window that already shows the work file, made the active window so that key
// clicks reach it.
struct Editor : EditorWindow {
    Editor()
    {
        window->setShowsProgress(false);
        window->activateWindow();
        open(workFile);
    }

    void pressCtrlF() const
    {
        QWidget *focus = QApplication::focusWidget();
        // Ctrl+F goes to the focused widget where there is one, so the shortcut is sent from where
        // the user's focus is.
        QTest::keyClick(focus ? focus : window.get(), Qt::Key_F, Qt::ControlModifier);
    }
};

} // namespace

// Searching from the main window: units on each unit tab, weapons, and the keys of the general
// page.
class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RulesFixture::useSampleDefaults(); }

    // Each row pairs a tab's caption with the object name of the unit grid shown on that tab.
    void ctrlFAndEnterFindAUnitOfTheShownTab_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("grid");
        QTest::newRow("buildings") << "Gebäude"
                                   << "BuildingGrid";
        QTest::newRow("vehicles") << "Einheiten"
                                  << "UnitGrid";
        QTest::newRow("infantry") << "Infanterie"
                                  << "InfantryGrid";
        QTest::newRow("aircraft") << "Flugzeuge"
                                  << "AircraftGrid";
    }

    void ctrlFAndEnterFindAUnitOfTheShownTab()
    {
        QFETCH(QString, tab);
        QFETCH(QString, grid);
        Editor editor;
        QVERIFY(editor.selectTab(tab));
        auto *units = editor.window->findChild<CtlUnitGrid *>(grid);
        QVERIFY(units->CountUnits() > 1);
        // Taking the last unit means the test fails if Enter merely took the first row.
        const QString id = units->GetUnit(qint16(units->CountUnits() - 1))->SektionName;

        editor.pressCtrlF();
        auto *search = units->findChild<QLineEdit *>(QStringLiteral("USearch"));
        QCOMPARE(QApplication::focusWidget(), search);
        // The id is typed in lower case, so the match must ignore case.
        QTest::keyClicks(search, id.toLower());
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(units->CurrentUnit(), qint16(units->CountUnits() - 1));
        // The name label follows the chosen unit, not only the grid's current index.
        QCOMPARE(units->findChild<QLabel *>(QStringLiteral("TxtUnitName"))->text(),
                 units->GetUnit(units->CurrentUnit())->UnitName);
    }

    void ctrlFFindsAWeapon()
    {
        Editor editor;
        QVERIFY(editor.selectTab(QStringLiteral("Waffen")));
        editor.pressCtrlF();
        auto *search = editor.window->findChild<QLineEdit *>(QStringLiteral("TxtSearch"));
        QCOMPARE(QApplication::focusWidget(), search);
        // Typed in upper case, the weapon is listed in lower case. The list hides non-matching
        // rows instead of removing them.
        QTest::keyClicks(search, QStringLiteral("120MMX"));
        const auto *list = editor.window->findChild<QListWidget *>(QStringLiteral("LstWeapons"));
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->item(row)->isHidden())
                shown.append(list->item(row)->text());
        }
        QCOMPARE(shown, QStringList{QStringLiteral("120mmx")});
    }

    // An exact id first, then ids beginning with the text, then the rest, each in list order.
    void enterTakesTheBestUnit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        // E1 is listed after the longer id E10, which also begins with E1.
        QTest::newRow("exact id after a longer one") << "E1"
                                                     << "E1";
        QTest::newRow("exact id, other case") << "e1"
                                              << "E1";
        // "MED" begins E10's name "Medizinmann", which is listed first, and also begins the id
        // MEDIC. The id wins.
        QTest::newRow("id beginning after a name") << "MED"
                                                   << "MEDIC";
        // Only E10's name contains "medizin", so the name match is the one taken.
        QTest::newRow("name only") << "medizin"
                                   << "E10";
    }

    void enterTakesTheBestUnit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        Editor editor;
        // E10, named "Medizinmann", listed before E1 and MEDIC.
        QFile file(editor.workFile);
        // Puts E10 into the infantry list before E1 and appends its section with a name and a
        // cost.
        const QByteArray rules =
            TestFiles::replaced(TestFiles::contents(editor.workFile), "[InfantryTypes]\r\n1=E1\r\n",
                                "[InfantryTypes]\r\n0=E10\r\n1=E1\r\n") +
            "\r\n[E10]\r\nName=Medizinmann\r\nCost=200\r\n";
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Checks that the write stored every byte.
        QCOMPARE(file.write(rules), rules.size());
        file.close();
        // Opened again, because the constructor opened the file before it was rewritten.
        editor.open(editor.workFile);
        QVERIFY(editor.selectTab(QStringLiteral("Infanterie")));
        auto *units = editor.window->findChild<CtlUnitGrid *>(QStringLiteral("InfantryGrid"));
        // Confirms that E10 really comes first, which is the order the rows rely on.
        QCOMPARE(units->GetUnit(0)->SektionName, QStringLiteral("E10"));

        editor.pressCtrlF();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(units->GetUnit(units->CurrentUnit())->SektionName, found);
    }

    // Enter without a hit chosen takes the first: an exact key, then keys beginning with the
    // text, then the rest.
    void enterTakesTheFirstGeneralHit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("category");
        // Each row gives the typed text, the key Enter must reach and the combo index of that
        // key's category.
        QTest::newRow("a word of a description") << "langsamstes"
                                                 << "MinProductionSpeed" << 1;
        QTest::newRow("exact key after a longer one") << "aibuildswalls"
                                                      << "AIBuildsWalls" << 4;
        QTest::newRow("key beginning after a longer one") << "Dama"
                                                          << "DamageToFirestormDamageCoefficient" << 3;
    }

    void enterTakesTheFirstGeneralHit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(int, category);
        Editor editor;
        auto *page = editor.window->findChild<GeneralPage *>(QStringLiteral("AlgGrid"));
        editor.pressCtrlF();
        QTest::keyClicks(page->Search(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(page->Combo1()->currentIndex(), category);
        // On choosing, the search box shows the key followed by a space and further text. The
        // box's text is printed if the check fails.
        QVERIFY2(page->Search()->text().startsWith(key + QStringLiteral(" ")),
                 qPrintable(page->Search()->text()));
        // The key's value box must be on screen and take a click once the search has brought it
        // forward.
        QVERIFY(TestWidgets::clickVisible(valueBoxOf(page->VGrid(category), key)));
    }

    void generalSearchFindsADescriptionWordInAnyCategory()
    {
        Editor editor;
        auto *page = editor.window->findChild<GeneralPage *>(QStringLiteral("AlgGrid"));
        // The page opens on category 0, not on the key's category.
        QCOMPARE(page->Combo1()->currentIndex(), 0);
        const QString key = QStringLiteral("MinProductionSpeed");
        // Deep in its first category's list: not in view before the search.
        QLineEdit *box = valueBoxOf(page->VGrid(1), key);
        QVERIFY(!box->isVisibleTo(editor.window.get()));

        editor.pressCtrlF();
        QCOMPARE(QApplication::focusWidget(), page->Search());
        QTest::keyClicks(page->Search(), QStringLiteral("langsamstes"));
        QAbstractItemView *hits = page->Search()->completer()->popup();
        // The hits are shown in the completer's popup, which opens asynchronously.
        QTRY_VERIFY(hits->isVisible());
        // The key stands in two categories: a hit for each.
        QCOMPARE(hits->model()->rowCount(), 2);
        QVERIFY(hits->model()->index(0, 0).data().toString().startsWith(key));
        // The hit is chosen with the keys in the popup itself, the way a user picks from the list.
        QTest::keyClick(hits, Qt::Key_Down);
        QTest::keyClick(hits, Qt::Key_Return);

        // The chosen hit switched the page to category 1 and brought the box there into view.
        QCOMPARE(page->Combo1()->currentIndex(), 1);
        QVERIFY(TestWidgets::clickVisible(box));
        QCOMPARE(QApplication::focusWidget(), box);
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
