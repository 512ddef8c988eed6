#pragma once

#include "StringList.h"

#include <QString>

// One unit: its id, display name and three parallel lists, item k of each belonging
// to the same key. Items are only appended to all three together (AddUnitItem).
struct UnitValueType {
    QString UnitName;     // the Name key of its section; empty when absent
    QString SektionName;  // the unit's id, the name of its section
    StringList ItemList;  // keys of its section except Name, then keys added by edits
    StringList DefValue;  // each key's value in the default rules, or empty
    StringList Value;     // each key's current value
    bool NewUnit = false; // the default rules lack its section: a mod's own unit

    // Appends one key to the three lists at once; false when they are full.
    bool AddUnitItem(const QString &item, const QString &value, const QString &defValue);
};
