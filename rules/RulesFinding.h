#pragma once

#include "EditorTab.h"
#include "TabSeparatedLine.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// One thing the game cannot use: where it stands, what it holds and why it fails.
struct RulesFinding {
    // Error: the game skips or cannot find something; Warning: a value the game cannot read.
    enum class Severity { Error, Warning, Hint };

    QString Section;
    QString Key;
    QString Value;
    QString Reason;
    // The tab where it is edited and the unit to show there (may be empty).
    EditorTab Tab = EditorTab::General;
    QString Unit;
    Severity Level = Severity::Error;

    // "Fehler", "Warnung" or "Hinweis".
    static QString SeverityName(Severity level)
    {
        switch (level) {
        case Severity::Error:
            return QCoreApplication::translate("RulesFinding", "Fehler");
        case Severity::Warning:
            return QCoreApplication::translate("RulesFinding", "Warnung");
        case Severity::Hint:
            break;
        }
        return QCoreApplication::translate("RulesFinding", "Hinweis");
    }

    // Section, key, value, reason and severity joined by tabs: a line of "quorvath --check" and
    // of the check window's copy.
    QString tabSeparated() const
    {
        return TabSeparatedLine::of({Section, Key, Value, Reason, SeverityName(Level)});
    }

    bool operator==(const RulesFinding &) const = default;
};
