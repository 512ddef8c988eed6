#pragma once

#include <QString>
#include <QUuid>

class QObject;
class QWidget;

// Finds component plugins in a folder by the class identifier or class name that their
// metadata carries, loads them and creates their objects. Failures come back as text;
// nothing here shows a window.
class ComponentRegistry {
public:
    // <program folder>/components
    static QString defaultComponentsDir();

    explicit ComponentRegistry(QString componentsDir = defaultComponentsDir());

    // A new object of the class, or nullptr with *error set (missing folder or plugin,
    // a plugin that does not load, a factory that creates nothing).
    QObject *createByClassId(const QUuid &classId, QWidget *parent, QString *error) const;
    QObject *createByClassName(const QString &className, QWidget *parent, QString *error) const;

    // The interface of a new object, or nullptr with *error set when the object lacks it.
    template <typename Interface>
    Interface *createInterface(const QUuid &classId, QWidget *parent, QString *error) const;

    // Path of the plugin whose metadata names the class; empty when none does.
    QString pluginPathForClassId(const QUuid &classId) const;
    QString pluginPathForClassName(const QString &className) const;

private:
    QString m_componentsDir;
};
