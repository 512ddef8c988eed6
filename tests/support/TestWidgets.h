#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace TestWidgets {

// The named child of parent; the test stops when it is missing.
template <typename T> T *child(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

} // namespace TestWidgets
