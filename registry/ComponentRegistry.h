#pragma once

#include "ComponentFactory.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QUuid>
#include <functional>

class QJsonObject;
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
    struct Match {
        QString path;
        QString skipped; // files in the folder that are no readable plugins, with the reason
    };
    using ClassTest = std::function<bool(const QJsonObject &classData)>;

    Match findPlugin(const ClassTest &isWanted) const;
    // className only names the class in messages.
    QObject *create(const QString &className, const ClassTest &isWanted, QWidget *parent,
                    QString *error) const;
    bool folderMissing(const QString &className, QString *error) const;

    QString m_componentsDir;
};

template <typename Interface>
Interface *ComponentRegistry::createInterface(const QUuid &classId, QWidget *parent, QString *error) const
{
    QObject *object = createByClassId(classId, parent, error);
    if (!object)
        return nullptr;
    if (auto *wanted = qobject_cast<Interface *>(object))
        return wanted;
    delete object;
    if (error)
        *error = QCoreApplication::translate(
                     "ComponentRegistry",
                     "Das Objekt der Klasse %1 aus dem Ordner %2 bietet die Schnittstelle %3 nicht an.")
                     .arg(classId.toString(), m_componentsDir,
                          QLatin1String(qobject_interface_iid<Interface *>()));
    return nullptr;
}
