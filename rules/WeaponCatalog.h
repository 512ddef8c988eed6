#pragma once

#include "MdlRulesINI.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A unit that names a weapon: its kind (UnitKinds::number) and its id.
struct WeaponUser {
    int Kind = 0;
    QString SektionName;
};

struct WeaponEntry {
    QString Id;                     // as first named by a unit
    QList<WeaponUser> Users;        // in the order the units are listed
    QString Warhead;                // the warhead as first named, or empty without one
    bool NamesWarheadFirst = false; // the first weapon in the list that names Warhead
};

// The weapons that the listed units of a document name, each once, and their warheads.
class WeaponCatalog {
public:
    static WeaponCatalog Build(const OptionalLines &lines, const SektionIndex &index);

    const QList<WeaponEntry> &Weapons() const { return m_weapons; }
    // Position of the weapon id (ignoring case); -1 when none.
    qsizetype IndexOf(QStringView id) const;
    // The other weapons whose warhead is warhead (ignoring case), in list order.
    QStringList SharingWarhead(QStringView warhead, QStringView except) const;

    // The values of every line of key in lines, each once (ignoring case, first spelling).
    static QStringList NamedValues(const OptionalLines &lines, QStringView key);

private:
    void addUnitWeapons(const LineArray &body, const WeaponUser &user);
    void addWarheads(const OptionalLines &lines, const SektionIndex &index);

    QList<WeaponEntry> m_weapons;
    QHash<QString, qsizetype> m_byUpperId;
};
