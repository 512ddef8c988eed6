#pragma once

#include "DocumentView.h"
#include "PageValue.h"
#include "RulesChangeType.h"

#include <QList>

#include <functional>
#include <optional>

class KeyedSection;
class WeaponCatalog;
struct UnitKindInfo;

// The differences of a working document from its defaults, as the change list shows them: the
// general page's values and the other keys of [General], every key of the listed units (list by
// list), the weapons and their warheads, the Tiberium and terrain pages' sections, then every
// other section. Values compare as the game reads them (GameValue); of a key given twice only the
// first line counts. A unit, weapon or warhead is named "Name (ID)"; a section that the defaults
// lack is one entry ("Neue Einheit") followed by its values, each "<value> (neu)". A list section
// compares as the set of ids it names. Reads both documents only.
class DocumentComparison {
public:
    DocumentComparison(DocumentView work, DocumentView defaults);

    // Every difference, in the change list's order.
    QList<RulesChangeType> Differences() const;
    // The parts of Differences, in its order.
    QList<RulesChangeType> GeneralAndUnitDifferences() const;
    QList<RulesChangeType> WeaponDifferences(const WeaponCatalog &catalog) const;
    QList<RulesChangeType> PageValueDifferences() const;
    QList<RulesChangeType> OtherSectionDifferences(const WeaponCatalog &catalog) const;

    // The entries that a change of key in section touches, in the change list's order, each
    // with its value now: joined with its default, or empty when it means the same again. Nothing
    // for a key that no entry shows and for a list section's numbers. Which entries exist follows
    // the lists, the names, the weapon keys and the weapons' Warhead: a change of those asks for a
    // new Differences.
    QList<RulesChangeType> EntriesFor(QStringView section, QStringView key) const;

private:
    // One value that the comparison looks at, under the change list's names.
    struct ComparedValue {
        enum class Form { Compared, Added, Marker };
        QString Category;
        QString Object;
        QString ValueName;
        QString Key;
        QString Work;
        QString Default;
        // Added: a value of a section that the defaults lack; Marker: the entry of such a
        // section, or of an id added to or taken from a list, Work being its whole value.
        Form Shape = Form::Compared;
    };
    using Visitor = std::function<void(const ComparedValue &)>;
    // Only the values of this section (ignoring case); every section when empty.
    using SectionScope = std::optional<QStringView>;

    void visitGeneral(const SectionScope &scope, const Visitor &visit) const;
    void visitUnits(const SectionScope &scope, const Visitor &visit) const;
    void visitWeapons(const WeaponCatalog &catalog, const SectionScope &scope, const Visitor &visit) const;
    void visitPageValues(const SectionScope &scope, const Visitor &visit) const;
    void visitKeysWithoutField(const QString &section, const QList<PageValue> &values,
                               const Visitor &visit) const;
    void visitOtherSections(const WeaponCatalog &catalog, const SectionScope &scope,
                            const Visitor &visit) const;
    // Every key of a section under one object, the ones in first order first; a section that the
    // defaults lack comes as its marker and added values.
    void visitKeys(const QString &category, const QString &section, const QString &object,
                   const QString &marker, const QStringList &first, const Visitor &visit) const;
    void visitList(const QString &section, const Visitor &visit) const;

    static QString entryValue(const ComparedValue &value);
    static Visitor differencesInto(QList<RulesChangeType> &records);

    DocumentView m_work;
    DocumentView m_defaults;
};
