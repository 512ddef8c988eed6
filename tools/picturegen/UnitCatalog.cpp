/*
 * Builds the catalogue of picture units: each id in UnitIds becomes one entry, in list order,
 * whose outline and faction are derived from the id alone. entries() calls shapeOf and factionOf
 * for each id. shapeOf first separates buildings, by prefix or list, and hands them to
 * buildingShape. It settles a few single ids and the infantry and plane lists itself and gives
 * everything else to vehicleShape. Faction comes from membership in the editor's GDI and Nod unit
 * lists, and nothing is cached, so each call to entries() redoes every lookup.
 */
#include "UnitCatalog.h"

#include "DesignLists.h"

#include <QStringList>

namespace {

// Each id here yields exactly one entry, in this order; an id missing from every shape list below
// still gets a shape by falling through to Block or Tracked.
const QStringList UnitIds{
    "4TNK",     "APACHE",   "APC",      "ART2",     "BGGY",   "BIKE",    "BUS",      "CABHUT",   "CAPYR01",
    "CAPYR02",  "CAPYR03",  "CAR",      "CARGOCAR", "CYBORG", "CYC2",    "DOGGIE",   "E1",       "E2",
    "E3",       "ENGINEER", "GACNST",   "GACSAM",   "GACTWR", "GADEPT",  "GAFIRE",   "GAFSDF",   "GAGATE_A",
    "GAGATE_B", "GAHPAD",   "GALITE",   "GAPAVE",   "GAPILE", "GAPLUG",  "GAPLUG2",  "GAPLUG3",  "GAPOWR",
    "GAPOWRUP", "GARADR",   "GAROCK",   "GASAND",   "GASILO", "GASPOT",  "GATECH",   "GAVULC",   "GAWALL",
    "GAWEAP",   "GHOST",    "GHUNTER",  "HARV",     "HMEC",   "HVR",     "ICBM",     "JUMPJET",  "LPST",
    "MCV",      "MEDIC",    "MHIJACK",  "MMCH",     "MUTANT", "MUTANT3", "NAAPWR",   "NAGATE_A", "NAGATE_B",
    "NAHAND",   "NAHPAD",   "NALASR",   "NAMISL",   "NAOBEL", "NAPOST",  "NAPOWR",   "NAPULS",   "NARADR",
    "NASAM",    "NASTLH",   "NATECH",   "NATMPL",   "NAWALL", "NAWAST",  "NAWEAP",   "NHUNTER",  "ORCA",
    "ORCAB",    "ORCATRAN", "PICK",     "PROC",     "REPAIR", "SAPC",    "SCRIN",    "SMECH",    "SONIC",
    "STNK",     "SUBTANK",  "TRNSPORT", "TRUCKA",   "TTNK",   "UMAGON",  "VISC_LRG", "WEED",     "WEEDGUY",
};

// The building lists are consulted only for ids that isBuilding accepts, and the vehicle lists
// only for ids that are neither buildings, infantry, planes nor the single ids tested in shapeOf.
const QStringList CivilianBuildings{"CABHUT", "CAPYR01", "CAPYR02", "CAPYR03"};
const QStringList TowerBuildings{"GACTWR", "GAVULC", "GAROCK", "GACSAM", "GALITE",
                                 "GASPOT", "NALASR", "NAOBEL", "NASAM",  "NAPOST"};
const QStringList WallBuildings{"GAWALL", "NAWALL", "GAGATE_A", "GAGATE_B", "NAGATE_A", "NAGATE_B", "GAPAVE"};
const QStringList PowerBuildings{"GAPOWR", "GAPOWRUP", "NAPOWR", "NAAPWR"};
const QStringList RadarBuildings{"GARADR", "NARADR"};
const QStringList Helipads{"GAHPAD", "NAHPAD"};

const QStringList Infantry{"E1",   "E2",      "E3",      "JUMPJET", "MEDIC",  "ENGINEER", "GHOST", "CYBORG",
                           "CYC2", "MHIJACK", "WEEDGUY", "UMAGON",  "MUTANT", "MUTANT3",  "DOGGIE"};
const QStringList Planes{"ORCA", "ORCAB", "TRNSPORT", "ORCATRAN", "SCRIN"};
const QStringList WheeledVehicles{"BGGY", "CAR", "PICK", "LPST"};
const QStringList Trucks{"BUS", "CARGOCAR", "TRUCKA"};
const QStringList Walkers{"HMEC", "MMCH", "SMECH"};

} // namespace

QList<UnitCatalog::Entry> UnitCatalog::entries()
{
    QList<Entry> result;
    result.reserve(UnitIds.size());
    for (const QString &id : UnitIds) {
        result.append(Entry{id, shapeOf(id), factionOf(id)});
    }
    return result;
}

UnitCatalog::Faction UnitCatalog::factionOf(const QString &id)
{
    const bool gdi = DesignLists::LstGDIUnits().contains(id);
    const bool nod = DesignLists::LstNODUnits().contains(id);
    // An id in both editor lists counts as Shared, so this test must come before the
    // single-faction ones; an id in neither list is Neutral.
    if (gdi && nod) {
        return Faction::Shared;
    }
    if (gdi) {
        return Faction::Gdi;
    }
    return nod ? Faction::Nod : Faction::Neutral;
}

UnitCatalog::Shape UnitCatalog::shapeOf(const QString &id)
{
    if (isBuilding(id)) {
        return buildingShape(id);
    }
    // DOGGIE is also in Infantry, so it has to be tested first to get Animal instead of Figure.
    if (id == QLatin1String("DOGGIE")) {
        return Shape::Animal;
    }
    if (Infantry.contains(id)) {
        return Shape::Figure;
    }
    if (id == QLatin1String("APACHE")) {
        return Shape::Helicopter;
    }
    if (Planes.contains(id)) {
        return Shape::Plane;
    }
    if (id == QLatin1String("ICBM")) {
        return Shape::Missile;
    }
    return vehicleShape(id);
}

bool UnitCatalog::isBuilding(const QString &id)
{
    // Any id starting with GA or NA is a building whatever follows, e.g. GAPILE; PROC and the
    // civilian ids are the only others.
    return id.startsWith(QLatin1String("GA")) || id.startsWith(QLatin1String("NA")) ||
           id == QLatin1String("PROC") || CivilianBuildings.contains(id);
}

UnitCatalog::Shape UnitCatalog::buildingShape(const QString &id)
{
    if (TowerBuildings.contains(id)) {
        return Shape::Tower;
    }
    if (WallBuildings.contains(id)) {
        return Shape::Wall;
    }
    if (PowerBuildings.contains(id)) {
        return Shape::PowerPlant;
    }
    if (RadarBuildings.contains(id)) {
        return Shape::Radar;
    }
    // Buildings in none of the lists, such as GAPILE or NAHAND, get the plain Block outline.
    return Helipads.contains(id) ? Shape::Helipad : Shape::Block;
}

UnitCatalog::Shape UnitCatalog::vehicleShape(const QString &id)
{
    if (WheeledVehicles.contains(id)) {
        return Shape::Wheeled;
    }
    if (id == QLatin1String("BIKE")) {
        return Shape::Bike;
    }
    if (Trucks.contains(id)) {
        return Shape::Truck;
    }
    // Anything left, e.g. 4TNK or HARV, is drawn as Tracked.
    return Walkers.contains(id) ? Shape::Walker : Shape::Tracked;
}
