/*
 * Creates component objects from plugins in a folder. Each create call first checks that the
 * folder exists, then scans its files in name order, reading only their metadata, and takes the
 * first file whose class data passes a test on ClassId or ClassName. It then loads that plugin,
 * casts its root instance to ComponentFactory and asks the factory for an object. Every failing
 * step writes a translated message through the optional error pointer and returns nullptr. The
 * path lookups reuse the same scan without loading anything.
 */
#include "ComponentRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>

namespace {
// Our own part of a plugin's metadata: ClassName, ClassId, InterfaceId, TypeLibrary.
QJsonObject classData(const QPluginLoader &loader)
{
    // Qt's own metadata fields wrap the plugin's JSON under "MetaData". A file that is no plugin
    // yields an empty object here, which findPlugin counts as unreadable.
    return loader.metaData().value(QLatin1String("MetaData")).toObject();
}

auto classIdIs(const QUuid &classId)
{
    // A null classId never matches. An empty or unparsable ClassId in the metadata also parses to
    // a null QUuid, so it cannot match a null request.
    return [classId](const QJsonObject &data) {
        return !classId.isNull() &&
               QUuid::fromString(data.value(QLatin1String("ClassId")).toString()) == classId;
    };
}

auto classNameIs(const QString &className)
{
    return [className](const QJsonObject &data) {
        return data.value(QLatin1String("ClassName")).toString() == className;
    };
}

// error may be null; such callers only get the nullptr result.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}
} // namespace

QString ComponentRegistry::defaultComponentsDir()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/components");
}

ComponentRegistry::ComponentRegistry(QString componentsDir) : m_componentsDir(std::move(componentsDir)) {}

QObject *ComponentRegistry::createByClassId(const QUuid &classId, QWidget *parent, QString *error) const
{
    return create(classId.toString(), classIdIs(classId), parent, error);
}

QObject *ComponentRegistry::createByClassName(const QString &className, QWidget *parent, QString *error) const
{
    return create(className, classNameIs(className), parent, error);
}

QString ComponentRegistry::pluginPathForClassId(const QUuid &classId) const
{
    return findPlugin(classIdIs(classId)).path;
}

QString ComponentRegistry::pluginPathForClassName(const QString &className) const
{
    return findPlugin(classNameIs(className)).path;
}

ComponentRegistry::Match ComponentRegistry::findPlugin(const ClassTest &isWanted) const
{
    Match match;
    // With name order, the first matching file always wins when two plugins name the same class.
    const QFileInfoList files = QDir(m_componentsDir).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        QPluginLoader loader(file.absoluteFilePath());
        const QJsonObject data = classData(loader);
        // skipped gains one line per unreadable file, with the loader's reason; it is only
        // reported when no file matches.
        if (data.isEmpty()) {
            match.skipped += QStringLiteral("\n%1: %2").arg(file.fileName(), loader.errorString());
            continue;
        }
        if (isWanted(data)) {
            match.path = file.absoluteFilePath();
            return match;
        }
    }
    return match;
}

QObject *ComponentRegistry::create(const QString &className, const ClassTest &isWanted, QWidget *parent,
                                   QString *error) const
{
    // The folder is checked first so that a missing folder gets its own message instead of "nicht
    // gefunden".
    if (folderMissing(className, error))
        return nullptr;
    const Match match = findPlugin(isWanted);
    if (match.path.isEmpty()) {
        QString text = QCoreApplication::translate("ComponentRegistry",
                                                   "Die Komponente %1 wurde im Ordner %2 nicht gefunden.")
                           .arg(className, QDir::toNativeSeparators(m_componentsDir));
        // The unreadable files are listed because the wanted plugin may be one of them.
        if (!match.skipped.isEmpty())
            text +=
                QCoreApplication::translate("ComponentRegistry", "\nNicht lesbare Dateien:") + match.skipped;
        setError(error, text);
        return nullptr;
    }
    // A fresh loader is needed because findPlugin's loaders only read metadata and are already
    // gone.
    QPluginLoader loader(match.path);
    if (!loader.load()) {
        setError(error, QCoreApplication::translate("ComponentRegistry",
                                                    "Die Komponente %1 (%2) lässt sich nicht laden: %3")
                            .arg(className, QDir::toNativeSeparators(match.path), loader.errorString()));
        return nullptr;
    }
    // The root instance only counts as a factory when the plugin declares the ComponentFactory_iid
    // interface; otherwise the cast gives nullptr.
    auto *factory = qobject_cast<ComponentFactory *>(loader.instance());
    if (!factory) {
        setError(error,
                 QCoreApplication::translate(
                     "ComponentRegistry", "Die Datei %1 ist keine Komponente der Klasse %2: sie bietet keine "
                                          "Fabrik an.")
                     .arg(QDir::toNativeSeparators(match.path), className));
        return nullptr;
    }
    QObject *object = factory->createInstance(parent);
    // The error is set, but the null object is still returned by the line below.
    if (!object)
        setError(error,
                 QCoreApplication::translate("ComponentRegistry",
                                             "Die Komponente %1 aus dem Ordner %2 hat kein Objekt erzeugt.")
                     .arg(className, QDir::toNativeSeparators(m_componentsDir)));
    return object;
}

bool ComponentRegistry::folderMissing(const QString &className, QString *error) const
{
    if (QDir(m_componentsDir).exists())
        return false;
    setError(error,
             QCoreApplication::translate("ComponentRegistry",
                                         "Die Komponente %1 kann nicht erzeugt werden: der Ordner %2 fehlt.")
                 .arg(className, QDir::toNativeSeparators(m_componentsDir)));
    return true;
}
