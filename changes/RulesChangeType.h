#pragma once

#include "TabSeparatedLine.h"

#include <QString>

// One change. The fields are used by position: category, object, value name, value.
struct RulesChangeType {
    QString Abschnitt; // category: the editor page ("Allgemein", "Gebäude", ...)
    QString Name;      // object within the category
    QString Wert;      // name of the changed value (AddChange's WerteName)
    QString Value;     // the new value (AddChange's Wert); "" = taken back

    // The four fields joined by tabs: a line of "quorvath --changes" and of the overview's copy.
    QString tabSeparated() const { return TabSeparatedLine::of({Abschnitt, Name, Wert, Value}); }
};
