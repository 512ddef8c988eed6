#pragma once

#include "MdlRulesINI.h"
#include "UnitKind.h"

#include <QList>
#include <QString>
#include <QStringList>

// The units that the four lists name, as the game reads the lists: of a number given twice the
// first line, values trimmed, "none" naming nothing, and a unit listed again counted once, under
// the list that names it first.
class ListedUnits {
public:
    struct Unit {
        const UnitKindInfo *Kind = nullptr;
        QString Id;
    };

    static QList<Unit> Read(const OptionalLines &lines, const SektionIndex &index);

    // The ids that a list section's body names, in its order, each as the game reads it.
    static QStringList IdsOf(const OptionalLines &body);
};
