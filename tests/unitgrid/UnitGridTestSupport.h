#pragma once

#include "BuildingType.h"
#include "UnitValueType.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CtlUnitGrid;
class FrmSelBuilding;

// Shared set-up of the unit grid tests: records, a filled grid and answers to the dialog.
namespace UnitGridTestSupport {

struct Item {
    QString Key;
    QString Value;
    QString Default;
};

std::shared_ptr<UnitValueType> makeUnit(const QString &id, const QString &name,
                                        const QList<Item> &items = {});
std::shared_ptr<const BuildingType> makeBuilding(const QString &id, const QString &name);

// Fills the grid in the loader's order and shows it at the given size in twips.
void fillGrid(CtlUnitGrid &grid, int kind, const QList<std::shared_ptr<UnitValueType>> &units,
              const QList<std::shared_ptr<const BuildingType>> &buildings = {},
              const QStringList &nodList = {}, const QStringList &gdiList = {});
void showGrid(CtlUnitGrid &grid, int widthTwips, int heightTwips);

// Chooses the filter entry as a user does: a click on the box opens its list, the keys
// move to the entry and Return takes it.
void chooseFilterEntry(CtlUnitGrid &grid, int entry);

// Answers the next modal building dialog by running answer on it (it then closes it).
void answerBuildingDialog(std::function<void(FrmSelBuilding &)> answer);
// Clicks the dialog's button with the given caption ("&OK", "&Abbrechen").
void pressButton(FrmSelBuilding &dialog, const QString &caption);
// Answers it by choosing the entry with the given text, or by cancelling for an empty text.
void chooseInBuildingDialog(const QString &buildingName);

// The value of key in the record, or a null text when the record lacks the key.
QString valueOf(const UnitValueType &unit, const QString &key);

} // namespace UnitGridTestSupport
