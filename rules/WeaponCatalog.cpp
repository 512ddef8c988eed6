/*
 * Collects the weapons that listed units name and the warheads those weapons name, for
 * case-insensitive lookup. Build walks each listed unit's section through addUnitWeapons, which
 * appends a weapon at its first sighting and records each unit using it. Only then does it run
 * addWarheads, which needs the full weapon list. m_byUpperId maps an upper-cased id to its
 * position in m_weapons, which stays in first-sighting order.
 */
#include "WeaponCatalog.h"

#include "GameValue.h"
#include "ListedUnits.h"
#include "RulesLine.h"
#include "UnitKind.h"
#include "WeaponKeys.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The value of a line that is "key=...", as the game reads it.
QStringView valueOf(QStringView line, qsizetype keyLength)
{
    const RulesLine::KeyLineParts parts = RulesLine::split(line, keyLength);
    return GameValue::Text(line.sliced(parts.valueStart, parts.valueLength));
}

bool namesNothing(QStringView value)
{
    return GameValue::NamesNothing(value);
}

} // namespace

WeaponCatalog WeaponCatalog::Build(const OptionalLines &lines, const SektionIndex &index)
{
    using namespace MdlRulesINI;
    WeaponCatalog catalog;
    for (const ListedUnits::Unit &unit : ListedUnits::Read(lines, index)) {
        const OptionalLines body = GetSektion(lines, index, unit.Id);
        // A unit listed without a section of its own adds no weapons.
        if (body)
            catalog.addUnitWeapons(*body, {UnitKinds::number(unit.Kind->Kind), unit.Id});
    }
    catalog.addWarheads(lines, index);
    return catalog;
}

void WeaponCatalog::addUnitWeapons(const LineArray &body, const WeaponUser &user)
{
    // The game reads a key's first line only: a second Primary names no weapon.
    std::array<bool, WeaponKeys::UnitWeaponKeys.size()> seen{};
    for (const QString &line : body) {
        for (std::size_t k = 0; k < seen.size(); ++k) {
            const QStringView key = WeaponKeys::UnitWeaponKeys[k];
            if (!RulesLine::isKeyLine(line, key))
                continue;
            // std::exchange returns the old flag while setting it, so a key's later lines reach
            // this break.
            if (std::exchange(seen[k], true))
                break;
            const QStringView id = valueOf(line, key.size());
            // The key stays seen even when it names nothing, so a later line of it cannot add a
            // weapon.
            if (namesNothing(id))
                break;
            // The entry keeps the first sighting's spelling; ids differing only in case join it.
            const QString upper = id.toString().toUpper();
            auto found = m_byUpperId.constFind(upper);
            if (found == m_byUpperId.cend()) {
                found = m_byUpperId.insert(upper, m_weapons.size());
                m_weapons.append({id.toString(), {}, {}, false});
            }
            QList<WeaponUser> &users = m_weapons[*found].Users;
            // A unit naming the same weapon under two keys is listed once.
            const bool known = std::any_of(users.cbegin(), users.cend(), [&](const WeaponUser &u) {
                return u.Kind == user.Kind && u.SektionName == user.SektionName;
            });
            if (!known)
                users.append(user);
            // Stops at the first matching key, so each line counts toward one key at most.
            break;
        }
    }
}

void WeaponCatalog::addWarheads(const OptionalLines &lines, const SektionIndex &index)
{
    QHash<QString, QString> firstSpelling;
    for (WeaponEntry &weapon : m_weapons) {
        const QString named =
            GameValue::Text(MdlRulesINI::ReadValue(lines, index, weapon.Id, WeaponKeys::WarheadKey).Value)
                .toString();
        if (namesNothing(named))
            continue;
        const QString upper = named.toUpper();
        // Weapons are walked in first-sighting order: if A names AP and B later names ap, only A
        // gets NamesWarheadFirst and both store AP.
        weapon.NamesWarheadFirst = !firstSpelling.contains(upper);
        if (weapon.NamesWarheadFirst)
            firstSpelling.insert(upper, named);
        weapon.Warhead = firstSpelling.value(upper);
    }
}

qsizetype WeaponCatalog::IndexOf(QStringView id) const
{
    return m_byUpperId.value(id.toString().toUpper(), -1);
}

QStringList WeaponCatalog::SharingWarhead(QStringView warhead, QStringView except) const
{
    QStringList sharing;
    for (const WeaponEntry &weapon : m_weapons) {
        // Weapons without a warhead never match, even when warhead is empty.
        if (weapon.Id.compare(except, Qt::CaseInsensitive) != 0 &&
            weapon.Warhead.compare(warhead, Qt::CaseInsensitive) == 0 && !weapon.Warhead.isEmpty())
            sharing.append(weapon.Id);
    }
    return sharing;
}

QStringList WeaponCatalog::NamedValues(const OptionalLines &lines, QStringView key)
{
    QStringList values;
    if (!lines)
        return values;
    QSet<QString> seen;
    for (const QString &line : *lines) {
        if (!RulesLine::isKeyLine(line, key))
            continue;
        const QString value = valueOf(line, key.size()).toString();
        // Reads every line of lines, whatever its section; empty values are dropped and the first
        // spelling of each value, ignoring case, is kept.
        if (!value.isEmpty() && !seen.contains(value.toUpper())) {
            seen.insert(value.toUpper());
            values.append(value);
        }
    }
    return values;
}
