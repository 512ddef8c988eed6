#pragma once

#include <QString>

class ChangeRecorder;
class RulesDocument;
class WeaponCatalog;

// Records the differences of the weapons' and their warheads' values of a document
// from its defaults under "Waffen", as the weapons page records its edits: weapon by weapon, each
// warhead once right after the first weapon that names it.
class WeaponsComparison {
public:
    WeaponsComparison(ChangeRecorder &changes, const RulesDocument &work, const RulesDocument &defaults);

    void Compare(const WeaponCatalog &catalog) const;
    // Builds the catalog of the document, then compares.
    void Compare() const;

private:
    ChangeRecorder &m_changes;
    const RulesDocument &m_work;
    const RulesDocument &m_defaults;
};
