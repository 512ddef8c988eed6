#pragma once

#include "UnitGridLists.h"

#include <QList>
#include <QString>

// One entry of the prerequisite list: a building's name and its index in the building
// list, or an id that no building has, shown as itself with index -1.
struct PrerequisiteEntry {
    QString Text;
    int BuildingIndex = -1;
};

// Turns the Prerequisite value ("GAPILE,GAWEAP" or "none") into list entries and back.
// Decoding then encoding gives back the text exactly; only an empty value becomes "none".
namespace PrerequisiteCodec {

// No entries for "" and "none"; otherwise one entry per part between commas, untrimmed.
QList<PrerequisiteEntry> Decode(const QString &encoded, const BuildingTypeList &buildings);
// "none" for no entries; otherwise the ids joined by ",".
QString Encode(const QList<PrerequisiteEntry> &entries, const BuildingTypeList &buildings);

} // namespace PrerequisiteCodec
