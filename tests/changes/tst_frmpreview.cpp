/*
 * Checks the change preview window that ClsChangesList::ShowWindow opens. The window is a
 * parentless top-level FrmPreview, one per process: ShowWindow reuses and rebuilds it, and closing
 * deletes it. Its tree always shows eight category roots, then objects, then leaves of "value name
 * = value", leaving out entries with an empty value; a filter narrows the tree and the copy button
 * exports the shown entries. Helpers find the window among the top-level widgets and flatten its
 * tree into an indented outline, so expected trees are plain string lists. init and cleanup reset
 * the saved geometry and close every window around each test.
 */
#include "ClsChangesList.h"
#include "FrmPreview.h"
#include "TestWidgets.h"
#include "Twips.h"
#include "UserSettings.h"
#include "WindowGeometry.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

using Entries = QList<QStringList>; // category, object, value name, value
using Outline = QStringList;        // one line per node, indented by two spaces a level

// Registered so Entries can be a QTest data column; Outline, a QStringList, needs nothing.
Q_DECLARE_METATYPE(Entries)

namespace {
// The roots the tree shows even with no entries, in this order.
const Outline fixedRoots{"Allgemein",  "Tiberium",  "Gebäude", "Einheiten",
                         "Infanterie", "Flugzeuge", "Waffen",  "Gelände"};

// The window has no parent, so it is found among the top-level widgets by its type.
QList<FrmPreview *> openWindows()
{
    QList<FrmPreview *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<FrmPreview *>(widget))
            windows.append(window);
    }
    return windows;
}

// Null unless exactly one window is open, so QVERIFY on it also checks that ShowWindow opened no
// second window.
FrmPreview *theWindow()
{
    const QList<FrmPreview *> windows = openWindows();
    return windows.size() == 1 ? windows.first() : nullptr;
}

// Depth-first, parent before children: a root, its object and a leaf give "Einheiten", "  Mammut",
// "    Kosten = 2000".
void appendOutline(const QTreeWidgetItem *item, int level, Outline &outline)
{
    outline.append(QString(level * 2, ' ') + item->text(0));
    for (int i = 0; i < item->childCount(); ++i)
        appendOutline(item->child(i), level + 1, outline);
}

Outline outlineOf(const QTreeWidget *tree)
{
    Outline outline;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        appendOutline(tree->topLevelItem(i), 0, outline);
    return outline;
}

// The iterator needs a non-const tree; here it only reads.
bool anyExpanded(const QTreeWidget *tree)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        if ((*it)->isExpanded())
            return true;
    }
    return false;
}

// The fixed roots with the given lines after the root they belong to.
Outline withChildren(const QString &root, const Outline &children)
{
    // Children go right after root: for "Gelände", the eighth root, they start at index 8, the
    // end. A root not in the list gives index -1 + 1 = 0, the front.
    Outline outline = fixedRoots;
    qsizetype at = outline.indexOf(root) + 1;
    for (const QString &child : children)
        outline.insert(at++, child);
    return outline;
}

// Each row is passed in AddChange's order and appended, never replaced.
void addAll(ClsChangesList &list, const Entries &entries)
{
    for (const QStringList &e : entries)
        QCOMPARE(list.AddChange(e[0], e[1], e[2], e[3]), 0);
}

// Windows delete themselves on close through a deferred delete; sending those events now removes
// them before the next test looks for one.
void closeAllPreviews()
{
    for (FrmPreview *window : openWindows())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestFrmPreview : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowLayout();
    void resizingMovesTheControls();
    void escapeCloses();
    void filter_data();
    void filter();
    void copyGivesTheShownEntries();
    void manyEntriesAllShown();
    void tree_data();
    void tree();
    void secondShowWindowRebuilds();
    void closingDestroysWindow_data();
    void closingDestroysWindow();
};

void TestFrmPreview::init()
{
    // Every window opens at its first size, whatever an earlier test or run left.
    userSettings().remove(WindowGeometry::Group());
}

void TestFrmPreview::cleanup()
{
    closeAllPreviews();
}

void TestFrmPreview::windowLayout()
{
    ClsChangesList list;
    list.ShowWindow();
    FrmPreview *window = theWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(window->windowTitle(), "Übersicht der Veränderungen");
    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QVERIFY(!window->isModal());
    // This attribute is what lets closing destroy the window, which the closing tests rely on.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!window->windowIcon().isNull());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);

    // The design width; tall enough for many rows: at least 60 % of the screen's height.
    QCOMPARE(window->width(), Twips::toPixels(4860));
    // Integer arithmetic: 1040 available pixels give 1040 * 6 / 10 = 624.
    QCOMPARE(window->height(), window->screen()->availableGeometry().height() * 6 / 10);
    // Differing limits mean the window can be resized.
    QVERIFY(window->minimumSize() != window->maximumSize());
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    // The frame's size is not known before the window is shown; a few pixels off is fine.
    QVERIFY2((window->frameGeometry().center() - screenCentre).manhattanLength() <= 8,
             "not centred on the screen");

    QVERIFY(window->Tree->isHeaderHidden());
    QCOMPARE(window->Command1->text(), "&Schliessen");
    QCOMPARE(window->CopyButton->text(), "&Kopieren");
    // Without a filter the count has no "von" part; an empty list reads zero.
    QCOMPARE(window->ShownCount->text(), "0 Änderungen");
    // Filter above the tree, the count and the buttons below it, inside the window.
    QVERIFY(window->Filter->geometry().bottom() < window->Tree->geometry().top());
    for (const QWidget *below :
         {static_cast<QWidget *>(window->ShownCount), static_cast<QWidget *>(window->CopyButton),
          static_cast<QWidget *>(window->Command1)}) {
        QVERIFY(below->geometry().top() > window->Tree->geometry().bottom());
        QVERIFY(window->rect().contains(below->geometry()));
    }

    // Tab order: filter, tree, the two buttons.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The filter field has focus as soon as the window is active.
    QCOMPARE(QApplication::focusWidget(), window->Filter);
    for (QWidget *next : {static_cast<QWidget *>(window->Tree), static_cast<QWidget *>(window->CopyButton),
                          static_cast<QWidget *>(window->Command1)}) {
        // Tab goes to whatever widget has focus now, so each step starts where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestFrmPreview::resizingMovesTheControls()
{
    ClsChangesList list;
    list.ShowWindow();
    FrmPreview *window = theWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect tree = window->Tree->geometry();
    // The close button's offset from the bottom-right corner, which must not change on resizing.
    const QPoint closeFromCorner = window->rect().bottomRight() - window->Command1->geometry().topLeft();

    window->resize(window->size() + QSize(300, 200));
    // The tree takes all of the added width and height; the filter keeps the tree's width.
    QCOMPARE(window->Tree->geometry(), tree.adjusted(0, 0, 300, 200));
    QCOMPARE(window->rect().bottomRight() - window->Command1->geometry().topLeft(), closeFromCorner);
    QCOMPARE(window->Filter->width(), window->Tree->width());

    window->showMaximized();
    // Maximizing goes through the window system, so both checks wait.
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->Tree->width() > tree.width() + 300);
}

void TestFrmPreview::escapeCloses()
{
    ClsChangesList list;
    list.ShowWindow();
    QPointer<FrmPreview> window = theWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape closes and deletes the window, which clears the QPointer once the deferred delete has
    // run.
    QTRY_VERIFY(!window);
}

void TestFrmPreview::filter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Outline>("expected");
    QTest::addColumn<QString>("count");

    // Matching ignores case and looks at category, object, value name and the whole value, the
    // "(statt: ...)" part included; the count sets the matches against all shown entries.
    QTest::newRow("category, any case") << "einheit"
                                        << Outline{"Einheiten",
                                                   "  Mammut",
                                                   "    Kosten = 2000 (statt: 1500)",
                                                   "    Stärke = 800 (statt: 600)",
                                                   "  Orca",
                                                   "    Kosten = 1100 (statt: 1000)"}
                                        << "3 von 5 Änderungen";
    QTest::newRow("object") << "ORCA" << Outline{"Einheiten", "  Orca", "    Kosten = 1100 (statt: 1000)"}
                            << "1 von 5 Änderungen";
    QTest::newRow("value name, across categories") << "kosten"
                                                   << Outline{"Gebäude",
                                                              "  Kaserne",
                                                              "    Kosten = 300 (statt: 250)",
                                                              "Einheiten",
                                                              "  Mammut",
                                                              "    Kosten = 2000 (statt: 1500)",
                                                              "  Orca",
                                                              "    Kosten = 1100 (statt: 1000)"}
                                                   << "3 von 5 Änderungen";
    QTest::newRow("value, the default's part too")
        << "statt: 6" << Outline{"Einheiten", "  Mammut", "    Stärke = 800 (statt: 600)"}
        << "1 von 5 Änderungen";
    QTest::newRow("no match") << "Ionenkanone" << Outline{} << "0 von 5 Änderungen";
}

void TestFrmPreview::filter()
{
    QFETCH(QString, typed);
    QFETCH(Outline, expected);
    QFETCH(QString, count);

    ClsChangesList list;
    // Six entries, but the Wasser one has an empty value and is never shown, hence five in the
    // counts.
    addAll(list, Entries{{"Einheiten", "Mammut", "Kosten", "2000 (statt: 1500)"},
                         {"Gebäude", "Kaserne", "Kosten", "300 (statt: 250)"},
                         {"Einheiten", "Orca", "Kosten", "1100 (statt: 1000)"},
                         {"Gelände", "Wasser", "Bebaubar", ""},
                         {"Einheiten", "Mammut", "Stärke", "800 (statt: 600)"},
                         {"Gelände", "Sand", "Foot-Speed", "80% (statt: 100%)"}});
    list.ShowWindow();
    FrmPreview *window = theWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const Outline unfiltered = outlineOf(window->Tree);
    QCOMPARE(window->ShownCount->text(), "5 Änderungen");

    // Typed into the focused filter field, the tree narrows with every key.
    QCOMPARE(QApplication::focusWidget(), window->Filter);
    // keyClicks sends one key at a time, so the tree is refiltered after each.
    QTest::keyClicks(window->Filter, typed);
    QCOMPARE(outlineOf(window->Tree), expected);
    QCOMPARE(window->ShownCount->text(), count);
    // Every root left after filtering is expanded.
    for (int i = 0; i < window->Tree->topLevelItemCount(); ++i)
        QVERIFY(window->Tree->topLevelItem(i)->isExpanded());

    // Emptied again, the whole tree is back, collapsed.
    for (qsizetype i = 0; i < typed.size(); ++i)
        QTest::keyClick(window->Filter, Qt::Key_Backspace);
    QCOMPARE(outlineOf(window->Tree), unfiltered);
    QVERIFY(!anyExpanded(window->Tree));
    QCOMPARE(window->ShownCount->text(), "5 Änderungen");
}

void TestFrmPreview::copyGivesTheShownEntries()
{
    ClsChangesList list;
    addAll(list, Entries{{"Einheiten", "Orca", "Kosten", "1100 (statt: 1000)"},
                         {"Gelände", "Wasser", "Bebaubar", ""},
                         {"Gebäude", "Kaserne", "Kosten", "300 (statt: 250)"},
                         {"Gelände", "Sand", "Foot-Speed", "80% (statt: 100%)"}});
    list.ShowWindow();
    FrmPreview *window = theWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The clipboard is cleared first so that a copy that writes nothing reads as empty rather than
    // as the previous text; an unclickable button also gives empty text.
    const auto clickCopy = [window] {
        QApplication::clipboard()->clear();
        return TestWidgets::clickVisible(window->CopyButton) ? QApplication::clipboard()->text() : QString();
    };

    // Lines follow the order in which the entries were added, not the roots' order. Fields are
    // split by tabs and each line ends in a newline; the empty-valued Wasser entry is left out.
    QCOMPARE(clickCopy(), "Einheiten\tOrca\tKosten\t1100 (statt: 1000)\n"
                          "Gebäude\tKaserne\tKosten\t300 (statt: 250)\n"
                          "Gelände\tSand\tFoot-Speed\t80% (statt: 100%)\n");
    QTest::keyClicks(window->Filter, "kosten");
    // After filtering, only the matching entries are copied.
    QCOMPARE(clickCopy(), "Einheiten\tOrca\tKosten\t1100 (statt: 1000)\n"
                          "Gebäude\tKaserne\tKosten\t300 (statt: 250)\n");
}

void TestFrmPreview::manyEntriesAllShown()
{
    // Far more than the 501 entries the list once held, with a long value among them.
    ClsChangesList list;
    const int count = 2000;
    const QString longValue = QString(300, u'x') + " (statt: 1)";
    // Ten entries per object: objects "Gebäude 0" to "Gebäude 199", 200 in all, with the last
    // entry carrying the long value.
    for (int i = 0; i < count; ++i)
        QCOMPARE(list.AddChange("Gebäude", QString("Gebäude %1").arg(i / 10), QString("Wert %1").arg(i),
                                i == count - 1 ? longValue : QString::number(i)),
                 0);
    list.ShowWindow();
    FrmPreview *window = theWindow();
    QVERIFY(window);

    // Gebäude is the third fixed root, index 2.
    QTreeWidgetItem *buildings = window->Tree->topLevelItem(2);
    QCOMPARE(buildings->text(0), "Gebäude");
    // One child per object: 2000 / 10 = 200.
    QCOMPARE(buildings->childCount(), count / 10);
    int leaves = 0;
    for (int i = 0; i < buildings->childCount(); ++i)
        leaves += buildings->child(i)->childCount();
    QCOMPARE(leaves, count);
    QCOMPARE(window->ShownCount->text(), "2000 Änderungen");
    // The tenth leaf of the last object is entry 1999.
    QTreeWidgetItem *last = buildings->child(buildings->childCount() - 1)->child(9);
    QCOMPARE(last->text(0), "Wert 1999 = " + longValue);

    // The long line, cut off at the window's edge, reads whole in its tooltip.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->Tree->scrollToItem(last);
    const QRect line = window->Tree->visualItemRect(last);
    QVERIFY(line.isValid());
    // Precondition: the line really is wider than the viewport, or the tooltip check would prove
    // nothing.
    QVERIFY(window->Tree->fontMetrics().horizontalAdvance(last->text(0)) > window->Tree->viewport()->width());
    // A synthetic tooltip request at the line's centre; the tooltip appears through the event
    // loop, hence the waiting compare.
    QHelpEvent help(QEvent::ToolTip, line.center(), window->Tree->viewport()->mapToGlobal(line.center()));
    QApplication::sendEvent(window->Tree->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), last->text(0));
}

void TestFrmPreview::tree_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<Outline>("expected");

    // With no entries only the fixed roots remain, all without children.
    QTest::newRow("empty list") << Entries{} << fixedRoots;
    // Empty values hide entries: Wasser, with no other entry, disappears as an object, and Sand
    // keeps only Tempo.
    QTest::newRow("taken-back changes hidden") << Entries{{"Gelände", "Wasser", "Bebaubar", ""},
                                                          {"Gelände", "Sand", "Bebaubar", ""},
                                                          {"Gelände", "Sand", "Tempo", "80%"}}
                                               << withChildren("Gelände", {"  Sand", "    Tempo = 80%"});
    // Entries group under their object wherever they stand in the list; objects appear in the
    // order in which they are first named.
    QTest::newRow("one object, entries apart")
        << Entries{{"Einheiten", "Mammut", "Kosten", "2000"},
                   {"Einheiten", "Orca", "Kosten", "1100"},
                   {"Einheiten", "Mammut", "Stärke", "800"}}
        << withChildren("Einheiten",
                        {"  Mammut", "    Kosten = 2000", "    Stärke = 800", "  Orca", "    Kosten = 1100"});
    // Equal value names are not merged: each entry is its own leaf.
    QTest::newRow("same value name twice gives two leaves")
        << Entries{{"Tiberium", "Blaues Tib.", "Wachsrate", "5"},
                   {"Tiberium", "Blaues Tib.", "Wachsrate", "7"}}
        << withChildren("Tiberium", {"  Blaues Tib.", "    Wachsrate = 5", "    Wachsrate = 7"});
    // Object names are grouped with case: Kaserne and kaserne stay apart.
    QTest::newRow("names compared with case")
        << Entries{{"Gebäude", "Kaserne", "Kosten", "300"}, {"Gebäude", "kaserne", "Kosten", "400"}}
        << withChildren("Gebäude", {"  Kaserne", "    Kosten = 300", "  kaserne", "    Kosten = 400"});
    // The leaf joins name and value with " = "; one inside the value stays.
    QTest::newRow("value containing ' = ' kept")
        << Entries{{"Allgemein", "Allgemein", "Formel", "a = b"}}
        << withChildren("Allgemein", {"  Allgemein", "    Formel = a = b"});
    // A category beyond the fixed ones goes after them, even when it is added first.
    QTest::newRow("further category after the fixed ones")
        << Entries{{"Sonstiges", "Radar", "Reichweite", "12"},
                   {"Gelände", "Wasser", "Bebaubar", "no"},
                   {"Sonstiges", "Sirene", "Laut", "yes"}}
        << Outline(withChildren("Gelände", {"  Wasser", "    Bebaubar = no"}) << "Sonstiges"
                                                                              << "  Radar"
                                                                              << "    Reichweite = 12"
                                                                              << "  Sirene"
                                                                              << "    Laut = yes");
}

void TestFrmPreview::tree()
{
    QFETCH(Entries, entries);
    QFETCH(Outline, expected);

    ClsChangesList list;
    addAll(list, entries);
    list.ShowWindow();

    FrmPreview *window = theWindow();
    QVERIFY(window);
    // ShowWindow builds and shows the tree without the test having to wait.
    QVERIFY(window->isVisible());
    QCOMPARE(outlineOf(window->Tree), expected);
    // A freshly built tree starts collapsed.
    QVERIFY(!anyExpanded(window->Tree));
}

void TestFrmPreview::secondShowWindowRebuilds()
{
    ClsChangesList list;
    QCOMPARE(list.AddChange("Flugzeuge", "Orca", "Kosten", "1100"), 0);
    list.ShowWindow();
    QPointer<FrmPreview> first = theWindow();
    QVERIFY(first);

    // An open window does not follow later changes; only the next ShowWindow rebuilds it.
    QCOMPARE(list.AddChange("Flugzeuge", "Orca", "Kosten", "1200", true), 0);
    QCOMPARE(list.AddChange("Flugzeuge", "Banshee", "Kosten", "1500"), 0);
    // Still the old tree: one Orca entry of 1100 and no Banshee.
    QCOMPARE(outlineOf(first->Tree), withChildren("Flugzeuge", {"  Orca", "    Kosten = 1100"}));

    list.ShowWindow();
    // The same window object as before, though its tree is rebuilt.
    QCOMPARE(theWindow(), first.data());
    QCOMPARE(outlineOf(first->Tree),
             withChildren("Flugzeuge", {"  Orca", "    Kosten = 1200", "  Banshee", "    Kosten = 1500"}));

    // Another list's ShowWindow reuses the one window of the process.
    ClsChangesList other;
    other.ShowWindow();
    QCOMPARE(theWindow(), first.data());
    // The empty list leaves only the fixed roots.
    QCOMPARE(outlineOf(first->Tree), fixedRoots);
}

void TestFrmPreview::closingDestroysWindow_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Schliessen button") << true;
    QTest::newRow("close box") << false;
}

void TestFrmPreview::closingDestroysWindow()
{
    QFETCH(bool, byButton);

    ClsChangesList list;
    QCOMPARE(list.AddChange("Waffen", "Kanone", "Schaden", "90"), 0);
    list.ShowWindow();
    QPointer<FrmPreview> window = theWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    if (byButton) {
        // The spy confirms that the click reached the button before the window closed.
        QSignalSpy clicked(window->Command1, &QPushButton::clicked);
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    } else {
        window->close();
    }
    // Either way the window deletes itself, so the QPointer clears.
    QTRY_VERIFY(!window);
    QVERIFY(openWindows().isEmpty());

    // ShowWindow after a close makes a new window from the list's current entries.
    list.ShowWindow();
    FrmPreview *reopened = theWindow();
    QVERIFY(reopened);
    QCOMPARE(outlineOf(reopened->Tree), withChildren("Waffen", {"  Kanone", "    Schaden = 90"}));
}

// Creates the QApplication that the windows need.
QTEST_MAIN(TestFrmPreview)
#include "tst_frmpreview.moc"
