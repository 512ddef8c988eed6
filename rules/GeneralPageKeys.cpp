/*
 * Holds the general page's five category captions and, for each, the keys of [General] it shows,
 * in display order. Keys()[i] belongs to Captions()[i], so both must keep the same order and
 * CategoryCount entries.
 */
#include "GeneralPageKeys.h"

#include <QCoreApplication>

namespace GeneralPageKeys {

// Translated at each call, so the captions follow the translation installed at that time.
QStringList Captions()
{
    return {QCoreApplication::translate("GeneralPageKeys", "Veteranen"),
            QCoreApplication::translate("GeneralPageKeys", "Kaufen, Verkaufen & Reparieren"),
            QCoreApplication::translate("GeneralPageKeys", "Geschwindigkeit & Reichweite"),
            QCoreApplication::translate("GeneralPageKeys", "Spezial-Waffen & Ereignisse"),
            QCoreApplication::translate("GeneralPageKeys", "Sonstiges")};
}

const std::array<QStringList, CategoryCount> &Keys()
{
    // A function-local static, built once on the first call and shared afterwards; C++ makes its
    // initialisation thread-safe. The lists are, in order: veteran values; buying, selling,
    // repairing and build speed; game and movement speeds and ranges; special weapons and events;
    // everything else.
    static const std::array<QStringList, CategoryCount> lists{{
        {"VeteranRatio", "VeteranCombat", "VeteranSpeed", "VeteranSight", "VeteranArmor", "VeteranROF",
         "VeteranCap", "InitialVeteran"},
        {"RefundPercent", "ReloadRate", "RepairPercent", "RepairRate", "RepairStep", "URepairRate",
         "IRepairRate", "IRepairStep", "BuildSpeed", "BuildupTime", "MinProductionSpeed",
         "WallBuildSpeedCoefficient", "WorstLowPowerBuildRateCoefficient", "BestLowPowerBuildRateCoefficient",
         "MaximumQueuedObjects"},
        {"GameSpeedBias",
         "FlightLevel",
         "MissileSpeedVar",
         "MissileROTVar",
         "HealScanRadius",
         "CameraRange",
         "HoverHeight",
         "HoverDampen",
         "HoverBob",
         "HoverBoost",
         "HoverAcceleration",
         "HoverBrake",
         "TunnelSpeed",
         "MultipleFactory",
         "MinProductionSpeed",
         "TrackedUphill",
         "TrackedDownhill",
         "WheeledUphill",
         "WheeledDownhill",
         "CliffBackImpassability",
         "IceCrackingWeight",
         "IceBreakingWeight",
         "BridgeVoxelMax",
         "SpotlightSpeed",
         "SpotlightMovementRadius",
         "SpotlightLocationRadius",
         "SpotlightAcceleration"},
        {"WeedCapacity", "SuspendDelay", "IonLightningFrequency", "IonLightningRandomness",
         "IonLightningDamage", "IonStormDuration", "IonStormWarning", "IonStorms", "FogOfWar", "Visceroids",
         "Meteorites", "DamageToFirestormDamageCoefficient"},
        {"SeparateAircraft", "CurleyShuffle", "NodAIBuildsWalls", "AIBuildsWalls", "UseMinDefenseRule",
         "CrewEscape", "FineDiffControl", "WindDirection", "BlendedFog", "TreeFlammability", "CraterLevel",
         "MaxWaypointPathLength"},
    }};
    // The reference points to the static and stays valid for the rest of the program.
    return lists;
}

} // namespace GeneralPageKeys
