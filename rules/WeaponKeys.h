#pragma once

#include <QStringView>

#include <array>

// The keys that the weapons page shows and the comparison records, in their order.
namespace WeaponKeys {

// The unit keys that name a weapon.
inline constexpr std::array<QStringView, 4> UnitWeaponKeys{u"Primary", u"Secondary", u"ElitePrimary",
                                                           u"EliteSecondary"};

inline constexpr std::array<QStringView, 9> Weapon{
    u"Damage", u"ROF", u"Range", u"MinimumRange", u"Speed", u"Burst", u"Projectile", u"Warhead", u"Report"};

inline constexpr std::array<QStringView, 7> Warhead{u"Verses", u"Spread", u"InfDeath", u"ProneDamage",
                                                    u"Wall",   u"Wood",   u"Tiberium"};

inline constexpr QStringView WarheadKey = u"Warhead";
inline constexpr QStringView VersesKey = u"Verses";

// The armours that the parts of a Verses value apply to, in the value's order.
inline constexpr std::array<QStringView, 5> Armours{u"none", u"wood", u"light", u"heavy", u"concrete"};

} // namespace WeaponKeys
