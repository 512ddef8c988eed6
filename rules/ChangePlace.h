#pragma once

#include "EditorTab.h"

#include <QString>

struct RulesChangeType;

// Where the value of a change list entry is edited: its tab, its section and its key (empty for
// the entry of a whole section or of a list's id).
struct ChangePlace {
    EditorTab Tab = EditorTab::General;
    QString Section;
    QString Key;

    // The place of an entry that the comparison with the defaults made.
    static ChangePlace Of(const QString &category, const QString &object, const QString &valueName);

    bool operator==(const ChangePlace &) const = default;
};
