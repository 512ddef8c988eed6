#include "ChangePlace.h"

#include "ChangeCategory.h"
#include "ChangeObject.h"
#include "TerrainValues.h"
#include "TiberiumValues.h"
#include "UnitKind.h"

namespace {

// A page value's place from its object and value name; the key is the value name when the page
// has no field of that name.
ChangePlace pagePlace(EditorTab tab, const QList<PageValue> &values, const QString &object,
                      const QString &valueName)
{
    ChangePlace place{tab, object, valueName};
    for (const PageValue &value : values) {
        if (value.name != object)
            continue;
        place.Section = value.section;
        if (value.valueName == valueName)
            place.Key = value.key;
    }
    return place;
}

} // namespace

ChangePlace ChangePlace::Of(const QString &category, const QString &object, const QString &valueName)
{
    // The entry of a section that the defaults lack names the section, not a key.
    const QString key = valueName.startsWith(u'[') ? QString() : valueName;
    for (const UnitKindInfo &kind : UnitKinds::All) {
        if (category == UnitKinds::categoryName(kind))
            return {kind.Tab, ChangeObject::IdOf(object), key};
    }
    if (category == ChangeCategory::Name(ChangeCategory::Weapons))
        return {EditorTab::Weapons, ChangeObject::IdOf(object), key};
    if (category == ChangeCategory::Name(ChangeCategory::Tiberium))
        return pagePlace(EditorTab::Tiberium, TiberiumValues::All(), object, valueName);
    if (category == ChangeCategory::Name(ChangeCategory::Terrain))
        return pagePlace(EditorTab::Terrain, TerrainValues::All(), object, valueName);
    if (category == ChangeCategory::Name(ChangeCategory::Other))
        return {EditorTab::Other, object, key};
    return {EditorTab::General, TiberiumValues::GeneralSection.toString(), key};
}
