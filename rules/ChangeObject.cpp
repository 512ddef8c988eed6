/*
 * Builds "Name (ID)" labels and recovers the id by cutting between the last " (" and the closing
 * parenthesis.
 */
#include "ChangeObject.h"

namespace ChangeObject {

QString Named(const QString &name, const QString &id)
{
    return name.isEmpty() ? id : name + QStringLiteral(" (") + id + u')';
}

QString IdOf(const QString &object)
{
    if (!object.endsWith(u')'))
        return object;
    const qsizetype open = object.lastIndexOf(QStringLiteral(" ("));
    // E.g. "Tank (T1)": open is 4, so sliced(6, 9 - 4 - 3 = 2) gives "T1".
    return open < 0 ? object : object.sliced(open + 2, object.size() - open - 3);
}

} // namespace ChangeObject
