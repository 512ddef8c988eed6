#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The kinds of section whose keys the game reads, in the order of the key reference's file.
enum class SectionKind {
    General,
    Building,
    Vehicle,
    Infantry,
    Aircraft,
    Weapon,
    Warhead,
    Projectile,
    Tiberium,
    Terrain
};

// A set of kinds, a bit per kind: a section named as a vehicle and as a weapon is both.
using SectionKindSet = unsigned;

namespace SectionKinds {

inline constexpr std::array<SectionKind, 10> All{
    SectionKind::General,  SectionKind::Building, SectionKind::Vehicle, SectionKind::Infantry,
    SectionKind::Aircraft, SectionKind::Weapon,   SectionKind::Warhead, SectionKind::Projectile,
    SectionKind::Tiberium, SectionKind::Terrain};

// The kinds' names in the key reference's file.
inline constexpr std::array<QStringView, 10> FileNames{u"general",  u"building", u"vehicle", u"infantry",
                                                       u"aircraft", u"weapon",   u"warhead", u"projectile",
                                                       u"tiberium", u"terrain"};

constexpr SectionKindSet bit(SectionKind kind)
{
    return 1u << static_cast<unsigned>(kind);
}

constexpr bool contains(SectionKindSet kinds, SectionKind kind)
{
    return (kinds & bit(kind)) != 0;
}

constexpr QStringView fileName(SectionKind kind)
{
    return FileNames[static_cast<std::size_t>(kind)];
}

inline std::optional<SectionKind> fromFileName(QStringView name)
{
    for (SectionKind kind : All) {
        if (name.compare(fileName(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

// The kind's name for the user: "Gebäude" or "building".
QString displayName(SectionKind kind, QStringView language);

} // namespace SectionKinds
