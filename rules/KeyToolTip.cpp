/*
 * Builds a key's tooltip from separate lines: the key, its default or a note that it has none, a
 * type line (with the range when there is one) only when the reference knows the key, and a
 * description.
 */
#include "KeyToolTip.h"

#include <QCoreApplication>

namespace KeyToolTip {

QString Text(const QString &key, const QString &defaultValue, const KeyInfo *info, const QString &note)
{
    QStringList lines{key};
    lines.append(defaultValue.isEmpty()
                     ? QCoreApplication::translate("KeyToolTip", "Kein Standardwert")
                     : QCoreApplication::translate("KeyToolTip", "Standardwert: %1").arg(defaultValue));
    if (info) {
        const QString range = info->RangeText();
        lines.append(range.isEmpty()
                         ? QCoreApplication::translate("KeyToolTip", "Typ: %1").arg(info->TypeName())
                         : QCoreApplication::translate("KeyToolTip", "Typ: %1, %2").arg(info->TypeName(), range));
    }
    // With reference info, DescriptionBeside combines the note with the reference text; without
    // it, the note alone is shown.
    const QString description = info ? info->DescriptionBeside(note) : note;
    if (!description.isEmpty())
        lines.append(description);
    return lines.join(u'\n');
}

} // namespace KeyToolTip
