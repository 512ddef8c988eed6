// A value shown where it is edited: a double click on an entry of the overview brings its tab,
// its unit or section and its row of every key forward; a check box keeps its line's spelling.
#include "ChangeEntries.h"
#include "CtlUnitGrid.h"
#include "EditorWindow.h"
#include "FrmAllValues.h"
#include "FrmMain.h"
#include "RulesFixture.h"
#include "TableCells.h"
#include "TestFiles.h"
#include "TestWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The sample as a modder's file: a [General] key without a field, a section without a page and
// a switch spelt "true".
QByteArray moddedSample()
{
    // Three lines are added to the sample: a general key without a field, a switch spelt "true" in
    // GAPOWR, and a new section with no page of its own.
    QByteArray rules = TestFiles::contents(TestFiles::sample("Newrules.ini"));
    const qsizetype size = rules.size();
    rules.replace("[General]\r\n", "[General]\r\nCloakingStages=5\r\n");
    rules.replace("Image=GAPOWR\r\n", "Image=GAPOWR\r\nLegalTarget=true\r\n");
    rules.append("\r\n[JumpjetControls]\r\nSpeed=16\r\n");
    // The added lengths are 18 for "CloakingStages=5\r\n", 18 for "LegalTarget=true\r\n" and 31
    // for the new section with its leading blank line. Any other total means a pattern was not
    // found or was found more than once.
    if (rules.size() != size + 18 + 18 + 31)
        qFatal("the sample no longer holds the lines to change");
    return rules;
}

struct Editor : EditorWindow {
    // The modded file sits beside the work file in the test's folder. The constructor writes it
    // but does not open it.
    QString modFile = dir.filePath(QStringLiteral("mod.ini"));

    Editor()
    {
        QFile file(modFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(moddedSample());
    }

    QString currentTab() const
    {
        const auto *tabs = window->findChild<QTabBar *>(QStringLiteral("TabMain"));
        // The caption of the current tab, as TestWidgets::caption gives it.
        return TestWidgets::caption(tabs->tabText(tabs->currentIndex()));
    }

    FrmAllValues *allValues() const
    {
        // Null until the table of all values has been created.
        return window->findChild<FrmAllValues *>(QStringLiteral("FrmAllValues"));
    }

    // Opens the overview, then the category and the object as a user does, and double-clicks
    // the entry that begins with entry.
    bool showEntry(const QString &category, const QString &object, const QString &entry);
};

// Returns the tree named "Tree" from the first visible top-level window that has one, or nullptr
// when no overview is open.
QTreeWidget *overviewTree()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("Tree"));
            tree && window->isVisible())
            return tree;
    }
    return nullptr;
}

// Double-clicks item where the user sees it; false when it is not to be seen.
bool doubleClickVisible(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // Scrolls first, so the item's rectangle lies inside the viewport before its centre is taken.
    tree->scrollToItem(item);
    QWidget *window = tree->window();
    const QPoint point = tree->viewport()->mapTo(window, tree->visualItemRect(item).center());
    // The widget actually under the point. If something else covers the item there, the click
    // would not reach it.
    QWidget *seen = window->childAt(point);
    if (seen != tree->viewport() && !tree->viewport()->isAncestorOf(seen))
        return false;
    // Sends the double click to the window, so it arrives as a user's click would, through
    // whatever lies on top.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, point);
    return true;
}

// Looks only among the direct children of parent, comparing column 0 exactly or by prefix. A null
// parent gives nullptr.
QTreeWidgetItem *child(QTreeWidgetItem *parent, const QString &text, Qt::MatchFlags match)
{
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        const QString shown = parent->child(i)->text(0);
        if (match == Qt::MatchExactly ? shown == text : shown.startsWith(text))
            return parent->child(i);
    }
    return nullptr;
}

// Each step returns false as soon as a window, a node or a click is missing, so the caller's
// QVERIFY fails at the step that did not work.
bool Editor::showEntry(const QString &category, const QString &object, const QString &entry)
{
    if (!click(FrmMain::Overview))
        return false;
    QTreeWidget *tree = overviewTree();
    if (!tree || !QTest::qWaitForWindowExposed(tree->window()))
        return false;
    // Without MatchRecursive, findItems searches only the top-level items, which are the
    // categories.
    QTreeWidgetItem *categoryNode = tree->findItems(category, Qt::MatchExactly).value(0);
    // Double-clicking the category and then the object opens them, so their children can be
    // reached.
    if (!categoryNode || !doubleClickVisible(tree, categoryNode))
        return false;
    QTreeWidgetItem *objectNode = child(categoryNode, object, Qt::MatchExactly);
    if (!objectNode || !doubleClickVisible(tree, objectNode))
        return false;
    QTreeWidgetItem *entryNode = child(objectNode, entry, Qt::MatchStartsWith);
    // Until the entry is double-clicked, the editor stays as it opened.
    if (!entryNode || currentTab() != QStringLiteral("Allgemein") || (allValues() && allValues()->isVisible()))
        return false;
    return doubleClickVisible(tree, entryNode);
}

} // namespace

// Shows values where they are edited: from the overview, from the table of all values and from the
// list of other sections. Also checks that a switch keeps its spelling.
class TestShowValue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        RulesFixture::useSampleDefaults();
    }

    // The expected tab, section and key are where the double click must lead. An empty key means
    // the entry stands for a whole unit.
    void doubleClickOnAnEntryShowsItsValue_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");

        QTest::newRow("unit") << "Gebäude"
                              << "GDI-Kraftwerk (GAPOWR)"
                              << "Cost = "
                              << "Gebäude"
                              << "GAPOWR"
                              << "Cost";
        QTest::newRow("new unit") << "Einheiten"
                                  << "Schwebepanzer (HOVERTNK)"
                                  << "[HOVERTNK] = "
                                  << "Einheiten"
                                  << "HOVERTNK" << QString();
        QTest::newRow("weapon") << "Waffen"
                                << "Vulcan"
                                << "Damage = "
                                << "Waffen"
                                << "Vulcan"
                                << "Damage";
        QTest::newRow("general key without a field") << "Allgemein"
                                                     << "Übrige"
                                                     << "CloakingStages = "
                                                     << "Allgemein"
                                                     << "General"
                                                     << "CloakingStages";
        QTest::newRow("Tiberium") << "Tiberium"
                                  << "Grünes Tib."
                                  << "Wert = "
                                  << "Tiberium"
                                  << "Riparius"
                                  << "Value";
        QTest::newRow("terrain") << "Gelände"
                                 << "Rough"
                                 << "Wheel-Speed = "
                                 << "Gelände"
                                 << "Rough"
                                 << "Wheel";
        QTest::newRow("section without a page") << "Übrige"
                                                << "JumpjetControls"
                                                << "Speed = "
                                                << "Übrige"
                                                << "JumpjetControls"
                                                << "Speed";
    }

    void doubleClickOnAnEntryShowsItsValue()
    {
        QFETCH(QString, category);
        QFETCH(QString, object);
        QFETCH(QString, entry);
        QFETCH(QString, tab);
        QFETCH(QString, section);
        QFETCH(QString, key);
        Editor editor;
        editor.open(editor.modFile);
        QVERIFY(editor.showEntry(category, object, entry));

        QCOMPARE(editor.currentTab(), tab);
        FrmAllValues *table = editor.allValues();
        // A new unit is shown on its own page, not in the table of all values.
        if (key.isEmpty()) {
            // A new unit as a whole: the unit on its page.
            auto *grid = editor.window->findChild<CtlUnitGrid *>(QStringLiteral("UnitGrid"));
            QVERIFY(grid->isVisible());
            QCOMPARE(grid->findChild<QWidget *>(QStringLiteral("TxtUnitName"))->property("text").toString(),
                     QStringLiteral("Schwebepanzer"));
            QVERIFY(!table || !table->isVisible());
            return;
        }
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->Model().Section(), section);
        // The table's current row is the double-clicked key, read from its first column.
        QCOMPARE(table->Table->currentIndex().siblingAtColumn(0).data().toString(), key);
    }

    // An edit in the table shows at once on the page beside it and in the overview.
    void tableEditShowsOnThePageBesideIt_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        // The terrain value is typed with a percent sign but shown on the page without it.
        QTest::newRow("Tiberium") << "Tiberium"
                                  << "Grünes Tib."
                                  << "Wert"
                                  << "Value"
                                  << "TiberiumGrid"
                                  << "31"
                                  << "31";
        QTest::newRow("terrain") << "Gelände"
                                 << "Rough"
                                 << "Wheel-Speed"
                                 << "Wheel"
                                 << "LandGrid"
                                 << "43%"
                                 << "43";
    }

    void tableEditShowsOnThePageBesideIt()
    {
        QFETCH(QString, category);
        QFETCH(QString, object);
        QFETCH(QString, valueName);
        QFETCH(QString, key);
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Editor editor;
        editor.open(editor.modFile);
        QVERIFY(editor.showEntry(category, object, valueName + QStringLiteral(" = ")));
        FrmAllValues *table = editor.allValues();
        QVERIFY(table && QTest::qWaitForWindowActive(table));

        // Edits the key's cell in the table as a user would.
        TableCells::editCell(*table, key, typed);

        QStringList fields;
        // Only the visible fields count, because a page holds fields for items that are not shown.
        for (const QLineEdit *field : editor.window->findChild<QWidget *>(page)->findChildren<QLineEdit *>()) {
            if (field->isVisible())
                fields.append(field->text());
        }
        QVERIFY2(fields.contains(shown), qPrintable(fields.join(u',')));
        QString value;
        // Exactly one overview entry exists for the edited value. It starts with the typed text,
        // followed by "(statt:" and the old value.
        QCOMPARE(ChangeEntries::count(*editor.window->GlobalChanges(), category, object, valueName, &value), 1);
        QVERIFY2(value.startsWith(typed + QStringLiteral(" (statt: ")), qPrintable(value));
    }

    void otherSectionsAreListedAndSearched()
    {
        Editor editor;
        editor.open(editor.modFile);
        // Shortened at the design size, the tab names itself whole in its tooltip.
        const auto *tabs = editor.window->findChild<QTabBar *>(QStringLiteral("TabMain"));
        // The tab's tooltip gives the full name.
        QCOMPARE(tabs->tabToolTip(int(EditorTab::Other)), QStringLiteral("Übrige"));
        QVERIFY(editor.selectTab(QStringLiteral("Übrige")));
        auto *sections = editor.window->findChild<QListWidget *>(QStringLiteral("Sections"));
        QVERIFY(sections->isVisible());
        QStringList listed;
        for (int i = 0; i < sections->count(); ++i)
            listed.append(sections->item(i)->text());
        // The list holds sections without a page, including the type lists, but neither units such
        // as GAPOWR nor General.
        QVERIFY(listed.contains(QStringLiteral("JumpjetControls")));
        QVERIFY(listed.contains(QStringLiteral("VehicleTypes")));
        QVERIFY(!listed.contains(QStringLiteral("GAPOWR")));
        QVERIFY(!listed.contains(QStringLiteral("General")));

        auto *search = editor.window->findChild<QLineEdit *>(QStringLiteral("SectionSearch"));
        QVERIFY(TestWidgets::clickVisible(search));
        QTest::keyClicks(search, QStringLiteral("jumpjet"));
        // Enter on a search that matches one section opens that section in the table of all
        // values.
        QTest::keyClick(search, Qt::Key_Return);
        FrmAllValues *table = editor.allValues();
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->Model().Section(), QStringLiteral("JumpjetControls"));
    }

    void toggleKeepsTheLinesSpelling()
    {
        Editor editor;
        editor.open(editor.modFile);
        QVERIFY(editor.selectTab(QStringLiteral("Gebäude")));
        auto *grid = editor.window->findChild<CtlUnitGrid *>(QStringLiteral("BuildingGrid"));
        QVERIFY(grid->ShowUnitNamed(QStringLiteral("GAPOWR")));
        // LegalTarget's check box on the building page, found by its object name "Check(5)".
        auto *legalTarget = grid->findChild<QCheckBox *>(QStringLiteral("Check(5)"));
        QVERIFY(legalTarget);
        QVERIFY(legalTarget->isChecked());
        const QString before = editor.window->Document().Compose();
        // On the box itself: a check box takes a click on its box and its caption only.
        const QPoint box(6, legalTarget->height() / 2);

        QVERIFY(TestWidgets::clickVisible(legalTarget, box));

        QVERIFY(!legalTarget->isChecked());
        QString expected = before;
        // Unchecking rewrites only that line's value, from true to false.
        expected.replace(QStringLiteral("LegalTarget=true\r\n"), QStringLiteral("LegalTarget=false\r\n"));
        QCOMPARE(editor.window->Document().Compose(), expected);
        QVERIFY(TestWidgets::clickVisible(legalTarget, box));
        // Checking it again gives back the original text exactly, so the spelling "true" returns.
        QCOMPARE(editor.window->Document().Compose(), before);
    }
};

QTEST_MAIN(TestShowValue)
#include "tst_showvalue.moc"
