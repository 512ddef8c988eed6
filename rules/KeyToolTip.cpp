#include "KeyToolTip.h"

#include <QCoreApplication>

namespace KeyToolTip {

QString Text(const QString &key, const QString &defaultValue, const KeyInfo *info, const QString &note,
             QStringView language)
{
    QStringList lines{key};
    lines.append(defaultValue.isEmpty()
                     ? QCoreApplication::translate("KeyToolTip", "Kein Standardwert")
                     : QCoreApplication::translate("KeyToolTip", "Standardwert: %1").arg(defaultValue));
    if (info) {
        const QString range = info->RangeText(language);
        lines.append(range.isEmpty()
                         ? QCoreApplication::translate("KeyToolTip", "Typ: %1").arg(info->TypeName(language))
                         : QCoreApplication::translate("KeyToolTip", "Typ: %1, %2")
                               .arg(info->TypeName(language), range));
    }
    const QString description = note.isEmpty() && info ? info->Description(language) : note;
    if (!description.isEmpty())
        lines.append(description);
    return lines.join(u'\n');
}

} // namespace KeyToolTip
