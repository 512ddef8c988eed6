#pragma once

#include "SektionIndex.h"

#include <QString>

// Whether a text can be the id of a new unit: its section header and list value.
namespace NewUnitId {

// Why id cannot be used (German, for the user); empty when it can.
QString Refusal(const SektionIndex &index, const QString &id);

} // namespace NewUnitId
