#pragma once

#include "DocumentView.h"
#include "MdlRulesINI.h"
#include "RulesFinding.h"
#include "UnitKind.h"

#include <QHash>
#include <QList>
#include <QSet>

// Finds what a rules document names but does not hold, units listed more than once, and through
// KeyCheck keys the game does not read and values not of their key's type. Values are read as the
// game reads them (GameValue); of a key given twice only the first line counts. With defaults, a
// key that the defaults use in a section of the same kind is never called unknown.
class RulesCheck {
public:
    static QList<RulesFinding> Run(const OptionalLines &lines, const SektionIndex &index,
                                   const DocumentView *defaults = nullptr);

private:
    struct ListedUnit {
        QString Id;
        UnitKind Kind = UnitKind::Buildings;
    };
    struct Listing {
        QString Section;
        QString Key;
    };

    RulesCheck(const LineArray &lines, const SektionIndex &index);

    void checkList(const UnitKindInfo &kind);
    void checkListed(const UnitKindInfo &kind, const QString &key, const QString &id);
    void checkUnit(const ListedUnit &unit);
    void checkBuildingNames(const ListedUnit &unit, const OptionalLines &body);
    void checkWeapons(const ListedUnit &unit, const OptionalLines &body);
    void checkWeaponSection(const QString &weapon);
    bool hasSection(QStringView name) const { return m_index.indexOf(name) >= 0; }
    // True when id stands in the list of that kind (also when it stands in another list first).
    bool isListed(QStringView id, UnitKind kind) const;
    void add(RulesFinding finding);

    const LineArray &m_lines;
    const SektionIndex &m_index;
    QList<ListedUnit> m_units;
    QSet<QString> m_generic;            // upper-cased names of the generic prerequisites
    QHash<QString, Listing> m_listed;   // upper-cased id -> where it was listed first
    QHash<QString, unsigned> m_kindsOf; // upper-cased id -> a bit per kind whose list names it
    QSet<QString> m_weaponsSeen;        // upper-cased ids of the weapons already checked
    QList<RulesFinding> m_findings;
};
