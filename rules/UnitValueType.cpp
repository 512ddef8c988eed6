#include "UnitValueType.h"

#include <limits>

bool UnitValueType::AddUnitItem(const QString &item, const QString &value, const QString &defValue)
{
    // The lists are public fields; refuse when any of them is full so that they stay aligned.
    constexpr qint16 full = std::numeric_limits<qint16>::max();
    if (ItemList.Count() == full || DefValue.Count() == full || Value.Count() == full)
        return false;
    ItemList.AddItem(item);
    DefValue.AddItem(defValue);
    Value.AddItem(value);
    return true;
}
