/*
 * Sets up a temporary program folder holding copies of the sample rules and a working copy. It
 * opens the main window on it, optionally after clearing saved window geometry, and waits until it
 * is shown. click, open and selectTab then drive the window through visible toolbar buttons and
 * tabs. open depends on FileDialog handing out the name queued before the "Öffnen" click.
 */
#include "EditorWindow.h"

#include "FileDialog.h"
#include "FrmMain.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"
#include "UserSettings.h"
#include "WindowGeometry.h"

#include <QFile>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

EditorWindow::EditorWindow(WindowPlaces places)
{
    // Copy fails if a target already exists; the folder is new for each object, so it does not.
    QVERIFY(QFile::copy(TestFiles::sample("Defrules.ini"), dir.filePath(QStringLiteral("Defrules.ini"))));
    QVERIFY(QFile::copy(TestFiles::sample("Newrules.ini"), dir.filePath(QStringLiteral("Newrules.ini"))));
    QVERIFY(QFile::copy(TestFiles::sample("Newrules.ini"), workFile));
    if (places == WindowPlaces::First)
        userSettings().remove(WindowGeometry::Group());
    window = std::make_unique<FrmMain>(dir.path(), QStringLiteral(QUORVATH_COMPONENTS_DIR),
                                       RulesFixture::defaults());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

EditorWindow::~EditorWindow() = default;

bool EditorWindow::click(int button) const
{
    auto *toolbar = TestWidgets::child<QToolBar>(*window, QStringLiteral("Toolbar1"));
    // Clicks the toolbar widget that shows the button's action, so a hidden button gives false.
    return TestWidgets::clickVisible(toolbar->widgetForAction(window->Toolbar1Button(button)));
}

void EditorWindow::open(const QString &path) const
{
    // The name must be queued before the click, because the dialog asks for it while the click is
    // handled.
    FileDialog::setNextFileName(path);
    QVERIFY(click(FrmMain::Open));
}

bool EditorWindow::selectTab(const QString &caption) const
{
    auto *tabs = TestWidgets::child<QTabBar>(*window, QStringLiteral("TabMain"));
    for (int i = 0; i < tabs->count(); ++i) {
        if (TestWidgets::caption(tabs->tabText(i)) == caption)
            return TestWidgets::clickVisible(tabs, tabs->tabRect(i).center());
    }
    // No tab with that caption: nothing is clicked.
    return false;
}
