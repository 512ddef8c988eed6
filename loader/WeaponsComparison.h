#pragma once

#include <QString>

class ChangeRecorder;
class WeaponCatalog;

// Records the differences of the weapons' and their warheads' values between WorkLines and
// DefLines under "Waffen", as the weapons page records its edits: weapon by weapon, each
// warhead once right after the first weapon that names it.
class WeaponsComparison {
public:
    explicit WeaponsComparison(ChangeRecorder &changes);

    void Compare(const WeaponCatalog &catalog) const;
    // Builds the catalog of the working file, then compares.
    void Compare() const;

private:
    ChangeRecorder &m_changes;
};
