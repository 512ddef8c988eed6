#include "TiberiumValues.h"

#include "ChangeCategory.h"

namespace TiberiumValues {

QList<PageValue> All()
{
    QList<PageValue> values;
    const auto add = [&](QStringView section, QStringView name, const Row &row) {
        values.append({ChangeCategory::Tiberium.toString(), section.toString(), row.key.toString(),
                       name.toString(), row.valueName.toString()});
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
