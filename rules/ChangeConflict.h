#pragma once

#include "TabSeparatedLine.h"

#include <QString>

// A key that a rules file and a change file both changed from the defaults, differently: taking
// the change file's value loses the file's own.
struct ChangeConflict {
    QString Section;
    QString Key;
    QString FileValue;
    QString IncomingValue; // the change file's
    QString DefaultValue;

    // Section, key, the file's value, the change file's and the default joined by tabs: a line of
    // "quorvath --apply".
    QString tabSeparated() const
    {
        return TabSeparatedLine::of({Section, Key, FileValue, IncomingValue, DefaultValue});
    }

    bool operator==(const ChangeConflict &) const = default;
};
