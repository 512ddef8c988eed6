// Finding a unit or a general key from the main window, as a user does: Ctrl+F, typing, Enter
// or choosing a hit.
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "EditorWindow.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"
#include "TestWidgets.h"
#include "UnitValueType.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QtTest>

using namespace MdlRulesINI;

namespace {

using TestWidgets::valueBoxOf;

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
        QTest::keyClick(focus ? focus : window.get(), Qt::Key_F, Qt::ControlModifier);
    }
};

} // namespace

class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RulesFixture::useSampleDefaults(); }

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
        const QString id = units->GetUnit(qint16(units->CountUnits() - 1))->SektionName;

        editor.pressCtrlF();
        auto *search = units->findChild<QLineEdit *>(QStringLiteral("USearch"));
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::keyClicks(search, id.toLower());
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(units->CurrentUnit(), qint16(units->CountUnits() - 1));
        QCOMPARE(units->findChild<QLabel *>(QStringLiteral("TxtUnitName"))->text(),
                 units->GetUnit(units->CurrentUnit())->UnitName);
    }

    void generalSearchFindsADescriptionWordInAnyCategory()
    {
        Editor editor;
        auto *page = editor.window->findChild<GeneralPage *>(QStringLiteral("AlgGrid"));
        QCOMPARE(page->Combo1()->currentIndex(), 0);
        const QString key = QStringLiteral("MinProductionSpeed");
        // Deep in its first category's list: not in view before the search.
        QLineEdit *box = valueBoxOf(page->VGrid(1), key);
        QVERIFY(!box->isVisibleTo(editor.window.get()));

        editor.pressCtrlF();
        QCOMPARE(QApplication::focusWidget(), page->Search());
        QTest::keyClicks(page->Search(), QStringLiteral("langsamstes"));
        QAbstractItemView *hits = page->Search()->completer()->popup();
        QTRY_VERIFY(hits->isVisible());
        // The key stands in two categories: a hit for each.
        QCOMPARE(hits->model()->rowCount(), 2);
        QVERIFY(hits->model()->index(0, 0).data().toString().startsWith(key));
        QTest::keyClick(hits, Qt::Key_Down);
        QTest::keyClick(hits, Qt::Key_Return);

        QCOMPARE(page->Combo1()->currentIndex(), 1);
        QVERIFY(TestWidgets::clickVisible(box));
        QCOMPARE(QApplication::focusWidget(), box);
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
