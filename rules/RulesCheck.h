#pragma once

#include "MdlRulesINI.h"
#include "RulesFinding.h"
#include "UnitKind.h"

#include <QHash>
#include <QList>
#include <QSet>

// Finds what a rules document names but does not hold, units listed more than once, and
// values of the unit pages' number fields that the game cannot read as a number.
class RulesCheck {
public:
    static QList<RulesFinding> Run(const OptionalLines &lines, const SektionIndex &index);

    // A number, optionally signed, with at most one decimal point, optionally followed by "%".
    static bool IsNumber(QStringView value);

private:
    struct ListedUnit {
        QString Id;
        UnitKind Kind = UnitKind::Buildings;
    };
    struct Listing {
        QString Section;
        QString Key;
        UnitKind Kind = UnitKind::Buildings;
    };

    RulesCheck(const LineArray &lines, const SektionIndex &index);

    void checkList(const UnitKindInfo &kind);
    void checkUnit(const ListedUnit &unit);
    void checkBuildingNames(const ListedUnit &unit, const OptionalLines &body);
    void checkWeapons(const ListedUnit &unit, const OptionalLines &body);
    void checkNumbers(const ListedUnit &unit, const OptionalLines &body);
    void checkWeaponSection(const QString &weapon);
    bool hasSection(QStringView name) const { return m_index.indexOf(name) >= 0; }
    // True when id stands in the list of that kind.
    bool isListed(QStringView id, UnitKind kind) const;
    void add(const QString &section, const QString &key, const QString &value, const QString &reason,
             EditorTab tab, const QString &unit);

    const LineArray &m_lines;
    const SektionIndex &m_index;
    QList<ListedUnit> m_units;
    QHash<QString, Listing> m_listed; // upper-cased id -> where it was listed first
    QSet<QString> m_weaponsSeen;      // upper-cased ids of the weapons already checked
    QList<RulesFinding> m_findings;
};
