/*
 * Formats change list values through translated templates; entryFor gives an empty string when
 * GameValue::Same finds both values equal, which the comparison reads as no entry or as an entry
 * taken back.
 */
#include "ChangeValue.h"

#include "GameValue.h"

#include <QCoreApplication>

namespace ChangeValue {

QString joined(const QString &workValue, const QString &defaultValue)
{
    return QCoreApplication::translate("ChangeValue", "%1 (statt: %2)").arg(workValue, defaultValue);
}

QString added(const QString &workValue)
{
    return QCoreApplication::translate("ChangeValue", "%1 (neu)").arg(workValue);
}

QString entryFor(const QString &value, const QString &defaultValue)
{
    return GameValue::Same(value, defaultValue) ? QString() : joined(value, defaultValue);
}

} // namespace ChangeValue
