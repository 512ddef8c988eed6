#pragma once

#include <QString>

// The value of a change list entry: "<work> (statt: <default>)", or "<work> (neu)" for a value of
// a section that the defaults lack.
namespace ChangeValue {

QString joined(const QString &workValue, const QString &defaultValue);
QString added(const QString &workValue);
// Empty when value means what its default means for the game (the entry is taken back), else joined.
QString entryFor(const QString &value, const QString &defaultValue);

} // namespace ChangeValue
