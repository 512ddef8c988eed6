#include "ChangeValue.h"

#include "GameValue.h"

namespace ChangeValue {

QString joined(const QString &workValue, const QString &defaultValue)
{
    return workValue + QStringLiteral(" (statt: ") + defaultValue + QLatin1Char(')');
}

QString added(const QString &workValue)
{
    return workValue + QStringLiteral(" (neu)");
}

QString entryFor(const QString &value, const QString &defaultValue)
{
    return GameValue::Same(value, defaultValue) ? QString() : joined(value, defaultValue);
}

} // namespace ChangeValue
