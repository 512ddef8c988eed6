/*
 * Supplies the fixed names and key lists that RulesFileGenerator draws from. The lists indexed by
 * unit kind (KnownUnits, UnitIdPrefixes and KindPageKeys) follow the order of ListSections, so
 * index 0 is buildings and 3 aircraft, and the generator uses one kind index across all of them.
 * Keys that appear in the generator's yes/no set get yes or no, while most others get numbers or
 * picks from these lists.
 */
#pragma once

#include "GeneralPageKeys.h"

#include <QStringList>

// Names that make a generated rules file look like the game's own.
namespace RulesVocabulary {

// The keys of [General] that the general page edits, each once, in category order.
inline QStringList GeneralKeys()
{
    // Flattens the categories in their order; removeDuplicates keeps only the first place of a key
    // listed in several categories. The list is rebuilt on each call.
    QStringList keys;
    for (const QStringList &category : GeneralPageKeys::Keys())
        keys += category;
    keys.removeDuplicates();
    return keys;
}

// The keys of [General] that the Tiberium page edits.
inline const QStringList TiberiumGeneralKeys{"TiberiumGrows",      "TiberiumSpreads",   "GrowthRate",
                                             "VeinholeGrowthRate", "MaxVeinholeGrowth", "VeinDamage"};

// One section is written per name, each holding the three keys below with numeric values.
inline const QStringList TiberiumSections{"Riparius", "Vinifera", "Aboreus"};
inline const QStringList TiberiumKeys{"Value", "Growth", "Spread"};

// Each land type becomes a section with Buildable and one percentage per movement kind.
inline const QStringList LandTypes{"Clear",    "Rough", "Road",  "Water", "Rock",     "Wall",
                                   "Tiberium", "Weeds", "Beach", "Ice",   "Railroad", "Tunnel"};
inline const QStringList MovementKinds{"Foot", "Wheel", "Track", "Float", "Hover", "Amphibious"};

// The unit kinds in the order of their list sections, with the ids of the game's own units.
inline const QStringList ListSections{"BuildingTypes", "VehicleTypes", "InfantryTypes", "AircraftTypes"};
// The first ids of each kind are taken from here in order (27 buildings, 20 vehicles, 10 infantry,
// 7 aircraft); later ids are built from UnitIdPrefixes.
inline const QList<QStringList> KnownUnits{
    {"GACNST", "GAPOWR", "GAPILE", "PROC",   "GAWEAP", "GARADR", "GATECH", "GAHPAD", "GASILO",
     "GAVULC", "GAROCK", "GACSAM", "NAPOWR", "NAHAND", "NAWEAP", "NARADR", "NATECH", "NAHPAD",
     "NASAM",  "NAOBEL", "NATMPL", "NAMISL", "NAWALL", "GAWALL", "NAPULS", "GAFIRE", "GAPLUG"},
    {"APC",  "SMECH", "MMCH", "HVR",    "SONIC",   "HMEC", "LPST", "HARV", "MCV",     "BIKE",
     "TTNK", "STNK",  "ART2", "REPAIR", "SUBTANK", "SAPC", "BGGY", "WEED", "NHUNTER", "GHUNTER"},
    {"E1", "E2", "E3", "JUMPJET", "MEDIC", "ENGINEER", "GHOST", "CYBORG", "CYC2", "MHIJACK"},
    {"ORCA", "ORCAB", "TRNSPORT", "DSHP", "ORCATRAN", "APACHE", "SCRIN"}};
// Prefixes of generated ids once the known ones are used up.
inline const QStringList UnitIdPrefixes{"GAB", "XVH", "XIN", "XAC"};

// Keys of the unit page: the general fields, then those of each kind.
inline const QStringList UnitPageKeys{
    "Cost",          "Armor",          "Strength",   "Owner",
    "BuildLimit",    "LegalTarget",    "Immune",     "AllowedToStartInMultiplayer",
    "DoubleOwned",   "Cloakable",      "Invisible",  "Explodes",
    "SelfHealing",   "Sight",          "Primary",    "Secondary",
    "TechLevel",     "RadarInvisible", "TypeImmune", "Selectable",
    "ImmuneToVeins", "Prerequisite"};
// Appended after UnitPageKeys for a unit of that kind; the index matches ListSections.
inline const QList<QStringList> KindPageKeys{
    {"Power", "Upgrades", "Capturable", "Powered", "Repairable", "Unsellable", "BaseNormal"},
    {"Weight", "Speed", "CloakStop", "NoMovingFire", "DeployToFire", "Passengers", "ROT", "DeploysInto"},
    {"Pip", "Speed", "C4", "TiberiumProof", "Cyborg", "Fearless"},
    {"PitchSpeed", "Speed", "Carryall", "Landable", "Passengers"}};
// Keys units carry that no page edits.
inline const QStringList OtherUnitKeys{"Image",       "Voice",
                                       "Crushable",   "Category",
                                       "Points",      "ThreatPosed",
                                       "Adjacent",    "Bib",
                                       "Crewed",      "IsBase",
                                       "Nominal",     "Trainable",
                                       "VoiceSelect", "VoiceMove",
                                       "DieSound",    "CrushSound",
                                       "MaxDebris",   "IsSelectableCombatant",
                                       "GuardRange",  "SpecialThreatValue",
                                       "Turret",      "TurretCount",
                                       "ZFudgeColumn"};

// Used for Primary and Secondary values and as name stems of weapon sections.
inline const QStringList Weapons{"Minigun",     "BAZOOKA",      "JumpCannon",  "AssaultCannon", "CyCannon",
                                 "HarpyClaw",   "RaiderCannon", "VulcanTower", "RPGTower",      "BikeMissile",
                                 "RedEye2",     "HoverMissile", "LtRail",      "MechRailgun",   "Vulcan",
                                 "Sniper",      "M1Carbine",    "Dragon",      "Hellfire",      "Proton",
                                 "Grenade",     "75mm",         "90mm",        "120mm",         "Bomb",
                                 "SuicideBomb", "MammothTusk",  "155mm",       "SonicZap",      "LaserFire"};
// A weapon or warhead section takes the first keys of its list in this order, so the earlier keys
// appear most often.
inline const QStringList WeaponKeys{"Damage",  "ROF",    "Range", "Projectile",   "Speed",
                                    "Warhead", "Report", "Anim",  "MinimumRange", "Burst"};
inline const QStringList WarheadKeys{"Verses", "Spread",       "Wall",     "Wood",       "Sparky",
                                     "Fire",   "Conventional", "InfDeath", "CellSpread", "PercentAtMax"};
// Also the source of the extra key added to the last section when one line is left over.
inline const QStringList OtherSectionKeys{"Rate",     "Delay", "Radius", "Color",  "Duration", "Enabled",
                                          "Strength", "Scale", "Count",  "Chance", "Level",    "Frames"};

} // namespace RulesVocabulary
