#pragma once

#include "DocumentView.h"
#include "RulesChangeType.h"

#include <QList>

#include <functional>
#include <optional>

class WeaponCatalog;
struct UnitKindInfo;

// The differences of a working document from its defaults, as the change list shows them:
// the general page's values, every key of the listed units (list by list), the weapons and
// their warheads, then the Tiberium and terrain pages' values. Reads both documents only.
class DocumentComparison {
public:
    DocumentComparison(DocumentView work, DocumentView defaults);

    // Every difference, in the change list's order.
    QList<RulesChangeType> Differences() const;
    // The parts of Differences, in its order.
    QList<RulesChangeType> GeneralAndUnitDifferences() const;
    QList<RulesChangeType> WeaponDifferences(const WeaponCatalog &catalog) const;
    QList<RulesChangeType> PageValueDifferences() const;

    // The entries that a change of key in section touches, in the change list's order, each
    // with its value now: joined with its default, or empty when it equals it again. Nothing
    // for a key that no entry shows. Which entries exist follows the lists, the units' Name and
    // weapon keys and the weapons' Warhead: a change of those asks for a new Differences.
    QList<RulesChangeType> EntriesFor(QStringView section, QStringView key) const;

private:
    // One value that the comparison looks at, under the change list's names.
    struct ComparedValue {
        QStringView Category;
        QString Object;
        QString ValueName;
        QString Key;
        QString Work;
        QString Default;
    };
    using Visitor = std::function<void(const ComparedValue &)>;
    // Only the values of this section (ignoring case); every section when empty.
    using SectionScope = std::optional<QStringView>;

    void visitGeneral(const SectionScope &scope, const Visitor &visit) const;
    void visitUnits(const SectionScope &scope, const Visitor &visit) const;
    void visitUnit(const UnitKindInfo &kind, const QString &id, const Visitor &visit) const;
    void visitWeapons(const WeaponCatalog &catalog, const SectionScope &scope, const Visitor &visit) const;
    template <class Keys> void visitSection(const QString &id, const Keys &keys, const Visitor &visit) const;
    void visitPageValues(const SectionScope &scope, const Visitor &visit) const;

    static Visitor differencesInto(QList<RulesChangeType> &records);

    DocumentView m_work;
    DocumentView m_defaults;
};
