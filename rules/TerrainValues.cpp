/*
 * Lists the terrain page's values: for each land type, in LandTypes order, Buildable and then one
 * speed per movement, each under the terrain category with the land type as section and object
 * name; 84 values in all.
 */
#include "TerrainValues.h"

#include "ChangeCategory.h"

namespace TerrainValues {

QString SpeedName(QStringView movement)
{
    return movement.toString() + QStringLiteral("-Speed");
}

QList<PageValue> All()
{
    QList<PageValue> values;
    for (QStringView landType : LandTypes) {
        const auto add = [&](QStringView key, const QString &valueName) {
            values.append({ChangeCategory::Name(ChangeCategory::Terrain), landType.toString(), key.toString(),
                           landType.toString(), valueName});
        };
        add(BuildableKey, BuildableName());
        for (QStringView movement : Movements)
            add(movement, SpeedName(movement));
    }
    return values;
}

} // namespace TerrainValues
