#pragma once

#include <QString>

// The value of a change list entry: "<work> (statt: <default>)".
namespace ChangeValue {

QString joined(const QString &workValue, const QString &defaultValue);
// Empty when value equals its default (the entry is taken back), else joined.
QString entryFor(const QString &value, const QString &defaultValue);

} // namespace ChangeValue
