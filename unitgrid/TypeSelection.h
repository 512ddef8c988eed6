#pragma once

#include "UnitKind.h"

#include <array>
#include <optional>

// The unit grid's TypeSelection (1 vehicles, 2 buildings, 3 infantry, 4 aircraft; 0 none),
// the number its callers and its field groups know a kind by.
namespace TypeSelection {

inline constexpr std::array<UnitKind, 4> KindsInOrder{UnitKind::Vehicles, UnitKind::Buildings,
                                                      UnitKind::Infantry, UnitKind::Aircraft};

constexpr int of(UnitKind kind)
{
    for (std::size_t i = 0; i < KindsInOrder.size(); ++i) {
        if (KindsInOrder[i] == kind)
            return int(i) + 1;
    }
    return 0;
}

constexpr UnitKind kindOf(int typeSelection)
{
    return KindsInOrder.at(std::size_t(typeSelection - 1));
}

} // namespace TypeSelection
