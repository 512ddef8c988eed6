// "Alle Werte...": the table of every key line of a unit's, weapon's or warhead's section,
// driven with clicks and keys. Its edits reach the file, the page and the overview as a page's
// edits do; the page's edits show in the table at once.
#include "ChangeEntries.h"
#include "FileDialog.h"
#include "FrmAllValues.h"
#include "FrmMain.h"
#include "FrmNewValue.h"
#include "MdlRulesINI.h"
#include "OpenedMod.h"
#include "RulesFixture.h"
#include "TableCells.h"
#include "TestFiles.h"
#include "TestWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

using TableCells::cellOf;
using TableCells::editCell;
using TableCells::pointOf;
using TableCells::shownValue;
using TableCells::typeIntoCell;
using TestFiles::replaced;
using TestWidgets::child;
using TestWidgets::clickVisible;

namespace {

// A mod's file with LF line ends, notes after values, a comment and a key given twice.
const QByteArray ModRules = "[General]\n"
                            "VeteranRatio=5.0\n"
                            "[BuildingTypes]\n"
                            "1=GACNST\n"
                            "[VehicleTypes]\n"
                            "1=MTNK\n"
                            "[InfantryTypes]\n"
                            "1=E1\n"
                            "[AircraftTypes]\n"
                            "1=ORCA\n"
                            "[GACNST]\n"
                            "Name=Bauhof\n"
                            "Cost=3000 ; teuer\n"
                            "; eine Notiz\n"
                            "Armor=heavy\n"
                            "Cost=9999\n"
                            "\n"
                            "[MTNK]\n"
                            "Name=Panzer\n"
                            "Primary=105mm\n"
                            "Cost=800\n"
                            "[E1]\n"
                            "Name=Soldat\n"
                            "[ORCA]\n"
                            "Name=Orca\n"
                            "[105mm]\n"
                            "Damage=65 ; hart\n"
                            "ROF=50\n"
                            "Warhead=AP\n"
                            "[AP]\n"
                            "Verses=100%,100%,100%,50%,25%\n"
                            "Spread=3\n";

// The default rules: notes after values describe their keys.
const QString Defaults = QStringLiteral("[GACNST]\n"
                                        "Name=Bauhof\n"
                                        "Cost=2500 ; Preis in Credits\n"
                                        "Armor=heavy\n"
                                        "[MTNK]\n"
                                        "Name=Panzer\n"
                                        "Primary=105mm\n"
                                        "Cost=800\n"
                                        "[105mm]\n"
                                        "Damage=50 ; Schaden eines Treffers\n"
                                        "ROF=50\n"
                                        "Warhead=AP\n"
                                        "[AP]\n"
                                        "Verses=100%,100%,100%,50%,25%\n"
                                        "Spread=3");

// Clicks an "Alle Werte..." button and gives the table window once it is shown and active.
FrmAllValues *openTable(const OpenedMod &mod, QPushButton *button)
{
    // A helper that returns a pointer cannot use QVERIFY, whose failure returns without a value,
    // so a missing button or window ends the whole run with qFatal.
    if (!clickVisible(button))
        qFatal("the button is not to be seen");
    auto *table = mod.window().findChild<FrmAllValues *>(QStringLiteral("FrmAllValues"));
    // Waiting for activation matters because later key clicks go to QApplication::focusWidget,
    // which lies in the active window.
    if (!table || !QTest::qWaitForWindowActive(table))
        qFatal("no table window");
    return table;
}

// Clicks "Neuer Wert" and lets answer work the dialog while it is shown.
bool addValue(FrmAllValues &table, const std::function<void(FrmNewValue &)> &answer)
{
    // Set from inside the dialog's event loop, and read only after the click has returned.
    bool answered = false;
    // The zero-time timer is queued before the click. The click opens a modal dialog that runs its
    // own event loop, so the timer fires while that dialog is the active modal widget. If no
    // FrmNewValue is modal at that moment, answer never runs and addValue gives false.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<FrmNewValue *>(QApplication::activeModalWidget())) {
            answered = true;
            answer(*dialog);
        }
    });
    // clickVisible runs first, so answered is read only after the dialog has been worked and
    // closed.
    return clickVisible(table.CmdNewValue) && answered;
}

// Types key, goes on to the value with Tab (which closes a list of completions, as a click outside
// it would while taking the click), types value and clicks OK.
void enter(FrmNewValue &dialog, const QString &key, const QString &value)
{
    clickVisible(dialog.TxtKey);
    QTest::keyClicks(dialog.TxtKey, key);
    // While the completer's list is shown it takes the keys, so Tab is sent to it; with no list,
    // Tab goes straight to the key field.
    QWidget *popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : dialog.TxtKey, Qt::Key_Tab);
    // Whichever widget received the Tab, focus must now be in the value field, so the value is not
    // typed into the key.
    QCOMPARE(QApplication::focusWidget(), dialog.TxtValue);
    QTest::keyClicks(dialog.TxtValue, value);
    clickVisible(dialog.CmdOK);
}

// The keys that a completer's popup offers, top to bottom.
QStringList offered(const QAbstractItemView &popup)
{
    // Reads column 0 of every row of the popup's model, in row order, which is the order the popup
    // shows from top to bottom.
    QStringList keys;
    for (int row = 0; row < popup.model()->rowCount(); ++row)
        keys.append(popup.model()->index(row, 0).data().toString());
    return keys;
}

QPushButton *unitTableButton(const OpenedMod &mod)
{
    // The tab is selected first so the building page is the one shown and its button can be
    // clicked.
    mod.selectTab(QStringLiteral("Gebäude"));
    return child<QPushButton>(*mod.page("BuildingGrid"), QStringLiteral("CmdAllValues"));
}

QLineEdit *costField(const OpenedMod &mod)
{
    // The page's first value field; in these tests it shows the building's Cost, as the
    // comparisons with Cost values show.
    return child<QLineEdit>(*mod.page("BuildingGrid"), QStringLiteral("Value(0)"));
}

} // namespace

class TestAllValues : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test, so each test starts from the same default rules whatever an earlier
    // test changed.
    void init() { RulesFixture::setDefaults(Defaults); }

    void listsEveryKeyLineWithItsDefault()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        // The heading shows the section and, for a unit, its Name.
        QCOMPARE(table->Heading->text(), QStringLiteral("[GACNST] Bauhof"));
        const SectionValuesModel &model = table->Model();
        // Keys follow the section's key lines in file order. The comment and blank lines are left
        // out, and the second Cost line gets a row of its own, so row 1 is the first Cost and row
        // 3 the second.
        QCOMPARE(model.Keys(), QStringList({"Name", "Cost", "Armor", "Cost"}));
        const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
            return model.index(row, column).data(role);
        };
        // The note after the value, "; teuer", is not part of the shown value; the defaults' note
        // for Cost goes into the tooltip instead.
        QCOMPARE(cell(1, SectionValuesModel::ValueColumn).toString(), QStringLiteral("3000"));
        QCOMPARE(cell(1, SectionValuesModel::DefaultColumn).toString(), QStringLiteral("2500"));
        // A key explains itself: its default, its type, and the defaults' note or else the
        // reference's description.
        QCOMPARE(cell(1, SectionValuesModel::KeyColumn, Qt::ToolTipRole).toString(),
                 QStringLiteral("Cost\nStandardwert: 2500\nTyp: Zahl, ab 0\nPreis in Credits"));
        // The defaults give Armor no note, so this tooltip ends with the reference's description,
        // and its type lists the five words the key allows.
        QCOMPARE(cell(2, SectionValuesModel::KeyColumn, Qt::ToolTipRole).toString(),
                 QStringLiteral("Armor\nStandardwert: heavy\nTyp: eines von: none, wood, light, heavy, "
                                "concrete\nPanzerung (bestimmt den Schaden je Gefechtskopf)"));
        // The differing value is marked; the equal one is not.
        QVERIFY(cell(1, SectionValuesModel::ValueColumn, Qt::FontRole).value<QFont>().bold());
        // An equal value carries no font at all, not merely a font that is not bold, so the
        // variant is invalid.
        QVERIFY(!cell(2, SectionValuesModel::ValueColumn, Qt::FontRole).isValid());
        // The second Cost line is shown, but no lookup reaches it: it cannot be edited.
        QCOMPARE(cell(3, SectionValuesModel::ValueColumn).toString(), QStringLiteral("9999"));
        // Of the three cells checked, only the first Cost's value cell is editable; key cells are
        // not.
        QVERIFY(model.flags(model.index(1, SectionValuesModel::ValueColumn)) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(3, SectionValuesModel::ValueColumn)) & Qt::ItemIsEditable));
        QVERIFY(!(model.flags(model.index(1, SectionValuesModel::KeyColumn)) & Qt::ItemIsEditable));
        // Nothing is written by looking.
        QCOMPARE(mod.saveAs(), ModRules);
    }

    // A first window shows every key and value whole, the defaults beside them.
    void longKeysAndValuesShowWhole()
    {
        // A long key and a long value are inserted after Armor, so one row holds both.
        const QString key = QStringLiteral("ExtensionBuildRateCoefficientWhenLowOnPower");
        const QString value = QStringLiteral("GACNST,GAPOWR,GAPILE,GAWEAP,GATECH");
        OpenedMod mod(replaced(ModRules, "Armor=heavy\n", QStringLiteral("Armor=heavy\n%1=%2\n").arg(key, value).toUtf8()));
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        const QFontMetrics metrics = table->Table->fontMetrics();
        const int keyWidth = table->Table->columnWidth(SectionValuesModel::KeyColumn);
        const int valueWidth = table->Table->columnWidth(SectionValuesModel::ValueColumn);
        QVERIFY2(keyWidth > metrics.horizontalAdvance(key), qPrintable(QString::number(keyWidth)));
        QVERIFY2(valueWidth > metrics.horizontalAdvance(value), qPrintable(QString::number(valueWidth)));
        const int defaultsWidth = metrics.horizontalAdvance(QStringLiteral("Standardwert"));
        // The key and value columns together still leave room in the viewport for at least the
        // width of the word Standardwert, so the defaults' column is in view.
        QVERIFY(keyWidth + valueWidth + defaultsWidth <= table->Table->viewport()->width());
    }

    void tableEditReachesFileFieldAndOverview()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        // editCell finds the cell by its key's row; the table, the page's field, the overview and
        // the saved file are then checked in turn.
        editCell(*table, QStringLiteral("Cost"), QStringLiteral("2600"));
        QCOMPARE(shownValue(*table, QStringLiteral("Cost")), QStringLiteral("2600"));
        QCOMPARE(costField(mod)->text(), QStringLiteral("2600"));
        QVERIFY(ChangeEntries::described(ChangeEntries::all(*mod.window().GlobalChanges()))
                    .contains(QStringLiteral("Gebäude|Bauhof (GACNST)|Cost|2600 (statt: 2500)")));
        // Only the value's characters change: the note "; teuer" stays, and the second Cost line
        // keeps 9999.
        QCOMPARE(mod.saveAs(), replaced(ModRules, "Cost=3000 ; teuer", "Cost=2600 ; teuer"));
    }

    void tableEditIsUndoneAndRedone()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        editCell(*table, QStringLiteral("Cost"), QStringLiteral("2600"));
        const QByteArray edited = replaced(ModRules, "Cost=3000 ; teuer", "Cost=2600 ; teuer");
        QCOMPARE(mod.saveAs(), edited);

        // Ctrl+Z and Ctrl+Y in the table's window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z went to the widget that held focus after the edit, inside the table's window.
        // Undo puts 3000 back in the table, in the field and in the file, which then matches the
        // original byte for byte.
        QCOMPARE(shownValue(*table, QStringLiteral("Cost")), QStringLiteral("3000"));
        QCOMPARE(costField(mod)->text(), QStringLiteral("3000"));
        QCOMPARE(mod.saveAs(), ModRules);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shownValue(*table, QStringLiteral("Cost")), QStringLiteral("2600"));
        QCOMPARE(costField(mod)->text(), QStringLiteral("2600"));
        QCOMPARE(mod.saveAs(), edited);
    }

    // Ctrl+S saves into the opened file.
    void ctrlSWhileTypingSavesTheTypedValue()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        // typeIntoCell leaves the cell's editor open with 2700 typed but not yet committed.
        QLineEdit *editor = typeIntoCell(*table, QStringLiteral("Cost"), QStringLiteral("2700"),
                                         SectionValuesModel::ValueColumn);
        // The file Ctrl+S writes to; it must already be known so that saving asks for no name.
        const QString out = mod.window().CurrentFile();
        QVERIFY(!out.isEmpty());
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        // The saved file already holds 2700 although the editor is still open, so saving commits
        // the typed value first.
        QCOMPARE(TestFiles::contents(out), replaced(ModRules, "Cost=3000 ; teuer", "Cost=2700 ; teuer"));
        QVERIFY(!mod.window().isWindowModified());
        QCOMPARE(costField(mod)->text(), QStringLiteral("2700"));
        // Enter then ends the edit without a further one.
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits the same 2700 that was just saved, so the window stays unmodified.
        QVERIFY(!mod.window().isWindowModified());
    }

    void fieldEditShowsInTheOpenTable()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        QVERIFY(table->isVisible());
        // Typing into the page's Cost field reaches the open table without reopening it.
        OpenedMod::type(costField(mod), QStringLiteral("4100"));
        QCOMPARE(shownValue(*table, QStringLiteral("Cost")), QStringLiteral("4100"));
        // The second line of the key keeps its own value.
        QCOMPARE(table->Model().index(3, SectionValuesModel::ValueColumn).data().toString(),
                 QStringLiteral("9999"));
    }

    // Right-click, "Standardwert übernehmen": the value goes back to its default, as a default
    // button on the page does; a row that cannot be edited offers nothing.
    void contextMenuPutsTheDefaultBack()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        // Right-clicks the row's key and, in the menu that opens, the action when it can be chosen.
        enum Menu { NoMenu, NotOffered, Chosen };
        // Gives NoMenu when no menu opened, NotOffered when the menu's action was disabled, and
        // Chosen when the action was clicked.
        const auto chooseOnRow = [&](int row) {
            Menu result = NoMenu;
            // Queued before the right click so that it runs once the menu has opened; result is
            // captured by reference and is set before chooseOnRow returns it.
            QTimer::singleShot(0, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                result = table->ActUseDefault->isEnabled() ? Chosen : NotOffered;
                if (result == Chosen)
                    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                                      menu->actionGeometry(table->ActUseDefault).center());
                else
                    menu->close();
            });
            const QModelIndex cell = table->Table->model()->index(row, SectionValuesModel::KeyColumn);
            QTest::mouseClick(table->windowHandle(), Qt::RightButton, {}, pointOf(*table, cell));
            return result;
        };
        // Row 3 is the second Cost line, which cannot be edited, so the action is disabled and the
        // file stays as it was.
        QCOMPARE(chooseOnRow(3), NotOffered);
        QCOMPARE(mod.saveAs(), ModRules);

        // Row 1, the first Cost, goes back to the default 2500, and its note stays in the file.
        QCOMPARE(chooseOnRow(1), Chosen);
        QCOMPARE(shownValue(*table, QStringLiteral("Cost")), QStringLiteral("2500"));
        QCOMPARE(costField(mod)->text(), QStringLiteral("2500"));
        QCOMPARE(mod.saveAs(), replaced(ModRules, "Cost=3000 ; teuer", "Cost=2500 ; teuer"));
    }

    void nameEditRenamesTheUnit()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        // A double click on the key edits its value too.
        editCell(*table, QStringLiteral("Name"), QStringLiteral("Hauptquartier"),
                 SectionValuesModel::KeyColumn);
        // The page's unit name label follows the new Name.
        QCOMPARE(child<QLabel>(*mod.page("BuildingGrid"), QStringLiteral("TxtUnitName"))->text(),
                 QStringLiteral("Hauptquartier"));
        QCOMPARE(mod.saveAs(), replaced(ModRules, "Name=Bauhof", "Name=Hauptquartier"));
    }

    void newValueIsAddedAfterTheSectionsLastLineAndUndone()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        // The dialog is answered while it is modal: Explodes typed as the key, yes as the value,
        // then OK.
        QVERIFY(addValue(*table, [](FrmNewValue &dialog) {
            enter(dialog, QStringLiteral("Explodes"), QStringLiteral("yes"));
        }));
        QCOMPARE(shownValue(*table, QStringLiteral("Explodes")), QStringLiteral("yes"));
        // The new row becomes the current cell, in column 1.
        QCOMPARE(table->Table->currentIndex(), cellOf(*table, QStringLiteral("Explodes"), 1));
        // The line goes after Cost=9999, the section's last key line, and before the blank line
        // that ends the section.
        QCOMPARE(mod.saveAs(), replaced(ModRules, "Cost=9999\n", "Cost=9999\nExplodes=yes\n"));

        // Ctrl+Z in the table's window takes the line back. (The offscreen platform gives the
        // window back its activation only when asked.)
        table->activateWindow();
        // Waits until the table's window is active again, so the click and the Ctrl+Z below reach
        // it.
        QVERIFY(QTest::qWaitForWindowActive(table));
        // Clicking Cost's key cell gives the table focus, so focusWidget lies in the table's
        // window.
        QVERIFY(clickVisible(table->Table->viewport(),
                             table->Table->visualRect(cellOf(*table, QStringLiteral("Cost"), 0)).center()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        // After the undo no Explodes row is left, so cellOf gives an invalid index.
        QVERIFY(!cellOf(*table, QStringLiteral("Explodes"), 1).isValid());
        QCOMPARE(mod.saveAs(), ModRules);
    }

    void newKeyRefusals_data()
    {
        // Each row gives a key and a value for FrmNewValue::Refusal and the reason it must return;
        // an empty reason means the pair is accepted.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no key") << ""
                                << "1"
                                << "Bitte einen Schlüssel eingeben.";
        QTest::newRow("equals") << "A=B"
                                << "1"
                                << "Der Schlüssel darf kein \"=\" enthalten.";
        QTest::newRow("note") << ";A"
                              << "1"
                              << "Der Schlüssel darf kein \";\" enthalten.";
        QTest::newRow("header") << "[A"
                                << "1"
                                << "Der Schlüssel darf kein \"[\" enthalten.";
        // A leading space is refused rather than trimmed.
        QTest::newRow("space") << " Cost"
                               << "1"
                               << "Der Schlüssel darf keine Leerzeichen enthalten.";
        // The key already present is Cost. The match ignores case, and the message repeats the key
        // as it was typed.
        QTest::newRow("there, other case") << "cost"
                                           << "1"
                                           << "Den Schlüssel cost gibt es hier schon.";
        QTest::newRow("no value") << "X"
                                  << ""
                                  << "Bitte einen Wert eingeben.";
        QTest::newRow("usable") << "X"
                                << "1"
                                << "";
    }

    void newKeyRefusals()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        // Refusal is given the section's existing keys, Name and Cost, directly rather than
        // through a section read from a file.
        QCOMPARE(FrmNewValue::Refusal({QStringLiteral("Name"), QStringLiteral("Cost")}, key, value), reason);
    }

    void refusedKeyKeepsTheDialogOpen()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        bool stayedOpen = false;
        // The section already has Armor; typed as armor, the key is refused, and OK leaves the
        // dialog shown with the reason.
        QVERIFY(addValue(*table, [&](FrmNewValue &dialog) {
            enter(dialog, QStringLiteral("armor"), QStringLiteral("light"));
            stayedOpen = dialog.isVisible();
            QCOMPARE(dialog.Reason->text(), QStringLiteral("Den Schlüssel armor gibt es hier schon."));
            clickVisible(dialog.CmdCancel);
        }));
        // Read after addValue has returned, so it holds what was seen while the dialog was open.
        QVERIFY(stayedOpen);
        QCOMPARE(mod.saveAs(), ModRules);
    }

    void weaponAndWarheadTablesAgreeWithThePage()
    {
        OpenedMod mod(ModRules);
        mod.selectTab(QStringLiteral("Waffen"));
        QWidget *page = mod.page("WaffenGrid");
        // The weapon's and the warhead's "Alle Werte..." (the other buttons lead to sections).
        QList<QPushButton *> buttons = page->findChildren<QPushButton *>();
        // Keeps only the buttons whose text contains "We". Two must remain: the weapon's first and
        // the warhead's second, as the headings below confirm.
        buttons.removeIf([](const QPushButton *button) { return !button->text().contains(u"We"); });
        QCOMPARE(buttons.size(), 2);
        FrmAllValues *table = openTable(mod, buttons.at(0));
        QCOMPARE(table->Heading->text(), QStringLiteral("[105mm]"));
        // The defaults' note supplies Damage's description; the default shown is 50, while the
        // file's own value is 65.
        QCOMPARE(cellOf(*table, QStringLiteral("Damage"), SectionValuesModel::KeyColumn)
                     .data(Qt::ToolTipRole)
                     .toString(),
                 QStringLiteral("Damage\nStandardwert: 50\nTyp: Zahl\nSchaden eines Treffers"));
        QCOMPARE(cellOf(*table, QStringLiteral("Warhead"), SectionValuesModel::KeyColumn)
                     .data(Qt::ToolTipRole)
                     .toString(),
                 QStringLiteral(
                     "Warhead\nStandardwert: AP\nTyp: Abschnitt (Gefechtskopf)\nGefechtskopf der Waffe"));

        editCell(*table, QStringLiteral("Damage"), QStringLiteral("70"));
        auto *damage = child<QLineEdit>(*page, QStringLiteral("Damage"));
        QCOMPARE(damage->text(), QStringLiteral("70"));
        QString entry;
        // Exactly one overview entry must exist for 105mm's Damage, and count writes its value
        // into entry.
        QCOMPARE(ChangeEntries::count(*mod.window().GlobalChanges(), QStringLiteral("Waffen"),
                                      QStringLiteral("105mm"), QStringLiteral("Damage"), &entry),
                 1);
        QCOMPARE(entry, QStringLiteral("70 (statt: 50)"));

        // Typed into the page's field, 75 replaces the table's 70, and the file keeps the note
        // after the value.
        OpenedMod::type(damage, QStringLiteral("75"));
        QCOMPARE(shownValue(*table, QStringLiteral("Damage")), QStringLiteral("75"));
        QCOMPARE(mod.saveAs(), replaced(ModRules, "Damage=65 ; hart", "Damage=75 ; hart"));

        // The warhead's table: Verses is one value, as the file holds it.
        table = openTable(mod, buttons.at(1));
        QCOMPARE(table->Heading->text(), QStringLiteral("[AP]"));
        editCell(*table, QStringLiteral("Verses"), QStringLiteral("100%,100%,100%,60%,25%"));
        // Verses is edited as one string, yet the page splits it per armor. The fourth item, 60%,
        // shows in the heavy field, because heavy is fourth in Armor's list none, wood, light,
        // heavy, concrete.
        QCOMPARE(child<QLineEdit>(*page, QStringLiteral("Verses_heavy"))->text(), QStringLiteral("60%"));
    }

    void openingAnotherFileClosesTheTable()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        QVERIFY(table->isVisible());
        // OpenRules gives back the path it opened; the table that belonged to the previous file is
        // then hidden.
        QCOMPARE(mod.window().OpenRules(TestFiles::sample("Newrules.ini")),
                 TestFiles::sample("Newrules.ini"));
        QVERIFY(!table->isVisible());
    }

    void newValueCompletesTheKeysOfTheSectionsKind()
    {
        OpenedMod mod(ModRules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));
        QVERIFY(addValue(*table, [](FrmNewValue &dialog) {
            clickVisible(dialog.TxtKey);
            // Typing powe offers the matching keys with their own capitals; the popup appears only
            // after events are processed, hence QTRY_VERIFY.
            QTest::keyClicks(dialog.TxtKey, QStringLiteral("powe"));
            QAbstractItemView *popup = dialog.KeyCompleter->popup();
            QTRY_VERIFY(popup->isVisible());
            QCOMPARE(offered(*popup), QStringList({"Power", "Powered", "PowersUpBuilding"}));
            // Down selects the first offered key, Power, and Return puts it into the key field,
            // which then shows the key's type and description.
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
            QCOMPARE(dialog.TxtKey->text(), QStringLiteral("Power"));
            QCOMPARE(dialog.KeyDescription->text(),
                     QStringLiteral("Zahl: Strom (positiv: liefert, negativ: verbraucht)"));

            // The section's own keys are not offered; a key of another kind is not either.
            QTest::keyClick(dialog.TxtKey, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog.TxtKey, QStringLiteral("C"));
            QTRY_VERIFY(popup->isVisible());
            QVERIFY(offered(*popup).contains(QStringLiteral("Capturable")));
            QVERIFY(!offered(*popup).contains(QStringLiteral("Cost")));
            QVERIFY(!offered(*popup).contains(QStringLiteral("Crusher")));
            // Escape closes the list so that the following keys go to the key field.
            QTest::keyClick(popup, Qt::Key_Escape);
            // A key the reference lacks is explained by nothing.
            QTest::keyClick(dialog.TxtKey, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog.TxtKey, QStringLiteral("Quantenschaum"));
            // With no reference entry for the key, the description line stays empty.
            QCOMPARE(dialog.KeyDescription->text(), QString());
            clickVisible(dialog.CmdCancel);
        }));
    }

    void switchesAndFixedWordsAreEditedAsTheirType()
    {
        // Explodes=TRUE is inserted after Armor so the section has both a switch key and a
        // fixed-word key.
        const QByteArray rules =
            TestFiles::replaced(ModRules, "Armor=heavy\n", "Armor=heavy\nExplodes=TRUE\n");
        OpenedMod mod(rules);
        FrmAllValues *table = openTable(mod, unitTableButton(mod));

        const QModelIndex explodes =
            cellOf(*table, QStringLiteral("Explodes"), SectionValuesModel::ValueColumn);
        // A double click opens the value's editor; for a switch it is a check box, ticked because
        // the line says TRUE.
        QTest::mouseDClick(table->windowHandle(), Qt::LeftButton, {}, pointOf(*table, explodes));
        auto *box = qobject_cast<QCheckBox *>(QApplication::focusWidget());
        QVERIFY(box);
        QVERIFY(box->isChecked());
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        // Return commits the untick; the table shows it only after events are processed, hence
        // QTRY_COMPARE.
        QTest::keyClick(box, Qt::Key_Return);
        // The spelling of the line stays: TRUE becomes FALSE.
        QTRY_COMPARE(shownValue(*table, QStringLiteral("Explodes")), QStringLiteral("FALSE"));

        const QModelIndex armor = cellOf(*table, QStringLiteral("Armor"), SectionValuesModel::ValueColumn);
        QTest::mouseDClick(table->windowHandle(), Qt::LeftButton, {}, pointOf(*table, armor));
        auto *words = qobject_cast<QComboBox *>(QApplication::focusWidget());
        // Focus may be on the combo box's line edit rather than on the box itself, so its parent
        // is tried as well.
        if (!words && QApplication::focusWidget())
            words = qobject_cast<QComboBox *>(QApplication::focusWidget()->parentWidget());
        QVERIFY(words);
        // The box offers the five words of Armor's type, ending with concrete, and starts on the
        // line's heavy.
        QCOMPARE(words->count(), 5);
        QCOMPARE(words->itemText(4), QStringLiteral("concrete"));
        QCOMPARE(words->currentText(), QStringLiteral("heavy"));
        // Ctrl+A selects the box's text so that Light replaces heavy.
        QTest::keyClick(words->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(words->lineEdit(), QStringLiteral("Light"));
        QTest::keyClick(words->lineEdit(), Qt::Key_Return);
        // What the user typed is kept as typed, not as the list spells it.
        QTRY_COMPARE(shownValue(*table, QStringLiteral("Armor")), QStringLiteral("Light"));
        // Both edits reach the file with their own spellings: FALSE in the capitals of TRUE, and
        // Light as typed.
        QCOMPARE(mod.saveAs(),
                 TestFiles::replaced(TestFiles::replaced(rules, "Explodes=TRUE", "Explodes=FALSE"),
                                     "Armor=heavy", "Armor=Light"));
    }
};

// QTEST_MAIN creates the QApplication that these widget tests need.
QTEST_MAIN(TestAllValues)
#include "tst_allvalues.moc"
