#pragma once

#include "GeneralPageKeys.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class ChangeRecorder;
class RulesDocument;
class CtlUnitGrid;
class CtlValueGrid;

// Reports a step of loading or saving; an empty text keeps the last one shown.
using ProgressReporter = std::function<void(quint8 percent, const QString &text)>;

// What loading fills and saving reads: the main window's pages, lists and change list.
struct EditorPages {
    std::array<CtlValueGrid *, GeneralPageKeys::CategoryCount> VGrid{}; // general page, one grid per category
    CtlUnitGrid *BuildingGrid = nullptr;
    CtlUnitGrid *UnitGrid = nullptr;
    CtlUnitGrid *InfantryGrid = nullptr;
    CtlUnitGrid *AircraftGrid = nullptr;
    QStringList GDIUnits;                         // LstGDIUnits
    QStringList NODUnits;                         // LstNODUnits
    ChangeRecorder *Changes = nullptr;            // GlobalChanges
    RulesDocument *Work = nullptr;                // the open document
    const RulesDocument *Defaults = nullptr;      // the default rules
    std::function<void()> EnableDocumentCommands; // tab strip, save and overview commands
};
