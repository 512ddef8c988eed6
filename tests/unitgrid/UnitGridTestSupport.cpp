/*
 * Builds unit and building records and drives a CtlUnitGrid as the grid tests need. makeUnit and
 * makeBuilding create records, fillGrid loads them into the grid in a fixed order, and showGrid
 * puts the grid on screen at a size in twips. chooseFilterEntry and the dialog helpers go through
 * real mouse and key events, so the grid's own handlers run. The dialog helpers queue their answer
 * on a zero-delay timer, so it runs inside the modal dialog that the caller's next click opens.
 */
#include "UnitGridTestSupport.h"

#include "CtlUnitGrid.h"
#include "FrmSelBuilding.h"
#include "Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace UnitGridTestSupport {

std::shared_ptr<UnitValueType> makeUnit(const QString &id, const QString &name, const QList<Item> &items)
{
    auto unit = std::make_shared<UnitValueType>();
    unit->SektionName = id;
    unit->UnitName = name;
    // Each Item becomes one key with its value and rules default, in list order; a repeated key is
    // added again rather than merged.
    for (const Item &item : items)
        unit->AddUnitItem(item.Key, item.Value, item.Default);
    return unit;
}

std::shared_ptr<const BuildingType> makeBuilding(const QString &id, const QString &name)
{
    return std::make_shared<const BuildingType>(BuildingType{id, name});
}

void fillGrid(CtlUnitGrid &grid, int kind, const QList<std::shared_ptr<UnitValueType>> &units,
              const QList<std::shared_ptr<const BuildingType>> &buildings, const QStringList &nodList,
              const QStringList &gdiList)
{
    // RefreshUnits comes last because units added after the first one reach the column only
    // through it. The faction lists and buildings are set before the units are added.
    grid.setTypeSelection(kind);
    grid.ResetMemory();
    grid.SetLists(nodList, gdiList);
    for (const auto &building : buildings)
        grid.AddBuildingTOList(building);
    for (auto unit : units)
        grid.AddUnit(unit);
    grid.RefreshUnits();
}

void showGrid(CtlUnitGrid &grid, int widthTwips, int heightTwips)
{
    // Twips::size turns the twips into a pixel size. Waiting for the exposed window makes sure it
    // has a handle and is drawn before clicks are sent to it.
    grid.resize(Twips::size(widthTwips, heightTwips));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

void chooseFilterEntry(CtlUnitGrid &grid, int entry)
{
    auto *filter = grid.findChild<QComboBox *>(QStringLiteral("UCombo"));
    QVERIFY(filter);
    QWidget *window = grid.window();
    // The click goes to the window handle at the box's centre, so the combo opens its popup as it
    // would for a real press.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      filter->mapTo(window, filter->rect().center()));
    QAbstractItemView *list = filter->view();
    QTRY_VERIFY(list->isVisible());
    // Home first makes entry a position counted from the top, whatever was chosen before. Entry 2,
    // for example, means Home, Down, Down, Return.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    // Waiting for the list to close makes sure the choice has been taken before the caller reads
    // the column.
    QTRY_VERIFY(!list->isVisible());
}

void answerBuildingDialog(std::function<void(FrmSelBuilding &)> answer)
{
    // A zero-delay timer fires on the next pass of the event loop. That pass happens inside the
    // modal dialog's own loop, so by then the dialog is the active modal widget.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<FrmSelBuilding *>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "the building dialog is not open");
        answer(*dialog);
    });
}

void chooseInBuildingDialog(const QString &buildingName)
{
    answerBuildingDialog([buildingName](FrmSelBuilding &dialog) {
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
        // An empty name means cancel: no entry is set and the cancel button is pressed.
        const QString button = buildingName.isEmpty() ? QStringLiteral("&Abbrechen") : QStringLiteral("&OK");
        // A name that is not in the list makes findText return -1, which leaves the combo with no
        // current entry before OK.
        if (!buildingName.isEmpty())
            combo->setCurrentIndex(combo->findText(buildingName));
        pressButton(dialog, button);
    });
}

void pressButton(FrmSelBuilding &dialog, const QString &caption)
{
    // Every button whose caption matches exactly, ampersand included, is clicked; when no caption
    // matches, nothing is clicked.
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == caption)
            QTest::mouseClick(candidate, Qt::LeftButton);
    }
}

QString valueOf(const UnitValueType &unit, const QString &key)
{
    // Returns the value of the first matching key. Keys compare exactly, so "cost" and "Cost" are
    // different keys.
    for (qsizetype j = 0; j < unit.ItemList.Count(); ++j) {
        if (unit.ItemList.Item(j) == key)
            return unit.Value.Item(j);
    }
    return QString();
}

} // namespace UnitGridTestSupport
