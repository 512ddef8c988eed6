#include "ChangeValue.h"

namespace ChangeValue {

QString joined(const QString &workValue, const QString &defaultValue)
{
    return workValue + QStringLiteral(" (statt: ") + defaultValue + QLatin1Char(')');
}

QString entryFor(const QString &value, const QString &defaultValue)
{
    return value == defaultValue ? QString() : joined(value, defaultValue);
}

} // namespace ChangeValue
