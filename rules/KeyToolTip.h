#pragma once

#include "KeyInfo.h"

#include <QString>

// The tooltip that explains a key wherever it is edited: the key, its value in the defaults, its
// type and range, and its description. note is the defaults' own note after the value; it
// describes the key before the reference does, since it belongs to the defaults in use.
namespace KeyToolTip {

QString Text(const QString &key, const QString &defaultValue, const KeyInfo *info, const QString &note = {});

} // namespace KeyToolTip
