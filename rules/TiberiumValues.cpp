/*
 * Lists the Tiberium page's values in change-list order: the two switches and four texts of
 * [General], then Value, Growth and Spread for each kind, twelve in all; copySection is not read
 * here.
 */
#include "TiberiumValues.h"

#include "ChangeCategory.h"

namespace TiberiumValues {

QList<PageValue> All()
{
    QList<PageValue> values;
    const auto add = [&](QStringView section, const char *name, const Row &row) {
        values.append({ChangeCategory::Name(ChangeCategory::Tiberium), section.toString(), row.key.toString(),
                       Shown(name), Shown(row.valueName)});
    };
    for (const Row &row : Switches)
        add(GeneralSection, GeneralName, row);
    for (const Row &row : GeneralTexts)
        add(GeneralSection, GeneralName, row);
    for (const Kind &kind : Kinds) {
        for (const Row &row : KindTexts)
            add(kind.section, kind.changeName, row);
    }
    return values;
}

} // namespace TiberiumValues
