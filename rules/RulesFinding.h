#pragma once

#include "EditorTab.h"

#include <QString>
#include <QStringList>

// One thing the game cannot use: where it stands, what it holds and why it fails.
struct RulesFinding {
    QString Section;
    QString Key;
    QString Value;
    QString Reason;
    // The tab where it is edited and the unit to show there (may be empty).
    EditorTab Tab = EditorTab::General;
    QString Unit;

    // Section, key, value and reason joined by tabs: a line of "quorvath --check" and of the copy.
    QString tabSeparated() const { return QStringList{Section, Key, Value, Reason}.join(u'\t'); }

    bool operator==(const RulesFinding &) const = default;
};
