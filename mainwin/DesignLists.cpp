/*
 * Two fixed id lists, each built once in a function-local static on its first call and returned by
 * const reference, so every caller shares the same list. Some ids, such as "E1", "HARV" and "MCV",
 * are in both lists, so being in one list does not rule out the other.
 */
#include "DesignLists.h"

namespace DesignLists {

const QStringList &LstGDIUnits()
{
    // C++ initialises a function-local static once, safely even across threads, and it lives until
    // the program ends.
    static const QStringList ids{
        "E1",       "E2",     "JUMPJET", "MEDIC",  "ENGINEER", "GHOST",    "SMECH",   "APC",
        "MMCH",     "HVR",    "SONIC",   "HMEC",   "LPST",     "ORCA",     "ORCAB",   "TRNSPORT",
        "HUNTER",   "HARV",   "DSHP",    "GAKODK", "ORCATRAN", "MCV",      "GACNST",  "GAPOWR",
        "GAPILE",   "PROC",   "NAPULS",  "GAFIRE", "GAFSDF",   "GARADR",   "GAPLUG3", "GAPLUG2",
        "GAPOWRUP", "GASILO", "GAWEAP",  "GACTWR", "GAVULC",   "GAROCK",   "GACSAM",  "GAHPAD",
        "GATECH",   "GAPLUG", "GADEPT",  "GAWALL", "GAGATE_A", "GAGATE_B", "GAPAVE",  "GHUNTER"};
    return ids;
}

const QStringList &LstNODUnits()
{
    // Built the same way as the GDI list, on its own first call.
    static const QStringList ids{
        "E1",     "CYBORG", "E3",     "CYC2",   "MHIJACK",  "SAPC",     "BIKE",   "NHUNTER", "WEED",
        "TTNK",   "STNK",   "ART2",   "APACHE", "REPAIR",   "HARV",     "SCRIN",  "MCV",     "SUBTANK",
        "NAMNTK", "GACNST", "NAPOWR", "NAHAND", "PROC",     "NAPULS",   "NASTLH", "NARADR",  "NAAPWR",
        "GASILO", "NAWEAP", "NAWAST", "NALASR", "NASAM",    "NAOBEL",   "NATECH", "NAHPAD",  "NAMISL",
        "NATMPL", "NAWALL", "NAPOST", "NAFNCE", "NAGATE_A", "NAGATE_B", "GAPAVE", "BGGY"};
    return ids;
}

} // namespace DesignLists
