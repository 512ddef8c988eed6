#include "NewUnitId.h"

#include <QCoreApplication>

namespace NewUnitId {

QString Refusal(const SektionIndex &index, const QString &id)
{
    if (id.isEmpty())
        return QCoreApplication::translate("NewUnitId", "Bitte eine Kennung für die neue Einheit eingeben.");
    // Each would end the header or the value early, or start a note.
    for (const QChar c : {u'[', u']', u'=', u';'}) {
        if (id.contains(c))
            return QCoreApplication::translate("NewUnitId", "Die Kennung darf kein \"%1\" enthalten.").arg(c);
    }
    if (id.contains(u' '))
        return QCoreApplication::translate("NewUnitId", "Die Kennung darf keine Leerzeichen enthalten.");
    if (index.indexOf(id) >= 0)
        return QCoreApplication::translate("NewUnitId", "Einen Abschnitt [%1] gibt es schon.").arg(id);
    return {};
}

} // namespace NewUnitId
