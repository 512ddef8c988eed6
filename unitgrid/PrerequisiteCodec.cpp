/*
 * Converts the comma-separated Prerequisite value into entries and back, matching each part
 * against building SektionNames. For example, "GAPILE,XYZ" decodes to GAPILE's UnitName with its
 * index, plus "XYZ" with index -1, and encodes back to the same text.
 */
#include "PrerequisiteCodec.h"

namespace {

const QString None = QStringLiteral("none");

// Exact, case-sensitive match that returns the first building with that id.
int indexOfBuilding(const QString &id, const BuildingTypeList &buildings)
{
    for (qsizetype i = 0; i < buildings.size(); ++i) {
        if (buildings.at(i)->SektionName == id)
            return static_cast<int>(i);
    }
    return -1;
}

QString idOf(const PrerequisiteEntry &entry, const BuildingTypeList &buildings)
{
    // An index that no longer names a building (the list was reset meanwhile) keeps its text.
    if (entry.BuildingIndex >= 0 && entry.BuildingIndex < buildings.size())
        return buildings.at(entry.BuildingIndex)->SektionName;
    return entry.Text;
}

} // namespace

QList<PrerequisiteEntry> PrerequisiteCodec::Decode(const QString &encoded, const BuildingTypeList &buildings)
{
    QList<PrerequisiteEntry> entries;
    // Both "" and "none" decode to no entries, and Encode turns no entries into "none".
    if (encoded.isEmpty() || encoded == None)
        return entries;
    for (const QString &part : encoded.split(u',')) {
        const int index = indexOfBuilding(part, buildings);
        entries.append({index >= 0 ? buildings.at(index)->UnitName : part, index});
    }
    return entries;
}

QString PrerequisiteCodec::Encode(const QList<PrerequisiteEntry> &entries, const BuildingTypeList &buildings)
{
    if (entries.isEmpty())
        return None;
    QStringList ids;
    for (const PrerequisiteEntry &entry : entries)
        ids.append(idOf(entry, buildings));
    return ids.join(u',');
}
